// CorvRda: choosing the items, recording them and writing the recording files.
#include <QFile>
#include <QFileInfo>
#include <ctime>

#include "ActionUi.h"
#include "Interfaces/ActionRequests.h"
#include "Narrow.h"
#include "RecordingSlot.h"
#include "RecordingTexts.h"

namespace {

constexpr int32_t kOldestHostCode = 3;
constexpr int32_t kNotConnected = -1;
constexpr int32_t kScalarKind = 0;
constexpr int32_t kFirstStructuredId = 0x40000;  ///< data ids from here on are not recorded
constexpr uint32_t kNameLists[] = {REQ_ITEM_NAMES_SYS, REQ_ITEM_NAMES_USR, REQ_ITEM_NAMES_FNC,
                                   REQ_ITEM_NAMES_GRP};
constexpr char kDomainItem[] = "VSYS_DOMAINE";
constexpr char kPossessorItem[] = "VSYS_POSSESS";
constexpr char kUserItem[] = "VSYS_APPUSER";
constexpr int kChosen = 1;
constexpr int32_t kMsPerSecond = 1000;

/// a - b on the machine clock, which may wrap.
int32_t Since(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

}  // namespace

CActionSlot::~CActionSlot() {
    DeleteWindow(m_progress);
    DeleteWindow(m_folderProgress);
    DeleteWindow(m_recordingDialog);
}

bool CActionSlot::Open() {
    const auto code = AskInt(REQ_OS_CODE);
    if (code.Ok())
        m_osCode = code.value;
    else
        ShowHostError(code.result);
    return FetchMachineName() && m_osCode >= kOldestHostCode;
}

bool CActionSlot::Begin(uint32_t bit, const char* name) {
    return BeginAction(bit, kRunning, name, [this] { CloseEarlierRun(); });
}

void CActionSlot::CloseEarlierRun() {
    if (Has(kRecordOne | kRecordMany)) {
        FinishRecording();
        DisposeWindow(m_recordingDialog);
    }
    StopConversion();
}

void CActionSlot::OnAbort(const char* name) {
    if (!IsAction(name)) return;
    CloseEarlierRun();
    SetFlags(0);
}

std::vector<std::string> CActionSlot::ItemNames() {
    std::vector<std::string> names;
    for (uint32_t code : kNameLists) {
        const auto block = AskBlock(code);
        if (!block.Ok()) {
            ShowHostError(block.result);
            return {};
        }
        size_t begin = 0;
        for (size_t i = 0; i < block.value.size(); ++i) {
            if (block.value[i] != 0) continue;
            if (i > begin)
                names.emplace_back(reinterpret_cast<const char*>(block.value.data()) + begin, i - begin);
            begin = i + 1;
        }
    }
    return names;
}

namespace {

/// One question put to an item to decide whether it belongs in a list, in the order asked.
struct ItemTest {
    uint32_t code;
    bool (*passes)(int32_t);
};

constexpr bool IsScalar(int32_t kind) {
    return kind == kScalarKind;
}
constexpr bool IsPlainId(int32_t id) {
    return id < kFirstStructuredId;
}
constexpr bool IsSet(int32_t v) {
    return v != 0;
}

constexpr ItemTest kCandidateTests[] = {
    {REQ_DAT_KIND, IsScalar},   {REQ_DAT_ID, IsPlainId},   {REQ_DAT_LEVEL3_OK, IsSet},
    {REQ_DAT_LEVEL1_OK, IsSet}, {REQ_DAT_IS_SHOWN, IsSet},
};
constexpr ItemTest kRecordedTests[] = {
    {REQ_DAT_KIND, IsScalar},
    {REQ_DAT_LEVEL3_OK, IsSet},
    {REQ_DAT_LEVEL1_OK, IsSet},
    {REQ_DAT_GET_USER_FLAG, IsSet},
};

enum class Verdict { Taken, Left, Failed };

}  // namespace

/// Puts the tests to an item in order; a request that fails shows the host error.
template <size_t N>
static Verdict Judge(ActionSlotBase& slot, const std::string& item, const ItemTest (&tests)[N]) {
    for (const ItemTest& test : tests) {
        const auto reply = slot.AskInt(test.code, item.c_str());
        if (!reply.Ok()) {
            slot.ShowHostError(reply.result);
            return Verdict::Failed;
        }
        if (!test.passes(reply.value)) return Verdict::Left;
    }
    return Verdict::Taken;
}

void CActionSlot::StartChoose(const char* name) {
    if (!Begin(kChoose, name) || !CheckTuneWareOpen(true, RecordingText::TuneWareNotOpen)) return;
    m_candidates.clear();
    for (const std::string& item : ItemNames()) {
        const Verdict verdict = Judge(*this, item, kCandidateTests);
        if (verdict == Verdict::Failed) break;  // the list is abandoned
        if (verdict == Verdict::Left) continue;
        const auto flag = AskInt(REQ_DAT_GET_USER_FLAG, item.c_str());
        if (!flag.Ok()) {
            ShowHostError(flag.result);
            break;
        }
        m_candidates.push_back({item, {}, flag.value ? kChosen : 0});
    }
    if (m_candidates.empty()) {
        MachineMessage({RecordingText::NothingToRecord, CommonText::ActionAborted});
        EndAction();
        return;
    }
    std::erase_if(m_candidates, [this](Candidate& c) {
        const auto title = AskText(REQ_DAT_GET_TITLE, c.name.c_str());
        c.title = FromNarrow(title.value);
        return !title.Ok();
    });
    CCorvRdaSelectDialog dialog(Text(RecordingText::SelectCaption) + u' ' + GetMachineName(),
                                Text(RecordingText::StateColumn), Text(RecordingText::DataColumn),
                                Text(RecordingText::RecordingMark), m_candidates);
    if (GetActionPrompts().RunModal(dialog) == QDialog::Accepted) {
        for (const Candidate& c : m_candidates)
            Send(REQ_DAT_SET_USER_FLAG, c.name.c_str(), HostValue::Int(c.bits & kChosen));
    }
    EndAction();
}

bool CActionSlot::CollectRecorded() {
    m_names.clear();
    for (const std::string& item : ItemNames()) {
        if (m_names.size() >= kMaxRecordedItems) break;
        const Verdict verdict = Judge(*this, item, kRecordedTests);
        if (verdict == Verdict::Failed) {
            m_names.clear();
            break;
        }
        if (verdict == Verdict::Taken) m_names.push_back(item);
    }
    if (m_names.empty()) {
        MachineMessage({RecordingText::NothingToRecord, CommonText::ActionAborted});
        EndAction();
        return false;
    }
    m_start = static_cast<int64_t>(std::time(nullptr));
    m_samples.clear();
    return true;
}

bool CActionSlot::ChooseFrequency() {
    CCorvFrqSelectDialog dialog(Text(RecordingText::FrequencyCaption) + u' ' + GetMachineName(), m_periodMs,
                                [this](uint32_t period) { m_periodMs = period; });
    if (GetActionPrompts().RunModal(dialog) == QDialog::Accepted) return true;
    EndAction();
    return false;
}

bool CActionSlot::ChooseRecordingPath(bool sections) {
    const auto folder = AskText(REQ_TUNEWARE_FOLDER);
    if (!folder.Ok()) {
        ShowHostError(folder.result);
        EndAction();
        return false;
    }
    const QString path = GetActionPrompts().SaveFile(
        Text(RecordingText::DataFileName) + u' ' + GetMachineName(), QFile::decodeName(folder.value.c_str()),
        QString::fromLatin1(RecordingText::kRecordingFilter), QStringLiteral("CrvRda"), !sections);
    if (path.isEmpty()) {
        EndAction();
        return false;
    }
    const QFileInfo info(path);
    m_path = path;
    m_folder = info.absolutePath();
    m_title = info.completeBaseName();
    m_extension = info.suffix();
    // A sectioned recording never writes the chosen path itself but its sections: the chooser does
    // not ask about that path, the question names the first section instead.
    if (sections && QFile::exists(SectionPath(0)) &&
        GetActionPrompts().Box(Text(RecordingText::ReplaceSections).arg(SectionPath(0)),
                               Box::YesNo | Box::IconWarning) != Answer::Yes) {
        EndAction();
        return false;
    }
    return true;
}

void CActionSlot::StartRecordOne(const char* name) {
    if (!Begin(kRecordOne, name) || !CheckConnected() ||
        !CheckTuneWareOpen(true, RecordingText::TuneWareNotOpen))
        return;
    if (ChooseFrequency() && ChooseRecordingPath(false)) StartRecording(false);
}

void CActionSlot::StartRecordMany(const char* name) {
    if (!Begin(kRecordMany, name) || !CheckConnected() ||
        !CheckTuneWareOpen(true, RecordingText::TuneWareNotOpen))
        return;
    if (!ChooseFrequency()) return;
    CCorvSectionDialog section(Text(RecordingText::SectionCaption) + u' ' + GetMachineName());
    if (GetActionPrompts().RunModal(section) != QDialog::Accepted) {
        EndAction();
        return;
    }
    m_sectionSeconds = section.Seconds();
    if (ChooseRecordingPath(true)) StartRecording(true);
}

void CActionSlot::StartRecording(bool sections) {
    if (!CollectRecorded()) return;
    const auto clock = AskInt(REQ_MACHINE_CLOCK);
    if (!clock.Ok()) {
        ShowHostError(clock.result);
        EndAction();
        return;
    }
    m_nextSecond = clock.value;
    m_nextSample = Since(clock.value, static_cast<int32_t>(m_periodMs));  // the first tick samples at once
    m_seconds = 0;
    m_section = 0;
    m_sectionStart = clock.value;
    m_sectionFailed = false;
    // Values are live only if the machine is connected now, whatever happened during the dialogs.
    const auto link = AskInt(REQ_LINK_STATE);
    m_connected = link.Ok() && link.value != kNotConnected ? 1 : 0;

    DisposeWindow(m_recordingDialog);
    m_recordingDialog =
        new CCorvRdaInfoDialog(Text(RecordingText::RecordingCaption) + u' ' + GetMachineName(), m_periodMs,
                               [this] { StopRecording(); });
    m_recordingDialog->SetFile(sections ? m_title + QStringLiteral(".000") : m_title);
    m_recordingDialog->show();
    Set(kRecording);
}

void CActionSlot::StopRecording() {
    const QString question = Text(RecordingText::RecordingCaption) + u' ' + GetMachineName() + u'\n' +
                             Text(RecordingText::StopQuestion);
    if (GetActionPrompts().Box(question, Box::YesNo | Box::IconQuestion) != Answer::Yes) return;
    FinishRecording();
    DisposeWindow(m_recordingDialog);
}

void CActionSlot::OnConnect(const char* name) {
    if (IsAction(name) && Has(kRecordOne | kRecordMany)) m_connected = 1;
}

void CActionSlot::OnDisconnect(const char* name) {
    if (IsAction(name) && Has(kRecordOne | kRecordMany)) m_connected = 0;
}

void CActionSlot::OnTick(const char*) {
    RecordingTick();
    if (Has(kConverting)) ConversionTick();
}

void CActionSlot::RecordingTick() {
    if (!Has(kRecording) || !Has(kRecordOne | kRecordMany)) return;
    const auto clock = AskInt(REQ_MACHINE_CLOCK);
    if (!clock.Ok()) return ShowHostError(clock.result);
    const int32_t now = clock.value;
    const auto period = static_cast<int32_t>(m_periodMs);
    if (Since(now, m_nextSample) >= period) {
        m_nextSample = Since(m_nextSample, -period);
        TakeSample();
    }
    if (Since(now, m_nextSecond) < kMsPerSecond) return;
    m_nextSecond = Since(m_nextSecond, -kMsPerSecond);
    ++m_seconds;
    if (m_recordingDialog) m_recordingDialog->SetDuration(m_seconds);
    if (!Has(kRecordMany)) return;
    const int64_t sectionMs = int64_t{m_sectionSeconds} * kMsPerSecond;
    if (static_cast<uint32_t>(Since(now, m_sectionStart)) < sectionMs) return;
    m_sectionStart =
        static_cast<int32_t>(static_cast<uint32_t>(m_sectionStart) + static_cast<uint32_t>(sectionMs));
    // Only the first failure is told; the samples wait for the next section write.
    if (!WriteRecordingFile(SectionPath(m_section), m_sectionFailed)) {
        m_sectionFailed = true;
        return;
    }
    m_start = static_cast<int64_t>(std::time(nullptr));
    m_samples.clear();
    ++m_section;
    if (m_recordingDialog)
        m_recordingDialog->SetFile(m_title + u'.' + QStringLiteral("%1").arg(m_section, 3, 10, QChar(u'0')));
}

void CActionSlot::TakeSample() {
    const auto put = [this](uint16_t v) {
        m_samples.push_back(static_cast<uint8_t>(v));
        m_samples.push_back(static_cast<uint8_t>(v >> 8));
    };
    put(static_cast<uint16_t>(m_connected));
    for (const std::string& name : m_names) {
        if (!m_connected) {
            put(0);
            continue;
        }
        const auto value = AskInt(REQ_DAT_GET_VALUE, name.c_str());
        put(value.Ok() ? static_cast<uint16_t>(value.value) : 0);
    }
}

void CActionSlot::FinishRecording() {
    if (!Has(kRecording)) return;
    Clear(kRecording);
    if (Has(kRecordOne)) {
        if (WriteRecordingFile(m_path, false))
            MachineMessage({Text(RecordingText::Memorized), m_path}, Box::IconInformation);
    } else {
        const QString last = SectionPath(m_section);
        if (WriteRecordingFile(last, false))
            MachineMessage({Text(RecordingText::Memorized), Text(RecordingText::From) + u' ' + SectionPath(0),
                            Text(RecordingText::To) + u' ' + last},
                           Box::IconInformation);
    }
    EndAction();
}

QString CActionSlot::SectionPath(uint32_t section) const {
    QString path = m_folder + u'/' + m_title + u'.' + QStringLiteral("%1").arg(section, 3, 10, QChar(u'0'));
    if (!m_extension.isEmpty()) path += u'.' + m_extension;
    return path;
}

bool CActionSlot::WriteRecordingFile(const QString& path, bool quiet) {
    RecordingHeader header;
    for (auto [item, text] :
         {std::pair{kDomainItem, &header.domain}, std::pair{kPossessorItem, &header.possessor},
          std::pair{kUserItem, &header.user}}) {
        const auto reply = AskText(REQ_DAT_GET_VALUE, item);
        if (!reply.Ok()) {
            if (!quiet) ShowHostError(reply.result);
            return false;
        }
        *text = reply.value;
    }
    header.periodMs = static_cast<uint16_t>(m_periodMs);
    header.start = m_start;
    header.names = m_names;
    const std::vector<uint8_t> image = BuildRecordingImage(header, m_samples);
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(reinterpret_cast<const char*>(image.data()),
                                    static_cast<qint64>(image.size())) == static_cast<qint64>(image.size()) &&
                         file.commit();
    if (!written && !quiet) FileError(RecordingText::CannotWrite, path);
    return written;
}

void CActionSlot::FileError(int textId, const QString& path) {
    GetActionPrompts().Box(Text(textId).arg(path), Box::IconError);
}
