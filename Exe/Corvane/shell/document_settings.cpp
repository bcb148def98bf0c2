// The settings table: one row per profile value.
#include "shell/document_settings.h"

#include "Platform/Profile.h"

namespace {
// Ties a profile key to a pointer to member, so Read and Write walk the same rows; a new int
// setting needs its field and one row here.
struct IntSetting {
    const char* key;
    int DocumentSettings::*member;
};

constexpr IntSetting kIntSettings[] = {
    {"TIDispTyp", &DocumentSettings::showInjectionAsAngle},
    {"LamDispTyp", &DocumentSettings::reciprocalLambda},
    {"OpenLastTwr", &DocumentSettings::openLastTuneware},
    {"TestUpdate", &DocumentSettings::testUpdate},
    {"ShowSecure", &DocumentSettings::showSecure},
    {"LoadTwrAdv", &DocumentSettings::loadTunewareAdvanced},
    {"CodLang", &DocumentSettings::language},
    {"CreateGraph", &DocumentSettings::createGraph},
    {"ColCurMot", &DocumentSettings::engineCursorColour},
    {"ColCurMod", &DocumentSettings::modificationCursorColour},
};

constexpr const char* kDocumentsKey = "CorvDoc";
}  // namespace

// Each field's present value goes in as the default, so a missing key leaves it alone: without
// "CodLang" a new object keeps 1033.
void DocumentSettings::Read() {
    const QString section = QLatin1String(kSettingsSection);
    for (const IntSetting& s : kIntSettings)
        this->*s.member = Profile::GetInt(section, s.key, this->*s.member);
    documentsFolder = Profile::GetString(section, kDocumentsKey, documentsFolder);
}

// Writes every row, changed or not, so a default altered later in the header does not reach a
// profile already written.
void DocumentSettings::Write() const {
    const QString section = QLatin1String(kSettingsSection);
    for (const IntSetting& s : kIntSettings) Profile::SetInt(section, s.key, this->*s.member);
    Profile::SetString(section, kDocumentsKey, documentsFolder);
}
