// CCorvDatVar: loading, the write frame, replies, the filter and the connection reset.
#include "dataitems/variable_item.h"

#include "Platform/Text.h"
#include "dataitems/axis_user.h"
#include "dataitems/display_formats.h"
#include "dataitems/frame_bytes.h"
#include "dataitems/value_buffer.h"

#include <algorithm>
#include <array>

using namespace ItemState;

namespace {
/// DAT, MIN, MAX, INI, the six attributes and the user flag.
constexpr uint32_t kVariableLoadFlags = LoadFlag::LoadSteps | LoadFlag::Required | LoadFlag::UserFlag;
constexpr uint32_t kAfterMaximum = LoadFlag::ValueType | LoadFlag::Minimum | LoadFlag::Maximum;
constexpr uint16_t kValueLength = 2;
constexpr uint16_t kBoardValueLength = 4;
constexpr int kFromItem = -1;
/// What a first value from the machine keeps of the state, and what it sets.
constexpr uint32_t kFirstValueKeeps = ~(Validity | FromMachine | SetLocally | DisplayStale);
constexpr uint32_t kFirstValueSets = Valid | FromMachine | DisplayStale;
/// A reconnection asks for this when the pending exchange was a read.
constexpr uint32_t kReadWasPending = ReplyAwaited | SendRead1 | AnswerAwaited;
constexpr uint32_t kPeriodicRead = Read1Selected | SendRead1;
constexpr uint32_t kStreamRead = Read3Selected | SendRead3;
constexpr uint32_t kWrite = SendWrite | WritePending;
}  // namespace

CCorvDatVar::CCorvDatVar(ItemHost& host, uint32_t dataId, std::string name)
    : CCorvDatNum(host, dataId, std::move(name)) {
    m_columns = 1;
    m_rows = 1;
    m_value = m_rawMin;
    m_received = m_rawMin;
}

void CCorvDatVar::SetInitialValue(int32_t value) {
    if (value < m_rawMin || value > m_rawMax) return;
    m_value = value;
    m_received = value;
    m_initial = value;
    if ((m_loadFlags & LoadFlag::LoadSteps) == kAfterMaximum) m_loadFlags |= LoadFlag::Initial;
}

uint32_t CCorvDatVar::TakeFrameCount() {
    const uint32_t count = m_frames;
    m_frames = 0;
    return count;
}

// ---- Loading ----

bool CCorvDatVar::EndOfLoad(int languageIndex) {
    m_languageIndex = languageIndex;
    if ((m_loadFlags & kVariableLoadFlags) != kVariableLoadFlags) return false;
    if (!IsExchanged()) {
        if (m_attributes.ema != 0 || m_attributes.rca != 0 || m_attributes.eme != 0) return false;
        m_attributes.rce = 0;
        m_sav = 0;
        m_state = (m_state & ~Validity) | Valid;
    } else if (m_attributes.rce != 0 && m_attributes.eme == 0) {
        m_attributes.edi = 0;
        m_sav = 0;
    }
    RebuildDisplayText();
    ComputeDimensions();
    return FinishLoad();
}

bool CCorvDatVar::FinishLoad() {
    if (m_attributes.edi != 0) m_shownRange = {0, 0, 0, 0};
    m_mirrorFlag = false;
    OnValueChanged(0);
    return true;
}

void CCorvDatVar::RebuildDisplayText() {
    m_displayText = FromCp1252(FormatText(m_value, GetDisplayFormat(), 0, 0, false));
    m_displayTextRead = false;
    m_state &= ~DisplayStale;
}

void CCorvDatVar::ComputeDimensions() {
    if (m_displayText.isEmpty()) {
        m_rows = 0;
        m_columns = 0;
        return;
    }
    m_rows = 1 + static_cast<int>(m_displayText.count(QLatin1Char('\n')));
    const QString firstLine = m_displayText.section(QLatin1Char('\n'), 0, 0);
    m_columns = 1 + static_cast<int>(firstLine.count(QLatin1Char('\t')));
}

// ---- State changes ----

void CCorvDatVar::OnValueChanged(int /*flag*/) {
    if (m_languageIndex == -1) return;
    TellStateChange(m_lastWorth);
}

// ---- Requests ----

