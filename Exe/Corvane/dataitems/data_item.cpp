// CCorvDatDat: construction, attributes, ranges, supervision lists and notifiers.
#include "dataitems/data_item.h"

#include "dataitems/display_formats.h"

#include <algorithm>

using namespace ItemState;

CCorvDatDat::CCorvDatDat(ItemHost& host, uint32_t dataId, std::string name)
    : m_host(host), m_dataId(dataId), m_name(std::move(name)) {}

CCorvDatDat::~CCorvDatDat() = default;

// ---- Plain answers of the state queries ----

uint32_t CCorvDatDat::GetStateFlags() {
    return Valid;
}

int CCorvDatDat::GetAlarmState() {
    return 0;
}

int CCorvDatDat::IsStateValid(bool /*restore*/) {
    return 1;
}

void CCorvDatDat::MarkStateSeen() {}

int CCorvDatDat::GetLimitState() {
    return 0;
}

int CCorvDatDat::GetRangeState() {
    return 0;
}

bool CCorvDatDat::IsCellEditable(int /*column*/, int /*row*/) const {
    return false;
}

// ---- Attributes ----

bool CCorvDatDat::SetDisplayFormat(int code) {
    const auto limit = static_cast<int64_t>(DisplayFormat::FirstFunction) +
                       static_cast<int64_t>(m_host.DisplayFunctions().size());
    if (code < DisplayFormat::None || code >= limit) return false;
    m_displayFormat = code;
    m_loadFlags |= LoadFlag::DisplayFormat;
    return true;
}

void CCorvDatDat::SetAttributeRCE(int value) {
    m_attributes.rce = value;
    m_attributes.edi = value;
}

void CCorvDatDat::SetAttributeSAV(int /*value*/) {}

void CCorvDatDat::SetShown(bool shown) {
    if (shown == m_shown) return;
    m_shown = shown;
    RefreshPageItems();
}

void CCorvDatDat::SetUserFlag(int value) {
    if ((m_loadFlags & LoadFlag::UserFlag) == 0) {
        m_loadFlags |= LoadFlag::UserFlag;
    } else if (value != m_userFlag) {
        m_changeFlags |= ChangeFlag::UserFlag;
    }
    m_userFlag = value;
}

void CCorvDatDat::ClearChanges() {
    m_changeFlags = 0;
    m_texts.AcceptCurrent();
    m_state &= ~ChangeMarks;
    m_changed = false;
    RefreshPageValue();
}

void CCorvDatDat::SetCurrentCell(int column, int row) {
    m_currentColumn = column;
    m_currentRow = row;
}

// ---- Ranges: single-cell kinds keep theirs ----

CellRange CCorvDatDat::SelectRange(int, int, int, int) {
    return GetRange();
}
CellRange CCorvDatDat::MoveRangeUp() {
    return GetRange();
}
CellRange CCorvDatDat::MoveRangeDown() {
    return GetRange();
}
CellRange CCorvDatDat::MoveRangeLeft() {
    return GetRange();
}
CellRange CCorvDatDat::MoveRangeRight() {
    return GetRange();
}
CellRange CCorvDatDat::ExtendRangeDown() {
    return GetRange();
}
CellRange CCorvDatDat::ExtendRangeRight() {
    return GetRange();
}
CellRange CCorvDatDat::ShrinkRangeUp() {
    return GetRange();
}
CellRange CCorvDatDat::ShrinkRangeLeft() {
    return GetRange();
}

bool CCorvDatDat::StepValueAdd(int /*level*/) {
    return false;
}
bool CCorvDatDat::StepValueMultiply(int /*level*/) {
    return false;
}
bool CCorvDatDat::ApplyFactor(double /*factor*/) {
    return false;
}
bool CCorvDatDat::ApplyOffset(double /*offset*/) {
    return false;
}

// ---- End of loading ----

bool CCorvDatDat::EndOfLoadPlain(int languageIndex, bool mirrorFlag) {
    m_languageIndex = languageIndex;
    m_mirrorFlag = mirrorFlag;
    SetAttributeEDI(0);
    if ((m_loadFlags & LoadFlag::Required) != LoadFlag::Required) return false;
    if (!IsExchanged() && (m_attributes.ema != 0 || m_attributes.rca != 0 || m_attributes.eme != 0))
        return false;
    m_state = (m_state & ~Validity) | Valid;
    m_attributes.rce = 0;
    ComputeDimensions();
    return true;
}

// ---- Supervision lists and notifiers ----

void CCorvDatDat::AddSupervisor(SupervisionList list, int supervisionId) {
    auto& ids = m_supervisors.at(static_cast<size_t>(list));
    if (std::find(ids.begin(), ids.end(), supervisionId) == ids.end()) ids.push_back(supervisionId);
}

void CCorvDatDat::RemoveSupervisor(SupervisionList list, int supervisionId) {
    auto& ids = m_supervisors.at(static_cast<size_t>(list));
    ids.erase(std::remove(ids.begin(), ids.end(), supervisionId), ids.end());
}

const std::vector<int>& CCorvDatDat::Supervisors(SupervisionList list) const {
    return m_supervisors.at(static_cast<size_t>(list));
}

bool CCorvDatDat::EveryEventListHolds(int supervisionId) const {
    for (size_t list = static_cast<size_t>(SupervisionList::RunData); list < m_supervisors.size(); ++list) {
        const auto& ids = m_supervisors[list];
        if (!ids.empty() && std::find(ids.begin(), ids.end(), supervisionId) == ids.end()) return false;
    }
    return true;
}

