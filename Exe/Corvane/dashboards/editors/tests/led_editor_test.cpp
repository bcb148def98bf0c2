// The LED graph's editor: its LEDs, their bands and colours, and what OK asks of them.
#include "editor_fixture.h"

#include "Platform/Prompts.h"
#include "dashboards/editors/count_list.h"
#include "dashboards/editors/editor_texts.h"
#include "dashboards/editors/led_editor.h"
#include "dashboards/editors/tab_set.h"
#include "dashboards/editors/value_rows.h"
#include "dashboards/editors/variable_chooser.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>
#include <memory>

namespace editortest {
namespace {

constexpr uint32_t kNoColour = 0xFFFFFFFFu;

class LedEditor : public EditorFixture {
protected:
    std::unique_ptr<CCorvLedmodDialog> Open(const DEVBOARD& d) {
        auto editor = std::make_unique<CCorvLedmodDialog>(Board(), d, true, Picker(), CurvePicker(), nullptr);
        editor->show();
        return editor;
    }
    /// Chooses a tab-menu entry (1 insert before, 2 insert behind, 3 suppress) on a tab.
    void Menu(CCorvLedmodDialog& editor, int tab, int entry) {
        ScriptedPrompts menus;
        menus.menuChoices.push_back(entry);
        SetPrompts(&menus);
        editor.LedTabs()->OpenMenu(tab);
        SetPrompts(&prompts);
    }
    static bool Accepted(const CCorvLedmodDialog& editor) { return editor.result() == QDialog::Accepted; }
};

TEST_F(LedEditor, AnInsertedLedHasNoColourAndOkSelectsItUntilItHasOne) {
    std::unique_ptr<CCorvLedmodDialog> editor = Open(Leds(kThrottle, {{0, 100}, {100, 200}}));
    Menu(*editor, 1, 2);
    ASSERT_EQ(editor->LedCount(), 3);
    EXPECT_EQ(editor->CurrentLed(), 2);
    EXPECT_EQ(editor->LedTabs()->Tabs()->tabText(2), QStringLiteral("Led 3"));
    const DEVBOARD& d = editor->Definition();
    EXPECT_EQ(d.colourCodes, (std::vector<uint32_t>{11, 11, kNoColour}));
    EXPECT_EQ(d.lowValues, (std::vector<uint16_t>{0, 100, 0}));
    EXPECT_EQ(d.highValues, (std::vector<uint16_t>{100, 200, 1000}));

    editor->LedTabs()->Tabs()->setCurrentIndex(0);
    editor->OkButton()->click();
    EXPECT_FALSE(Accepted(*editor));
    EXPECT_TRUE(prompts.shown.isEmpty());
    EXPECT_EQ(editor->CurrentLed(), 2);
    EXPECT_EQ(editor->LedTabs()->Tabs()->currentIndex(), 2);

    editor->LedColourRow()->Button()->click();
    EXPECT_EQ(editor->Definition().colourCodes[2], 4u);
    // The new LED's band starts below the second's: OK asks, and No saves as it stands.
    prompts.answers.push_back(Answer::No);
    editor->OkButton()->click();
    EXPECT_EQ(prompts.shown, QStringList{Message(EditorText::LedsNotGrowing)});
    EXPECT_TRUE(Accepted(*editor));
}

TEST_F(LedEditor, BandsThatDoNotGrowAreQuestionedAndYesShowsTheLedToCorrect) {
    std::unique_ptr<CCorvLedmodDialog> editor = Open(Leds(kThrottle, {{0, 100}, {50, 80}}));
    prompts.answers.push_back(Answer::Yes);
    editor->OkButton()->click();
    EXPECT_FALSE(Accepted(*editor));
    EXPECT_EQ(prompts.shown, QStringList{Message(EditorText::LedsNotGrowing)});
    EXPECT_EQ(editor->CurrentLed(), 1);
    prompts.answers.push_back(Answer::No);
    editor->OkButton()->click();
    EXPECT_TRUE(Accepted(*editor));
}

TEST_F(LedEditor, ACrossedBandIsRefusedOnItsOwnLed) {
    std::unique_ptr<CCorvLedmodDialog> editor = Open(Leds(kThrottle, {{0, 100}, {300, 200}, {400, 500}}));
    editor->OkButton()->click();
    EXPECT_FALSE(Accepted(*editor));
    EXPECT_EQ(prompts.shown, QStringList{Message(EditorText::DisplayRangeCrossed)});
    EXPECT_EQ(editor->CurrentLed(), 1);
    EXPECT_EQ(editor->LedTabs()->Tabs()->currentIndex(), 1);
}

TEST_F(LedEditor, TheLedRowsEditTheCurrentLed) {
    std::unique_ptr<CCorvLedmodDialog> editor = Open(Leds(kThrottle, {{0, 100}, {100, 200}, {200, 300}}));
    editor->LedTabs()->Tabs()->setCurrentIndex(1);
    editor->LedHighRow()->Arrows()[1]->UpButton()->click();
    Menu(*editor, 0, 3);
    EXPECT_EQ(editor->Definition().lowValues, (std::vector<uint16_t>{100, 200}));
    EXPECT_EQ(editor->Definition().highValues, (std::vector<uint16_t>{210, 300}));
    EXPECT_EQ(editor->CurrentLed(), 1);
    Menu(*editor, 0, 1);
    EXPECT_EQ(editor->CurrentLed(), 0);
    EXPECT_EQ(editor->Definition().colourCodes, (std::vector<uint32_t>{kNoColour, 11, 11}));
}

TEST_F(LedEditor, ANarrowerVariableBringsEveryBandAndThresholdIntoItsLimits) {
    std::unique_ptr<CCorvLedmodDialog> editor = Open(Leds(kThrottle, {{0, 100}, {300, 1000}}));
    VariableChooser* list = editor->Variables();
    const int temperature = list->findText(QStringLiteral("Coolant temperature"));
    ASSERT_GT(temperature, 0);
    list->setCurrentIndex(temperature);
    emit list->activated(temperature);
    const DEVBOARD& d = editor->Definition();
    // The shown LED's rows hold both its ends inside 233..423; the others' ends move inwards.
    EXPECT_EQ(d.lowValues, (std::vector<uint16_t>{233, 300}));
    EXPECT_EQ(d.highValues, (std::vector<uint16_t>{233, 423}));
    EXPECT_EQ(d.alarmLow, 233);
    EXPECT_EQ(d.alarmHigh, 423);
    EXPECT_EQ(d.alarmHysteresis, 500);
    EXPECT_EQ(editor->LedCount(), 2);
    editor->OkButton()->click();
    ASSERT_TRUE(Accepted(*editor));
    EXPECT_EQ(editor->Definition().variables, std::vector<std::string>{kTemperature});
}

TEST_F(LedEditor, ANewDirectionOrCountForgetsThePlace) {
    struct Case {
        const char* what;
        std::function<void(CCorvLedmodDialog&)> act;
        bool placeKept;
    };
    const Case cases[] = {
        {"turned", [](CCorvLedmodDialog& e) { e.HorizontalButton()->click(); }, false},
        {"fewer leds",
         [](CCorvLedmodDialog& e) {
             CountList* counts = e.LedTabs()->Counts();
             counts->setCurrentIndex(0);
             emit counts->activated(0);
         },
         false},
        {"thresholds only", [](CCorvLedmodDialog& e) { e.AlarmHighRow()->Arrows()[0]->UpButton()->click(); },
         true},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CCorvLedmodDialog> editor = Open(Leds(kThrottle, {{0, 100}, {100, 200}}));
        c.act(*editor);
        editor->OkButton()->click();
        ASSERT_TRUE(Accepted(*editor)) << c.what;
        EXPECT_EQ(editor->Definition().rect == Leds(kThrottle, {}).rect, c.placeKept) << c.what;
    }
}

}  // namespace
}  // namespace editortest
