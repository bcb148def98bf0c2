#pragma once
/// CCorvDatDat: the base of every data item, one object per datum that a machine's register
/// declares (a variable, a map, a buffer, a list, a text...).
///
/// The machine owns its items and looks them up by data id (origin << 16 | declared number) or by
/// name each time. The register reader creates an item, feeds it its attributes and ends its
/// loading with EndOfLoad. Afterwards the machine tick calls CheckTimeout and NextRequest on every
/// online item, the frame dispatch hands replies to ProcessReply and fault frames to OnReply,
/// pages and action libraries read and edit the value. What changes is told to the observers in a
/// fixed order (ItemHost.h).
///
/// The protocol part of this class (requests, replies, time-outs, reports) lives in
/// transfer_protocol.cpp, the end of a segmented write in segmented_write.cpp, the script
/// interface in script_interface.cpp, the texts and access levels in item_texts_access.cpp.
///
/// User-interface thread only. An item never fails loudly: faults go to its status word, to the
/// supervision events and to the data state report.

#include "Interfaces/ActionLibrary.h"
#include "Interfaces/WcDriver.h"
#include "dataitems/item_host.h"
#include "dataitems/item_state.h"
#include "dataitems/item_texts.h"
#include "dataitems/value_record.h"

#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class SegmentedTransfer;

/// A rectangle of cells, always (column, row); -1 everywhere for none.
struct CellRange {
    int firstColumn = -1;
    int firstRow = -1;
    int lastColumn = -1;
    int lastRow = -1;
    friend bool operator==(const CellRange&, const CellRange&) = default;
};

/// The item kinds, one per class (GetKind).
namespace ItemKind {
inline constexpr int Variable = 0;
inline constexpr int Buffer = 1;
inline constexpr int Map = 2;
inline constexpr int ListSpt = 3;
inline constexpr int ListSpl = 4;
inline constexpr int ListSpd = 5;
inline constexpr int ByteText = 6;
inline constexpr int ByteArray = 7;
inline constexpr int MemoryAddress = 8;
inline constexpr int MemoryContents = 9;
inline constexpr int Command = 10;
inline constexpr int ByteList = 11;
inline constexpr int Parameter = 12;
inline constexpr int String = 13;
inline constexpr int WordList = 14;
inline constexpr int Configuration = 15;
inline constexpr int StringArray = 16;
inline constexpr int ListOfValues = 17;
}  // namespace ItemKind

/// The 13 supervision lists of an item, by the events that fill them.
enum class SupervisionList : int {
    Pages = 0,    ///< page supervisors that show the item
    RunData = 1,  ///< RUNACTDAT, RUNPASDAT
    Value = 2,
    Edit = 3,
    Error = 4,
    Status = 5,
    Report = 6,
    Receiving = 7,
    Received = 8,
    Sending = 9,
    Sended = 10,
    Title = 11,
    Help = 12,
};
inline constexpr int kSupervisionListCount = 13;

/// Attribute values of the register (EMA, RCA, EME, RCE, MSI, EDI, SAV).
struct ItemAttributes {
    int ema = 0;  ///< sent by the machine unasked
    int rca = 0;
    int eme = 0;  ///< exchanged with the machine
    int rce = 0;  ///< written back to the machine
    int msi = 0;  ///< may change size
    int edi = 0;  ///< editable
};

/// Request modes, the argument of SetReadMode and RequestRead.
namespace RequestMode {
inline constexpr int Write = -1;
inline constexpr int Stop = 0;
inline constexpr int Read1 = 1;  ///< read kinds 1 to 4 send request codes 1, 2, 5 and 6
inline constexpr int Read4 = 4;
}  // namespace RequestMode

/// The unlock item: its refused reads can pass the machine's protection.
inline constexpr uint32_t kUnlockDataId = 80;

inline constexpr int kRightIndexDefault = 5;
/// Right indexes above this need no level.
inline constexpr int kLastRightIndex = 28;

class MapAxisUser;

