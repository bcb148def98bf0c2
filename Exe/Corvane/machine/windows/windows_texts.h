/*
 * Gives each text of the machine's windows a named number, so that window code and string table
 * meet only through these constants. A window passes an id to LoadResString, as window_support.cpp
 * does for headings and item kinds, and windows_texts.cpp holds the text entered under the same
 * id. A new id therefore needs an entry there too, and a number that no other id has. The numbers
 * come in separate runs, 16443 to 16460 with gaps, 19060 to 19069 and 22400 to 22482, so the order
 * of the lines is by window and not by value.
 */
#pragma once
/// Text ids of the machine's windows and dialogs: their messages, and the captions, column
/// headings and button texts of their layouts (22400 on).

namespace WindowText {
// The reset window.
inline constexpr int ResetFailed = 19060;
// The two Ask ids end with the question whether Corvane shall do the reset now, so they need a yes
// or no answer; their counterparts without Ask give the same reason as a plain statement.
inline constexpr int ResetForConfigurationAsk = 19061;
inline constexpr int ResetForConfiguration = 19062;
inline constexpr int ResetForErrorAsk = 19063;
inline constexpr int ResetForError = 19064;
// The text begins with "But", so it only reads properly after one of the reset messages above.
inline constexpr int WaitForTunings = 19065;
inline constexpr int SwitchOffNow = 19066;
inline constexpr int Yes = 19067;
inline constexpr int No = 19068;
inline constexpr int Ok = 19069;
// From here the numbers jump from 19069 to 22400, the start of the run for captions, headings and
// button texts.
inline constexpr int ResetHeadline = 22400;

// The received-frames window.
inline constexpr int FramesGroup = 22401;
inline constexpr int FramesDataName = 22402;
inline constexpr int FramesDataType = 22403;
inline constexpr int FramesPerSecond = 22404;
inline constexpr int Close = 22405;

// The data state report.
inline constexpr int ColumnState = 22406;
inline constexpr int ColumnTypeOfSaving = 22407;
inline constexpr int ColumnType = 22408;
inline constexpr int ColumnDataName = 22409;
// The ids from here to ReferencedDataMissing are short texts for the state of a single item; the
// longer paragraphs that sum up a whole report start at AllDataValid.
inline constexpr int DamagedValue = 22410;
inline constexpr int NotYetReceived = 22411;
inline constexpr int NotUsableValue = 22412;
inline constexpr int NotGrowingScales = 22413;
inline constexpr int ReferencedDataMissing = 22414;
inline constexpr int KeepsOriginalValue = 22415;
inline constexpr int SavingForbidden = 22416;
inline constexpr int SavingAllowed = 22417;
// From here to MakeMachineUpdate the texts are whole paragraphs. Apart from AllDataValid and
// MakeMachineUpdate, each has its finding in capitals on the first line and the consequence or
// advice below it.
inline constexpr int AllDataValid = 22418;
inline constexpr int SomeNotYetValid = 22419;
inline constexpr int SomeNotUsable = 22420;
inline constexpr int SomeNotValid = 22421;
inline constexpr int SomeHiddenNotValid = 22422;
inline constexpr int AlsoInvalidInMachine = 22423;
inline constexpr int MakeMachineUpdate = 22424;
inline constexpr int KindVariable = 22425;
// GetDataKindText uses this one text for two kinds, ItemKind::Buffer and ItemKind::Configuration,
// so a reader of a report cannot tell them apart by it.
inline constexpr int KindTable = 22426;
inline constexpr int KindMap = 22427;
inline constexpr int KindElongated = 22428;
// Also the fallback of GetDataKindText: a kind without a case of its own there is shown with this
// text.
inline constexpr int KindText = 22429;

// The data-access confirmation.
inline constexpr int SelectAction = 22430;
inline constexpr int DataAccess = 22431;
// The read, save and import actions each have three ids: the question, then what Yes does and what
// No does. The No texts are not alike: SaveNo and ImportNo say that nothing is written or
// imported, but ReadNo announces that the machine's data will be overwritten by the Tuneware's.
inline constexpr int ReadQuestion = 22432;
inline constexpr int ReadYes = 22433;
inline constexpr int ReadNo = 22434;
inline constexpr int SaveQuestion = 22435;
inline constexpr int SaveYes = 22436;
inline constexpr int SaveNo = 22437;
inline constexpr int ImportQuestion = 22438;
inline constexpr int ImportYes = 22439;
inline constexpr int ImportNo = 22440;
inline constexpr int YesToAllAndOk = 22441;
inline constexpr int NoToAllAndOk = 22442;
// Advanced and Avanced differ by one letter in name but are two captions, "Advanced >>" and "<<
// Avanced"; mixing them up still compiles.
inline constexpr int Advanced = 22443;
inline constexpr int Avanced = 22444;
inline constexpr int YesToAll = 22445;
inline constexpr int NoToAll = 22446;
inline constexpr int YesToSelected = 22447;
inline constexpr int NoToSelected = 22448;
inline constexpr int ToggleSelected = 22449;
inline constexpr int ColumnSource = 22450;
inline constexpr int ColumnData = 22451;
inline constexpr int Mandatory = 22452;
// HelpAdvancedDialog quotes this word as the state to set and explains that an empty state means a
// refused action.
inline constexpr int Execute = 22453;
inline constexpr int SourceMachine = 22454;
inline constexpr int SourceEdition = 22455;
inline constexpr int SourceTuneware = 22456;
inline constexpr int HelpOk = 22457;
inline constexpr int HelpList = 22458;
inline constexpr int HelpYesToAll = 22459;
inline constexpr int HelpNoToAll = 22460;
inline constexpr int HelpYesToSelected = 22461;
inline constexpr int HelpNoToSelected = 22462;
inline constexpr int HelpToggleSelected = 22463;
inline constexpr int HelpYesToAllAndOk = 22464;
inline constexpr int HelpNoToAllAndOk = 22465;
inline constexpr int HelpAdvancedDialog = 22466;
inline constexpr int HelpStandardDialog = 22467;
// Upper-case "YES" and "NO", separate from Yes and No of the reset window, which read "Yes" and
// "No".
inline constexpr int ChoiceYes = 22468;
inline constexpr int ChoiceNo = 22469;

// The machine and TuneWare state reports and the security report.
inline constexpr int MachineStateReport = 22470;
inline constexpr int MachineDataStateReport = 22471;
inline constexpr int TunewareStateReport = 22472;
inline constexpr int Repair = 22473;
inline constexpr int MonitoredUpgrade = 22474;
inline constexpr int MachineUpgrade = 22475;
inline constexpr int SecurityStateReport = 22476;
inline constexpr int OpenTuneware = 22477;
inline constexpr int CancelOpening = 22478;
inline constexpr int TunewareUpdate = 22479;
inline constexpr int Securize = 22480;
inline constexpr int WarningsSwitch = 22481;
inline constexpr int Cancel = 22482;
// The numbers go back to 16443 here, so the next id after Cancel does not continue its run. Both
// CannotUse texts end by asking whether to proceed to a Tuneware update; they differ in whether
// the unusable data are all out of the user's reach or partly within it.
inline constexpr int CannotUseHidden = 16443;
inline constexpr int CannotUseBoth = 16444;
// The OnBus and OnGeneric ids come in pairs for the same finding. The OnBus text sends the user to
// the generic machine to make the correction, the OnGeneric text says to correct and save
// directly. Only DamagedOnGeneric also ends with a question, offering an update instead.
inline constexpr int DamagedOnBus = 16445;
inline constexpr int DamagedOnGeneric = 16446;
inline constexpr int ScalesOnBus = 16447;
inline constexpr int ScalesOnGeneric = 16448;
inline constexpr int ReferencesOnBus = 16449;
inline constexpr int ReferencesOnGeneric = 16450;
inline constexpr int TunewareNotOptimum = 16452;
// CreateOnGeneric and CreateOnBus carry the same text at present, so a change of wording has to be
// made in both entries if they are to stay alike.
inline constexpr int CreateOnGeneric = 16453;
inline constexpr int CreateOnBus = 16454;
inline constexpr int ProceedToSecurization = 16455;
inline constexpr int MachineNotOptimum = 16458;
inline constexpr int CreateMachineTuneware = 16459;
// The text holds %1, the place mark that QString::arg replaces; a translation has to keep it.
inline constexpr int SecurityCaption = 16460;
}  // namespace WindowText
