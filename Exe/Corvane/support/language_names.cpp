#include "support/language_names.h"

#include "Platform/StringTable.h"

namespace {
namespace Text {
inline constexpr int International = 14820;
inline constexpr int German = 14821;
inline constexpr int English = 14822;
inline constexpr int French = 14823;
inline constexpr int Italian = 14824;
inline constexpr int Spanish = 14825;
inline constexpr int Numbered = 20658;
}  // namespace Text

constexpr StringEntry kTexts[] = {
    {Text::International, "International"},
    {Text::German, "Deutch"},
    {Text::English, "English"},
    {Text::French, "French"},
    {Text::Italian, "Italian"},
    {Text::Spanish, "Spanish"},
    {Text::Numbered, "Language %1"},
};
const StringTableRegistration registration{kTexts};

struct NamedLanguage {
    int language;
    int text;
};
constexpr NamedLanguage kNames[] = {
    {Language::International, Text::International},
    {Language::German, Text::German},
    {Language::English, Text::English},
    {Language::French, Text::French},
    {Language::Italian, Text::Italian},
    {Language::Spanish, Text::Spanish},
};
}  // namespace

QString GetLanguageName(int language) {
    for (const NamedLanguage& name : kNames) {
        if (name.language == language) return LoadResString(name.text);
    }
    return {};
}

QString LanguageLabel(uint32_t language) {
    const QString name = language <= 0xFFFF ? GetLanguageName(static_cast<int>(language)) : QString();
    return !name.isEmpty() ? name : FormatResString(Text::Numbered, QString::number(language));
}
