// The TuneWare's seam into the machine: registers become items and interface objects.
#include "machine/machine_loader.h"

#include "Platform/ByteReader.h"

#include "dataitems/item_texts.h"
#include "dataitems/numeric_item.h"
#include "machine/item_factory.h"
#include "machine/machine.h"
#include "machine/supervision_object.h"
#include "tuneware/corv_twr.h"

namespace {
// Carries the TuneWare's declarations into the machine's items, interface objects and board, and
// gathers back what a save must write. Item calls look the item up by id, and an id that finds
// none ends in false, Refused or no action. For an id that CreateItem introduces, that call has to
// come before ConfigureItem, EndItemLoad, LoadReferenceValue and ImportItem, which work on the
// item it added. Imported values set store marks, which MarkedRecords turns into data records,
// while changes to titles, helps, levels, filter and user flag go through change flags read by
// TakeDisplayChanges.
constexpr uint32_t kDisplayChangeFlags = ChangeFlag::AccessLevels | ChangeFlag::Filter | ChangeFlag::Titles |
                                         ChangeFlag::Helps | ChangeFlag::UserFlag;
// MarkedRecords keeps ids from this one up to, but not including, the next constant: 0x10000 and
// 0x3FFFF are taken, 0x40000 is not.
constexpr uint32_t kFirstTunewareId = 0x10000;
constexpr uint32_t kFirstUntunedId = 0x40000;

// A record of the data image as an item takes it.
ValueRecord RecordOf(const DataRecord& record) {
    // A word image is copied whole, whatever its length; only the other form is decoded.
    if (record.form == DataRecord::WordImage) return RecordBytes(record.bytes.begin(), record.bytes.end());
    ByteReader reader(record.bytes);
    const uint16_t raw = reader.U16();
    if (!reader.Ok()) return {};
    // The word is widened as unsigned, so 0xFFFF becomes 65535 and not -1.
    return int32_t{raw};
}

// An item's value as the data image stores it.
std::optional<DataRecord> DataRecordOf(const ValueRecord& value) {
    if (const auto* raw = std::get_if<int32_t>(&value)) {
        // The value is stored as 16 bits, low byte first: -2 becomes 0xFFFE and is written as FE,
        // then FF. The sign is not kept, since RecordOf widens without it.
        const auto word = static_cast<uint16_t>(*raw);
        return DataRecord{DataRecord::Raw,
                          {static_cast<uint8_t>(word & 0xFF), static_cast<uint8_t>(word >> 8)}};
    }
    if (const auto* bytes = std::get_if<RecordBytes>(&value)) {
        return DataRecord{DataRecord::WordImage, ByteBuffer(bytes->begin(), bytes->end())};
    }
    // A value that is neither a number nor bytes has no stored form; MarkedRecords then leaves its
    // item out.
    return std::nullopt;
}
}  // namespace

QString MachineLoader::MachineName() const {
    return m_machine.GetName();
}

int MachineLoader::MachineNumber() const {
    return m_machine.Number();
}

uint32_t MachineLoader::MachineSlot() const {
    return static_cast<uint32_t>(m_machine.Slot());
}

uint32_t MachineLoader::ProgramLanguage() const {
    return static_cast<uint32_t>(m_machine.Host().ProgramLanguage());
}

std::string_view MachineLoader::MachineRegister() const {
    const std::span<const uint8_t> text = m_machine.Host().SystemRegister();
    // The view points at the host's own bytes without a copy, so it must not outlive them. Use its
    // size, as no terminating zero is promised.
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}

bool MachineLoader::CreateItem(const ItemDecl& item) {
    std::unique_ptr<CCorvDatDat> made =
        MakeItem(item.keyword, m_machine.GetItemHost(), item.dataId, item.name);
    // False means either that no item was made or that the collection did not add it. The null
    // test must come first, because the move gives the item away.
    return made && m_machine.Items().Add(std::move(made));
}

bool MachineLoader::ConfigureItem(const ItemDecl& item, const ItemSettings& settings) {
    CCorvDatDat* made = m_machine.FindDat(item.dataId);
    // The leading :: selects the free function; without it the lookup would stop at this member of
    // the same name, which takes other arguments.
    return made != nullptr && ::ConfigureItem(*made, item, settings);
}

bool MachineLoader::EndItemLoad(uint32_t dataId, int languageIndex) {
    CCorvDatDat* item = m_machine.FindDat(dataId);
    return item != nullptr && item->EndOfLoad(languageIndex);
}

void MachineLoader::LoadReferenceValue(uint32_t dataId, const DataRecord& record) {
    CCorvDatDat* item = m_machine.FindDat(dataId);
    if (item == nullptr) return;
    // A numeric item keeps the stored value as its reference; the data-protection check decides
    // later whether it becomes the value.
    if (auto* numeric = dynamic_cast<CCorvDatNum*>(item)) {
        // The record is not handed on here, and the return keeps it from being set as the current
        // value below.
        numeric->LoadReferenceValue();
        return;
    }
    // SetValueRecord needs a named variable because it can adjust its argument, which ImportItem
    // relies on to detect clamping.
    ValueRecord value = RecordOf(record);
    item->SetValueRecord(value);
}