class CCorvDatDat {
public:
    CCorvDatDat(ItemHost& host, uint32_t dataId, std::string name);
    virtual ~CCorvDatDat();
    CCorvDatDat(const CCorvDatDat&) = delete;
    CCorvDatDat& operator=(const CCorvDatDat&) = delete;

    // Identity.
    [[nodiscard]] uint32_t DataId() const { return m_dataId; }
    [[nodiscard]] Origin GetOrigin() const { return static_cast<Origin>(m_dataId >> 16); }
    [[nodiscard]] uint16_t ObjectNumber() const { return static_cast<uint16_t>(m_dataId & 0xFFFF); }
    [[nodiscard]] const std::string& Name() const { return m_name; }
    [[nodiscard]] ItemHost& Host() const { return m_host; }
    /// Origins SYS to GRP are exchanged with the machine; DYN and VRT never.
    [[nodiscard]] bool IsExchanged() const { return static_cast<uint16_t>(GetOrigin()) <= 3; }

    // ---- Communication (transfer_protocol.cpp, kinds) ----
    /// Expires a pending exchange.
    virtual void CheckTimeout();
    virtual void SetRequestTime(uint32_t ms) { m_requestTime = ms; }
    virtual void ComputeDimensions() = 0;
    /// Fills and sends the kind's next frame. True when nothing was to be sent or the driver
    /// took the frame; false when the driver refused it (the walk stops).
    virtual bool BuildRequest() = 0;
    /// Selects a request mode: 0 stop, 1 to 4 read kinds, -1 write. Others are ignored.
    virtual void SetReadMode(int mode) = 0;
    /// Refreshes what shows the value after its state changed.
    virtual void OnValueChanged(int flag) = 0;
    [[nodiscard]] virtual int GetKind() const = 0;
    /// The maps answer themselves: what a variable tells the maps that use it as an axis.
    [[nodiscard]] virtual MapAxisUser* AsAxisUser() { return nullptr; }
    /// The TuneWare check state of the item's stored value (plain kinds: 0x80000000).
    virtual uint32_t GetStateFlags();
    virtual int GetAlarmState();
    /// With restore set, the numeric kinds take the TuneWare's value (plain kinds answer 1).
    virtual int IsStateValid(bool restore);
    virtual void MarkStateSeen();
    virtual int GetLimitState();
    virtual int GetRangeState();
    /// Ends the register loading; false refuses the declaration.
    virtual bool EndOfLoad(int languageIndex) = 0;
    /// Applies a frame the machine sent for this item; true when the value changed.
    virtual bool ProcessReply(const MachineRequestFrame& frame) = 0;
    /// The machine (re)connects: clears the exchange and puts the item in the walk.
    virtual void ResetCommState();
    [[nodiscard]] virtual ValueRecord GetValueRecord() const = 0;
    /// Takes a value; the record may be rewritten (a variable writes back its limited value).
    virtual RecordResult SetValueRecord(ValueRecord& record) = 0;
    /// The display text of one cell; the cell becomes the current cell.
    virtual QString FormatCell(int column, int row) = 0;
    [[nodiscard]] virtual bool IsCellEditable(int column, int row) const;
    /// Accepts -1 and codes below 77 plus the number of the machine's formatter functions.
    virtual bool SetDisplayFormat(int code);
    [[nodiscard]] virtual int GetDisplayFormat() const { return m_displayFormat; }
    [[nodiscard]] virtual CellRange GetRange() const { return m_shownRange; }
    virtual CellRange SelectRange(int firstColumn, int firstRow, int lastColumn, int lastRow);
    virtual CellRange MoveRangeUp();
    virtual CellRange MoveRangeDown();
    virtual CellRange MoveRangeLeft();
    virtual CellRange MoveRangeRight();
    virtual CellRange ExtendRangeDown();
    virtual CellRange ExtendRangeRight();
    virtual CellRange ShrinkRangeUp();
    virtual CellRange ShrinkRangeLeft();
    /// Edits; true when the value changed. The base changes nothing.
    virtual bool StepValueAdd(int level);
    virtual bool StepValueMultiply(int level);
    virtual bool ApplyFactor(double factor);
    virtual bool ApplyOffset(double offset);
    virtual void SetShown(bool shown);
    virtual void SetAttributeEMA(int value) { m_attributes.ema = value; }
    virtual void SetAttributeRCA(int value) { m_attributes.rca = value; }
    virtual void SetAttributeEME(int value) { m_attributes.eme = value; }
    /// RCE also sets EDI to the same value.
    virtual void SetAttributeRCE(int value);
    virtual void SetAttributeEDI(int value) { m_attributes.edi = value; }
    virtual void SetAttributeMSI(int value) { m_attributes.msi = value; }
    /// Only the numeric kinds keep SAV.
    virtual void SetAttributeSAV(int value);
    virtual void SetTextMode(int mode) { m_textMode = mode; }
    [[nodiscard]] virtual QString GetTitleText(int language, int part) const;
    virtual bool SetTitleText(const QString& text, int language, int part);
    [[nodiscard]] virtual QString GetHelpText(int language, int part) const;
    virtual bool SetHelpText(const QString& text, int language, int part);
    virtual void SetUserFlag(int value);
    virtual void ClearChanges();
    /// A value taken from another TuneWare that this one does not store yet: the item holds an
    /// unsaved change, as after an edit, until ClearChanges.
    void MarkUnsaved() { m_changed = true; }

