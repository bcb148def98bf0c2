// Gauges edited on their board: the menu's "Modify the graph" runs the gauge's editor, OK gives
// the window its new definition, Cancel leaves it, and the result is what the TuneWare saves.
#include "editor_fixture.h"

#include "Interfaces/Chartkit.h"
#include "Platform/Prompts.h"
#include "dashboards/editors/gauge_editor.h"
#include "dashboards/editors/led_editor.h"
#include "dashboards/editors/meter_editor.h"
#include "dashboards/editors/value_rows.h"
#include "dashboards/editors/variable_chooser.h"
#include "dashboards/gauge_menu.h"
#include "dashboards/gauge_window.h"
#include "dashboards/led_window.h"
#include "register/board_paragraph.h"

#include <QApplication>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

namespace editortest {
namespace {

// Builds the text form that Connect takes: the marker followed by the body written from the
// gauges, so the tests feed the reader with the writer's own output.
std::string Paragraph(const std::vector<DEVBOARD>& gauges) {
    BoardDefinition definition;
    definition.gauges = gauges;
    return "{BOARD}" + WriteBoardBody(definition, {}, 1);
}

class BoardEditing : public EditorFixture {
protected:
    // The meter starts with an empty rectangle instead of the fixture's, so the first test can
    // tell that the window's real place reached the definition.
    [[nodiscard]] std::string BoardParagraph() const override {
        DEVBOARD meter = Meter(kRpm);
        meter.rect = {};
        return Paragraph({meter});
    }
    // Holds only while the board has exactly one gauge; the test that adds a second one goes
    // through Windows() instead. It looks the window up at each call, so it also finds the one
    // made by a later Connect.
    CCorvGaugeWindow& Gauge() {
        const std::vector<CCorvGaugeWindow*> windows = Windows();
        EXPECT_EQ(windows.size(), 1u);
        return *windows.front();
    }
    // Runs one whole edit of a meter. The callback is armed first because EditElement stays in the
    // editor's modal loop until the dialog closes; by the time Edit returns, `act` has run and the
    // result is in force.
    void Edit(CCorvGaugeWindow& window, std::function<void(CCorvMtrmodDialog&)> act) {
        WhenEditorOpens([act = std::move(act)](CCorvGaugeEditor& editor) {
            auto* meter = dynamic_cast<CCorvMtrmodDialog*>(&editor);
            ASSERT_NE(meter, nullptr);
            act(*meter);
            // An editor left open would keep the test waiting.
            if (meter->isVisible()) meter->reject();
        });
        // The board edits by kind and position in the group, so the window's element index is
        // translated first.
        const std::optional<GroupPosition> place = Board().FindGroupPosition(window.ElementIndex());
        ASSERT_TRUE(place.has_value());
        Board().EditElement(place->kind, place->position);
    }
};

TEST_F(BoardEditing, AMovedAndEditedMeterComesBackWithItsPlaceRangeAndColours) {
    CCorvGaugeWindow& meter = Gauge();
    meter.show();
    QApplication::processEvents();
    meter.move(meter.pos() + QPoint(40, 30));
    QApplication::processEvents();
    Edit(meter, [](CCorvMtrmodDialog& editor) {
        // The first arrow pair is the coarse step of 100: the high end goes from 900 to 1000 and
        // the low end from 0 to 100, the values expected below.
        editor.DisplayHighRow()->Arrows()[0]->UpButton()->click();
        editor.DisplayLowRow()->Arrows()[0]->UpButton()->click();
        editor.NormalColourRow()->Button()->click();
        editor.OkButton()->click();
    });
    // Taken by value, because the board it came from is cleared before the comparison with the
    // reopened gauge.
    const DEVBOARD edited = Gauge().Definition();
    EXPECT_EQ(edited.lowValues, std::vector<uint16_t>{100});
    EXPECT_EQ(edited.highValues, std::vector<uint16_t>{1000});
    EXPECT_EQ(edited.normalColour, 0x123456);
    EXPECT_FALSE(edited.rect == BoardRect{});

    // Saved with the TuneWare, then opened again.
    const std::string saved = "{BOARD}" + WriteBoardBody(Board().CollectDefinition(), {}, 1);
    // The first board and machine are dropped before connecting again, so what Gauge() finds
    // afterwards can only come from the saved text.
    boardHost.boards.clear();
    machine.reset();
    Connect(saved);
    const DEVBOARD reopened = Gauge().Definition();
    EXPECT_EQ(reopened.rect, edited.rect);
    EXPECT_EQ(reopened.lowValues, edited.lowValues);
    EXPECT_EQ(reopened.highValues, edited.highValues);
    EXPECT_EQ(reopened.normalColour, edited.normalColour);
    EXPECT_EQ(reopened.needleColour, edited.needleColour);
    EXPECT_EQ(reopened.backgroundColour, edited.backgroundColour);
}

TEST_F(BoardEditing, CancelLeavesTheGaugeAsItWas) {
    const DEVBOARD before = Gauge().Definition();
    // Both clicks change the editor's copy, one a range end and the other a colour; Cancel must
    // keep either from reaching the window's definition.
    Edit(Gauge(), [](CCorvMtrmodDialog& editor) {
        editor.DisplayHighRow()->Arrows()[0]->DownButton()->click();
        editor.NeedleRow()->Button()->click();
        editor.CancelButton()->click();
    });
    EXPECT_TRUE(Gauge().Definition().IsEqual(before));
}

// Repeats the edit often enough that a data set kept by each round would show up, either in the
// free budget or as an error record. The page is rebuilt and ticked after every OK, so the gauge
// is also exercised between edits.
TEST_F(BoardEditing, EditingOneGauge300TimesNeverRunsOutOfDataSets) {
    // Clears the records left by earlier work, so the check at the end sees only errors raised by
    // these edits.
    CkClearErrors();
    const int free = boardHost.budget.Free();
    const CCorvGaugeWindow* window = &Gauge();
    for (int edit = 0; edit < 300; ++edit) {
        Edit(Gauge(), [edit](CCorvMtrmodDialog& editor) {
            // The third arrow pair steps by 1. Even rounds click up twice, a gain of 2; odd rounds
            // click up, down, up, a gain of 1. So 300 rounds add 150 * 2 + 150 * 1 = 450 to the
            // initial 100, giving 550, and every OK has a change to apply.
            editor.AlarmLowRow()->Arrows()[2]->UpButton()->click();
            if (edit % 2 == 1) editor.AlarmLowRow()->Arrows()[2]->DownButton()->click();
            editor.AlarmLowRow()->Arrows()[2]->UpButton()->click();
            editor.OkButton()->click();
        });
        Gauge().BuildPage();
        Tick();
    }
    // The same address means that OK updates the existing window in place; a pointer to the gauge
    // stays valid across edits.
    EXPECT_EQ(&Gauge(), window);
    EXPECT_EQ(Gauge().Definition().alarmLow, 100 + 2 * 150 + 150);
    EXPECT_NE(Gauge().Page(), nullptr);
    EXPECT_EQ(boardHost.budget.Free(), free);
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.shown.join("|").toStdString();
    const std::vector<CkErrorRecord>& errors = CkErrors();
    EXPECT_TRUE(
        std::none_of(errors.begin(), errors.end(), [](const CkErrorRecord& e) { return e.code == 59; }));
}

TEST_F(BoardEditing, TheGaugeMenusModifyEntryRunsTheMetersEditor) {
    // A prompt script of its own supplies the menu's answer and records the entries shown, apart
    // from the fixture's prompts.
    ScriptedPrompts menus;
    menus.menuChoices.push_back(GaugeMenu::kModify);
    SetPrompts(&menus);
    WhenEditorOpens([](CCorvGaugeEditor& editor) {
        auto& meter = dynamic_cast<CCorvMtrmodDialog&>(editor);
        // Editing an existing gauge lets the user change its variable, unlike completing a new
        // gauge made for one.
        EXPECT_TRUE(meter.Variables()->isEnabled());
        meter.AlarmHighRow()->Arrows()[0]->DownButton()->click();
        meter.OkButton()->click();
    });
    RunGaugeMenu(Board(), Gauge().ElementIndex(), {});
    // Restored before the first ASSERT, which would leave the test at once and keep the prompts
    // pointing at a local object.
    SetPrompts(&prompts);
    ASSERT_EQ(menus.menusShown.size(), 1u);
    const std::vector<MenuChoice>& entries = menus.menusShown.front();
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(),
                            [](const MenuChoice& e) { return e.command == GaugeMenu::kModify; }));
    // One coarse step down from the fixture's 800.
    EXPECT_EQ(Gauge().Definition().alarmHigh, 700);
}

