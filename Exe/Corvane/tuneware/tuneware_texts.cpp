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
    {Overwrite, "%1 already exists.\nDo you want to replace it?"},
    {NoKey, "The program has no valid cipher key: Tunewares can be neither read nor written"},
    {SaveIt, "Do you want to save it?"},
};

const StringTableRegistration kRegistration{kTexts};

}  // namespace