// The untyped pointer is cast back to the function type that the kind stands for. The kind must
// match the function's real signature, since calling through another type is undefined.
void MachineLoader::AddFormatter(void* function, ExportKind kind) {
    DisplayFunctionEntry entry;
    switch (kind) {
        case ExportKind::FormatterAff:
            entry.function = reinterpret_cast<FormatterAff>(function);
            break;
        case ExportKind::FormatterAfx:
            entry.function = reinterpret_cast<FormatterAfx>(function);
            break;
        case ExportKind::FormatterAfs:
            entry.function = reinterpret_cast<FormatterAfs>(function);
            break;
        case ExportKind::Action:
            // Leaves before the entry is added, so an action never lands among the display
            // functions.
            return;
    }
    m_machine.AddDisplayFunction(std::move(entry));
}

bool MachineLoader::CreateFunction(int id, const FunctionDecl& function, int languageIndex) {
    return m_machine.Objects().CreateFunction(id, function, languageIndex);
}

bool MachineLoader::CreateSupervision(int id, int functionId, const SupervisionDecl& supervision,
                                      int languageIndex) {
    return m_machine.Objects().CreateSupervision(id, functionId, supervision, languageIndex);
}

bool MachineLoader::CreateList(int id, int supervisionId, const ListDecl& list,
                               std::span<const uint32_t> itemIds, int languageIndex) {
    // The ids are copied into a vector, so the list does not depend on the caller's span. The
    // loader passes itself along as well, being the ItemLinks through which supervisors are
    // attached to items.
    return m_machine.Objects().CreateList(
        id, supervisionId, list, std::vector<uint32_t>(itemIds.begin(), itemIds.end()), languageIndex, *this);
}

void MachineLoader::BindEvent(int supervisionId, const EventBinding& binding) {
    m_machine.Objects().Bind(supervisionId,
                             {binding.list, binding.dataId, binding.runDataMode, binding.action}, *this);
}

void MachineLoader::AddToMenu(FunctionKind place, int functionId) {
    m_machine.Objects().AddToMenu(place, functionId);
}

void MachineLoader::AddAutoActivation(int supervisionId) {
    m_machine.Objects().AddAutoActivation(supervisionId);
}

bool MachineLoader::IsDisplayableItem(uint32_t dataId) const {
    const MachineBoard* board = m_machine.Board();
    return board != nullptr && board->IsDisplayableItem(dataId);
}

bool MachineLoader::LoadBoardDefinition(const BoardDefinition& definition) {
    MachineBoard* board = m_machine.Board();
    return board != nullptr && board->LoadDefinition(definition);
}

bool MachineLoader::AppendBoardDefinition(const std::vector<DEVBOARD>& gauges) {
    MachineBoard* board = m_machine.Board();
    if (board == nullptr) return false;
    board->AppendDefinition(gauges);
    // Success is judged by what is pending after the append: with no pending element the answer is
    // false, even though a board exists.
    return board->CountPendingElements() > 0;
}

BoardDefinition MachineLoader::CollectBoardDefinition() const {
    const MachineBoard* board = m_machine.Board();
    return board != nullptr ? board->CollectDefinition() : BoardDefinition{};
}

// This is more than a query: a reported item has its change marks cleared unless its value is
// still unsaved. The caller must therefore keep the returned list, as it may be the only trace of
// those changes.
std::vector<DisplayChange> MachineLoader::TakeDisplayChanges() {
    std::vector<DisplayChange> changes;
    const CCorvTwr* tuneware = m_machine.Tuneware();
    // Without a TuneWare the count falls back to 1, but the test in the loop then skips every item
    // and the result is empty.
    const int languages = tuneware != nullptr ? static_cast<int>(tuneware->Languages().size()) : 1;
    m_machine.Items().ForEach([&](CCorvDatDat& item) {
        // The mask drops other change bits. An item that has only those is skipped and keeps its
        // marks.
        const uint32_t flags = item.ChangeFlags() & kDisplayChangeFlags;
        // The TuneWare's own items only, its system items (0x4000 to 0x6FFF) among them: the
        // machine register's are never rewritten.
        if (flags == 0 || tuneware == nullptr || !tuneware->DeclaresItem(item.Name())) return;
        DisplayChange change;
        change.name = item.Name();
        change.flags = flags;
        for (int level = 1; level <= 3; ++level) {
            // Levels 1 to 3 go to indexes 0 to 2.
            change.levels.at(static_cast<size_t>(level - 1)) = static_cast<uint8_t>(item.AccessLevel(level));
        }
        // For an item that is not numeric, the filter stays as DisplayChange initialises it.
        if (const auto* numeric = dynamic_cast<const CCorvDatNum*>(&item))
            change.filter = numeric->FilterLength();
        // Titles and helps grow together, so the index in both is the language: three languages
        // give entries 0, 1 and 2 in each.
        for (int language = 0; language < languages; ++language) {
            change.titles.push_back(item.GetTitleText(language, TextPart::Text));
            change.helps.push_back(item.GetHelpText(language, TextPart::Text));
        }
        change.userFlag = item.UserFlag() != 0;
        changes.push_back(std::move(change));
        // A value not yet stored keeps its marks; they go when its data are written.
        if (!item.IsChanged()) item.ClearChanges();
    });
    return changes;
}