    // ---- Script interface (script_interface.cpp): one ValueBuffer in, a result 0 to 5 out ----
    virtual int32_t ScriptGetValue(ValueBuffer& buffer) = 0;
    virtual int32_t ScriptGetValueSize(ValueBuffer& buffer) = 0;
    virtual int32_t ScriptSetValue(ValueBuffer& buffer) = 0;
    virtual int32_t ScriptGetTransferPosition(ValueBuffer& buffer) = 0;
    virtual int32_t ScriptGetCellText(ValueBuffer& buffer);
    virtual int32_t ScriptFormatRawValue(ValueBuffer& buffer);
    virtual int32_t ScriptRefreshDisplay(ValueBuffer& buffer);
    virtual int32_t ScriptGetValueType(ValueBuffer& buffer);
    virtual int32_t ScriptGetTitleText(ValueBuffer& buffer);
    virtual int32_t ScriptGetHelpText(ValueBuffer& buffer);
    virtual int32_t ScriptSetTitleText(ValueBuffer& buffer);
    virtual int32_t ScriptSetHelpText(ValueBuffer& buffer);
    virtual int32_t ScriptGetAllTitleTexts(ValueBuffer& buffer);
    virtual int32_t ScriptGetAllHelpTexts(ValueBuffer& buffer);
    virtual int32_t ScriptSetAllTitleTexts(ValueBuffer& buffer);
    virtual int32_t ScriptSetAllHelpTexts(ValueBuffer& buffer);
    virtual int32_t ScriptSetTitlePrefix(ValueBuffer& buffer);
    virtual int32_t ScriptSetHelpPrefix(ValueBuffer& buffer);
    virtual int32_t ScriptSetAllTitlePrefixes(ValueBuffer& buffer);
    virtual int32_t ScriptSetAllHelpPrefixes(ValueBuffer& buffer);

    // Plain script helpers, one per ACTIONDLL request of the item family.
    int32_t ScriptGetName(ValueBuffer& buffer) const;
    int32_t ScriptIsValueValid(ValueBuffer& buffer) const;
    int32_t ScriptSetMark(ValueBuffer& buffer);
    int32_t ScriptIsLevel1Reached(ValueBuffer& buffer) const;
    int32_t ScriptIsLevel2Reached(ValueBuffer& buffer) const;
    int32_t ScriptIsLevel3Reached(ValueBuffer& buffer) const;
    int32_t ScriptSetShown(ValueBuffer& buffer);
    int32_t ScriptGetStatusText(ValueBuffer& buffer) const;
    int32_t ScriptSetStatusWordValue(ValueBuffer& buffer);
    int32_t ScriptSetAlarmEnable(ValueBuffer& buffer);
    int32_t ScriptSetUserFlag(ValueBuffer& buffer);
    int32_t ScriptGetUserFlag(ValueBuffer& buffer) const;
    int32_t ScriptGetCurrentCell(ValueBuffer& buffer) const;
    int32_t ScriptSetReadMode(ValueBuffer& buffer);
    int32_t ScriptGetFaultText(ValueBuffer& buffer) const;
    int32_t ScriptSetFaultTexts(ValueBuffer& buffer);
    int32_t ScriptResetFaultTexts(ValueBuffer& buffer);

