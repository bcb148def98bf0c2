#include "Platform/Prompts.h"
#include "Platform/BoxStyle.h"
#include "Platform/QtPrompts.h"

#include "Tests/support/qt_print.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
struct DefaultCase {
    int style;
    Answer expected;
};

TEST(BoxStyle, DefaultButtonFollowsStyle) {
    const DefaultCase cases[] = {
        {Box::Ok | Box::IconWarning, Answer::Ok},
        {Box::OkCancel, Answer::Ok},
        {Box::OkCancel | Box::DefaultSecond, Answer::Cancel},
        {Box::YesNoCancel | Box::DefaultThird, Answer::Cancel},
        {Box::YesNo | Box::IconQuestion | Box::DefaultSecond, Answer::No},
        {Box::YesNo | Box::DefaultThird, Answer::No},  // clamped to the last button
        {Box::AbortRetryIgnore | Box::DefaultSecond, Answer::Retry},
        {Box::RetryCancel, Answer::Retry},
        {0xE, Answer::Ok},  // unknown button code
    };
    for (const auto& c : cases) EXPECT_EQ(DefaultAnswer(c.style), c.expected) << c.style;
}

TEST(BoxStyle, EscapeIsCancelOrTheOnlyButton) {
    Answer a{};
    EXPECT_TRUE(EscapeAnswer(Box::YesNoCancel, &a));
    EXPECT_EQ(a, Answer::Cancel);
    EXPECT_TRUE(EscapeAnswer(Box::Ok, &a));
    EXPECT_EQ(a, Answer::Ok);
    EXPECT_FALSE(EscapeAnswer(Box::YesNo, &a));
}

TEST(ScriptedPrompts, AnswersFromQueueThenDefaultAndRecords) {
    ScriptedPrompts prompts;
    ScriptedPrompts::Scope scope(prompts);
    int opened = 0;
    prompts.whileOpen = [&] { ++opened; };
    prompts.answers = {Answer::No};
    EXPECT_EQ(ShowBox("first", Box::YesNo), Answer::No);
    EXPECT_EQ(ShowBox("second", Box::YesNo | Box::DefaultSecond), Answer::No);
    EXPECT_EQ(ShowBox("third", Box::OkCancel), Answer::Ok);
    EXPECT_EQ(prompts.shown, (QStringList{"first", "second", "third"}));
    EXPECT_EQ(opened, 3);
}

TEST(ScriptedPrompts, ChoosersAndMenusCancelWhenQueueIsEmpty) {
    ScriptedPrompts prompts;
    ScriptedPrompts::Scope scope(prompts);
    prompts.files = {"/tmp/a.CrvTwr"};
    prompts.menuChoices = {7};
    EXPECT_EQ(GetPrompts().OpenFile("t", "/tmp", "*"), QStringLiteral("/tmp/a.CrvTwr"));
    EXPECT_TRUE(GetPrompts().SaveFile("t", "x", "*").isEmpty());
    EXPECT_EQ(GetPrompts().Menu({{7, "Seven"}}), 7);
    EXPECT_EQ(GetPrompts().Menu({{7, "Seven"}}), 0);
    ASSERT_EQ(prompts.menusShown.size(), 2u);
    EXPECT_EQ(prompts.menusShown[0][0].text, QStringLiteral("Seven"));
}

TEST(Prompts, TheScriptedSaveChooserAsksOnceBeforeReplacingAFileAsTheRealOneDoes) {
    QTemporaryDir folder;
    const QString existing = folder.filePath("old.Map");
    const QString fresh = folder.filePath("new.Map");
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString question = QStringLiteral("old.Map already exists.\nDo you want to replace it?");
    const QString typed = folder.filePath("old");
    const QString versioned = folder.filePath("new.v2");
    struct Case {
        const char* what;
        std::deque<QString> files;
        const char* suffix;
        std::deque<Answer> answers;
        QString chosen;
        QStringList shown;
    } cases[] = {
        {"a new file: no question", {fresh}, "", {}, fresh, {}},
        {"replacing, yes", {existing}, "", {Answer::Yes}, existing, {question}},
        {"replacing, default no: the chooser stays open", {existing, fresh}, "", {}, fresh, {question}},
        {"no, then cancelled", {existing}, "", {Answer::No}, QString(), {question}},
        {"typed without its suffix: asked about the suffixed file",
         {typed},
         ".Map",
         {Answer::Yes},
         existing,
         {question}},
        {"a typed extension takes no suffix", {versioned}, "Map", {}, versioned, {}},
        {"without a default suffix, the typed name", {typed}, "", {}, typed, {}},
    };
    for (Case& c : cases) {
        ScriptedPrompts prompts;
        ScriptedPrompts::Scope scope(prompts);
        prompts.files = c.files;
        prompts.answers = c.answers;
        EXPECT_EQ(GetPrompts().SaveFile("t", "x", "*", c.suffix), c.chosen) << c.what;
        EXPECT_EQ(prompts.shown, c.shown) << c.what;
    }
}

TEST(Prompts, DefaultPromptsAreRestoredAfterScope) {
    ScriptedPrompts prompts;
    {
        ScriptedPrompts::Scope scope(prompts);
        EXPECT_EQ(&GetPrompts(), &prompts);
    }
    EXPECT_NE(&GetPrompts(), &prompts);
    EXPECT_EQ(ShowBox("nobody sees this", Box::YesNo | Box::DefaultSecond), Answer::No);
}
}  // namespace

TEST(QtFileFilter, PairFormBecomesQtsForm) {
    const struct {
        const char* stored;
        const char* qt;
    } cases[] = {
        {"Data Recording (*.CrvRda)|*.CrvRda|All Files (*.*)|*.*||",
         "Data Recording (*.CrvRda);;All Files (*.*)"},
        {"Tunings|*.Map;*.csv||", "Tunings (*.Map *.csv)"},
        {"Corvane TuneWare (*.CrvTwr);;All Files (*.*)", "Corvane TuneWare (*.CrvTwr);;All Files (*.*)"},
        {"Unclosed (*.x)|*.x", "Unclosed (*.x)"},
        {"|", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QtFileFilter(QString::fromUtf8(c.stored)), QString::fromUtf8(c.qt)) << c.stored;
}

TEST(ChooserStart, AMissingFolderOpensItsNearestExistingParentAndKeepsTheFileName) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("Corvane")));
    const QString base = root.path();
    const struct {
        QString given;
        QString folder;
        QString file;
    } cases[] = {
        {base + "/Corvane/Machines", base + "/Corvane", base + "/Corvane/Machines"},
        {base + "/Corvane/Machines/deep/Demo.CrvTwr", base + "/Corvane", base + "/Corvane/Demo.CrvTwr"},
        {base + "/Corvane", base + "/Corvane", base + "/Corvane"},
        {base + "/Corvane/Demo.CrvTwr", base + "/Corvane", base + "/Corvane/Demo.CrvTwr"},
        {QString(), QString(), QString()},
        {QStringLiteral("Demo.CrvTwr"), QDir::currentPath(), QStringLiteral("Demo.CrvTwr")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChooserFolder(c.given), c.folder) << c.given.toStdString();
        EXPECT_EQ(ChooserFile(c.given), c.file) << c.given.toStdString();
    }
}
