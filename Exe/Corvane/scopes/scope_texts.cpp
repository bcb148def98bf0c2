// The scopes' string table.
#include "scopes/scope_texts.h"

#include "Platform/StringTable.h"

namespace {
// Every id in ScopeText has exactly one entry here, so a new id needs a row in this table too.
// Long texts are split into adjacent literals that the compiler joins with nothing between them,
// so the space before a closing quote is part of the message: without it "with the " and "present"
// would run together. A \n inside a text starts a new line in the message shown.
constexpr StringEntry kTexts[] = {
    {ScopeText::SaveHistoryTitle, "Save scopes history"},
    {ScopeText::LoadHistoryTitle, "Load scopes history"},
    {ScopeText::HistoryDamaged, "Impossible to open this scopes history, damaged file"},
    {ScopeText::HistoryVersionUnknown, "Impossible to open this scopes history, file version is not known"},
    {ScopeText::HistoryScopeCountDiffers,
     "Impossible to open this scopes history, the number of scopes in the history does not fit with the "
     "present number of scopes"},
    {ScopeText::HistoryChannelsDiffer,
     "Impossible to open this scopes history, some variables displayed by the scopes do not fit with this "
     "scopes history"},
    {ScopeText::HistoryMoreThanOneScope,
     "Impossible to open this scope history, there is more than one scope in this scope history"},
    {ScopeText::Inactive, "INACTIVE"},
    {ScopeText::HistoryButton, "History"},
    {ScopeText::MarkButton, "Mark"},
    {ScopeText::SaveAllMissingItems,
     "Scopes history cannot be saved because some variables displayed by the scopes do not exist.\nRepair "
     "the scopes of this machine."},
    {ScopeText::SaveAllNotInHistory,
     "Scopes history cannot be saved because some scopes are not in History mode.\nRetry in a little while."},
    {ScopeText::LoadAllMissingItems,
     "Scopes history cannot be loaded because some variables displayed by the scopes do not exist.\nRepair "
     "the scopes of this machine."},
    {ScopeText::SaveOneMissingItems,
     "Scope history cannot be saved because some variables that it displays do not exist.\nRepair this "
     "scope."},
    {ScopeText::SaveOneNotInHistory,
     "Scope history cannot be saved because some scopes are not in History mode.\nRetry in a little while."},
    {ScopeText::LoadOneMissingItems,
     "Scope history cannot be loaded because some variables that it displays do not exist.\nRepair this "
     "scope."},
};
// Nothing refers to this object by name: its constructor does the work during static
// initialisation. kTexts is constexpr, so it is ready before any such constructor runs, whatever
// the order of the source files.
const StringTableRegistration kRegistration{kTexts};
}  // namespace