void CCorvDatVar::SetReadMode(int mode) {
    // Mode 0 sends no stop: it only forgets the selected read.
    if (mode == RequestMode::Stop) {
        m_state &= ~ModeAndSendBits;
        return;
    }
    SelectRequestMode(mode);
}

bool CCorvDatVar::BuildRequest() {
    if ((m_state & PhaseConfirm) != 0) return true;
    if (!IsExchanged()) {
        m_state &= ~SendWrite;
        return true;
    }
    const auto value = static_cast<uint16_t>(m_value);
    const Origin origin = GetOrigin();
    if (origin == Origin::Grp) {
        PrepareFrame(Station(true), m_host.BoardObjectNumber(), static_cast<uint16_t>(origin),
                     FrameBytes::kDataFrame, kBoardValueLength);
        FrameBytes::PutU16(m_frame, 0, ObjectNumber());
        FrameBytes::PutU16(m_frame, 2, value);
    } else {
        PrepareFrame(Station(origin == Origin::Fnc), ObjectNumber(), static_cast<uint16_t>(origin),
                     FrameBytes::kDataFrame, kValueLength);
        FrameBytes::PutU16(m_frame, 0, value);
    }
    if (!SendPreparedFrame()) return false;
    m_state = (m_state & ~SendWrite) | PhaseConfirm | FrameInFlight;
    m_checksum = value;  // the echo must repeat it
    SetRequestTime(m_host.Clock());
    m_lastStatus = ItemStatus::Good;
    m_commError = false;
    ReleaseMirrorWord();
    return true;
}

// ---- Replies ----

bool CCorvDatVar::ProcessReply(const MachineRequestFrame& frame) {
    if (frame.length == kValueLength) {
        const uint16_t word = FrameBytes::Reader(frame).U16();
        if ((m_state & PhaseConfirm) == 0) return TakeReadReply(word);
        TakeEcho(word);
        return false;
    }
    if ((m_state & FrameInFlight) != 0) {
        m_state &= ~InFlight;
        ReleaseMirrorWord();
        RepeatWriteIfPending();
    } else {
        m_state &= ~Awaited;
        ReleaseMirrorWord();
        RearmSelectedRead();
    }
    OnReply(ItemStatus::BadLength, kFromItem);
    return false;
}

void CCorvDatVar::NotifyReceivedValue(bool changed) {
    const bool statusChanged = SetStatusWord(ItemStatus::Good);
    NotifyPagesStale();
    NotifyReceived(changed);
    NotifyStatusChange(statusChanged);
}

bool CCorvDatVar::TakeReadReply(uint16_t word) {
    m_state &= ~Awaited;
    ReleaseMirrorWord();
    if ((m_state & SendReadBits) == 0) m_state &= ~ModeBits;
    ++m_frames;
    m_lastStatus = ItemStatus::Good;
    m_retryCount = 0;
    // An edit still to be written outlives a value the machine sent before it arrived: taking
    // that value would lose the edit, and the write would then carry the old value back.
    if ((m_state & (Valid | WritePending)) == (Valid | WritePending)) return false;
    const int32_t v = std::clamp<int32_t>(word, m_rawMin, m_rawMax);
    const bool reached = IsLevel3Reached();
    if (reached && m_attributes.edi == 0 && m_host.FilteringAllowed() && m_filterLength > 0) {
        m_filter.Enqueue(static_cast<uint16_t>(v));
        return true;
    }
    m_filter.ClearWindow();
    const bool wasValid = (m_state & Valid) != 0;
    if (wasValid && v == m_value) {
        m_state = (m_state | FromMachine) & ~SetLocally;
        if (!reached) return false;
        NotifyReceivedValue(false);
        if (!m_axisRefreshed) NotifyAxisUsers(false);
        return false;
    }
    const bool stayedEqual = v == m_value;
    m_value = v;
    m_received = v;
    if (wasValid) {
        m_state |= ValueChanged | DisplayStale;
    } else {
        m_state = (m_state & kFirstValueKeeps) | kFirstValueSets;
        OnValueChanged(0);
    }
    m_state = (m_state | FromMachine) & ~SetLocally;
    if (!reached) return true;
    NotifyReceivedValue(true);
    TellPagesOfValue();
    if (!(stayedEqual && m_axisRefreshed)) NotifyAxisUsers(true);
    return true;
}

