// The language choice at start-up.
#include "shell/language.h"

#include "Platform/Profile.h"
#include "shell/document_settings.h"
#include "shell/version.h"

#include <QCoreApplication>

namespace {
constexpr const char* kLanguageKey = "CodLang";
constexpr const char* kFrenchCatalogue = "CorvaneFRA.qm";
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