    // ---- The exchange, as the machine drives it ----
    /// Passes the mode to SetReadMode, except on a local machine or for origins DYN and VRT.
    void RequestRead(int mode);
    /// The item's turn in the walk: sends its next frame. Same answer as BuildRequest.
    bool NextRequest();
    /// A fault the item found (direction -1) or a machine status frame (direction 0 to 3).
    void OnReply(uint16_t status, int direction);
    /// The machine accepted the opening of this item's mirror exchange.
    void OnMirrorOpeningAccepted() { m_state &= ~ItemState::PhaseOpening; }
    /// The connection was lost: the item leaves the walk.
    void LeaveWalk() { m_state &= ~ItemState::Online; }
    /// Gives the borrowed mirror word back, if any.
    void ReleaseMirrorWord();

    // ---- State, as the machine, the reports and the requests read it ----
    [[nodiscard]] uint32_t State() const { return m_state; }
    [[nodiscard]] bool IsValid() const { return (m_state & ItemState::Valid) != 0; }
    [[nodiscard]] uint16_t StatusWord() const { return m_statusWord; }
    [[nodiscard]] uint16_t LastStatus() const { return m_lastStatus; }
    [[nodiscard]] uint32_t RetryCount() const { return m_retryCount; }
    [[nodiscard]] bool CommunicationError() const { return m_commError; }
    [[nodiscard]] uint16_t MirrorWord() const { return m_mirrorWord; }
    [[nodiscard]] bool HasMirrorFlag() const { return m_mirrorFlag; }
    [[nodiscard]] uint32_t RequestTime() const { return m_requestTime; }
    [[nodiscard]] uint32_t ChangeFlags() const { return m_changeFlags; }
    [[nodiscard]] bool IsChanged() const { return m_changed; }
    [[nodiscard]] const ItemAttributes& Attributes() const { return m_attributes; }
    /// The changed flag of the value notification under way (read by the callbacks).
    [[nodiscard]] bool NotifyingChange() const { return m_firstEdit; }

    // ---- Layout ----
    [[nodiscard]] int Columns() const { return m_columns; }
    [[nodiscard]] int Rows() const { return m_rows; }
    [[nodiscard]] bool IsShown() const { return m_shown; }
    [[nodiscard]] CellRange LastChangedRange() const { return m_changedRange; }
    [[nodiscard]] int CurrentColumn() const { return m_currentColumn; }
    [[nodiscard]] int CurrentRow() const { return m_currentRow; }
    void SetCurrentCell(int column, int row);

    // ---- Texts and access levels (item_texts_access.cpp) ----
    [[nodiscard]] int LanguageIndex() const { return m_languageIndex; }
    [[nodiscard]] bool TextsEditable() const { return m_textsEditable; }
    [[nodiscard]] int TextMode() const { return m_textMode; }
    /// Stores the flag and loads the 16 fault texts from the set in force.
    void SetTextsEditable(bool editable);
    /// The register's titles (help texts), once per item.
    void LoadTitleTexts(const std::vector<QString>& texts);
    void LoadHelpTexts(const std::vector<QString>& texts);
    [[nodiscard]] bool IsTitleTextModified() const;
    [[nodiscard]] bool IsHelpTextModified() const;
    [[nodiscard]] QString GetFaultText(int index) const;
    void SetFaultText(int index, const QString& text);
    [[nodiscard]] int UserFlag() const { return m_userFlag; }
    void SetAccessLevel1(int level) { SetAccessLevel(0, level); }
    void SetAccessLevel2(int level) { SetAccessLevel(1, level); }
    void SetAccessLevel3(int level) { SetAccessLevel(2, level); }
    [[nodiscard]] int AccessLevel(int which) const { return m_levels.at(static_cast<size_t>(which - 1)); }
    void SetRightIndex(int index) { m_rightIndex = index; }
    [[nodiscard]] int RightIndex() const { return m_rightIndex; }
    [[nodiscard]] bool IsLevel1Reached() const { return Reaches(0); }
    /// Level 2 guards modification.
    [[nodiscard]] bool IsLevel2Reached() const { return Reaches(1); }
    /// Level 3 guards every use by a script or by the fault report.
    [[nodiscard]] bool IsLevel3Reached() const { return Reaches(2); }

