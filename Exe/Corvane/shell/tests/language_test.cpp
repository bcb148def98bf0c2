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
