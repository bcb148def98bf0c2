// The language choice at start-up.
#include "shell/language.h"

#include "Platform/Profile.h"
#include "shell/document_settings.h"
#include "shell/version.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {
constexpr const char* kLanguageKey = "CodLang";
constexpr const char* kFrenchCatalogue = "CorvaneFRA.qm";
constexpr const char* kToolkitCatalogue = "qtbase_fr";
}  // namespace

int ChooseLanguage(const QString& folder, std::unique_ptr<QTranslator>& installed) {
    const QString section = QLatin1String(kSettingsSection);
    const int chosen = Profile::GetInt(section, kLanguageKey, 0);
    if (chosen == 0) {
        Profile::SetInt(section, kLanguageKey, Version::kLanguage);
        return Version::kLanguage;
    }
    if (chosen == kFrenchLanguage && chosen != Version::kLanguage) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(folder + u'/' + QLatin1String(kFrenchCatalogue))) {
            QCoreApplication::installTranslator(translator.get());
            installed = std::move(translator);
            return kFrenchLanguage;
        }
    }
    return Version::kLanguage;
}

bool InstallToolkitCatalogue(std::unique_ptr<QTranslator>& installed) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLatin1String(kToolkitCatalogue),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    return true;
}

bool IsLanguageChecked(int entryLanguage, int setting) {
    return (setting == kEnglishLanguage) == (entryLanguage == kEnglishLanguage);
}

bool ChooseNextLanguage(int& setting, int entryLanguage) {
    if (setting == entryLanguage) return false;
    setting = entryLanguage;
    return true;
}