    // ---- Supervision lists ----
    /// Adds a supervision id to a list, once.
    void AddSupervisor(SupervisionList list, int supervisionId);
    void RemoveSupervisor(SupervisionList list, int supervisionId);
    [[nodiscard]] const std::vector<int>& Supervisors(SupervisionList list) const;
    /// Every non-empty event list (1 to 12) holds the supervisor: the test by which a page's
    /// dialog may take the item in or out.
    [[nodiscard]] bool EveryEventListHolds(int supervisionId) const;

    // ---- Notifiers: each walks one list in order and stops at the first refusal ----
    /// The run-on-data step: every supervisor of list 1 settles its run-data entry of this item.
    bool NotifyPagesStale();
    bool RefreshPageItems();
    bool RefreshPageItemsNow();
    bool RefreshPageValue();
    bool RefreshPageCells();
    bool RefreshPageStatus();
    bool ShowPageTitle();
    bool ShowPageHelp();
    bool NotifyValue(bool changed);
    bool NotifySupervisors();
    bool NotifyError();
    bool NotifyStatus();
    bool NotifyReport();
    bool NotifyReceiving();
    bool NotifyReceived(bool changed);
    bool NotifySending();
    bool NotifySended();
    bool NotifyTitle();
    bool NotifyHelp();

protected:
    // Frames.
    [[nodiscard]] bool OnUsbPort() const;
    /// The station of the item's frames: all machines (11) on USB ports when the rule asks.
    [[nodiscard]] uint16_t Station(bool allMachinesOnUsb) const;
    /// Fills the item's frame header and clears its data.
    MachineRequestFrame& PrepareFrame(uint16_t station, uint16_t object, uint16_t type, uint16_t flags,
                                      uint16_t length);
    bool SendPreparedFrame();
    /// Borrows a mirror word unless one is held; false when none could be lent.
    bool BorrowMirrorWord();
    /// A remote request of code 0, 1, 2, 5 or 6.
    bool RemoteRequest(uint8_t code);
    /// The common table of request modes: 0 and 1 to 4 replace the selected mode and its to-send
    /// bit, -1 marks a write; each clears the retry count. False (nothing done) for other modes.
    bool SelectRequestMode(int mode);