TEST_F(BoardEditing, ANewLedGraphForAVariableIsCompletedInItsEditorAndOpens) {
    WhenEditorOpens([](CCorvGaugeEditor& editor) {
        auto& leds = dynamic_cast<CCorvLedmodDialog&>(editor);
        // The gauge was asked for by variable, so the choice is locked.
        EXPECT_FALSE(leds.Variables()->isEnabled());
        EXPECT_EQ(leds.LedCount(), 1);
        leds.OkButton()->click();
    });
    // The callback above must be armed by now, since the editor opens inside this call and Opened
    // is returned only after its OK.
    EXPECT_EQ(Board().NewGauge(GaugeType::HorizontalLed, IdOf(kThrottle)), AddResult::Opened);
    const std::vector<CCorvGaugeWindow*> windows = Windows();
    ASSERT_EQ(windows.size(), 2u);
    const DEVBOARD& added = windows.back()->Definition();
    EXPECT_EQ(added.type, GaugeType::HorizontalLed);
    EXPECT_EQ(added.variables, std::vector<std::string>{kThrottle});
    // The single initial LED covers the variable's whole range, 0 to 1000, so OK is accepted
    // without any edit.
    EXPECT_EQ(added.lowValues, std::vector<uint16_t>{0});
    EXPECT_EQ(added.highValues, std::vector<uint16_t>{1000});
    EXPECT_EQ(added.colourCodes, std::vector<uint32_t>{11});
}

}  // namespace
}  // namespace editortest