void CCorvDatVar::TakeEcho(uint16_t word) {
    m_state &= ~InFlight;
    ReleaseMirrorWord();
    if (word != m_checksum) {
        RepeatWriteIfPending();
        OnReply(ItemStatus::BadControl, kFromItem);
        return;
    }
    EndConfirmedWrite();
}

// ---- Time-out and filter ----

void CCorvDatVar::CheckTimeout() {
    CCorvDatDat::CheckTimeout();
    // At every tick of every variable visited: the item's own fields first, the rights last.
    if (m_filterLength > 0 && m_attributes.edi == 0 && m_host.FilteringAllowed() && IsLevel3Reached())
        FilterStep();
}

void CCorvDatVar::FilterStep() {
    bool taken = false;
    if (const auto queued = m_filter.Dequeue()) {
        taken = true;
        m_received = *queued;
        m_state = (m_state | FromMachine) & ~SetLocally;
        if ((m_state & Valid) == 0) {
            // The first value is shown at once, as an unfiltered one: its text is made again.
            m_value = m_received;
            m_state = (m_state & ~(Validity | SetLocally)) | Valid | FromMachine | DisplayStale;
            OnValueChanged(0);
        }
    }
    // No sample enters the window before the first value arrived.
    int32_t average = m_value;
    if ((m_state & Valid) != 0 && m_filter.SampleDue(m_host.Clock()))
        average = static_cast<int32_t>(m_filter.AddSample(static_cast<uint16_t>(m_received), m_filterLength));
    if (average != m_value) {
        const std::optional<QString> shown = m_pagesOweRead ? std::nullopt : ShownText();
        m_value = average;
        m_state |= ValueChanged | DisplayStale;
        if (taken) NotifyReceivedValue(true);
        if (!shown || ShownTextChanged(*shown)) TellPagesOfValue();
        NotifyAxisUsers(true);
        return;
    }
    if (taken) NotifyReceivedValue(false);
    if (!m_axisRefreshed) NotifyAxisUsers(false);
}

// A filtered value moves far more often than its text: a page that shows it is told only when the
// text it shows changes. The text is compared only once a page, a map or a library has read the
// last one: a visible page reads it as it is told, so the text is made once for both; on a hidden
// page nobody reads it, and nothing is made that the page will not show.
std::optional<QString> CCorvDatVar::ShownText() const {
    if (!m_displayTextRead || (m_state & DisplayStale) != 0 || Supervisors(SupervisionList::Pages).empty() ||
        GetDisplayFormat() == DisplayFormat::DurationAngle) {
        return std::nullopt;
    }
    return m_displayText;
}

// Told once, a page off the screen is marked to write all its values when it is back: telling it
// again at every step of a filter would cost the walk to it and nothing else. The mark is set
// before the walk, as a page on the screen reads (and so clears it) while it is told.
void CCorvDatVar::TellPagesOfValue() {
    if (m_pagesOweRead) return;
    m_pagesOweRead = !Supervisors(SupervisionList::Pages).empty();
    if (!RefreshPageValue()) m_pagesOweRead = false;  // the pages after a refusal were not told
}

bool CCorvDatVar::ShownTextChanged(const QString& shown) {
    if ((m_state & DisplayStale) != 0) RebuildDisplayText();
    if (m_displayText != shown) return true;
    // The pages show this very text already.
    m_displayTextRead = true;
    return false;
}

// ---- Connection ----

