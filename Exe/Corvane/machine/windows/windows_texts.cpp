// The string table of the machine's windows.
#include "machine/windows/windows_texts.h"

#include "Platform/StringTable.h"

namespace {
using namespace WindowText;
// Each entry pairs an id of WindowText with its English text. Adjacent string literals are joined
// with nothing between them, so a text broken over several source lines needs its space inside the
// quotes: "SWITCH " and "OFF " give SWITCH OFF, while without that space they would give
// SWITCHOFF. A doubled \n leaves an empty line between two paragraphs. Some texts quote others:
// HelpAdvancedDialog names the state 'Execute', which is the text of Execute, and the help of a
// button repeats that button's caption, so such wordings have to change together.
constexpr StringEntry kTexts[] = {
    {ResetFailed, "Sorry, the machine reset has failed"},
    {ResetForConfigurationAsk,
     "The machine must be reset to activate the new configuration\n\nDo you want Corvane to do it now ?"},
    {ResetForConfiguration, "The machine must be reset to activate the new configuration"},
    {ResetForErrorAsk,
     "The machine must be reset to solve its internal communication error\n\nDo you want Corvane to do it "
     "now ?"},
    {ResetForError, "The machine must be reset to solve its internal communication error"},
    {WaitForTunings,
     "But TUNING DATA must still be provided to the machine before it can be reset.\n\nPLEASE WAIT, DON'T "
     "SWITCH "
     "OFF THE MACHINE MANUALLY"},
    {SwitchOffNow, "MANUALLY SWITCH OFF THE MACHINE NOW, PLEASE"},
    {Yes, "Yes"},
    {No, "No"},
    {Ok, "OK"},
    {ResetHeadline, "RESET MACHINE REQUIRED"},

    {FramesGroup, "Variables received trames # by second"},
    {FramesDataName, "Data Name"},
    {FramesDataType, "Data type"},
    {FramesPerSecond, "Trames # / second"},
    {Close, "Close"},

    {ColumnState, "State"},
    {ColumnTypeOfSaving, "Type of saving"},
    {ColumnType, "Type"},
    {ColumnDataName, "Data name"},
    {DamagedValue, "Damaged value"},
    {NotYetReceived, "Not yet received"},
    {NotUsableValue, "Not Usable value"},
    {NotGrowingScales, "Not growing scales"},
    {ReferencedDataMissing, "Referenced data not existing"},
    {KeepsOriginalValue, "Keeps original value"},
    {SavingForbidden, "Tuneware saving forbidden"},
    {SavingAllowed, "Saving allowed"},
    {AllDataValid, "ALL TUNEWARE DATA ARE VALID"},
    {SomeNotYetValid,
     "SOME DATA ARE NOT YET VALID:\nThey have not yet been received from the machine. It is better to wait "
     "for "
     "receiving them before saving the Tuneware"},
    {SomeNotUsable,
     "SOME DATA ARE NOT USABLE:\nYou absolutely have to correct them unless Tuneware saving is not allowed."},
    {SomeNotValid, "SOME DATA ARE NOT VALID:\nYou have to correct them before saving the Tuneware."},
    {SomeHiddenNotValid,
     "SOME DATA TO WHICH YOU CANNOT ACCESS ARE NOT VALID:\n - either they where previously damaged\n - or "
     "some "
     "configurations are referencing non existing data\n - or some map scales are not growing"},
    {AlsoInvalidInMachine,
     "SOME INVALID DATA ARE ALSO INVALID IN THE MACHINE:\nThe machine cannot work properly as long as you "
     "have "
     "not made the needed corrections."},
    {MakeMachineUpdate,
     "As you cannot access to some data, you cannot directly correct them, so you have to make a machine "
     "update "
     "with a valid Tuneware.\n\nTo get the remaining intact data, save this damaged Tuneware if it is "
     "modified, "
     "then open it on the generic machine which will monitor you to mend it.\nThen make a machine update "
     "with "
     "this corrected Tuneware."},
    {KindVariable, "variable"},
    {KindTable, "table"},
    {KindMap, "map"},
    {KindElongated, "elongated"},
    {KindText, "text"},

    {SelectAction, "Select action"},
    {DataAccess, "Data acces"},
    {ReadQuestion, "READ THE DATAS FROM THE MACHINE ?"},
    {ReadYes, "All the data will be read from the machine"},
    {ReadNo, "All the data of the machine will be definitively over-written by the ones in the Tuneware"},
    {SaveQuestion, "SAVE THE MODIFIED DATAS TO THE TUNEWARE ?"},
    {SaveYes, "All the modified data will be saved in the Tuneware"},
    {SaveNo, "No modified data will be written to the Tuneware"},
    {ImportQuestion, "READ THE DATAS FROM THE SOURCE TUNEWARE"},
    {ImportYes, "All the data will be imported from the source Tuneware"},
    {ImportNo, "No data will be imported from the source Tuneware"},
    {YesToAllAndOk, "YES to all and OK"},
    {NoToAllAndOk, "NO to all and OK"},
    {Advanced, "Advanced >>"},
    {Avanced, "<< Avanced"},
    {YesToAll, "Yes to all"},
    {NoToAll, "No to all"},
    {YesToSelected, "Yes to selected"},
    {NoToSelected, "No to selected"},
    {ToggleSelected, "Toggle selected"},
    {ColumnSource, "Source"},
    {ColumnData, "Data"},
    {Mandatory, "Mandatory"},
    {Execute, "Execute"},
    {SourceMachine, "Machine"},
    {SourceEdition, "Edition"},
    {SourceTuneware, "Tuneware"},
    {HelpOk,
     "When the all the datas are in the state that you need (execute action or not), press 'OK to exit and "
     "run "
     "the states."},
    {HelpList,
     "DATA STATE:\nDouble click on a data in the list to toggle its state.\nSELECTION:\nYou can select a "
     "data "
     "(colored background) or a group of datas by clicking on it ([CTRL] can be used by clicking to select "
     "some "
     "others), or you can use arrows keys ([SHIFT] to select some others) . Then, press a button to act on "
     "the "
     "selected group.\nSOURCE COLUMN:\nIndicates where the data comes from."},
    {HelpYesToAll,
     "YES to ALL:\nAccepts action for all datas. The action is the one proposed on the title of the box."},
    {HelpNoToAll,
     "NO to ALL:\nRefuses action for all data. The action is the one proposed on the title of the box."},
    {HelpYesToSelected,
     "YES to SELECTED:\nAccepts the action for the selected datas (colored background). The action is the "
     "one "
     "proposed on the title of the box."},
    {HelpNoToSelected,
     "NO to SELECTED:\nRefuses the action for the selected datas (colored background). The action is the one "
     "proposed on the title of the box."},
    {HelpToggleSelected,
     "TOGGLE SELECTED:\nInverts the action for the selected datas (colored background). The action is the "
     "one "
     "proposed on the title of the box."},
    {HelpYesToAllAndOk,
     "YES to ALL and OK:\nAccepts action for all data and EXIT to run the states. The action is the one "
     "proposed "
     "on the title of the box."},
    {HelpNoToAllAndOk,
     "NO to ALL and OK:\nRefuses action for all data and EXIT to run the states. The action is the one "
     "proposed "
     "on the title of the box."},
    {HelpAdvancedDialog,
     "The goal is to determine for each data if the action (proposed in the title of the box) must be "
     "executed "
     "or not.\nTo execute action for a data, you have to set its state to 'Execute'. An empty state means "
     "'refused action'.\nAt the begining, the datas are all set to the more secure state.\nConsult context "
     "help "
     "on each component of this box to get more details."},
    {HelpStandardDialog,
     "The goal is to determine for all the data if the action (proposed in the title of the box) must be "
     "executed or not.\nConsult context help on each component of this box to get more details."},
    {ChoiceYes, "YES"},
    {ChoiceNo, "NO"},

    {MachineStateReport, "Machine state report"},
    {MachineDataStateReport, "Machine data state report"},
    {TunewareStateReport, "Tuneware state report"},
    {Repair, "Repair"},
    {MonitoredUpgrade, "Monitored upgrade of the Tuneware"},
    {MachineUpgrade, "Ugrade of the machine"},
    {SecurityStateReport, "Machine data security state report"},
    {OpenTuneware, "Open Tuneware"},
    {CancelOpening, "Cancel opening"},
    {TunewareUpdate, "Tuneware Update"},
    {Securize, "SECURIZE ?"},
    {WarningsSwitch,
     "Don't show anymore data security warnings - not recommanded - (can be enabled again through the "
     "'Preference' main menu)"},
    {Cancel, "Cancel"},
    {CannotUseHidden,
     "THIS TUNEWARE CANNOT BE USED\nSome data to which you cannot directly access are not usable\n\nTo make "
     "this "
     "Tuneware valid, Corvane has to execute an update of this damaged Tuneware from a Halver genuine "
     "Tuneware "
     "of the same kind\n\nPROCEED TO TUNEWARE UPDATE ?"},
    {CannotUseBoth,
     "THIS TUNEWARE CANNOT BE USED\nSome data to which you can access and some data to which you cannot "
     "directly access are not usable\n\nTo make this Tuneware valid, Corvane has to execute an update of "
     "this "
     "damaged Tuneware from a Halver genuine Tuneware of the same kind\n\nPROCEED TO TUNEWARE UPDATE ?"},
    {DamagedOnBus,
     "SOME DATA IN THIS TUNEWARE ARE DAMAGED :\n\nOpen this Tuneware on the generic machine and correct "
     "them."},
    {DamagedOnGeneric,
     "SOME DATA IN THIS TUNEWARE ARE DAMAGED :\n\nYou have to correct them and save the Tuneware.\n\nDO YOU "
     "PREFER TO MAKE AN UNPDATE of this damaged from a Halver genuine Tuneware of the same kind ?"},
    {ScalesOnBus,
     "SOME MAPS IN THIS TUNEWARE ARE NOT CORRECTLY TUNED :\nThe scales data are not growing.\n\nOpen this "
     "Tuneware on the generic machine and correct them.\nThen save it after having verifying the tunings."},
    {ScalesOnGeneric,
     "SOME MAPS IN THIS TUNEWARE ARE NOT CORRECTLY TUNED :\nThe scales data are not growing.\n\nYou have to "
     "correct them and save the Tuneware."},
    {ReferencesOnBus,
     "SOME CONFIGURATIONS IN THIS TUNEWARE ARE NOT CORRECTLY TUNED :\nThe referenced data are not "
     "existing.\n\nOpen this Tuneware on the generic machine and correct them.\nThen save it after having "
     "verifying the tunings."},
    {ReferencesOnGeneric,
     "SOME CONFIGURATIONS IN THIS TUNEWARE ARE NOT CORRECTLY TUNED :\nThe referenced data are not "
     "existing.\n\nYou have to correct them and save the Tuneware."},
    {TunewareNotOptimum,
     "THE DATA PROTECTION LEVEL OF THIS TUNEWARE IS NOT OPTIMUM, YOU SHOULD NOT USE IT ANYMORE\n\nFor your "
     "security, Corvane will import the data of this Tuneware in a latter Tuneware and so create a securised "
     "Tuneware that will contain your data."},
    {CreateOnGeneric, "TO CREATE THIS NEW TUNEWARE"},
    {CreateOnBus, "TO CREATE THIS NEW TUNEWARE"},
    {ProceedToSecurization, "PROCEED TO TUNEWARE SECURIZATION ?"},
    {MachineNotOptimum,
     "THE DATA PROTECTION LEVEL OF THIS ECU IS NOT OPTIMUM, YOU SHOULD NOT USE IT ANYMORE WITH THIS TUNEWARE "
     "VERSION\nFor your security, you should import the data of this Tuneware in a latter Tuneware and so "
     "create a securised Tuneware that will contain your data."},
    {CreateMachineTuneware,
     "TO CREATE THIS NEW TUNEWARE\nMake a Tuneware update on an empty 'Generic Machine':"},
    {SecurityCaption, "DATA SECURITY : %1"},
};
// Constructed from the whole table during static initialization, so no function here has to be
// called to make the texts known. The order of that initialization between source files is not
// fixed by the language: a static object elsewhere must not count on these texts in its own
// constructor. The object has internal linkage and nothing else names it, so if this source is
// built into a static library, the linker may drop its object file unless it is forced in; an id
// would then have no entry from this table.
const StringTableRegistration registration{kTexts};
}  // namespace
