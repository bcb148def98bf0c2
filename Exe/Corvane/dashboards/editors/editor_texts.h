#pragma once
/// The gauge editors' string table: dialog titles, group and row labels, buttons, the refusals
/// of OK, the tab menus and the context-help texts. The scope editors take the shared ones
/// (names, variable, title, units, display range, "No Data", 19251) from here too.

namespace EditorText {
// Dialog titles.
inline constexpr int PanelEditing = 20600;
inline constexpr int BargraphEditing = 20601;
inline constexpr int MeterEditing = 20602;
inline constexpr int LedsEditing = 20603;
// Group boxes.
inline constexpr int GraphName = 20610;
inline constexpr int VariableToDisplay = 20611;
inline constexpr int AlarmThresholds = 20612;
inline constexpr int AlarmColours = 20613;
inline constexpr int GraphDirection = 20614;
inline constexpr int GraphDesign = 20615;
inline constexpr int MeterColours = 20616;
inline constexpr int Leds = 20617;
// Buttons.
inline constexpr int SetToVariableTitle = 20620;
inline constexpr int ResetToOriginalTitle = 20621;
inline constexpr int SelectAlarmLowColour = 20622;
inline constexpr int SelectNormalColour = 20623;
inline constexpr int SelectAlarmHighColour = 20624;
inline constexpr int SelectBackgroundColour = 20625;
inline constexpr int SelectLabelsColour = 20626;
inline constexpr int SelectNeedleColour = 20627;
inline constexpr int SelectLedColour = 20628;
// Row labels and choices.
inline constexpr int AlarmLowValue = 20630;
inline constexpr int AlarmHighValue = 20631;
inline constexpr int HysteresisPercentage = 20632;
inline constexpr int AlarmLowColour = 20633;
inline constexpr int NormalColour = 20634;
inline constexpr int AlarmHighColour = 20635;
inline constexpr int LowerDisplayed = 20636;
inline constexpr int HigherDisplayed = 20637;
inline constexpr int CentreValue = 20638;
inline constexpr int GraduationLabels = 20639;
inline constexpr int HorizontalBargraph = 20640;
inline constexpr int VerticalBargraph = 20641;
inline constexpr int HorizontalLedgraph = 20642;
inline constexpr int VerticalLedgraph = 20643;
inline constexpr int LedCount = 20644;
inline constexpr int SelectDisplayedVariable = 20645;
inline constexpr int EditUnits = 20646;
inline constexpr int VariableTitle = 20647;
inline constexpr int Units = 20648;
inline constexpr int LedLowest = 20649;
inline constexpr int LedHighest = 20650;
inline constexpr int LedColour = 20651;
inline constexpr int BackgroundColour = 20652;
inline constexpr int LabelsColour = 20653;
inline constexpr int NeedleColour = 20654;
// The names of the languages of a TuneWare's texts.
inline constexpr int LanguageEnglish = 20656;
inline constexpr int LanguageFrench = 20657;
inline constexpr int LanguageOther = 20658;
inline constexpr int LanguageInternational = 20659;
inline constexpr int LanguageGerman = 20660;
inline constexpr int LanguageItalian = 20661;
inline constexpr int LanguageSpanish = 20662;
/// A curve colour not chosen yet.
inline constexpr int ColourNotChosen = 20655;

inline constexpr int NoData = 19090;
inline constexpr int LedTab = 19234;
// Refusals of OK and the LED question.
inline constexpr int AlarmsCrossed = 19250;
inline constexpr int DisplayRangeCrossed = 19251;
inline constexpr int CentreOutsideRange = 19252;
inline constexpr int LedsNotGrowing = 19254;
// The LED tabs' menu.
inline constexpr int InsertLedBefore = 17060;
inline constexpr int InsertLedBehind = 17061;
inline constexpr int SuppressLed = 17062;

// Context help.
inline constexpr int HelpGraphName = 20900;
inline constexpr int HelpSetToVariableTitle = 20901;
inline constexpr int HelpVariable = 20902;
inline constexpr int HelpTitle = 20903;
inline constexpr int HelpResetTitle = 20904;
inline constexpr int HelpUnits = 20905;
inline constexpr int HelpAlarmLow = 20906;
inline constexpr int HelpAlarmHigh = 20907;
inline constexpr int HelpHysteresis = 20908;
inline constexpr int HelpAlarmLowColour = 20909;
inline constexpr int HelpNormalColour = 20910;
inline constexpr int HelpAlarmHighColour = 20911;
inline constexpr int HelpLowerDisplayed = 20912;
inline constexpr int HelpHigherDisplayed = 20913;
inline constexpr int HelpCentre = 20914;
inline constexpr int HelpBackgroundColour = 20915;
inline constexpr int HelpLabelsColour = 20916;
inline constexpr int HelpNeedleColour = 20917;
inline constexpr int HelpGraduations = 20918;
inline constexpr int HelpLedLowest = 20923;
inline constexpr int HelpLedHighest = 20924;
inline constexpr int HelpLedTabs = 20925;
inline constexpr int HelpLedColour = 20926;
inline constexpr int HelpBarDirection = 20927;
}  // namespace EditorText
