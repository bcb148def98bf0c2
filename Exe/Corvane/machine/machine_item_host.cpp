// The data items' host and observer, over the machine.
#include "machine/machine_item_host.h"

#include "Platform/ByteReader.h"

#include "machine/machine.h"
#include "machine/machine_views.h"
#include "tuneware/corv_twr.h"

namespace {
// The data-level events and the callback lists they run.
struct DataEvent {
    ItemEvent event;
    SupList list;
};
// OnSupervisorEvent searches this table first. An event listed here runs the supervisor's callback
// list and goes no further; an event missing from it is left to the page handling.
constexpr DataEvent kDataEvents[] = {
    {ItemEvent::Value, SupList::Value},       {ItemEvent::Edit, SupList::Edit},
    {ItemEvent::Error, SupList::Error},       {ItemEvent::Status, SupList::Status},
    {ItemEvent::Report, SupList::Report},     {ItemEvent::Receiving, SupList::Receiving},
    {ItemEvent::Received, SupList::Received}, {ItemEvent::Sending, SupList::Sending},
    {ItemEvent::Sended, SupList::Sended},     {ItemEvent::Title, SupList::Title},
    {ItemEvent::Help, SupList::Help},
};

// What a page shows of an item, by the page events.
struct PagePart {
    ItemEvent event;
    MachineViews::ItemPart part;
};
// These events redraw one part of one item on a running page; each event appears once, so at most
// one entry matches.
constexpr PagePart kPageParts[] = {
    {ItemEvent::PageShowValue, MachineViews::ItemPart::Value},
    {ItemEvent::PageRewriteCells, MachineViews::ItemPart::Cells},
    {ItemEvent::PageShowStatus, MachineViews::ItemPart::Status},
    {ItemEvent::PageShowTitle, MachineViews::ItemPart::Title},
    {ItemEvent::PageShowHelp, MachineViews::ItemPart::Help},
};

// What a page's map grid shows beyond the cells, by the map events.
struct MapPagePart {
    ItemEvent event;
    MachineViews::MapPart part;
};
// Kept apart from the page parts because the views draw these through ShowMapPart, with its own
// part type.
constexpr MapPagePart kMapParts[] = {
    {ItemEvent::PageMapSelection, MachineViews::MapPart::Selection},
    {ItemEvent::PageMapCursor, MachineViews::MapPart::Cursor},
    {ItemEvent::PageMapLineScale, MachineViews::MapPart::LineScale},
    {ItemEvent::PageMapColumnScale, MachineViews::MapPart::ColumnScale},
    {ItemEvent::PageMapLineValues, MachineViews::MapPart::LineValues},
    {ItemEvent::PageMapColumnValues, MachineViews::MapPart::ColumnValues},
};
}  // namespace

int MachineItemHost::MachineNumber() const {
    return m_machine.Number();
}

uint32_t MachineItemHost::Slot() const {
    return static_cast<uint32_t>(m_machine.Slot());
}

uint32_t MachineItemHost::Clock() const {
    return m_machine.Clock();
}

int MachineItemHost::MachineStateCode() const {
    return m_machine.StateCode();
}

int MachineItemHost::PortType() const {
    return m_machine.Host().PortCode();
}

uint16_t MachineItemHost::HeartbeatObject() const {
    return static_cast<uint16_t>(m_machine.HeartbeatObject());
}

int MachineItemHost::RequiredLevel(int rightIndex) const {
    return m_machine.GetAccessLevel(rightIndex);
}

bool MachineItemHost::FilteringAllowed() const {
    return m_machine.FilteringAllowed();
}

bool MachineItemHost::SendFrame(const MachineRequestFrame& frame) {
    return m_machine.Host().SendFrame(frame);
}

uint16_t MachineItemHost::LendMirrorWord(uint32_t dataId) {
    return m_machine.AllocMirrorWord(dataId);
}

void MachineItemHost::GiveBackMirrorWord(uint16_t word) {
    m_machine.GiveBackMirrorWord(word);
}

void MachineItemHost::SetMirrorWordLimit(int limit) {
    m_machine.SetMirrorWordLimit(limit);
}

