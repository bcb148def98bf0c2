// The mono and multi scope editors, driven through their widgets over a machine's real items.
#include "dashboards/colour_controls.h"
#include "dashboards/editors/count_list.h"
#include "dashboards/editors/editor_texts.h"
#include "dashboards/editors/gauge_editors.h"
#include "dashboards/editors/language_box.h"
#include "dashboards/editors/tab_set.h"
#include "dashboards/editors/value_rows.h"
#include "dashboards/editors/variable_chooser.h"
#include "dashboards/tests/board_fixture.h"
#include "scopes/mono_scope_editor.h"
#include "scopes/multi_scope_editor.h"
#include "scopes/scope_editor_texts.h"
#include "scopes/scope_editors.h"

#include "Platform/StringTable.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>

namespace boardtest {
namespace {

// Drives the two scope editors without a user: the helpers set a widget and emit the signal a
// person's action would cause, then the tests press OK and compare the edited definition, the
// prompts shown and the tab brought forward. Scope builds the starting definition, BoardFixture
// supplies the machine, its items and the prompts, and a stub stands in for the colour selector.
// Apart from the round trip through BoardGaugeEditors, the dialogs are built directly and not run
// modally, so their state can still be read after OK.
constexpr const char* kRpm = "ENGINE_RPMMES_0";
constexpr const char* kTemperature = "TEMP_ENGINE_0";
constexpr const char* kThrottle = "POS_THROTTLE_0";
constexpr uint32_t kOrangeIndex = 3;
constexpr BoardRect kPlace{10, 20, 310, 220};

// Builds a valid definition that a test then bends to its case. A mono scope gets one range for
// all its variables, the other kinds one range per variable: two variables give lowValues {100}
// for a mono scope and {100, 100} for a mixed one. Empty titles stand for the items' own titles.
DEVBOARD Scope(GaugeType type, std::vector<std::string> variables) {
    DEVBOARD d;
    d.type = type;
    d.names = {QStringLiteral("Scope_1")};
    d.units = {QStringLiteral("rpm")};
    // Taken before the move, which leaves the parameter in an unspecified state.
    const size_t n = variables.size();
    d.variables = std::move(variables);
    for (size_t v = 0; v < n; ++v) d.titles.push_back(QString());
    const size_t ranges = type == GaugeType::MonoScope ? 1 : n;
    d.lowValues.assign(ranges, 100);
    d.highValues.assign(ranges, 800);
    d.colourCodes.assign(n, kOrangeIndex);
    d.rect = kPlace;
    d.firstCount = 10;
    d.secondCount = 11;
    return d;
}

/// Chooses an item by its title in the variable list, as closing the list on it does.
void ChooseItem(CCorvScopeEditor& editor, const QString& title) {
    VariableChooser* items = editor.Items();
    const int line = items->findText(title);
    ASSERT_GE(line, 0) << title.toStdString();
    // Qt emits activated for a user's choice, not for setCurrentIndex, so the signal is sent by
    // hand below.
    items->setCurrentIndex(line);
    emit items->activated(line);
}

// setText does not emit textEdited, the signal Qt keeps for a user's typing, so it is sent here;
// otherwise the text would stand in the box without counting as typed.
void Type(LanguageTextBox* box, const QString& text) {
    box->Combo()->lineEdit()->setText(text);
    emit box->Combo()->lineEdit()->textEdited(text);
}

void ChooseCount(CCorvScopeEditor& editor, int count) {
    CountList* counts = editor.VariableTabs()->Counts();
    const int line = counts->findText(QString::number(count));
    counts->setCurrentIndex(line);
    emit counts->activated(line);
}

// Answers whether OK was accepted. After a refusal the dialog still has its initial result,
// Rejected, so the same editor can be corrected and tried again.
bool Ok(CCorvScopeEditor& editor) {
    editor.OkButton()->click();
    return editor.result() == QDialog::Accepted;
}

class ScopeEditors : public BoardFixture {
protected:
    void SetUp() override {
        host.createGraph = false;
        BoardFixture::SetUp();
        Connect();
    }
    [[nodiscard]] QString Message(const char* text) const {
        return machine->GetName() + QLatin1Char('\n') + QString::fromUtf8(text);
    }
    /// The colour selector is not opened: the scope editors only pass the choice on.
    CurvePicking pickCurve = [this](int& index, QWidget*) {
        ++curvePicks;
        // 12 differs from the starting 3 and from the 15 of an added variable, so a picked colour
        // can be told apart in the definition.
        index = 12;
        return true;
    };
    int curvePicks = 0;
};

// OK is refused without a prompt while a variable has no item: the editor turns to that variable's
// tab instead. The "No Data" line stays in the list until a real item is chosen, then it is gone.
TEST_F(ScopeEditors, AVariableWithoutAnItemKeepsTheEditorOpenOnItsTab) {
    CCorvScnmodDialog editor(Board(), Scope(GaugeType::MonoScope, {kRpm, "UNKNOWN_0"}), pickCurve, nullptr);
    EXPECT_EQ(editor.ItemIds()[1], -1);
    EXPECT_EQ(editor.CurrentVariable(), 0);
    EXPECT_FALSE(Ok(editor));
    EXPECT_TRUE(prompts.shown.isEmpty());
    EXPECT_EQ(editor.VariableTabs()->Tabs()->currentIndex(), 1);
    EXPECT_EQ(editor.Items()->itemText(0), QStringLiteral("No Data"));
    // Closing the list on "No Data" again is no choice.
    ChooseItem(editor, QStringLiteral("No Data"));
    EXPECT_EQ(editor.ItemIds()[1], -1);
    EXPECT_EQ(editor.Items()->itemText(0), QStringLiteral("No Data"));
    ChooseItem(editor, QStringLiteral("Coolant temperature"));
    EXPECT_EQ(editor.Items()->findText(QStringLiteral("No Data")), -1);
    ASSERT_TRUE(Ok(editor));
    const DEVBOARD& d = editor.Definition();
    EXPECT_EQ(d.variables, (std::vector<std::string>{kRpm, kTemperature}));
    EXPECT_EQ(d.colourCodes, (std::vector<uint32_t>{kOrangeIndex, kOrangeIndex}));
    EXPECT_EQ(d.rect, kPlace);  // the same number of variables keeps the window's place
}

// Both cases are refused by OK after the name and the colour were edited, which shows that a
// refusal does not reset the dialog.
TEST_F(ScopeEditors, EachRefusalShowsItsMessageAndKeepsEveryEdit) {
    struct Case {
        const char* what;
        std::function<void(DEVBOARD&)> make;
        std::function<void(CCorvScopeEditor&)> edit;
        const char* message;
    };
    // The first case makes both ends 100, so equal limits are refused as well as crossed ones. The
    // second puts 12 graduations on one second; 11 still pass, as the next test shows.
    const Case cases[] = {
        {"crossed range", [](DEVBOARD& d) { d.highValues = {100}; }, [](CCorvScopeEditor&) {},
         "The maximum value of display must be higher than the minimum value of display"},
        {"graduations of a 1 s scope", [](DEVBOARD& d) { d.firstCount = 1; },
         [](CCorvScopeEditor& e) {
             const int line = e.Graduations()->findText(QStringLiteral("12"));
             e.Graduations()->setCurrentIndex(line);
             emit e.Graduations()->activated(line);
         },
         "There cannot be more than 10 time graduations per second.\nIncrease the time scope or decrease the "
         "number of time graduations"},
    };
    for (const Case& c : cases) {
        // The prompts belong to the fixture and outlive an editor, so the first case's message
        // must not count in the second.
        prompts.shown.clear();
        DEVBOARD definition = Scope(GaugeType::MonoScope, {kRpm});
        c.make(definition);
        CCorvScnmodDialog editor(Board(), definition, pickCurve, nullptr);
        c.edit(editor);
        Type(editor.NameBox(), QStringLiteral("Engine scope"));
        editor.VariableColourRow()->Button()->click();
        EXPECT_FALSE(Ok(editor)) << c.what;
        EXPECT_EQ(prompts.shown, QStringList{Message(c.message)}) << c.what;
        EXPECT_EQ(editor.NameBox()->Combo()->currentText(), QStringLiteral("Engine scope")) << c.what;
        EXPECT_EQ(editor.Definition().colourCodes.front(), 12u) << c.what;
    }
}

TEST_F(ScopeEditors, AOneSecondScopeAcceptsElevenGraduationsAndTheTimeStaysWithinOneToSixty) {
    DEVBOARD definition = Scope(GaugeType::MonoScope, {kRpm});
    definition.firstCount = 1;
    CCorvScnmodDialog editor(Board(), definition, pickCurve, nullptr);
    emit editor.TimeArrows()->Stepped(false);
    EXPECT_EQ(editor.TimeField()->text(), QStringLiteral("1"));
    ASSERT_TRUE(Ok(editor));
    EXPECT_EQ(editor.Definition().secondCount, 11);
    definition.firstCount = 60;
    CCorvScnmodDialog longer(Board(), definition, pickCurve, nullptr);
    emit longer.TimeArrows()->Stepped(true);
    // Up from 60 must have no effect: had it reached 61, the step down would give 60 and not 59.
    emit longer.TimeArrows()->Stepped(false);
    EXPECT_EQ(longer.TimeField()->text(), QStringLiteral("59"));
}

// An empty title in the definition means that the variable follows its item, so a typed text equal
// to the item's own title is stored as empty. Long texts stay whole in the box and are cut in the
// accepted definition: 200 characters become 127 in a title, and the 16 of the units become 15.
TEST_F(ScopeEditors, TitlesFollowTheItemUnlessTypedAndTextsAreCut) {
    CCorvScnmodDialog editor(Board(), Scope(GaugeType::MonoScope, {kRpm, kTemperature}), pickCurve, nullptr);
    EXPECT_EQ(editor.TitleBox()->Combo()->currentText(), QStringLiteral("Engine speed"));
    Type(editor.TitleBox(), QString(200, QLatin1Char('t')));
    // Closing the list on the item already chosen changes nothing: the typed title stays.
    ChooseItem(editor, QStringLiteral("Engine speed"));
    EXPECT_EQ(editor.TitleBox()->Combo()->currentText(), QString(200, QLatin1Char('t')));
    // Sent by hand, the signal moves the editor to variable 1. Were it ignored, the next text
    // would replace the title of variable 0 and the check for 127 letters would fail.
    emit editor.VariableTabs()->Tabs()->currentChanged(1);
    Type(editor.TitleBox(), QStringLiteral("Coolant temperature"));  // the item's own title
    Type(editor.UnitsBox(), QStringLiteral("revolutions/min."));
    ASSERT_TRUE(Ok(editor));
    const DEVBOARD& d = editor.Definition();
    EXPECT_EQ(d.titles, QStringList({QString(127, QLatin1Char('t')), QString()}));
    EXPECT_EQ(d.units, QStringList{QStringLiteral("revolutions/min")});
}

// A mono scope has one range and takes its limits from the item of variable 0, so what stands
// first decides what the rows allow. The stored 100..800 becomes 233..423 when the coolant
// temperature comes first, because both ends lie outside that item's limits.
TEST_F(ScopeEditors, TheFirstVariableGivesTheMonoScopeItsRange) {
    CCorvScnmodDialog editor(Board(), Scope(GaugeType::MonoScope, {kRpm}), pickCurve, nullptr);
    EXPECT_TRUE(editor.LowRow()->Trackbar()->isEnabled());
    EXPECT_EQ(editor.LowRow()->Trackbar()->maximum(), 9000);
    // A variable inserted before the first has no item: the rows go blank.
    emit editor.VariableTabs()->InsertChosen(0);
    EXPECT_EQ(editor.CurrentVariable(), 0);
    EXPECT_EQ(editor.ItemIds().size(), 2u);
    EXPECT_FALSE(editor.LowRow()->Trackbar()->isEnabled());
    EXPECT_TRUE(editor.LowRow()->Field()->text().isEmpty());
    EXPECT_EQ(editor.Definition().colourCodes, (std::vector<uint32_t>{15, kOrangeIndex}));
    // Its item brings its limits, and the stored range is clamped into them.
    ChooseItem(editor, QStringLiteral("Coolant temperature"));
    EXPECT_EQ(editor.LowRow()->Trackbar()->minimum(), 233);
    EXPECT_EQ(editor.Definition().lowValues.front(), 233);
    EXPECT_EQ(editor.Definition().highValues.front(), 423);
    // Suppressing it gives the range back to the engine speed.
    emit editor.VariableTabs()->SuppressChosen(0);
    EXPECT_EQ(editor.LowRow()->Trackbar()->maximum(), 9000);
    ASSERT_TRUE(Ok(editor));
    EXPECT_EQ(editor.Definition().variables, std::vector<std::string>{kRpm});
    // One variable was added and one removed, so the count is what it was and the place is kept.
    EXPECT_EQ(editor.Definition().rect, kPlace);
}

// The window's place is set to an empty BoardRect when the count at OK differs from the count at
// opening. Here 1 becomes 3 and then 2.
TEST_F(ScopeEditors, ChangingTheNumberOfVariablesPlacesTheWindowAfresh) {
    CCorvScnmodDialog editor(Board(), Scope(GaugeType::MonoScope, {kRpm}), pickCurve, nullptr);
    ChooseCount(editor, 3);
    EXPECT_EQ(editor.VariableTabs()->Tabs()->count(), 3);
    EXPECT_EQ(editor.ItemIds(), (std::vector<int>{editor.ItemIds()[0], -1, -1}));
    EXPECT_FALSE(Ok(editor));
    EXPECT_EQ(editor.CurrentVariable(), 1);
    ChooseItem(editor, QStringLiteral("Throttle"));
    // Going from 3 to 2 cuts the last variable, which had no item and would have made OK refuse
    // again.
    ChooseCount(editor, 2);
    ASSERT_TRUE(Ok(editor));
    EXPECT_EQ(editor.Definition().variables, (std::vector<std::string>{kRpm, kThrottle}));
    EXPECT_EQ(editor.Definition().colourCodes, (std::vector<uint32_t>{kOrangeIndex, 15}));
    EXPECT_EQ(editor.Definition().rect, BoardRect{});
}

TEST_F(ScopeEditors, EachVariableOfAMultiScopeHasItsOwnRange) {
    DEVBOARD definition = Scope(GaugeType::MixedScope, {kRpm, kThrottle});
    // Variable 1 gets the empty range 100..100 while variable 0 stays valid, so OK has to look
    // beyond the tab in front and bring the other one forward.
    definition.highValues[1] = definition.lowValues[1];
    CCorvScsmodDialog editor(Board(), definition, pickCurve, nullptr);
    // The multi editor has no units box and answers null for it, so code that handles both editors
    // must test the pointer.
    EXPECT_EQ(editor.UnitsBox(), nullptr);
    EXPECT_TRUE(editor.MixedButton()->isChecked());
    EXPECT_EQ(editor.LowRow()->Trackbar()->maximum(), 9000);
    EXPECT_FALSE(Ok(editor));
    EXPECT_EQ(prompts.shown,
              QStringList{Message("The maximum value of display must be higher than the minimum "
                                  "value of display")});
    EXPECT_EQ(editor.VariableTabs()->Tabs()->currentIndex(), 1);
    EXPECT_EQ(editor.LowRow()->Trackbar()->maximum(), 1000);
    // A variable appended starts over 0..65535, and its item clamps that range.
    ChooseCount(editor, 3);
    EXPECT_EQ(editor.Definition().lowValues[2], 0);
    EXPECT_EQ(editor.Definition().highValues[2], 65535);
    emit editor.VariableTabs()->Tabs()->currentChanged(2);
    ChooseItem(editor, QStringLiteral("Throttle"));
    EXPECT_EQ(editor.Definition().highValues[2], 1000);
    EXPECT_EQ(editor.Definition().highValues[0], 800);  // the first variable's range is its own
}

// Changing the kind alone is enough to drop the place, although the number of variables stays at
// 1. The units survive even though this editor offers no box for them.
TEST_F(ScopeEditors, AMultiScopeWhoseTypeChangedIsPlacedAfreshAndKeepsItsUnits) {
    CCorvScsmodDialog editor(Board(), Scope(GaugeType::MixedScope, {kRpm}), pickCurve, nullptr);
    editor.StackedButton()->click();
    ASSERT_TRUE(Ok(editor));
    EXPECT_EQ(editor.Definition().type, GaugeType::StackedScope);
    EXPECT_EQ(editor.Definition().rect, BoardRect{});
    EXPECT_EQ(editor.Definition().units, QStringList{QStringLiteral("rpm")});
}

// Runs the editor through its registered entry and a modal loop. Edit answers whether OK was
// pressed; the cancel case first removes a variable, so that there is a change to throw away.
TEST_F(ScopeEditors, OkWithoutAChangeKeepsTheDefinitionAndCancelChangesNothing) {
    BoardGaugeEditors editors(ColourPicking(), pickCurve);
    RegisterScopeEditors(editors);
    for (const GaugeType type : {GaugeType::MonoScope, GaugeType::StackedScope, GaugeType::MixedScope}) {
        EXPECT_TRUE(editors.HasEditor(type));
        const DEVBOARD original = Scope(type, {kRpm, kTemperature});
        for (const bool ok : {true, false}) {
            DEVBOARD definition = original;
            // Edit blocks until the dialog closes, so the action is queued beforehand and runs
            // from the dialog's own event loop, where the dialog is the active modal widget.
            QTimer::singleShot(0, [ok] {
                auto* editor = qobject_cast<CCorvScopeEditor*>(QApplication::activeModalWidget());
                ASSERT_NE(editor, nullptr);
                if (ok) return editor->OkButton()->click();
                emit editor->VariableTabs()->SuppressChosen(0);
                editor->CancelButton()->click();
            });
            EXPECT_EQ(editors.Edit(Board(), definition, EditorMode::Edit, nullptr), ok);
            EXPECT_TRUE(definition.IsEqual(original)) << static_cast<int>(type) << ok;
        }
    }
}

// The help is looked up by widget, so the parts a control is made of are tried too: the line edit
// inside a combo box, one arrow of a row, the swatch beside its button.
TEST_F(ScopeEditors, F1ShowsTheHelpOfEachControlAndNoneWhereThereIsNone) {
    CCorvScnmodDialog mono(Board(), Scope(GaugeType::MonoScope, {kRpm}), pickCurve, nullptr);
    CCorvScsmodDialog multi(Board(), Scope(GaugeType::MixedScope, {kRpm}), pickCurve, nullptr);
    const std::pair<QWidget*, int> cases[] = {
        {mono.NameBox()->Combo()->lineEdit(), EditorText::HelpGraphName},
        {mono.UnitsBox()->Combo(), EditorText::HelpUnits},
        {mono.TimeField(), ScopeEditorText::HelpTimeScope},
        {mono.TimeArrows(), ScopeEditorText::HelpTimeScope},
        {mono.Graduations(), ScopeEditorText::HelpTimeGraduations},
        {mono.LowRow()->Arrows()[2], EditorText::HelpLowerDisplayed},
        {mono.HighRow()->Trackbar(), EditorText::HelpHigherDisplayed},
        {mono.VariableTabs()->Tabs(), ScopeEditorText::HelpVariableTabs},
        {mono.Items(), EditorText::HelpVariable},
        {mono.TitleBox()->Combo(), EditorText::HelpTitle},
        {mono.ResetTitleButton(), EditorText::HelpResetTitle},
        {mono.VariableColourRow()->Swatch(), ScopeEditorText::HelpVariableColour},
        {mono.VariableColourRow()->Button(), ScopeEditorText::HelpVariableColour},
        {multi.NameBox()->Combo(), EditorText::HelpGraphName},
        {multi.MixedButton(), ScopeEditorText::HelpGraphType},
        {multi.StackedButton(), ScopeEditorText::HelpGraphType},
        {multi.VariableTabs()->Tabs(), ScopeEditorText::HelpVariableTabs},
        {multi.LowRow()->Field(), EditorText::HelpLowerDisplayed},
        {multi.HighRow()->Arrows()[0], EditorText::HelpHigherDisplayed},
    };
    for (const auto& [control, text] : cases)
        EXPECT_EQ(CCorvGaugeEditor::HelpText(control), LoadResString(text)) << text;
    // The number of variables has no help of its own.
    for (CCorvScopeEditor* editor :
         {static_cast<CCorvScopeEditor*>(&mono), static_cast<CCorvScopeEditor*>(&multi)})
        EXPECT_TRUE(CCorvGaugeEditor::HelpText(editor->VariableTabs()->Counts()).isEmpty());
}

}  // namespace
}  // namespace boardtest
