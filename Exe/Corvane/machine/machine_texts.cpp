// The machine objects' string table.
#include "machine/machine_texts.h"

#include "Platform/StringTable.h"

namespace {
// Ties each MachineText identifier to its English wording and registers the table when the
// program's static objects are built. Some rows are not whole sentences: DataTooBig stops after
// "(used size: " and AvailableSize opens with two spaces, so the edge spaces matter once numbers
// are joined on. CannotSaveUnusable has a %1 that must stay for its inserted text. TunewareFilter
// is a file dialog filter of label and pattern pairs split by bars, with two bars at the end.
// Literals split over several lines are joined without a space, so each piece carries its own.
constexpr StringEntry kTexts[] = {
    {MachineText::NoConnection, "No connection"},
    {MachineText::NoConnectionVirtual, "Connection not possible on this virtual machine"},
    {MachineText::TypeNotReferenced, "MACHINE NOT REFERENCED"},
    {MachineText::TypeComputer, "COMPUTER MACHINE"},
    {MachineText::TypeSupervisor, "SUPERVISOR MACHINE"},
    {MachineText::TypePc, "PC MACHINE"},
    {MachineText::TypeError, "MACHINE TYPE ERROR"},
    {MachineText::TypeGeneric, "GENERIC MACHINE"},
    {MachineText::RegisterMissing, "Definitive error on Corvane system Register\nClose software"},
    {MachineText::TunewareNotPossible,
     "Definitive error, Tuneware manipulation not possible\nClose software"},
    {MachineText::ContactHalver, "Contact HALVER"},
    {MachineText::RegisterDoesNotMatch,
     "System error : the machine register does not match the Corvane version"},
    {MachineText::IdentifierNotChanged,
     "The transmission ID is not at the requested value\nModification command failed"},
    {MachineText::SwitchedOffDuringChange,
     "Machine switch off during modification transmission ID command\nDo verify that the command succeded"},
    {MachineText::SoftwareMismatch, "Impossible to use this Tuneware, no match with the machine software"},
    {MachineText::FirmwareMismatch, "Impossible to use this Tuneware, no match with the machine firmware"},
    {MachineText::OpenRepairingBase, "Open repairing base Tuneware of"},
    {MachineText::OpenUpgradingBase, "Open upgrading base Tuneware of"},
    {MachineText::TunewareFilter, "Corvane TuneWare (*.CrvTwr)|*.CrvTwr|All Files (*.*)|*.*||"},
    {MachineText::CannotOpen, "Impossible to open this Tuneware"},
    {MachineText::TooBigForMemory,
     "Impossible to use this Tuneware, the data total length is too big for the machine memory\nYou should "
     "open "
     "it on a Generic machine and clean the not useful parts of your tuning (maps, tables, ...)"},
    {MachineText::HardwareMismatch, "Impossible to use this Tuneware, no match with the machine hardware"},
    {MachineText::ModificationsLost, "The tuning modifications already done will be lost\n"},
    {MachineText::CannotSaveUnusable,
     "The tunings of this Tuneware cannot be saved because some data are not usable\n%1Consult data error "
     "reports"},
    {MachineText::CannotSaveBeforeImport,
     "The tunings of this Tuneware cannot be saved before importing data because some data are not "
     "usable\nThe "
     "data modifications already done will be lost if they are replaced by the imported data"},
    {MachineText::DataTooBig,
     "This Tuneware will not be used by the machine because the data total length is too big for its memory "
     "(used size: "},
    {MachineText::AvailableSize, "  available size: "},
    {MachineText::Proceed, "PROCEED ?"},
    {MachineText::NotUsableImpossible,
     "THIS TUNEWARE CANNOT BE USED\nSome data are not usable\nImpossible to complete"},
    {MachineText::BaseProtectionNotOptimum,
     "THE BASE TUNEWARE THAT YOU HAVE SELECTED FOR THE MONITORED TUNEWARE UPDATE CANNOT BE USED\nIt's data "
     "protection level is not optimum.\nDo you want to continue the update and select another base Tuneware "
     "?"},
    {MachineText::BaseDataNotCorrect,
     "THE BASE TUNEWARE THAT YOU HAVE SELECTED FOR THE MONITORED TUNEWARE UPDATE CANNOT BE USED\nSome data "
     "are "
     "not correct.\nDo you want to continue the update and select another base Tuneware ?"},
};
// Building this object is what registers the table. Nothing else here refers to it, yet without it
// the texts would not be registered. The array is constexpr with static storage, so it is ready
// before any constructor runs and stays valid until the program ends. The order of static objects
// across source files is not fixed, so code that runs in another file's static initialisation
// cannot count on these texts being there yet.
const StringTableRegistration registration{kTexts};
}  // namespace
