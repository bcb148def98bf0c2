#pragma once
/// CorvCal's own text ids.
namespace CalendarText {
inline constexpr int SetCaption = 18000;
inline constexpr int ShowCaption = 18003;
}  // namespace CalendarText
