// The gauge editors' texts in English; the French catalogue editors_fr.ts is made from this table.

#include "dashboards/editors/editor_texts.h"

#include "Platform/StringTable.h"

namespace {

using namespace EditorText;

// Pairs the ids of EditorText with their English texts; every id declared there has its row here,
// so a new id needs a row as well. Rows are grouped by use, not sorted by number: 20662 is
// followed by 19090. Adjacent literals are joined without a separator, so the space at the end of
// a piece is what keeps two words apart. "\n" is a line break in the shown text, and "%1" in
// LanguageOther is a place for a value and has to survive rewording. The 5% worked out in
// HelpHysteresis is held as 500 by the hysteresis functions.
constexpr StringEntry kTexts[] = {
    {PanelEditing, "Panel graph editing"},
    {BargraphEditing, "Bargraph graph editing"},
    {MeterEditing, "Meter graph editing"},
    {LedsEditing, "Leds graph editing"},
    {GraphName, "Graph name"},
    {VariableToDisplay, "Variable to display"},
    {AlarmThresholds, "Alarms thresholds"},
    {AlarmColours, "Alarm colors"},
    {GraphDirection, "Graph direction"},
    {GraphDesign, "Graph design"},
    {MeterColours, "Meter colors"},
    {Leds, "Leds"},
    {SetToVariableTitle, "Set to variable title"},
    {ResetToOriginalTitle, "Reset to original title"},
    {SelectAlarmLowColour, "Select alarm low color"},
    {SelectNormalColour, "Select normal color"},
    {SelectAlarmHighColour, "Select alarm high color"},
    {SelectBackgroundColour, "Select background color"},
    {SelectLabelsColour, "Select labels color"},
    {SelectNeedleColour, "Select needle color"},
    {SelectLedColour, "Select the led color"},
    {AlarmLowValue, "Lower variable value allowed before alarm low state"},
    {AlarmHighValue, "Higher variable value allowed before alarm high state"},
    {HysteresisPercentage, "Percentage of normal range as hysteresis to go back to normal state"},
    {AlarmLowColour, "Color for alarm low state"},
    {NormalColour, "Color for normal state"},
    {AlarmHighColour, "Color for alarm high state"},
    {LowerDisplayed, "Lower variable value displayed by the graph"},
    {HigherDisplayed, "Higher variable value displayed by the graph"},
    {CentreValue, "Variable value to center the graph"},
    {GraduationLabels, "Number of graduation labels"},
    {HorizontalBargraph, "Horizontal Bargraph"},
    {VerticalBargraph, "Vertical Bargraph"},
    {HorizontalLedgraph, "Horizontal Ledgraph"},
    {VerticalLedgraph, "Vertical Ledgraph"},
    {LedCount, "Number of leds to display"},
    {SelectDisplayedVariable, "Select the displayed variable"},
    {EditUnits, "Edit the text of the variable units"},
    {VariableTitle, "Variable title"},
    {Units, "Units"},
    {LedLowest, "Lowest variable value that lights the led"},
    {LedHighest, "Highest variable value that lights the led"},
    {LedColour, "Color of the lit led"},
    {BackgroundColour, "Color of the meter background"},
    {LabelsColour, "Color of the meter labels"},
    {NeedleColour, "Color of the meter needle"},
    {ColourNotChosen, " ???"},
    {LanguageEnglish, "English"},
    {LanguageFrench, "French"},
    {LanguageOther, "Language %1"},
    {LanguageInternational, "International"},
    {LanguageGerman, "Deutch"},
    {LanguageItalian, "Italian"},
    {LanguageSpanish, "Spanish"},
    {NoData, "No Data"},
    {LedTab, "Led"},
    {AlarmsCrossed, "The value before high alarm must be higher than the value before low alarm"},
    {DisplayRangeCrossed, "The maximum value of display must be higher than the minimum value of display"},
    {CentreOutsideRange,
     "The center value of display must be between the minimum value of display and the maximum value of "
     "display"},
    {LedsNotGrowing,
     "The display values are not growing: the leds will not be sequentially lit.\nDo you want to correct ?"},
    {InsertLedBefore, "Insert Led before"},
    {InsertLedBehind, "Insert Led behind"},
    {SuppressLed, "Suppress Led"},
    {HelpGraphName,
     "A standard name is given to the graph when Corvane creates it.\nThis name is displayed in the title "
     "bar "
     "of the graph and in the graphs categories of the ECU.\nThis name allows to differentiate this graph "
     "from "
     "the other ones, and it is better to replace the standard name with a more appropriate one.\nIt can be "
     "entered in the different laguages allowed for the Tuneware. If you need to distribute the Tuneware to "
     "a "
     "PC with different language, it is better to enter the name for all the laguages."},
    {HelpSetToVariableTitle,
     "By clicking on this button, you replace the standard name given to the graph by Corvane when it "
     "created "
     "it by the name of the variable that you have selected to display by this graph.\n\nIt can then be "
     "modified in the different laguages allowed for the Tuneware if you need to distribute this Tuneware to "
     "a PC with different language."},
    {HelpVariable,
     "Select here the variable that the graph will display.\nMany characteristics of the graph depend on "
     "this "
     "variable. So if you change the variable, you will also have to configure again a part of the graph."},
    {HelpTitle,
     "This is the name that will be displayed in the graph for this variable.\nIf you modify this name, do "
     "it "
     "in the different languages allowed for the Tuneware if you need to distribute this Tuneware to a PC "
     "with different language."},
    {HelpResetTitle,
     "By clicking on this button, you reset the name of the variable displayed in the graph with the "
     "original "
     "name of the graph selected variable."},
    {HelpUnits,
     "This is the unit of the value of the variable displayed by the graph\nFor example, if this graph "
     "displays a temperature, enter the unit 'C°' or 'Celcius degree'. For an engine speed, enter "
     "'rpm'.\nThis "
     "unit should be entered in the different languages allowed for the Tuneware if you need to distribute "
     "this Tuneware to a PC with different language."},
    {HelpAlarmLow,
     "This is the minimum value of the variable below which the display state of the graph will switch to "
     "'Low alarm'.\nWith the help of the high alarm, you define three ranges of display: low alarm, normal, "
     "high alarm.\nA different color can be choosen for the different display ranges.\nIf you do not desire "
     "to define a low alarm range, set this value to minimum allowed value."},
    {HelpAlarmHigh,
     "This is the maximum value of the variable above which the display state of the graph will switch to "
     "'High alarm'.\nWith the help of the low alarm, you define three ranges of display: low alarm, normal, "
     "high alarm.\nA different color can be choosen for the different display ranges.\nIf you do not desire "
     "to define a high alarm range, set this value to maximum allowed value."},
    {HelpHysteresis,
     "Allows to define the hysteresis of output of the low or high alarm state.\nThis hysteresis is a "
     "percentage of the normal display range (between the minimum and maximum before alarm).\nFor example, "
     "if "
     "the graph displays an engine temperature and if you have selected 60°C as minimum before low alarm and "
     "100°C as maximum before high alarm, you have defined a 40°C normal range.\nTo get a 2°C hysteresis, "
     "the "
     "percentage has to be 5%."},
    {HelpAlarmLowColour,
     "This is the display color of the graph in low alarm mode, that is when the value of the variable goes "
     "down below the minimum allowed value."},
    {HelpNormalColour,
     "This is the display color of the graph in normal mode (without alarm), that is when the value of the "
     "variable is between the minimum and the maximum allowed values."},
    {HelpAlarmHighColour,
     "This is the display color of the graph in high alarm mode, that is when the value of the variable goes "
     "up above the maximum allowed value."},
    {HelpLowerDisplayed,
     "This is the minimum value of the variable that will be displayed by the graph.\nWith the maximum value "
     "of display, we define a useful range of variable value.\nFor example, for an engine temperature, we "
     "can "
     "select the display range from -30°C (minimum of display) to 130°C (maximum of display)."},
    {HelpHigherDisplayed,
     "This is the maximum value of the variable that will be displayed by the graph.\nWith the minimum value "
     "of display, we define a useful range of variable value.\nFor example, for an engine temperature, we "
     "can "
     "select the display range from -30°C (minimum of display) to 130°C (maximum of display)."},
    {HelpCentre,
     "This is the value that will be used as display center.\nThis value must be inside the use ful range of "
     "the variable (between the minimum of display and the maximum of display).\nFor example, for a Lamba "
     "sensor on a petrol engine, we can choose a display range from 400 to 1400 thousandths (Lambda 2.5 to "
     "0.7) and set the center value of display to 1000 thousandths (Lambda 1.0).\nThe bargraph will so show "
     "if the engine is rich or lean."},
    {HelpBackgroundColour, "This is the color of the meter background."},
    {HelpLabelsColour, "This is the color of the meter labels."},
    {HelpNeedleColour, "This is the color of the meter needle."},
    {HelpGraduations,
     "This is the number of graduations of the graph scale, each graduation owning a label (value of the "
     "graduation).\nDo not forget that the number of graduation is equal to the number of graduation "
     "intervals + 1 because you have to count with the graduation of start.\nFor example, for a rev-counter "
     "staggered from 0 to 8000, if you want a graduation every 1000, you have to require 8 + 1 = 9 "
     "graduations."},
    {HelpLedLowest,
     "This is the minimum value of the variable to light on the Led.\nWith the maximum value of light on, we "
     "define a range in which the Led is light on."},
    {HelpLedHighest,
     "This is the maximum value of the variable to light on the Led.\nWith the minimum value of light on, we "
     "define a range in which the Led is light on."},
    {HelpLedTabs,
     "Select the Led that you want to configurate, or suppress or insert Leds with the context menu you get "
     "with a right click on a Led tab."},
    {HelpLedColour, "This is the color of the Led when it is lit."},
    {HelpBarDirection,
     "Select the graph direction, weither horizontal or vertical.\nYou will be allowed to modify the graph "
     "direction later if needed."},
};

// Hands the table over as a side effect of building this object during static initialization, so
// no editor has to call anything first. kTexts is constexpr, hence complete by then, and lives as
// long as the program. Nothing refers to the object by name, and the ids are compile-time
// constants that create no link to this file, so the file has to be linked in for its own sake.
const StringTableRegistration registration{kTexts};

}  // namespace