void CCorvDatVar::ResetCommState() {
    m_filter.Reset(m_host.Clock());
    const uint32_t before = m_state;
    const bool reached = IsLevel3Reached();
    const Origin origin = GetOrigin();
    CCorvDatDat::ResetCommState();
    if (origin == Origin::Sys && !reached) return;
    if (m_attributes.rce != 0 && m_attributes.eme != 0) {
        // A setting: a write that was interrupted goes again, a read is asked again, and a
        // value changed while the machine was away is written to it. A write counts as
        // interrupted while it is still requested, also when its frame left and the link dropped
        // before the echo: a read asked instead would bring the machine's old value back.
        const bool writeInterrupted = (before & (SendWrite | WritePending)) != 0;
        const bool readInterrupted = !writeInterrupted && (before & kReadWasPending) != 0;
        const bool changedOffline = reached && (m_state & Valid) != 0 && origin != Origin::Sys;
        m_state |= writeInterrupted || (!readInterrupted && changedOffline) ? kWrite : kPeriodicRead;
        return;
    }
    if (OnUsbPort() && (m_attributes.ema != 0 || m_attributes.rca != 0)) return;
    if (m_attributes.eme != 0) {
        m_state |= kStreamRead;
        return;
    }
    m_state |= before & KeptThroughReset;
    // A write whose frame left before the link dropped awaits no echo any more: it goes again.
    RepeatWriteIfPending();
}

// ---- Values ----

ValueRecord CCorvDatVar::GetValueRecord() const {
    if ((m_state & Valid) == 0) return std::monostate{};
    return m_value;
}

RecordResult CCorvDatVar::SetValueRecord(ValueRecord& record) {
    auto* given = std::get_if<int32_t>(&record);
    if (given == nullptr) return RecordResult::Refused;
    const int32_t n = std::clamp(*given, m_rawMin, m_rawMax);
    *given = n;
    const bool changed = n != m_value;
    m_value = n;
    m_received = n;
    m_filter.ClearWindow();
    if ((m_state & Valid) == 0) {
        m_state = (m_state & ~Validity) | Valid;
        OnValueChanged(0);
    }
    m_state |= SetLocally;
    if (changed) m_state |= ValueChanged | DisplayStale;
    if (IsLevel3Reached()) {
        const bool statusChanged = SetStatusWord(EditStatus());
        NotifyValue(changed);
        NotifyStatusChange(statusChanged);
        if (changed) {
            RefreshPageValue();
            NotifyAxisUsers(true);
        }
    }
    return changed ? RecordResult::Changed : RecordResult::Unchanged;
}

QString CCorvDatVar::FormatCell(int column, int row) {
    // A duration shown as an angle depends on the speed's value too: never cached.
    if ((m_state & DisplayStale) != 0 || GetDisplayFormat() == DisplayFormat::DurationAngle)
        RebuildDisplayText();
    m_displayTextRead = true;
    m_pagesOweRead = false;
    return ExtractCellText(m_displayText, column, row);
}

bool CCorvDatVar::IsCellEditable(int /*column*/, int /*row*/) const {
    return m_attributes.edi != 0 && (m_state & ValueChanged) != 0;
}

int32_t CCorvDatVar::GetCellValue(int column, int row) const {
    return column == 0 && row == 0 ? m_value : -1;
}

void CCorvDatVar::SetShown(bool shown) {
    if (shown == m_shown) return;
    m_shown = shown;
    RefreshPageItems();
    m_host.Observer().OnBoardEvent(BoardEvent::ShownChanged, DataId());
    if (shown) RefreshAxisUsers();
    NotifyAxisUsers(false);
}

// ---- Reference value ----

int CCorvDatVar::RestoreReferenceValue() {
    m_value = std::clamp(m_reference, m_rawMin, m_rawMax);
    m_received = m_value;
    m_filter.ClearWindow();
    m_state = (m_state & ~(Error | Initial)) | Valid | DisplayStale;
    OnValueChanged(0);
    RebuildDisplayText();
    NotifyAxisUsers(true);
    return 1;
}

int CCorvDatVar::LoadReferenceValue() {
    const ValueRecord record = m_host.ReadApplicationRecord(DataId());
    if (const auto* value = std::get_if<int32_t>(&record)) {
        m_reference = *value;
        return kWholeValueSource;
    }
    m_reference = -1;
    return -1;
}

void CCorvDatVar::RefreshDisplay() {
    m_state |= DisplayStale;
    RefreshPageValue();
    NotifyAxisUsers(false);
    m_host.Observer().OnBoardEvent(BoardEvent::ScaleChanged, DataId());
}

void CCorvDatVar::OnInjectionDisplayChanged(int /*setting*/) {}
void CCorvDatVar::OnRichnessDisplayChanged(int /*setting*/) {}