// The group identifier is narrowed to 16 bits; without a TuneWare the word is 0.
uint16_t MachineItemHost::BoardWord() const {
    const CCorvTwr* tuneware = m_machine.Tuneware();
    return tuneware != nullptr ? static_cast<uint16_t>(tuneware->Group()) : 0;
}

uint16_t MachineItemHost::BoardObjectNumber() const {
    // The board-addressed objects answer under the group identifier, in writes as in reads.
    return BoardWord();
}

bool MachineItemHost::InputLossTexts() const {
    const CCorvTwr* tuneware = m_machine.Tuneware();
    return tuneware != nullptr && tuneware->InputLossTextsFlag();
}

// Gives a default-constructed record when there is no TuneWare, no entry for the item, or too few
// bytes for a word. A word image is returned as a copy of its bytes, and any other form as one
// number.
ValueRecord MachineItemHost::ReadApplicationRecord(uint32_t dataId) const {
    const CCorvTwr* tuneware = m_machine.Tuneware();
    if (tuneware == nullptr) return {};
    const auto& records = tuneware->DataImage().records;
    auto it = records.find(dataId);
    if (it == records.end()) return {};
    const DataRecord& record = it->second;
    if (record.form == DataRecord::WordImage) return RecordBytes(record.bytes.begin(), record.bytes.end());
    ByteReader reader(record.bytes);
    const uint16_t raw = reader.U16();
    // The read has to be checked after the fact: a record shorter than two bytes leaves the reader
    // failed, and its value must not be used.
    if (!reader.Ok()) return {};
    // The word is widened without sign, so 0xFFFF becomes 65535 and not -1. Any signed meaning is
    // left to the caller.
    return int32_t{raw};
}

std::span<const DisplayFunctionEntry> MachineItemHost::DisplayFunctions() const {
    return m_machine.DisplayFunctions();
}

// No TuneWare gives nullopt, which the caller can tell apart from a list that parses to 0.
std::optional<uint32_t> MachineItemHost::ParseFlagList(std::string_view text) const {
    const CCorvTwr* tuneware = m_machine.Tuneware();
    if (tuneware == nullptr) return std::nullopt;
    return tuneware->ParseFlagList(text);
}

std::string MachineItemHost::ImportedDataName(uint32_t /*oldDataId*/) const {
    // The TuneWare records no import table outside an import.
    return {};
}

int MachineItemHost::ImportedDataKind(uint32_t /*oldDataId*/) const {
    return -1;
}

// Asked of the document at each call and not kept here, so a changed display choice applies the
// next time an item is formatted.
bool MachineItemHost::DurationAsAngle() const {
    return m_machine.Host().GetMachineSettings().durationAsAngle;
}

bool MachineItemHost::RichnessAsLambda() const {
    return m_machine.Host().GetMachineSettings().richnessAsLambda;
}

QString MachineItemHost::DataStatusText(uint16_t status) const {
    return m_machine.Host().GetDataStatusText(status);
}

QString MachineItemHost::DocumentsFolder() const {
    return m_machine.Host().GetDocumentsDir();
}

CCorvDatDat* MachineItemHost::FindItem(uint32_t dataId) const {
    return m_machine.FindDat(dataId);
}

std::optional<uint32_t> MachineItemHost::FindItemId(std::string_view name) const {
    return m_machine.Items().IdOf(name);
}

// The image is a view of the caller's words and is handed on without a copy here; a machine
// without a test board drops it.
void MachineItemHost::OnTeethTestList(uint32_t dataId, std::span<const uint16_t> image) {
    if (TeethTestBoard* teeth = m_machine.TeethTest()) teeth->SetStatusWords(dataId, image);
}

void MachineItemHost::OnUnlockAccepted() {
    m_machine.OnUnlockAccepted();
}

void MachineItemHost::RecheckDataState() {
    if (DataReportWindow* report = m_machine.Windows().dataReport.get()) report->Recheck();
}

