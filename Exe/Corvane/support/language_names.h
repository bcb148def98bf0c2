#pragma once
/// The languages of TuneWares and update packages, by their classic language ids, and the name
/// each is shown by.

#include <QString>
#include <cstdint>

namespace Language {
inline constexpr int International = 0;
inline constexpr int German = 1031;
inline constexpr int English = 1033;
inline constexpr int French = 1036;
inline constexpr int Italian = 1040;
inline constexpr int Spanish = 3082;
}  // namespace Language

/// The name shown for a language id; an id without a name gives the empty text.
QString GetLanguageName(int language);
/// The name of a TuneWare's language beside its texts: its name, else "Language <id>".
QString LanguageLabel(uint32_t language);
