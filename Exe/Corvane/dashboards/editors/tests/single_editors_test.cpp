// The editors of the panel, the bar graph and the meter, driven through their controls.
#include "editor_fixture.h"

#include "Platform/StringTable.h"
#include "dashboards/colour_controls.h"
#include "dashboards/editors/annunciator_editor.h"
#include "dashboards/editors/bar_editor.h"
#include "dashboards/editors/count_list.h"
#include "dashboards/editors/editor_texts.h"
#include "dashboards/editors/language_box.h"
#include "dashboards/editors/led_editor.h"
#include "dashboards/editors/meter_editor.h"
#include "dashboards/editors/value_rows.h"
#include "dashboards/editors/variable_chooser.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <memory>

namespace editortest {
namespace {

class SingleEditors : public EditorFixture {
protected:
    std::unique_ptr<CCorvSingleEditor> Open(const DEVBOARD& d, bool variableChoice = true) {
        std::unique_ptr<CCorvSingleEditor> editor;
        switch (d.type) {
            case GaugeType::Annunciator:
                editor = std::make_unique<CCorvAnnmodDialog>(Board(), d, variableChoice, Picker(), nullptr);
                break;
            case GaugeType::VerticalBar:
            case GaugeType::HorizontalBar:
                editor = std::make_unique<CCorvBarmodDialog>(Board(), d, variableChoice, Picker(), nullptr);
                break;
            case GaugeType::VerticalLed:
            case GaugeType::HorizontalLed:
                editor = std::make_unique<CCorvLedmodDialog>(Board(), d, variableChoice, Picker(),
                                                             CurvePicker(), nullptr);
                break;
            default:
                editor = std::make_unique<CCorvMtrmodDialog>(Board(), d, variableChoice, Picker(), nullptr);
                break;
        }
        editor->show();
        return editor;
    }
    static bool Accepted(const CCorvGaugeEditor& editor) { return editor.result() == QDialog::Accepted; }
};

DEVBOARD With(DEVBOARD d, const std::function<void(DEVBOARD&)>& change) {
    change(d);
    return d;
}

struct Refusal {
    const char* what;
    DEVBOARD definition;
    int message;
};

TEST_F(SingleEditors, EachRefusalShowsItsMessageAndKeepsTheDialogOpenWithEveryEdit) {
    const Refusal cases[] = {
        {"panel alarms equal",
         With(Annunciator(kThrottle), [](DEVBOARD& d) { d.alarmLow = d.alarmHigh = 500; }),
         EditorText::AlarmsCrossed},
        {"bar alarms equal before its range",
         With(Bar(kThrottle),
              [](DEVBOARD& d) {
                  d.alarmLow = d.alarmHigh = 500;
                  d.lowValues = d.highValues = {500};
              }),
         EditorText::AlarmsCrossed},
        {"bar range equal", With(Bar(kThrottle), [](DEVBOARD& d) { d.lowValues = d.highValues = {500}; }),
         EditorText::DisplayRangeCrossed},
        {"bar centre below its range",
         With(Bar(kThrottle),
              [](DEVBOARD& d) {
                  d.lowValues = {100};
                  d.centreValue = 50;
              }),
         EditorText::CentreOutsideRange},
        {"bar centre above its range", With(Bar(kThrottle), [](DEVBOARD& d) { d.centreValue = 901; }),
         EditorText::CentreOutsideRange},
        {"meter range crossed",
         With(Meter(kThrottle),
              [](DEVBOARD& d) {
                  d.lowValues = {900};
                  d.highValues = {100};
              }),
         EditorText::DisplayRangeCrossed},
        {"led band crossed", Leds(kThrottle, {{0, 100}, {300, 200}}), EditorText::DisplayRangeCrossed},
    };
    for (const Refusal& c : cases) {
        prompts.shown.clear();
        std::unique_ptr<CCorvSingleEditor> editor = Open(c.definition);
        Type(*editor->NameBox(), QStringLiteral("Edited name"));
        editor->AlarmLowRow()->Arrows()[2]->UpButton()->click();
        const uint16_t alarmLow = editor->Definition().alarmLow;
        editor->OkButton()->click();
        EXPECT_FALSE(Accepted(*editor)) << c.what;
        EXPECT_TRUE(editor->isVisible()) << c.what;
        EXPECT_EQ(prompts.shown, QStringList{Message(c.message)}) << c.what;
        EXPECT_EQ(editor->NameBox()->Lines().value(0), QStringLiteral("Edited name")) << c.what;
        EXPECT_EQ(editor->Definition().alarmLow, alarmLow) << c.what;
        EXPECT_EQ(c.definition.alarmLow + 1, alarmLow) << c.what;
    }
}

struct Confirmation {
    const char* what;
    DEVBOARD definition;
};

TEST_F(SingleEditors, TheEdgesThatOkAllowsAreWrittenBack) {
    const Confirmation cases[] = {
        {"bar centre at the range's low end", With(Bar(kThrottle), [](DEVBOARD& d) { d.centreValue = 0; })},
        {"bar centre at the range's high end",
         With(Bar(kThrottle), [](DEVBOARD& d) { d.centreValue = 900; })},
        {"meter alarms outside its range", With(Meter(kThrottle),
                                                [](DEVBOARD& d) {
                                                    d.lowValues = {200};
                                                    d.highValues = {300};
                                                })},
        {"led lit by one value", Leds(kThrottle, {{0, 100}, {100, 100}, {200, 300}})},
    };
    for (const Confirmation& c : cases) {
        prompts.shown.clear();
        std::unique_ptr<CCorvSingleEditor> editor = Open(c.definition);
        editor->OkButton()->click();
        EXPECT_TRUE(Accepted(*editor)) << c.what;
        EXPECT_TRUE(prompts.shown.isEmpty()) << c.what << prompts.shown.join("|").toStdString();
        EXPECT_EQ(editor->Definition().lowValues, c.definition.lowValues) << c.what;
        EXPECT_EQ(editor->Definition().centreValue, c.definition.centreValue) << c.what;
    }
}

TEST_F(SingleEditors, TextsAreStoredAsTheGaugeShowsThem) {
    std::unique_ptr<CCorvSingleEditor> editor = Open(Annunciator(kRpm));
    Type(*editor->TitleBox(), QString(200, QLatin1Char('t')));
    Type(*editor->UnitsBox(), QStringLiteral("revolutions/min ok"));
    Type(*editor->NameBox(), QString(200, QLatin1Char('n')));
    editor->OkButton()->click();
    ASSERT_TRUE(Accepted(*editor));
    EXPECT_EQ(editor->Definition().titles, QStringList{QString(127, QLatin1Char('t'))});
    EXPECT_EQ(editor->Definition().units, QStringList{QStringLiteral("revolutions/min")});
    EXPECT_EQ(editor->Definition().names, QStringList{QString(200, QLatin1Char('n'))});
    EXPECT_EQ(editor->Definition().variables, std::vector<std::string>{kRpm});

    // A title typed as the item's own is kept empty, so that it follows the item.
    std::unique_ptr<CCorvSingleEditor> again =
        Open(With(Annunciator(kRpm), [](DEVBOARD& d) { d.titles = {QStringLiteral("Speed")}; }));
    EXPECT_EQ(again->TitleBox()->Combo()->currentText(), QStringLiteral("Speed"));
    again->ResetTitleButton()->click();
    const QString own = again->TitleBox()->Combo()->currentText();
    EXPECT_FALSE(own.isEmpty());
    Type(*again->TitleBox(), QStringLiteral("Other"));
    Type(*again->TitleBox(), own);
    again->SetToVariableTitleButton()->click();
    again->OkButton()->click();
    ASSERT_TRUE(Accepted(*again));
    EXPECT_EQ(again->Definition().titles, QStringList{QString()});
    EXPECT_EQ(again->Definition().names, QStringList{own});
}

TEST_F(SingleEditors, AGaugeWithoutItsVariableWaitsForOneAndNoDataTakesNothing) {
    std::unique_ptr<CCorvSingleEditor> editor = Open(Annunciator("NOT_ON_THIS_ENGINE"), false);
    VariableChooser* list = editor->Variables();
    EXPECT_TRUE(list->isEnabled());
    EXPECT_EQ(list->itemText(0), LoadResString(EditorText::NoData));
    EXPECT_EQ(editor->ItemId(), -1);
    EXPECT_FALSE(editor->NameBox()->isEnabled());
    EXPECT_FALSE(editor->AlarmLowRow()->Trackbar()->isEnabled());
    EXPECT_FALSE(editor->NormalColourRow()->Button()->isEnabled());
    editor->OkButton()->click();
    EXPECT_FALSE(Accepted(*editor));
    EXPECT_TRUE(prompts.shown.isEmpty());

    // "No Data" again is no choice.
    emit list->activated(0);
    EXPECT_EQ(editor->ItemId(), -1);

    const int temperature = list->findText(QStringLiteral("Coolant temperature"));
    ASSERT_GT(temperature, 0);
    list->setCurrentIndex(temperature);
    emit list->activated(temperature);
    EXPECT_EQ(editor->ItemId(), IdOf(kTemperature));
    EXPECT_EQ(list->findText(LoadResString(EditorText::NoData)), -1);
    EXPECT_TRUE(editor->NameBox()->isEnabled());
    // The stored thresholds come into the temperature's limits at once.
    EXPECT_EQ(editor->Definition().alarmLow, 233);
    EXPECT_EQ(editor->Definition().alarmHigh, 423);
    editor->OkButton()->click();
    EXPECT_TRUE(Accepted(*editor));
    EXPECT_EQ(editor->Definition().variables, std::vector<std::string>{kTemperature});
}

TEST_F(SingleEditors, ChoosingTheCurrentVariableAgainKeepsItsTitles) {
    std::unique_ptr<CCorvSingleEditor> editor =
        Open(With(Meter(kRpm), [](DEVBOARD& d) { d.titles = {QStringLiteral("My speed")}; }));
    VariableChooser* list = editor->Variables();
    emit list->activated(list->currentIndex());
    EXPECT_EQ(editor->TitleBox()->Combo()->currentText(), QStringLiteral("My speed"));
    editor->OkButton()->click();
    ASSERT_TRUE(Accepted(*editor));
    EXPECT_EQ(editor->Definition().titles, QStringList{QStringLiteral("My speed")});
}

TEST_F(SingleEditors, ANewGaugeForOneVariableKeepsIt) {
    std::unique_ptr<CCorvSingleEditor> editor = Open(Bar(kRpm), false);
    EXPECT_FALSE(editor->Variables()->isEnabled());
    EXPECT_EQ(editor->Variables()->count(), 1);
    EXPECT_EQ(editor->ItemId(), IdOf(kRpm));
}

TEST_F(SingleEditors, ANarrowerVariableClampsEveryStoredValueButTheHysteresis) {
    std::unique_ptr<CCorvSingleEditor> editor = Open(With(Bar(kRpm), [](DEVBOARD& d) {
        d.lowValues = {0};
        d.highValues = {9000};
        d.centreValue = 4000;
        d.alarmLow = 100;
        d.alarmHigh = 8000;
    }));
    VariableChooser* list = editor->Variables();
    const int temperature = list->findText(QStringLiteral("Coolant temperature"));
    list->setCurrentIndex(temperature);
    emit list->activated(temperature);
    const DEVBOARD& d = editor->Definition();
    EXPECT_EQ(d.lowValues, std::vector<uint16_t>{233});
    EXPECT_EQ(d.highValues, std::vector<uint16_t>{423});
    EXPECT_EQ(d.centreValue, 423);
    EXPECT_EQ(d.alarmLow, 233);
    EXPECT_EQ(d.alarmHigh, 423);
    EXPECT_EQ(d.alarmHysteresis, 500);
}

TEST_F(SingleEditors, RowsStepByTheItemsStepsAndTheTrackbarSetsTheValue) {
    std::unique_ptr<CCorvSingleEditor> editor = Open(Annunciator(kThrottle));
    editor->AlarmLowRow()->Arrows()[0]->UpButton()->click();
    EXPECT_EQ(editor->Definition().alarmLow, 200);
    editor->AlarmLowRow()->Arrows()[1]->DownButton()->click();
    EXPECT_EQ(editor->Definition().alarmLow, 190);
    editor->AlarmHighRow()->Trackbar()->setValue(350);
    EXPECT_EQ(editor->Definition().alarmHigh, 350);
    editor->HysteresisValueRow()->Arrows()[0]->UpButton()->click();
    EXPECT_EQ(editor->Definition().alarmHysteresis, 600);
    EXPECT_EQ(editor->HysteresisValueRow()->Field()->text(), QStringLiteral("6.00"));
    editor->HysteresisValueRow()->Trackbar()->setValue(10000);
    EXPECT_EQ(editor->Definition().alarmHysteresis, 10000);
}

TEST_F(SingleEditors, ColoursArePickedIntoTheCopyAndTheirSwatches) {
    auto* meter = new CCorvMtrmodDialog(Board(), Meter(kRpm), true, Picker(), nullptr);
    std::unique_ptr<CCorvSingleEditor> editor(meter);
    editor->show();
    meter->NeedleRow()->Button()->click();
    editor->HighColourRow()->Button()->click();
    EXPECT_EQ(picks, 2);
    EXPECT_EQ(editor->Definition().needleColour, 0x123456);
    EXPECT_EQ(editor->Definition().highAlarmColour, 0x123456);
    EXPECT_EQ(meter->NeedleRow()->Swatch()->Color(), 0x123456u);
    editor->CancelButton()->click();
    EXPECT_FALSE(Accepted(*editor));
}

TEST_F(SingleEditors, TheBarsDirectionForgetsThePlaceOnlyWhenItChanged) {
    struct Case {
        const char* what;
        std::function<void(CCorvSingleEditor&)> act;
        bool placeKept;
    };
    const Case cases[] = {
        {"turned", [](CCorvSingleEditor& e) { e.HorizontalButton()->click(); }, false},
        {"turned and back",
         [](CCorvSingleEditor& e) {
             e.HorizontalButton()->click();
             e.VerticalButton()->click();
         },
         true},
        {"thresholds only", [](CCorvSingleEditor& e) { e.AlarmLowRow()->Arrows()[0]->UpButton()->click(); },
         true},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CCorvSingleEditor> editor = Open(Bar(kThrottle));
        c.act(*editor);
        editor->OkButton()->click();
        ASSERT_TRUE(Accepted(*editor)) << c.what;
        EXPECT_EQ(editor->Definition().rect == Bar(kThrottle).rect, c.placeKept) << c.what;
    }
}

TEST_F(SingleEditors, AStoredGraduationCountOutsideTheListIsSavedAsTheFirstEntry) {
    std::unique_ptr<CCorvSingleEditor> editor =
        Open(With(Bar(kThrottle), [](DEVBOARD& d) { d.firstCount = 20; }));
    EXPECT_EQ(editor->Graduations()->currentText(), QStringLiteral("2"));
    editor->OkButton()->click();
    ASSERT_TRUE(Accepted(*editor));
    EXPECT_EQ(editor->Definition().firstCount, 2);
}

TEST_F(SingleEditors, F1ShowsTheHelpOfEachControl) {
    auto* bar = new CCorvBarmodDialog(Board(), Bar(kThrottle), true, Picker(), nullptr);
    std::unique_ptr<CCorvSingleEditor> editor(bar);
    const std::pair<QWidget*, int> cases[] = {
        {editor->NameBox()->Combo()->lineEdit(), EditorText::HelpGraphName},
        {editor->SetToVariableTitleButton(), EditorText::HelpSetToVariableTitle},
        {editor->Variables(), EditorText::HelpVariable},
        {editor->TitleBox()->Combo(), EditorText::HelpTitle},
        {editor->ResetTitleButton(), EditorText::HelpResetTitle},
        {editor->UnitsBox()->Combo(), EditorText::HelpUnits},
        {editor->AlarmLowRow()->Trackbar(), EditorText::HelpAlarmLow},
        {editor->AlarmHighRow()->Field(), EditorText::HelpAlarmHigh},
        {editor->HysteresisValueRow()->Arrows()[0], EditorText::HelpHysteresis},
        {editor->LowColourRow()->Button(), EditorText::HelpAlarmLowColour},
        {editor->NormalColourRow()->Swatch(), EditorText::HelpNormalColour},
        {editor->HighColourRow()->Button(), EditorText::HelpAlarmHighColour},
        {editor->DisplayLowRow()->Trackbar(), EditorText::HelpLowerDisplayed},
        {editor->DisplayHighRow()->Arrows()[1], EditorText::HelpHigherDisplayed},
        {bar->CentreRow()->Field(), EditorText::HelpCentre},
        {editor->HorizontalButton(), EditorText::HelpBarDirection},
        {editor->Graduations(), EditorText::HelpGraduations},
    };
    for (const auto& [control, text] : cases)
        EXPECT_EQ(CCorvGaugeEditor::HelpText(control), LoadResString(text)) << text;
    EXPECT_TRUE(CCorvGaugeEditor::HelpText(editor->AlarmLowRow()->Label()).isEmpty());
}

}  // namespace
}  // namespace editortest
