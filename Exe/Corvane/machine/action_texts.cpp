// The string table of the ACTIONDLL requests.
#include "machine/action_texts.h"

#include "Platform/StringTable.h"

namespace {
// Holds the messages for a TuneWare refused because of its data, under the ids that LoadResString
// is called with.
constexpr StringEntry kTexts[] = {
    {ActionText::DataNotUsable,
     "THIS TUNEWARE CANNOT BE USED\nSome data are not usable\nOpen first this Tuneware on the generic "
     "machine to "
     "get a more complete error report and follow the instructions that will be provided to you"},
    {ActionText::ScalesNotGrowing,
     "THIS TUNEWARE CANNOT BE USED\nSome maps are not correctly tuned, the scales data are not growing\nOpen "
     "first this Tuneware on a generic machine and verify its maps tunings"},
    {ActionText::UndeclaredReferences,
     "THIS TUNEWARE CANNOT BE USED\nSome configurations are referencing data that do not exist\nOpen first "
     "this "
     "Tuneware on the generic machine and verify the configurations"},
};
// Constructing this object at start-up registers the table, so no call is needed. Code that runs
// during static initialization elsewhere cannot count on the texts being there.
const StringTableRegistration kRegistration{kTexts};
}  // namespace
