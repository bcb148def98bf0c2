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

inline constexpr int kFrenchLanguage = 1036;

int ChooseLanguage(const QString& folder, std::unique_ptr<QTranslator>& installed);