// Routes one item event to one supervisor, in a fixed order: run data, callback lists, then page
// drawing. False comes back when the supervisor no longer exists, or when FireDataEvent itself
// returns false. Every other path returns true, even when nothing was drawn.
bool MachineItemHost::OnSupervisorEvent(int supervisionId, ItemEvent event, const CCorvDatDat& item) {
    CCorvSupSup* object = m_machine.FindSup(supervisionId);
    if (object == nullptr) return false;
    const uint32_t dataId = item.DataId();
    // Every value received settles the run data of its supervisors: the most frequent event.
    if (event == ItemEvent::RunData) {
        // Handled ahead of the table search and outside an operation scope, so a received value
        // costs only the lookup of the supervisor and this call.
        object->AcknowledgeRunData(dataId);
        return true;
    }
    for (const DataEvent& entry : kDataEvents) {
        if (entry.event == event) {
            // The scope lives until the callbacks have returned, because the return expression is
            // evaluated before the scope is destroyed.
            CCorvMac::OperationScope scope(m_machine);
            return object->FireDataEvent(entry.list, dataId);
        }
    }
    // Only the page kind has this type (its class is final): no cast by run-time type per event.
    if (object->GetType() != SupervisionType::Page) return true;
    // Valid only after the type test above; moving the cast ahead of it would treat other
    // supervision objects as pages.
    auto* page = static_cast<CCorvSupPag*>(object);
    MachineViews* views = m_machine.Views();
    const int slot = m_machine.Slot();
    // The refresh events come before the running test further down, since they must also reach a
    // page that is not running.
    if (event == ItemEvent::PageRefreshItems || event == ItemEvent::PageRefreshItemsNow) {
        if (event == ItemEvent::PageRefreshItems) page->Refresh();
        // Read after the refresh, so the branch follows the state the page has now. A page that is
        // not running has its state worked out again; a running one is redrawn.
        if (!page->IsRunning()) {
            page->UpdatePageState();
        } else if (views != nullptr) {
            // The page as a whole is refreshed first, then the value and status of the item that
            // raised the event.
            views->RefreshPage(slot, supervisionId);
            views->ShowItem(slot, supervisionId, dataId, MachineViews::ItemPart::Value);
            views->ShowItem(slot, supervisionId, dataId, MachineViews::ItemPart::Status);
        }
        return true;
    }
    // From here on there is only drawing, which needs both a view and a running page. For example,
    // PageShowTitle on a stopped page ends here and still returns true.
    if (views == nullptr || !page->IsRunning()) return true;
    for (const PagePart& entry : kPageParts) {
        if (entry.event == event) views->ShowItem(slot, supervisionId, dataId, entry.part);
    }
    // Both tables are scanned in full; an event found in neither draws nothing.
    for (const MapPagePart& entry : kMapParts) {
        if (entry.event == event) views->ShowMapPart(slot, supervisionId, dataId, entry.part);
    }
    return true;
}

// Validity and visibility share one call, so the board has to read the item's present state
// itself: only the id is passed, not which of the two changed.
void MachineItemHost::OnBoardEvent(BoardEvent event, uint32_t dataId) {
    MachineBoard* board = m_machine.Board();
    if (board == nullptr) return;
    switch (event) {
        case BoardEvent::ScaleChanged:
            board->OnItemScaleChanged(dataId);
            return;
        case BoardEvent::TextsChanged:
            board->OnItemTextsChanged(dataId);
            return;
        case BoardEvent::ValidityChanged:
        case BoardEvent::ShownChanged:
            board->OnItemStateChanged(dataId);
            return;
    }
}

void MachineItemHost::ReportItemState(uint32_t dataId) {
    // The report takes the states whether it is shown or hidden: the save test reads its unions.
    if (DataReportWindow* report = m_machine.Windows().dataReport.get()) report->ReportItemState(dataId);
}

// Only the title is renewed, with nothing sent about the item's state; a machine without a report
// window ignores the call.
void MachineItemHost::RefreshReportTitle(uint32_t dataId) {
    if (DataReportWindow* report = m_machine.Windows().dataReport.get()) report->RefreshItemTitle(dataId);
}