    // Exchange steps the kinds share.
    /// The first selected read kind gets its to-send bit again.
    void RearmSelectedRead();
    /// A write still requested is sent again.
    void RepeatWriteIfPending();
    /// The base's reset for a kind whose value lives in the program and is only written: a value
    /// set while the machine was away, or whose write the lost link cut, goes at reconnection.
    void ResetCommStateKeepingWrite();
    /// The machine confirmed a write: the write is no longer pending unless a new one came
    /// meanwhile, the exchange status clears, and the pages and ONSENDED observers hear of it.
    void EndConfirmedWrite();
    /// A read arrived whole and was taken: the exchange status clears, and the pages and
    /// ONRECEIVED observers hear of it (`changed`: the value is another one).
    void EndCompleteRead(bool changed);
    /// The end of a segmented write without the machine's confirmation: the phases clear, the
    /// mirror word goes back, a write still requested goes again and the status is reported.
    void AbandonSegmentedWrite(uint16_t status);
    /// A reply to a segmented write, the same for every multi-frame kind: a resume point sends on
    /// from there; the matching checksum, awaited in the confirmation phase, ends the write;
    /// anything else abandons it. Always false (nothing more to send in this turn).
    bool TakeSegmentedWriteReply(SegmentedTransfer& transfer, const MachineRequestFrame& frame);
    /// Counts one failed exchange; true when the communication error is now set.
    bool CountFailure();
    /// Sets the status word; true when it changed.
    bool SetStatusWord(uint16_t status);
    /// The status word a local change leaves: link lost on a disconnected bus machine, else
    /// (when asked) write pending while a write waits on a bus machine, else good.
    [[nodiscard]] uint16_t ChangeStatus(bool tellWritePending) const;
    /// The last status and retry count clear and the status word becomes 0.
    bool ClearExchangeStatus();
    /// ONSTATUS, then the page status when it changed.
    void NotifyStatusChange(bool statusChanged);
    /// A value set here (page, gauge, script, file) is in place: the status becomes the one a
    /// local change leaves, ONVALUE and ONSTATUS run, and the page shows the value when it changed.
    RecordResult EndLocalChange(bool changed);
    /// A state change told to those who follow it: the observer's item report, the machine's data
    /// check while the item is neither valid nor initial and, when the worth bits moved since
    /// `lastWorth` (updated here), the page items and, for a validity change, the board.
    void TellStateChange(uint32_t& lastWorth);
    /// Makes the state the error state and refreshes what shows it.
    void EnterErrorState();
    /// The end-of-load checks of the plain kinds.
    bool EndOfLoadPlain(int languageIndex, bool mirrorFlag);
    /// Stores a text of a language (outside the array: the item's own); false when nothing
    /// changed. ownLanguage tells whether the item's own language changed.
    bool StoreText(TextKind kind, const QString& text, int language, int part, bool& ownLanguage);
    /// The fault texts come from the input-loss set.
    [[nodiscard]] bool UsesInputLossTexts() const;

    // Fields the kinds use directly.
    ItemHost& m_host;
    uint32_t m_state = ItemState::Initial;
    uint32_t m_loadFlags = 0;
    uint32_t m_changeFlags = 0;
    ItemAttributes m_attributes;
    int m_languageIndex = -1;
    int m_displayFormat = -1;
    CellRange m_shownRange;
    CellRange m_changedRange;
    int m_columns = 0;
    int m_rows = 0;
    int m_currentColumn = -1;
    int m_currentRow = -1;
    uint32_t m_requestTime = 0;
    uint32_t m_retryCount = 0;
    uint16_t m_lastStatus = 0;
    /// The running checksum of a transfer, or the value a write sent.
    uint16_t m_checksum = 0;
    uint16_t m_statusWord = 0;
    bool m_commError = false;
    bool m_shown = true;
    bool m_changed = false;
    bool m_mirrorFlag = false;
    uint16_t m_mirrorWord = 0;
    MachineRequestFrame m_frame{};

private:
    void SetAccessLevel(int index, int level);
    [[nodiscard]] bool Reaches(int index) const;
    bool Walk(SupervisionList list, ItemEvent event);
    bool WalkCountingNesting(SupervisionList list, ItemEvent event, bool changed);
    [[nodiscard]] int ResolveLanguage(TextKind kind, int language) const;
    void Report(uint16_t status);
    void Classify(uint16_t status);
    void ExpireAwaitedAnswer();
    void ExpireTransfer(uint16_t status);
    int32_t ScriptGetText(ValueBuffer& buffer, TextKind kind) const;
    int32_t ScriptSetText(ValueBuffer& buffer, TextKind kind, int part);
    int32_t ScriptGetAllTexts(ValueBuffer& buffer, TextKind kind) const;
    int32_t ScriptSetAllTexts(ValueBuffer& buffer, TextKind kind, int part);
    int32_t ScriptAnswerLevel(ValueBuffer& buffer, bool reached) const;

    const uint32_t m_dataId;
    const std::string m_name;
    ItemTexts m_texts;
    bool m_textsEditable = false;
    int m_textMode = TextMode::Both;
    int m_userFlag = 0;
    std::array<int, 3> m_levels{};
    int m_rightIndex = kRightIndexDefault;
    int m_notifyNesting = 0;
    bool m_firstEdit = false;
    std::array<std::vector<int>, kSupervisionListCount> m_supervisors;
};
