// The machine's TuneWare: binding the system register, opening and taking a TuneWare, the checks
// before the data go online, closing (deferred while an operation is on the stack) and saving.
#include "machine/machine.h"

#include "Platform/ByteReader.h"
#include "Platform/Prompts.h"
#include "Platform/StringTable.h"
#include "machine/machine_board.h"
#include "machine/machine_texts.h"
#include "machine/machine_views.h"
#include "machine/state_bits.h"
#include "machine/system_objects.h"
#include "tuneware/corv_twr.h"
#include "tuneware/tuneware_texts.h"

#include <QScopedValueRollback>

namespace {
// Bits CheckRegister sets for a generic machine, in the same step that empties its domain and
// possessor items.
constexpr uint32_t kGenericConfirmations = SystemObject::DomainBit | SystemObject::PossessorBit;
// Bits TakeOwnership sets for a generic machine, one for each of the five system items it fills
// from the TuneWare.
constexpr uint32_t kOwnedConfirmations =
    SystemObject::DomainBit | SystemObject::SystemFirmwareBit | SystemObject::ApplicationFirmwareBit |
    SystemObject::ApplicationSoftwareBit | SystemObject::ApplicationGroupBit;
// CloseNow tests this bit twice: on the flags the caller passed, then on what remains once
// CanSaveTuneware has been asked.
constexpr int kFirstSaveFlag = 1;
// Close modes of the TuneWare menu's "Close Tuneware".
constexpr int kCloseKeepingTunings = TwrSave::Display | TwrSave::Board;
constexpr int kCloseStoringTunings = TwrSave::All;
// Chosen in CloseTunewareCommand only after the user agreed to lose the tunings.
constexpr int kCloseLosingTunings = TwrSave::Display;
constexpr int kAskLosingTunings = Box::YesNo | Box::IconWarning;
// What an update saves when no tuning is left unsaved: the paragraphs, not the data image.
constexpr int kSaveParagraphs = TwrSave::Display | TwrSave::Board;

// A text item's record: the narrow text and its NUL.
ValueRecord TextRecord(const std::string& text) {
    // An empty text still gives a record of one byte, the NUL, so the item holds an empty string
    // and not an empty record.
    RecordBytes bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

// A list item's record of one 32-bit entry.
ValueRecord ListRecord(uint32_t entry) {
    // Lowest byte first, whatever the host's byte order: 0x00012345 becomes 45 23 01 00.
    return RecordBytes{static_cast<uint8_t>(entry), static_cast<uint8_t>(entry >> 8),
                       static_cast<uint8_t>(entry >> 16), static_cast<uint8_t>(entry >> 24)};
}

// Takes the result of m_items.Find directly; an item that was not found is passed over without a
// message.
void Give(CCorvDatDat* item, ValueRecord record) {
    if (item != nullptr) item->SetValueRecord(record);
}
}  // namespace

// The object can exist with no file open, so both are tested; CheckRegister, by contrast, needs
// only the object.
bool CCorvMac::HasOpenTuneware() const {
    return m_tuneware && m_tuneware->IsOpen();
}

QString CCorvMac::MachineAndTuneware() const {
    return m_name + QStringLiteral(" - ") + (m_tuneware ? m_tuneware->GetName() : QString());
}

// ---------------------------------------------------------------- the system register

int CCorvMac::CheckRegister() {
    if (!m_tuneware) return 0;
    // With any of these bits set the answer is 1 and nothing is loaded or cleared again, so a
    // repeated call does not disturb the tables.
    if (HasAny(MachineStateFlags::RegisterBusyMask)) return 1;
    OperationScope scope(*this);
    if (m_tuneware->LoadMachineRegisterAccess() == 0) return 0;
    if (m_tuneware->LoadMachineRegisterExtend() == 0 || m_tuneware->LoadMachineRegisterData() == 0) {
        // Calls CloseNow directly, since RequestClose would only defer the close while this
        // operation runs. Rebind stays false: CloseNow ends by calling CheckRegister when it is
        // true, and a register that keeps failing would recurse without end.
        CloseNow(0, false);
        return 0;
    }
    SetState(MachineStateFlags::SystemRegisterBound);
    // Holds references, so that one loop fills the maps and masks of both sets in the members
    // themselves.
    struct Table {
        std::span<const SystemObjectRow> rows;
        std::map<uint32_t, uint32_t>& bits;
        uint32_t& required;
    };
    // Both masks are built up by OR below and both maps are filled row by row, so what an earlier
    // binding left has to go first.
    m_requiredA = 0;
    m_requiredB = 0;
    m_systemObjectsA.clear();
    m_systemObjectsB.clear();
    for (const Table& table : {Table{SystemObjectsA(), m_systemObjectsA, m_requiredA},
                               Table{SystemObjectsB(), m_systemObjectsB, m_requiredB}}) {
        for (const SystemObjectRow& row : table.rows) {
            const CCorvDatDat* item = m_items.Find(row.dataId);
            // A row matches only if its name resolves to the listed id, the item exists and its
            // kind is the expected one. The null test must stand before GetKind.
            if (GetDatId(row.name) != static_cast<int>(row.dataId) || item == nullptr ||
                item->GetKind() != row.kind) {
                // From here on item must not be used, because CloseNow clears m_items. The row is
                // still good for the message: it belongs to the system object tables.
                CloseNow(0, false);
                Box(LoadResString(MachineText::RegisterDoesNotMatch) + QLatin1Char('\n') +
                        QString::fromLatin1(row.name) + QLatin1Char('\n') +
                        LoadResString(MachineText::ContactHalver),
                    Box::IconError);
                return 0;
            }
            table.bits[row.dataId] = row.bit;
            // Masks of several rows add up: 0x1 and 0x4 give 0x5. CloseNow later takes exactly
            // these bits out of m_confirmations.
            table.required |= row.requiredMask;
        }
    }
    if (IsGeneric()) {
        // No machine answers a generic one: its domain and possessor are empty.
        Give(m_items.Find(SystemObject::DomainId), TextRecord({}));
        Give(m_items.Find(SystemObject::PossessorId), TextRecord({}));
        m_confirmations |= kGenericConfirmations;
    }
    SetState(MachineStateFlags::PageObjectsOnline);
    return 1;
}

// ---------------------------------------------------------------- opening

int CCorvMac::OpenTuneware(const QString& path) {
    // The chooser and the boxes run the ticks: a second open from under them would read another
    // file over the one being taken.
    if (!m_tuneware || m_openingTuneware || HasAny(MachineStateFlags::DataSecurityMask)) return 0;
    // Puts the flag back on every return below, including the early ones.
    const QScopedValueRollback opening(m_openingTuneware, true);
    OperationScope scope(*this);
    // A failed open returns without requesting a close; the requests further down are for a file
    // that opened but does not fit this machine.
    if (m_tuneware->Open(path) == 0) return 0;
    bool variantFound = true;
    if (IsGeneric()) {
        // A generic machine has no hardware value to compare, so the result is not looked at and
        // variantFound stays true.
        m_tuneware->SelectHardware(-1);
    } else {
        const CCorvDatDat* hardware = m_items.Find(SystemObject::HardwareId);
        const ValueRecord record = hardware != nullptr ? hardware->GetValueRecord() : ValueRecord{};
        // Points into the local record, which therefore has to outlive the reader. A missing item
        // or a record of another type gives null and then an empty span.
        const auto* bytes = std::get_if<RecordBytes>(&record);
        ByteReader reader(bytes != nullptr ? std::span<const uint8_t>(*bytes) : std::span<const uint8_t>());
        const uint32_t first = reader.U32();
        // SelectHardware runs only if four bytes could be read; a shorter record counts as a
        // hardware mismatch.
        variantFound = reader.Ok() && m_tuneware->SelectHardware(first) != 0;
    }
    // Data that fill the memory exactly are accepted: 4096 bytes fit into 4096, 4097 do not.
    // VariantMemory is read only after the hardware has been selected.
    if (variantFound && m_tuneware->VariantMemory() >= m_tuneware->DataLength()) return TakeOwnership();
    // A default TuneWare that does not fit is turned down without a box; the close or the post
    // below still happens.
    if (!m_defaultTunewarePending) {
        const int reason = variantFound ? MachineText::TooBigForMemory : MachineText::HardwareMismatch;
        Box(LoadResString(MachineText::CannotOpen) + QLatin1Char('\n') + LoadResString(reason),
            Box::IconError);
    }
    if (Has(MachineStateFlags::PreparingForLibrary)) {
        m_host.PostMachineState(m_slot, StateArgument::RightsMismatch);
    } else {
        // The scope of this function is still on the stack, so the request is only noted here and
        // the close follows later, with the register bound again.
        RequestClose(0, true);
    }
    return 0;
}

int CCorvMac::TakeOwnership() {
    if (IsGeneric()) {
        // The generic machine's system objects take the TuneWare's own identity.
        Give(m_items.Find(SystemObject::DomainId), TextRecord(m_tuneware->GetDomain()));
        // The TuneWare has one firmware value, and both the system and the application firmware
        // item receive it.
        Give(m_items.Find(SystemObject::SystemFirmwareId), ListRecord(m_tuneware->Firmware()));
        Give(m_items.Find(SystemObject::ApplicationFirmwareId), ListRecord(m_tuneware->Firmware()));
        Give(m_items.Find(SystemObject::ApplicationSoftwareId), ListRecord(m_tuneware->Software()));
        Give(m_items.Find(SystemObject::ApplicationGroupId), ListRecord(m_tuneware->Group()));
        m_confirmations |= kOwnedConfirmations;
    }
    for (int right : {Right::Checked8, Right::Checked9, Right::Tuneware, Right::Checked15}) {
        // These rights stay at the full level until CloseNow resets all levels.
        m_levels.SetCurrent(right, Level::All);
    }
    // The whole mask is cleared before the one flag is set, so that no earlier security state
    // remains beside it. OpenTuneware tests the same mask and refuses while any bit of it is set.
    m_state = (m_state & ~MachineStateFlags::DataSecurityMask) | MachineStateFlags::NibbleOwned;
    // A TuneWare taken since an end was called off is the one the machine ends with.
    m_defaultRecorded = false;
    return 1;
}

int CCorvMac::ApplyInterface() {
    // Unlike the checks further down, a failure here closes without binding the register again.
    if (m_tuneware->LoadMachineRegisterInterface() == 0) {
        RequestClose(0, false);
        return 0;
    }
    // Reached only once the interface has loaded; on failure the maps are left to the close.
    m_tuneware->ReleaseRegisterMaps();
    for (const auto& [id, function] : m_objects.Functions()) function->NotifyMembers();
    SetState(MachineStateFlags::TunewareApplied);
    return 1;
}

// ---------------------------------------------------------------- the checks before going online

bool CCorvMac::CheckRegisterData() {
    // After false the TuneWare may already be closed or the close may only be pending, depending
    // on whether an operation is running. The caller must not go on with its objects.
    if (m_tuneware->LoadRegisterData() == 0) {
        RequestClose(0, true);
        return false;
    }
    SetState(MachineStateFlags::RegisterDataRead);
    return true;
}

int CCorvMac::CheckDataProtection() {
    if (TuningStore* store = m_parts.tuningStore.get()) return store->CheckDataProtection();
    // Without the check nothing may say that the stored values are usable.
    RequestClose(0, true);
    return 0;
}

bool CCorvMac::CheckBoard() {
    if (m_tuneware->LoadRegisterBoard() == 0) {
        RequestClose(0, true);
        return false;
    }
    return true;
}

// Without a store the answer is 0, which sends the callers that ask down their "cannot save"
// branch.
int CCorvMac::CanSaveTuneware() {
    TuningStore* store = m_parts.tuningStore.get();
    return store != nullptr ? store->CanSaveTuneware() : 0;
}

void CCorvMac::SelectDataToStore(int noQuestion) {
    if (TuningStore* store = m_parts.tuningStore.get()) store->SelectDataToStore(noQuestion);
}

// True means the import may go on. That includes the case where the rebuilt data are too big: the
// user is told and the upgrade continues. Only a refused question gives false.
bool CCorvMac::StoreFirst() {
    if (!HasUnsavedTunings()) return true;
    if (CanSaveTuneware() != 0) {
        SelectDataToStore(0);
        if (m_tuneware->RebuildApplicationData(1) == 0)
            ShowTooBig(m_tuneware->DataLength(), m_tuneware->VariantMemory());
        return true;
    }
    return Box(MachineAndTuneware() + QLatin1Char('\n') + LoadResString(MachineText::CannotSaveBeforeImport) +
                   QLatin1Char('\n') + LoadResString(MachineText::Proceed),
               Box::YesNo | Box::IconWarning) == Answer::Yes;
}

void CCorvMac::ClearStoredChanges(bool saved, int flags) {
    // Only what the data image took counts as stored; the rest keeps its marks, so that closing
    // still offers to save it.
    if (saved && (flags & TwrSave::Data) != 0) {
        // Ids below 0x10000 keep their changes even if marked: 0xFFFF is skipped, 0x10000 is
        // cleared. An id whose item no longer exists is skipped too.
        for (uint32_t id : m_storeMarks) {
            if (CCorvDatDat* item = m_items.Find(id); item != nullptr && id >= 0x10000) item->ClearChanges();
        }
    }
    // The marks go even after a failed save; the changes in the items themselves are then
    // untouched.
    m_storeMarks.clear();
}

// Returns 1 on every path, so the result does not tell whether the upgrade was done.
int CCorvMac::UpgradeTuneware(const QString& path) {
    if (!HasOpenTuneware()) return 1;
    OperationScope scope(*this);
    // The boxes in StoreFirst can let a close request in. It stays pending while this scope lives,
    // so m_tuneware is still there, but further work on it would be pointless; the same test is
    // repeated after the later steps.
    if (!StoreFirst() || m_pendingClose) return 1;
    TuningStore* store = m_parts.tuningStore.get();
    const bool done = (store != nullptr ? store->UpgradeTuneware(path) : m_tuneware->Upgrade(path)) != 0;
    if (m_pendingClose) return 1;
    MachineViews* views = Views();
    if (!done) {
        m_storeMarks.clear();
        if (views != nullptr) views->SetTunewareLabel(m_slot, m_tuneware->GetName());
        return 1;
    }
    MachineBoard* board = Board();
    // The tree is rebuilt before the pending elements are counted for the warning.
    if (board != nullptr) RebuildTreeItems();
    if (board != nullptr && board->CountPendingElements() > 0)
        Box(m_name + QStringLiteral("\n\n") + LoadResString(TwrText::BoardIncomplete), Box::IconWarning);
    int flags = kSaveParagraphs;
    if (HasUnsavedTunings()) {
        if (CanSaveTuneware() != 0) {
            // Passes 1 for noQuestion, where the other callers in this code pass 0.
            SelectDataToStore(1);
            if (m_tuneware->RebuildApplicationData(1) == 0)
                ShowTooBig(m_tuneware->DataLength(), m_tuneware->VariantMemory());
            flags = TwrSave::All;
        } else {
            Box(MachineAndTuneware() + QLatin1Char('\n') +
                    LoadResString(MachineText::CannotSaveUnusable).arg(QString()),
                Box::IconWarning);
            flags = TwrSave::Display;
        }
    }
    if (m_pendingClose) return 1;
    // The flags go along because changes are cleared only if the data image was part of the save.
    ClearStoredChanges(m_tuneware->SaveWithPrompt(flags) != 0, flags);
    if (views != nullptr) views->SetTunewareLabel(m_slot, m_tuneware->GetName());
    return 1;
}

void CCorvMac::CallSaveSteps() {
    OperationScope scope(*this);
    // Walks a copy of the id list and looks each object up again, so a step that changes the list
    // or removes an object does not break the loop.
    for (int id : std::vector<int>(m_objects.AutoActivation())) {
        if (CCorvSupSup* object = FindSup(id)) object->OnSaveTwr();
    }
}

void CCorvMac::SetStoreMark(uint32_t dataId, bool mark) {
    if (mark) {
        m_storeMarks.insert(dataId);
    } else {
        m_storeMarks.erase(dataId);
    }
}

// ---------------------------------------------------------------- closing

void CCorvMac::ResetLevels() {
    m_levels.ResetAll();
}

void CCorvMac::RequestClose(int flags, bool rebind) {
    // Requests raised by the close itself, for instance while objects are deactivated, are
    // dropped.
    if (m_closing) return;
    if (m_operations > 0) {
        // Boxes, dialogs or actions of this machine are on the stack and use its objects.
        if (!m_pendingClose) m_pendingClose = PendingClose{flags, rebind};
        // The first request decides the flags, while rebind is kept once anyone asks for it: (0,
        // false) followed by (All, true) ends as (0, true).
        m_pendingClose->rebind = m_pendingClose->rebind || rebind;
        // A running teeth test ends now and calls its library no more; the library goes with the
        // close, once the test's request has returned.
        if (TeethTestBoard* teeth = TeethTest()) teeth->ForgetCallback();
        return;
    }
    CloseNow(flags, rebind);
}

void CCorvMac::RunPendingClose() {
    if (!m_pendingClose || m_closing) return;
    // Copied first, because CloseNow resets the member. The operation count is not tested here, so
    // the caller must call it only when no operation is left.
    const PendingClose close = *m_pendingClose;
    CloseNow(close.flags, close.rebind);
}

int CCorvMac::CloseTuneware(int flags) {
    // The close may only be pending when this returns, so the 1 does not mean that it is done.
    RequestClose(flags, false);
    return 1;
}

void CCorvMac::CloseAndRebind() {
    RequestClose(0, true);
}

void CCorvMac::ShowTooBig(uint32_t used, uint32_t available) {
    Box(MachineAndTuneware() + QStringLiteral("\n\n") + LoadResString(MachineText::DataTooBig) +
            QString::number(used) + LoadResString(MachineText::AvailableSize) + QString::number(available) +
            QLatin1Char(')'),
        Box::IconWarning);
}

void CCorvMac::CloseNow(int flags, bool rebind) {
    // Holds off RequestClose and RunPendingClose until the teardown is over, also when the scope
    // below ends.
    m_closing = true;
    m_pendingClose.reset();
    {
        OperationScope scope(*this);
        ClearState(MachineStateFlags::StoppedByMismatch);
        if (m_parts.windows.reset) m_parts.windows.reset->StopAsking();
        if (m_parts.windows.frames) m_parts.windows.frames->Clear();
        if (!m_tuneware) {
            ResetLevels();
            // This early return skips the end of the function and has to lower the flag itself, or
            // every later close would be ignored.
            m_closing = false;
            return;
        }
        // Asked before the close forgets the machine's domain.
        const bool keepsDefault = KeepsDefaultTuneware();
        // Every object stops, the controls last: they may still be asked to save.
        for (bool controls : {false, true}) {
            for (const auto& [id, object] : m_objects.Supervisions()) {
                if ((object->GetType() == SupervisionType::Control) == controls) object->Deactivate();
            }
        }
        // Without the mark nothing is saved, whatever flags were passed in. The mark is taken back
        // further down, so it counts for one close.
        if (!m_releaseMark) flags = 0;
        if ((flags & kFirstSaveFlag) != 0) {
            // If the stored values cannot be saved, the request shrinks to Display; otherwise only
            // the TwrSave bits of the flags remain.
            flags = CanSaveTuneware() != 0 ? (flags & TwrSave::All) : TwrSave::Display;
            if ((flags & kFirstSaveFlag) != 0) {
                SelectDataToStore(0);
                if (m_tuneware->RebuildApplicationData(1) == 0) {
                    // The user is told, but the flags stay as they are and the save goes on.
                    ShowTooBig(m_tuneware->DataLength(), m_tuneware->VariantMemory());
                }
            }
        }
        // The pages go while the objects and items they may show still exist; those are cleared
        // further down.
        if (MachineViews* views = Views()) {
            views->ClearTuneware(m_slot);
            views->CloseMachinePages(m_slot);
        }
        m_state &= MachineStateFlags::KeptOnTunewareClose;
        // Uses the masks of the last binding, so it has to run before CheckRegister rebuilds them.
        m_confirmations &= ~(m_requiredA | m_requiredB);
        m_mirrorWords.SetLimit(MachineMirrorWords::DefaultLimit(m_number));
        if (m_closingForExit) {
            // The program ends with the file as this save leaves it: that is the default TuneWare.
            if (flags != 0) m_tuneware->SaveWithPrompt(flags);
            // Already saved just above, so Close must not save a second time. The path is read
            // after that save, which may have changed it.
            flags = 0;
            if (keepsDefault) m_host.SetDefaultTwr(m_number, m_tuneware->GetPathName());
            // Set even if this machine keeps no default, as its end has been dealt with either
            // way.
            m_defaultRecorded = true;
        }
        m_tuneware->Close(flags);
        m_defaultTunewarePending = false;
        m_openRequest = 0;
        if (TeethTestBoard* teeth = TeethTest()) teeth->ForgetCallback();
        if (MachineBoard* board = Board()) board->Clear();
        m_objects.Clear();
        // The words the items hold go back to the pool before the items go.
        ReleaseMirrorWords();
        m_items.Clear();
        m_walk.Reset(0);
        m_countedItems.clear();
        m_countedItemsFor = 0;
        m_storeMarks.clear();
        m_formatters.clear();
        m_libraries.Clear();
        m_releaseMark = false;
        if (m_parts.windows.dataReport) m_parts.windows.dataReport->Reset();
        ResetLevels();
        // Told last, when objects, items and levels are already in their emptied state.
        m_host.DataOnlineChanged();
    }
    m_closing = false;
    // Drops any request that was noted during the teardown; there is nothing left for it to close.
    m_pendingClose.reset();
    // Runs after m_closing is lowered and the scope has ended, so the new binding starts like any
    // other.
    if (rebind) CheckRegister();
}

// ---------------------------------------------------------------- saving

int CCorvMac::SaveTunings() {
    if (!HasOpenTuneware()) return 1;
    OperationScope scope(*this);
    int flags = TwrSave::All;
    if (CanSaveTuneware() != 0) {
        SelectDataToStore(0);
        if (m_tuneware->RebuildApplicationData(1) == 0) {
            ShowTooBig(m_tuneware->DataLength(), m_tuneware->VariantMemory());
        }
    } else {
        Box(MachineAndTuneware() + QLatin1Char('\n') +
                LoadResString(MachineText::CannotSaveUnusable).arg(QString()),
            Box::IconWarning);
        // Leaves the data image out of the save, so ClearStoredChanges keeps the items' changes
        // and a later close still finds them unsaved.
        flags = TwrSave::Display;
    }
    // A close came in while a box was open; it takes over with its own flags, and this save is
    // given up.
    if (m_pendingClose) return 1;
    const bool saved = m_tuneware->SaveWithPrompt(flags) != 0;
    ClearStoredChanges(saved, flags);
    if (saved) {
        if (MachineViews* views = Views()) views->SetTunewareLabel(m_slot, m_tuneware->GetName());
    }
    return 1;
}

// Returns 0 only if the user refuses to lose the tunings. With nothing open it still binds the
// register on request.
int CCorvMac::CloseTunewareCommand(bool rebind) {
    if (!HasOpenTuneware()) {
        if (rebind) CheckRegister();
        return 1;
    }
    const auto close = [&](int flags) {
        RequestClose(flags, rebind);
        return 1;
    };
    // Three ways out: nothing unsaved, unsaved and storable, unsaved and not storable. Only the
    // last asks a question here.
    if (!HasUnsavedTunings()) return close(kCloseKeepingTunings);
    if (CanSaveTuneware() != 0) return close(kCloseStoringTunings);
    const QString question =
        MachineAndTuneware() + QLatin1Char('\n') +
        LoadResString(MachineText::CannotSaveUnusable).arg(LoadResString(MachineText::ModificationsLost)) +
        QLatin1Char('\n') + LoadResString(MachineText::Proceed);
    if (Box(question, kAskLosingTunings) != Answer::Yes) return 0;
    return close(kCloseLosingTunings);
}

int CCorvMac::CloseTunewareBeforeExit() {
    // A machine closed by an earlier end that the user called off keeps the default it recorded.
    if (!HasOpenTuneware()) return 1;
    // Lowered first, so that a refused close leaves no default recorded; CloseNow raises it again.
    m_defaultRecorded = false;
    // Set only for the length of the command, so that a later ordinary close does not change the
    // default TuneWare.
    m_closingForExit = true;
    // Bound again as after "Close Tuneware": when a later machine keeps the program running,
    // this one goes on with its system register.
    const int closed = CloseTunewareCommand(true);
    m_closingForExit = false;
    return closed;
}
