#pragma once
/// Text ids of the ACTIONDLL requests: the refusals of a TuneWare that an action library opens
/// when it takes the machine. Composed as the machine's name, a line break, the text.

namespace ActionText {
inline constexpr int DataNotUsable = 16440;
inline constexpr int ScalesNotGrowing = 16441;
inline constexpr int UndeclaredReferences = 16442;
}  // namespace ActionText