void CCorvDatVar::RefreshSecondDisplay() {
    m_state |= DisplayStale;
    RefreshAxisUsers();
    NotifyValue(true);
    RefreshPageValue();
    m_host.Observer().OnBoardEvent(BoardEvent::ScaleChanged, DataId());
    NotifyTitle();
    ShowPageTitle();
    m_host.Observer().OnBoardEvent(BoardEvent::TextsChanged, DataId());
}

// ---- Texts ----

bool CCorvDatVar::SetTitleText(const QString& text, int language, int part) {
    if (m_languageIndex == -1) return false;
    bool own = false;
    if (!StoreText(TextKind::Title, text, language, part, own)) return false;
    if (own) {
        m_host.Observer().RefreshReportTitle(DataId());
        ShowPageTitle();
        RefreshAxisUserTexts();
    }
    NotifyTitle();
    m_host.Observer().OnBoardEvent(BoardEvent::TextsChanged, DataId());
    return true;
}

bool CCorvDatVar::SetHelpText(const QString& text, int language, int part) {
    if (m_languageIndex == -1) return false;
    bool own = false;
    if (!StoreText(TextKind::Help, text, language, part, own)) return false;
    if (own) ShowPageHelp();
    NotifyHelp();
    return true;
}

// ---- Axis users ----

MapAxisUser* CCorvDatVar::AxisUser(uint32_t mapId) const {
    CCorvDatDat* item = m_host.FindItem(mapId);
    return item != nullptr ? item->AsAxisUser() : nullptr;
}

namespace {
void AddOnce(std::vector<uint32_t>& ids, uint32_t id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}
void RemoveFirst(std::vector<uint32_t>& ids, uint32_t id) {
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it != ids.end()) ids.erase(it);
}

// Over a copy of the ids: a map may change its axis from inside the call. A variable has few
// users, and a filtered one tells them up to a hundred times a second: the copy stays off the heap.
template <typename Fn>
void ForEachUser(const std::vector<uint32_t>& ids, Fn&& fn) {
    constexpr size_t kFewUsers = 8;
    if (ids.size() > kFewUsers) {
        for (uint32_t id : std::vector<uint32_t>(ids)) fn(id);
        return;
    }
    std::array<uint32_t, kFewUsers> copy{};
    const size_t count = ids.size();
    std::copy(ids.begin(), ids.end(), copy.begin());
    for (size_t n = 0; n < count; ++n) fn(copy[n]);
}
}  // namespace

void CCorvDatVar::AddXAxisUser(uint32_t mapId) {
    AddOnce(m_xAxisUsers, mapId);
    m_axisRefreshed = false;
}
void CCorvDatVar::AddYAxisUser(uint32_t mapId) {
    AddOnce(m_yAxisUsers, mapId);
    m_axisRefreshed = false;
}
void CCorvDatVar::RemoveXAxisUser(uint32_t mapId) {
    RemoveFirst(m_xAxisUsers, mapId);
}
void CCorvDatVar::RemoveYAxisUser(uint32_t mapId) {
    RemoveFirst(m_yAxisUsers, mapId);
}

void CCorvDatVar::NotifyAxisUsers(bool flag) {
    bool all = true;
    ForEachUser(m_xAxisUsers, [&](uint32_t id) {
        if (MapAxisUser* map = AxisUser(id)) all = map->OnXAxisChanged(m_value, flag) && all;
    });
    ForEachUser(m_yAxisUsers, [&](uint32_t id) {
        if (MapAxisUser* map = AxisUser(id)) all = map->OnYAxisChanged(m_value, flag) && all;
    });
    m_axisRefreshed = all;
}

void CCorvDatVar::RefreshAxisUserTexts() {
    const auto rebuild = [&](uint32_t id) {
        if (MapAxisUser* map = AxisUser(id)) map->RebuildAxisTexts();
    };
    ForEachUser(m_xAxisUsers, rebuild);
    ForEachUser(m_yAxisUsers, rebuild);
}

void CCorvDatVar::RefreshAxisUsers() {
    const auto redraw = [&](uint32_t id) {
        if (MapAxisUser* map = AxisUser(id)) map->RedrawForAxis();
    };
    ForEachUser(m_xAxisUsers, redraw);
    ForEachUser(m_yAxisUsers, redraw);
}
