// The editors' widgets on their own: a text in two languages, the count list, the tab menu.
#include "Platform/Prompts.h"
#include "dashboards/editors/count_list.h"
#include "dashboards/editors/language_box.h"
#include "dashboards/editors/tab_set.h"

#include <gtest/gtest.h>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

namespace {

QString Named(int language) {
    return language == 0 ? QStringLiteral("English") : QStringLiteral("French");
}

class LanguageBox : public ::testing::Test {
protected:
    LanguageBox() : box(&Named, 1, nullptr) {
        box.Fill({QStringLiteral("Speed"), QStringLiteral("Régime")}, 2);
    }
    void Type(const QString& text) {
        box.Combo()->lineEdit()->selectAll();
        QTest::keyClicks(box.Combo()->lineEdit(), text);
    }
    void Leave() {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box.Combo(), &out);
    }
    LanguageTextBox box;
};

TEST_F(LanguageBox, OpensOnTheProgramsLanguageAndNamesIt) {
    EXPECT_EQ(box.LanguageIndex(), 1);
    EXPECT_EQ(box.Combo()->currentText(), QStringLiteral("Régime"));
    EXPECT_EQ(box.LanguageLabel()->text(), QStringLiteral("French"));
}

TEST_F(LanguageBox, ATypedTextGoesToTheLanguageItWasTypedFor) {
    Type(QStringLiteral("Vitesse"));
    EXPECT_TRUE(box.IsEdited());
    // Choosing the first line first writes the typed text into the French line.
    emit box.Combo()->activated(0);
    EXPECT_EQ(box.LanguageIndex(), 0);
    EXPECT_EQ(box.Combo()->currentText(), QStringLiteral("Speed"));
    Type(QStringLiteral("Engine speed"));
    Leave();
    EXPECT_EQ(box.LanguageIndex(), 1);
    EXPECT_EQ(box.Lines(), (QStringList{QStringLiteral("Engine speed"), QStringLiteral("Vitesse")}));
}

TEST_F(LanguageBox, LinesCommitAnEditStillPending) {
    Type(QStringLiteral("Vitesse"));
    EXPECT_EQ(box.Lines(), (QStringList{QStringLiteral("Speed"), QStringLiteral("Vitesse")}));
    EXPECT_FALSE(box.IsEdited());
}

TEST_F(LanguageBox, OpeningTheListKeepsTheTypedTextAndStartsAtTheFirstLanguage) {
    box.show();
    Type(QStringLiteral("Vitesse"));
    QComboBox* combo = box.Combo();
    combo->showPopup();
    EXPECT_EQ(box.LanguageIndex(), 0);
    EXPECT_EQ(box.LanguageLabel()->text(), QStringLiteral("English"));
    EXPECT_EQ(box.Combo()->itemText(1), QStringLiteral("Vitesse"));
    combo->hidePopup();
    EXPECT_EQ(box.Combo()->currentText(), QStringLiteral("Speed"));
    EXPECT_EQ(box.Lines(), (QStringList{QStringLiteral("Speed"), QStringLiteral("Vitesse")}));
}

TEST(LanguageNames, EveryLanguageOfATuneWareHasItsOwnName) {
    const std::pair<uint32_t, const char*> cases[] = {
        {0, "International"}, {1031, "Deutch"},  {1033, "English"},       {1036, "French"},
        {1040, "Italian"},    {3082, "Spanish"}, {1043, "Language 1043"},
    };
    for (const auto& [id, name] : cases) EXPECT_EQ(TuneWareLanguageName(id), QString::fromLatin1(name)) << id;
}

TEST(CountListTest, SelectsTheEqualEntryElseTheFirstAndLeavingShowsTheRemembered) {
    CountList list(2, 13, nullptr);
    list.Select(9);
    EXPECT_EQ(list.Value(), 9);
    list.Select(20);
    EXPECT_EQ(list.Value(), 2);
    emit list.activated(3);
    list.setCurrentIndex(7);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&list, &out);
    EXPECT_EQ(list.Value(), 5);
}

struct MenuCase {
    int count;
    int tab;
    int choice;
    std::vector<int> offered;
    int inserted;
    int suppressed;
};

TEST(TabSetTest, TheTabMenuOffersWhatTheCountAllowsAndReportsTheChoice) {
    constexpr TabSetTexts texts{1, 2, 3, 4, 5};
    const MenuCase cases[] = {
        {3, 1, 1, {1, 2, 3}, 1, -1},  // insert before tab 1
        {3, 1, 2, {1, 2, 3}, 2, -1},  // insert behind tab 1
        {3, 2, 3, {1, 2, 3}, -1, 2},  // suppress tab 2
        {1, 0, 3, {1, 2}, -1, -1},    // the only entry cannot go
        {15, 4, 1, {3}, -1, -1},      // a full set takes no more
    };
    for (const MenuCase& c : cases) {
        TabSet set(texts, 15, nullptr);
        set.Show(c.count, 0);
        int inserted = -1, suppressed = -1;
        QObject::connect(&set, &TabSet::InsertChosen, [&](int at) { inserted = at; });
        QObject::connect(&set, &TabSet::SuppressChosen, [&](int at) { suppressed = at; });
        ScriptedPrompts prompts;
        prompts.menuChoices.push_back(c.choice);
        {
            ScriptedPrompts::Scope scope(prompts);
            set.OpenMenu(c.tab);
        }
        ASSERT_EQ(prompts.menusShown.size(), 1u);
        std::vector<int> offered;
        for (const MenuChoice& entry : prompts.menusShown.front()) offered.push_back(entry.command);
        EXPECT_EQ(offered, c.offered) << c.count;
        EXPECT_EQ(inserted, c.inserted) << c.count;
        EXPECT_EQ(suppressed, c.suppressed) << c.count;
        EXPECT_EQ(set.Tabs()->count(), c.count);
    }
}

}  // namespace
