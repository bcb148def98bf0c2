/*
 * Checks how the program's language is chosen at the start and from the menu, with 1033 for
 * English and 1036 for French. The start works on CodLang in the Settings profile and returns the
 * language really in use, while the menu rules work on a plain number. The profile tests share
 * that one entry, so they remove or set it before each call.
 */
#include "shell/language.h"
#include "Platform/Profile.h"
#include "Platform/Prompts.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace {
TEST(Language, FirstStartWritesTheProgramsLanguage) {
    Profile::Remove("Settings", "CodLang");
    std::unique_ptr<QTranslator> installed;
    EXPECT_EQ(ChooseLanguage(QTemporaryDir().path(), installed), 1033);
    EXPECT_EQ(Profile::GetInt("Settings", "CodLang", -1), 1033);
    EXPECT_EQ(installed, nullptr);
}

TEST(Language, FrenchWithoutItsCatalogueStaysEnglishSilently) {
    ScriptedPrompts prompts;
    ScriptedPrompts::Scope scope(prompts);
    QTemporaryDir folder;
    // 1031 is not on the menu, yet it goes the way of French: English runs, no translator is
    // installed and the stored number stays.
    for (int chosen : {1036, 1031}) {
        Profile::SetInt("Settings", "CodLang", chosen);
        std::unique_ptr<QTranslator> installed;
        EXPECT_EQ(ChooseLanguage(folder.path(), installed), 1033) << chosen;
        EXPECT_EQ(installed, nullptr);
        EXPECT_EQ(Profile::GetInt("Settings", "CodLang", -1), chosen) << "the choice is kept";
    }
    EXPECT_TRUE(prompts.shown.isEmpty());
}
}  // namespace

namespace {
TEST(LanguageMenu, EnglishIsCheckedOnlyForEnglishAndFrenchForEveryOtherSetting) {
    struct Case {
        int setting;
        bool englishChecked;
        bool frenchChecked;
    };
    for (const Case c : {Case{1033, true, false}, Case{1036, false, true}, Case{1031, false, true}}) {
        EXPECT_EQ(IsLanguageChecked(1033, c.setting), c.englishChecked) << c.setting;
        EXPECT_EQ(IsLanguageChecked(1036, c.setting), c.frenchChecked) << c.setting;
    }
}

TEST(LanguageMenu, ChoosingALanguageSetsItAndOnlyAChangeIsAnnounced) {
    struct Case {
        int setting;
        int chosen;
        bool announced;
        int after;
    };
    for (const Case c :
         {Case{1031, 1036, true, 1036}, Case{1033, 1036, true, 1036}, Case{1036, 1033, true, 1033},
          Case{1036, 1036, false, 1036}, Case{1033, 1033, false, 1033}}) {
        // ChooseNextLanguage writes through its first argument, so it gets a copy of the constant
        // case. 1031 to 1036 counts as a change although French already had the check mark.
        int setting = c.setting;
        EXPECT_EQ(ChooseNextLanguage(setting, c.chosen), c.announced) << c.setting << " -> " << c.chosen;
        EXPECT_EQ(setting, c.after);
    }
}
}  // namespace
