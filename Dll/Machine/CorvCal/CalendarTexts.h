#pragma once
/// CorvCal's own texts: their ids and the table of ids and English texts.
#include "LibraryText.h"

namespace CalendarText {
inline constexpr int SetCaption = 18000;
inline constexpr int ShowCaption = 18003;

inline constexpr LibraryText kTable[] = {
    {17010, "This function can not be executed\nAn other action is running on this machine calendar"},
    {17011, "Machine connection switched off\nLoading calendar aborted"},
    {18000, "LOADING CALENDAR"},
    {18003, "MACHINE CALENDAR"},
};
}  // namespace CalendarText