// The store marks are only read, so the call can be repeated; clearing them is left to others.
std::vector<std::pair<uint32_t, DataRecord>> MachineLoader::MarkedRecords() const {
    std::vector<std::pair<uint32_t, DataRecord>> records;
    for (uint32_t id : m_machine.StoreMarks()) {
        const CCorvDatDat* item = m_machine.FindDat(id);
        // ImportItem can mark an id of any range, so the range is tested here: a marked item
        // 0x4000 exists but is not returned.
        if (item == nullptr || id < kFirstTunewareId || id >= kFirstUntunedId) continue;
        if (std::optional<DataRecord> record = DataRecordOf(item->GetValueRecord())) {
            records.emplace_back(id, std::move(*record));
        }
    }
    return records;
}

void MachineLoader::LinkSupervisor(uint32_t dataId, int itemList, int supervisionId) {
    if (CCorvDatDat* item = m_machine.FindDat(dataId)) {
        // The cast does not check the number, so the caller must pass a valid SupervisionList
        // value.
        item->AddSupervisor(static_cast<SupervisionList>(itemList), supervisionId);
    }
}

void MachineLoader::LinkSupervisorToAll(int itemList, int supervisionId) {
    m_machine.Items().ForEach([&](CCorvDatDat& item) {
        item.AddSupervisor(static_cast<SupervisionList>(itemList), supervisionId);
    });
}

// ---------------------------------------------------------------- transfers and the job

void MachineLoader::FireTransferEvent(bool begin) {
    m_machine.FireMachineEvent(begin ? SupList::IniMajTwr : SupList::EndMajTwr);
}

ImportOutcome MachineLoader::ImportItem(const ImportedItem& imported) {
    CCorvDatDat* item = m_machine.FindDat(imported.dataId);
    if (item == nullptr) return ImportOutcome::Refused;
    ImportOutcome outcome = ImportOutcome::Taken;
    if (imported.record) {
        const ValueRecord given = RecordOf(*imported.record);
        // A second copy is handed over because SetValueRecord may change it. If 500 is given and
        // the item limits it to 400, the two differ and the outcome is Clamped.
        ValueRecord value = given;
        // A refused value changes nothing of the item: neither its texts nor its flags.
        if (item->SetValueRecord(value) == RecordResult::Refused) return ImportOutcome::Refused;
        if (value != given) outcome = ImportOutcome::Clamped;
        // The TuneWare does not hold the value yet: the next save stores it, and closing or
        // quitting before offers to.
        m_machine.SetStoreMark(imported.dataId, true);
        item->MarkUnsaved();
    }
    // The position is the language, and an empty entry leaves that text alone. To change language
    // 1 only, entry 0 is present but empty.
    for (size_t language = 0; language < imported.titles.size(); ++language)
        if (imported.titles[language])
            item->SetTitleText(*imported.titles[language], static_cast<int>(language), TextPart::Text);
    for (size_t language = 0; language < imported.helps.size(); ++language)
        if (imported.helps[language])
            item->SetHelpText(*imported.helps[language], static_cast<int>(language), TextPart::Text);
    // A filter given for an item that is not numeric is passed over without changing the outcome.
    if (imported.filter)
        if (auto* numeric = dynamic_cast<CCorvDatNum*>(item)) numeric->SetFilter(*imported.filter);
    if (imported.userFlag) item->SetUserFlag(*imported.userFlag ? 1 : 0);
    // The outcome speaks of the value alone. An import without a record returns Taken and sets no
    // store mark.
    return outcome;
}

void MachineLoader::PostTunewareJob(int command) {
    m_machine.Host().PostTunewareJob(m_machine.Slot(), command);
}

bool MachineLoader::RunImportSupport() {
    const int id = m_machine.ImportSupportId();
    CCorvSupSup* object = m_machine.FindSup(id);
    // Anything but an Import object is turned down before its actions run, so false means nothing
    // was activated.
    if (object == nullptr || object->GetType() != SupervisionType::Import) return false;
    object->Activate();
    // Its actions may have changed the machine's objects: it is looked up again.
    if (CCorvSupSup* again = m_machine.FindSup(id)) again->Deactivate();
    // True says that the object was activated, even if it no longer exists afterwards.
    return true;
}
