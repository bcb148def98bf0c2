// The string table of the machine's context menus.
#include "machine/menus/menus_texts.h"

#include "Platform/StringTable.h"

namespace {

using namespace MenuText;

constexpr StringEntry kTexts[] = {
    {OpenTuneware, "Open Tuneware"},
    {CloseTuneware, "Close Tuneware"},
    {CreateTuneware, "Create Tuneware"},
    {ModifyAccess, "Open and modifiy Tuneware acces"},
    {ModifyAccessOfMany, "Modify accès multiple tunewares"},
    {ModifyApplication, "Open and modifiy Tuneware applicative"},
    {SaveTuneware, "Save Tuneware"},
    {ImportValues, "Import values only of tuning data from a specific Tuneware"},
    {CompleteUpdate, "Complete update from another Tuneware"},
    {StructureUpdate, "Tunewares structure security update"},
    {ImportTexts, "Import texts of all data from a specific Tuneware"},
    {ImportValuesAndTexts, "Import values and texts of tuning data from a specific Tuneware"},
    {ShowOpenCharacteristics, "Display opened Tuneware characteristics"},
    {ShowDiskCharacteristics, "Display disk Tuneware characteristics"},
    {CharacteristicsMenu, "Display Tuneware characteristics"},
    {ImportMenu, "Import datas in Tuneware"},
    {AccessMenu, "Acces to Tunewares"},
    {DataVerification, "Data verification"},
    {DataStateDisplay, "Data state display"},
    {ExtractMenu, "Extract Tuneware Items"},
    {SaveOpenRegister, "Save opened Tuneware Register"},
    {SaveDiskRegister, "Save disk Tuneware Register"},
    {SaveOpenData, "Save opened Tuneware Data application"},
    {SaveDiskData, "Save disk Tuneware Data application"},
    {ClosePage, "Close page"},
    {AllowFiltering, "Allow datas filtering"},
    {StopFiltering, "Stop datas filtering"},
    {TuneFilter, "Tune the filter on this data"},
    {CopyData, "Copy data"},
    {PasteData, "Paste data"},
    {PasteValue, "Only value"},
    {PasteValueAndComment, "Value and comment"},
    {EditDataTexts, "Edit data texts"},
    {CursorFollowsEngine, "Modif cursor follows engine for this map"},
    {CursorFreedFromEngine, "Modif cursor freed from engine for this map"},
    {EngineFollowing, "Engine following"},
    {MapEditing, "Map specific editing"},
    {Map3DDisplay, "3D Map display"},
    {TransmissionReport, "Transmission report"},
    {VariablesRate, "Display Variables transmission rate"},
    {TransmissionId, "Transmission ID"},
    {SetTransmissionId, "Set machine transmission ID"},
    {ShowTransmissionId, "Machine transmission ID display"},
    {TransmissionIdLabel, "Transmission ID :"},
    {IdChangeInProgress, "Transmission ID modification already in progress on this machine"},
    {IdAlreadyUsed, "This transmission ID is already used by an other connected machine"},
    {CopyUninitialized, "Impossible to copy a non initialized data"},
    {PasteMismatch, "Impossible to paste the value on this data\nThe data types do not match"},
    {NoApplication, "Impossible to open a Tuneware, no application is present in the machine"},
    {NoMenuAllowed, "No menu allowed\nWaiting for connection datas"},
    {AlreadyOpen, "A Tuneware is already opened on this machine\nYou have to close it first"},
    {NoneOpen, "No Tuneware is opened on this machine"},
    {InjectionDisplay, "Injection time display"},
    {DisplayInTime, "Display in time"},
    {DisplayInDegrees, "Display in cankshaft degrees"},
    {RichnessDisplay, "Richness type display"},
    {DisplayInRichness, "Display in richness"},
    {DisplayInLambda, "Display in Lambda"},
};

const StringTableRegistration kRegistration{kTexts};

}  // namespace
