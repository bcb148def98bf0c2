// The TuneWare folder's string table.
#include "tuneware/tuneware_texts.h"

#include "Platform/StringTable.h"

namespace {

using namespace TwrText;

constexpr StringEntry kTexts[] = {
    {CannotOpen, "Impossible to open the Tuneware %1"},
    {NotAPackage, "This file is not a Tuneware, or it was made with another key"},
    {Truncated, "The Tuneware file is truncated"},
    {Damaged, "The Tuneware file is damaged"},
    {UnknownVersion, "The Tuneware file version is unknown"},
    {ImagesDoNotFit, "The software or data images of this Tuneware do not fit its register"},
    {SaveQuestion, "The Tuneware %1 has been modified:"},
    {ChangedRegister, "- its register (texts, access levels or dashboard)"},
    {ChangedOwnership, "- its domain or possessor"},
    {ChangedSystem, "- its system software"},
    {ChangedApplication, "- its application software"},
    {ChangedData, "- its data"},
    {SaveTitle, "Save the Tuneware"},
    {SaveFailed, "The Tuneware could not be saved in %1\nThe file was left as it was"},
    {FileFilter, "Tuneware (*.CrvTwr)"},
    {OpenTitle, "Open a Tuneware"},
    {NoKey, "The program has no valid cipher key: Tunewares can be neither read nor written"},
    {SaveIt, "Do you want to save it?"},
    {RegisterFilter, "Register (*.Rgi)"},
    {SystemFilter, "System software (*.Boo)"},
    {ApplicationFilter, "Application software (*.Bin)"},
    {DataFilter, "Application data (*.Dau)"},
    {ChooseRegister, "Choose the register of the new Tuneware"},
    {ChooseSystem, "Choose the system software of hardware %1"},
    {ChooseApplication, "Choose the application software"},
    {ChooseData, "Choose the application data (cancel: the data take their initial values)"},
    {PartDoesNotFit, "%1 does not fit the register of the Tuneware"},
    {ExportTitle, "Export from the Tuneware"},
    {ExportFailed, "%1 could not be written"},
    {Characteristics,
     "Tuneware: %1\nFile: %2\nDomain: %3\nPossessor: %4\nFirmware: 0x%5  Software: 0x%6  Group: 0x%7\n"
     "Languages: %8\nHardware variants (HRD, SYS, LMD): %9\nImages: register %10, system software %11, "
     "application software %12, data %13 bytes\nSecurity word: 0x%14"},
    {ChoosePackages, "Choose the Tunewares"},
    {ChooseTargetFolder, "Choose the folder of the changed Tunewares"},
    {NoPackageFound, "No Tuneware was found in %1"},
    {SummaryTitle, "Tunewares of %1:"},
    {SummaryConverted, "Written:"},
    {SummaryExisting, "Skipped, the copy already exists:"},
    {SummaryRefused, "Skipped, damaged or not usable:"},
    {SummaryFailed, "Not written, the copy failed:"},
    {ChooseSource, "Choose the source Tuneware"},
    {ImportReport, "Data imported from %1"},
    {ImportRefused, "Values refused, left as they were:"},
    {ImportClamped, "Values brought within their limits:"},
    {ImportMissing, "Values missing or damaged in the source, left as they were:"},
    {NothingToImport, "Nothing of %1 could be imported"},
    {AccessTitle, "Tuneware access"},
    {StructureTitle, "Multiple Tunewares structure modification"},
    {UpgradeConfirm, "The Tuneware %1 will be updated with the tunings of the former Tuneware %2\nProceed ?"},
    {UpgradeOtherFirmware,
     "The Tuneware %1 was not made for the same machine firmware\nThe update is impossible"},
    {UpgradeDone, "The update of the Tuneware is done\nSave it to keep it"},
};

const StringTableRegistration kRegistration{kTexts};

}  // namespace