bool CCorvDatDat::Walk(SupervisionList list, ItemEvent event) {
    // Indexes, not iterators: a callback may add a supervisor to the list being walked.
    const auto& ids = m_supervisors.at(static_cast<size_t>(list));
    ItemObserver& observer = m_host.Observer();
    for (size_t i = 0; i < ids.size(); ++i) {
        if (!observer.OnSupervisorEvent(ids[i], event, *this)) return false;
    }
    return true;
}

bool CCorvDatDat::WalkCountingNesting(SupervisionList list, ItemEvent event, bool changed) {
    ++m_notifyNesting;
    if (changed) m_firstEdit = true;
    const bool complete = Walk(list, event);
    if (--m_notifyNesting == 0) m_firstEdit = false;
    return complete;
}

bool CCorvDatDat::NotifyPagesStale() {
    return Walk(SupervisionList::RunData, ItemEvent::RunData);
}
bool CCorvDatDat::RefreshPageItems() {
    return Walk(SupervisionList::Pages, ItemEvent::PageRefreshItems);
}
bool CCorvDatDat::RefreshPageItemsNow() {
    return Walk(SupervisionList::Pages, ItemEvent::PageRefreshItemsNow);
}
bool CCorvDatDat::RefreshPageValue() {
    return Walk(SupervisionList::Pages, ItemEvent::PageShowValue);
}
bool CCorvDatDat::RefreshPageCells() {
    return Walk(SupervisionList::Pages, ItemEvent::PageRewriteCells);
}
bool CCorvDatDat::RefreshPageStatus() {
    return Walk(SupervisionList::Pages, ItemEvent::PageShowStatus);
}
bool CCorvDatDat::ShowPageTitle() {
    return Walk(SupervisionList::Pages, ItemEvent::PageShowTitle);
}
bool CCorvDatDat::ShowPageHelp() {
    return Walk(SupervisionList::Pages, ItemEvent::PageShowHelp);
}
bool CCorvDatDat::NotifyValue(bool changed) {
    return WalkCountingNesting(SupervisionList::Value, ItemEvent::Value, changed);
}
bool CCorvDatDat::NotifySupervisors() {
    return Walk(SupervisionList::Edit, ItemEvent::Edit);
}
bool CCorvDatDat::NotifyError() {
    return Walk(SupervisionList::Error, ItemEvent::Error);
}
bool CCorvDatDat::NotifyStatus() {
    return Walk(SupervisionList::Status, ItemEvent::Status);
}
bool CCorvDatDat::NotifyReport() {
    return Walk(SupervisionList::Report, ItemEvent::Report);
}
bool CCorvDatDat::NotifyReceiving() {
    return Walk(SupervisionList::Receiving, ItemEvent::Receiving);
}
bool CCorvDatDat::NotifyReceived(bool changed) {
    return WalkCountingNesting(SupervisionList::Received, ItemEvent::Received, changed);
}
bool CCorvDatDat::NotifySending() {
    return Walk(SupervisionList::Sending, ItemEvent::Sending);
}
bool CCorvDatDat::NotifySended() {
    return Walk(SupervisionList::Sended, ItemEvent::Sended);
}
bool CCorvDatDat::NotifyTitle() {
    return Walk(SupervisionList::Title, ItemEvent::Title);
}
bool CCorvDatDat::NotifyHelp() {
    return Walk(SupervisionList::Help, ItemEvent::Help);
}

// ---- Status helpers ----

bool CCorvDatDat::SetStatusWord(uint16_t status) {
    const bool changed = status != m_statusWord;
    m_statusWord = status;
    return changed;
}

uint16_t CCorvDatDat::ChangeStatus(bool tellWritePending) const {
    const bool bus = m_host.MachineNumber() >= 8;
    if (bus && m_host.MachineStateCode() == -1) return ItemStatus::LinkLost;
    if (tellWritePending && bus && (m_state & WritePending) != 0) return ItemStatus::WritePending;
    return ItemStatus::Good;
}

bool CCorvDatDat::ClearExchangeStatus() {
    m_lastStatus = ItemStatus::Good;
    m_retryCount = 0;
    return SetStatusWord(ItemStatus::Good);
}

void CCorvDatDat::NotifyStatusChange(bool statusChanged) {
    NotifyStatus();
    if (statusChanged) RefreshPageStatus();
}

RecordResult CCorvDatDat::EndLocalChange(bool changed) {
    const bool statusChanged = SetStatusWord(ChangeStatus(false));
    NotifyValue(changed);
    NotifyStatusChange(statusChanged);
    if (!changed) return RecordResult::Unchanged;
    RefreshPageValue();
    return RecordResult::Changed;
}

void CCorvDatDat::TellStateChange(uint32_t& lastWorth) {
    m_host.Observer().ReportItemState(DataId());
    if ((m_state & (Valid | Initial)) == 0) m_host.RecheckDataState();
    const uint32_t worth = m_state & Worth;
    if (worth == lastWorth) return;
    const bool validityChanged = ((worth ^ lastWorth) & Validity) != 0;
    lastWorth = worth;
    RefreshPageItems();
    if (validityChanged) m_host.Observer().OnBoardEvent(BoardEvent::ValidityChanged, DataId());
}

void CCorvDatDat::EnterErrorState() {
    m_state = (m_state | Error) & ~Initial;
    OnValueChanged(0);
}
