#pragma once
/// The user-interface language, from the profile's "CodLang" (section "Settings"):
///   0 (first start): the program's own language is written there and used;
///   1036: the French catalogue "CorvaneFRA.qm" of folder is installed when it loads, else the
///         program stays in its own language, silently;
///   any other value: the program's own language.
/// Answers the language in use. UI thread, once at start-up.

#include <QString>
#include <QTranslator>
#include <memory>

inline constexpr int kEnglishLanguage = 1033;
inline constexpr int kFrenchLanguage = 1036;

int ChooseLanguage(const QString& folder, std::unique_ptr<QTranslator>& installed);

/// In French, the toolkit's own texts (standard buttons, file choosers) come from Qt's French
/// catalogue where the system has one. Answers whether it was installed.
bool InstallToolkitCatalogue(std::unique_ptr<QTranslator>& installed);

/// Preferences/Language: English shows checked for "CodLang" 1033, French for any other value.
[[nodiscard]] bool IsLanguageChecked(int entryLanguage, int setting);
/// Choosing the entry of a language: "CodLang" becomes that language. Answers true when it
/// changed, and the user is then told it applies at the next start.
bool ChooseNextLanguage(int& setting, int entryLanguage);
