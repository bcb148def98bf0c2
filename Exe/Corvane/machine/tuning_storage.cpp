// Storing tunings: the save test (no datum unusable, no library veto) and the store selection,
// which may ask the user which modified data go into the TuneWare.
#include "machine/machine_tuning_store.h"

#include "dataitems/data_item.h"
#include "machine/machine.h"
#include "tuneware/corv_twr.h"

#include <algorithm>

namespace {
constexpr uint32_t kNotUsable = 0x08000000;  // a datum of the data report that may not be stored
constexpr uint32_t kFirstStoredId = 0x10000;
constexpr uint32_t kActionModuleSave = 2;  // the mask an action library clears to veto a save
constexpr int kNeverReceived = 1;
constexpr int kInError = 2;
constexpr int kFromMachine = 16;
constexpr int kEdited = 32;
constexpr int kStoredValuePasses = 0x8000;

bool IsModified(int saveState) {
    return saveState == kFromMachine || saveState == kEdited;
}
}  // namespace

int MachineTuningStore::CanSaveTuneware() {
    uint32_t listed = 0;
    uint32_t hidden = 0;
    if (DataReportWindow* report = m_machine.Windows().dataReport.get()) {
        listed = report->ListedUnion();
        hidden = report->HiddenUnion();
        if (listed != 0 || hidden != 0) report->Show();
    }
    CCorvTwr* tuneware = m_machine.Tuneware();
    if (tuneware != nullptr) tuneware->actionModuleMask = kActionModuleSave;
    m_machine.CallSaveSteps();
    const bool vetoed = tuneware == nullptr || tuneware->actionModuleMask == 0;
    return !vetoed && ((listed | hidden) & kNotUsable) == 0 ? 1 : 0;
}

void MachineTuningStore::SelectDataToStore(int noQuestion) {
    DataActionEntries entries;
    std::vector<uint32_t> hidden;
    m_machine.Items().ForEach([&](CCorvDatDat& item) {
        if (item.DataId() < kFirstStoredId) return;
        const int state = item.GetAlarmState();
        const bool reached = LevelReached(item);
        if (reached && state != 0) {
            uint32_t flags = static_cast<uint32_t>(state);
            if (state != kNeverReceived && state != kInError) {
                flags |=
                    item.GetRangeState() == kStoredValuePasses ? DataAction::Execute : DataAction::Mandatory;
            }
            entries.push_back({item.DataId(), flags});
        } else if (!reached && m_machine.IsGeneric() && IsModified(state)) {
            hidden.push_back(item.DataId());
        }
    });
    if (noQuestion == 0 && !entries.empty()) {
        // The modified data first, then the others; each group by ascending id.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const DataActionEntry& a, const DataActionEntry& b) {
                             const bool aModified = IsModified(static_cast<int>(a.Source()));
                             const bool bModified = IsModified(static_cast<int>(b.Source()));
                             if (aModified != bModified) return aModified;
                             return a.dataId < b.dataId;
                         });
        if (m_dialogs) m_dialogs->ConfirmDataAccess(DataActionMode::SaveToTuneware, Caption(), entries);
    }
    for (const DataActionEntry& entry : entries) {
        // A mandatory entry is stored whatever the answer; a locked one never gains the execute bit.
        const bool store = (entry.flags & (DataAction::Execute | DataAction::Mandatory)) != 0;
        // The answer also overrules the mark an import left on the item: what the user declined,
        // and what is locked, stays out of the TuneWare.
        if (m_machine.FindDat(entry.dataId) != nullptr) m_machine.SetStoreMark(entry.dataId, store);
    }
    // The generic machine always stores the modified data the user cannot see.
    for (uint32_t id : hidden) m_machine.SetStoreMark(id, true);
}

bool MachineTuningStore::ReportTunewareSecurity(const QString& caption, int& warnings) {
    return m_dialogs && m_dialogs->ReportTunewareSecurity(caption, warnings);
}

int MachineTuningStore::UpgradeTuneware(const QString& path) {
    // The TuneWare's own update copies the tunings of the older package into the open base.
    CCorvTwr* tuneware = m_machine.Tuneware();
    if (tuneware == nullptr || !m_machine.HasOpenTuneware()) return 0;
    CCorvMac::OperationScope scope(m_machine);
    return tuneware->Upgrade(path) != 0 ? 1 : 0;
}
