// CorvRda: showing a recording's header and converting recordings to semicolon-separated text.
#include <QDateTime>
#include <QDir>
#include <QFile>

#include "ActionUi.h"
#include "Interfaces/ActionRequests.h"
#include "Narrow.h"
#include "RecordingSlot.h"
#include "RecordingTexts.h"
#include "TextFormats.h"

namespace {

constexpr int kConverted = -1;  ///< OpenConversion: no report code, the file is open
constexpr int32_t kScalarKind = 0;
constexpr char kLineEnd[] = "\r\n";

std::string Narrow(const QString& text) {
    return ToNarrow(text);
}

/// The header line "label;value".
void Line(std::string& out, const QString& label, const std::string& value) {
    out += Narrow(label);
    out += ';';
    out += value;
    out += kLineEnd;
}

QString BaseName(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? fileName : fileName.left(dot);
}

}  // namespace

std::optional<std::vector<uint8_t>> CActionSlot::ReadRecordingImage(const QString& path, bool quiet) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (!quiet) FileError(RecordingText::CannotOpen, path);
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

bool CActionSlot::ChooseRecordingFile() {
    QString initial = m_path;
    if (initial.isEmpty()) {
        const auto folder = AskText(REQ_TUNEWARE_FOLDER);
        if (folder.Ok()) initial = QFile::decodeName(folder.value.c_str());
    }
    const QString path =
        GetActionPrompts().OpenFile(Text(RecordingText::DataFileName) + u' ' + GetMachineName(), initial,
                                    QString::fromLatin1(RecordingText::kRecordingFilter));
    if (path.isEmpty()) {
        EndAction();
        return false;
    }
    m_path = path;
    auto image = ReadRecordingImage(path, false);
    if (!image) {
        EndAction();
        return false;
    }
    m_image = std::move(*image);
    return true;
}

void CActionSlot::StartShowFile(const char* name) {
    if (!Begin(kShowFile, name) || !ChooseRecordingFile()) return;
    ParsedRecording parsed = ParseRecording(m_image, false);
    if (m_image.size() < kShortestShownFile && parsed.check == RecordingCheck::Ok)
        parsed.check = RecordingCheck::Corrupt;
    m_image.clear();
    if (parsed.check != RecordingCheck::Ok) {
        MachineMessage({parsed.check == RecordingCheck::UnknownVersion ? RecordingText::UnknownVersion
                                                                       : RecordingText::FileError});
        EndAction();
        return;
    }
    const RecordingHeader& h = parsed.header;
    const QString text =
        Text(RecordingText::Domaine) + " : " + FromNarrow(h.domain) + u'\n' + Text(RecordingText::Possessor) +
        " : " + FromNarrow(h.possessor) + u'\n' + Text(RecordingText::UserApplicative) + " : " +
        FromNarrow(h.user) + "\n\n" + Text(RecordingText::Frequency) + " : " +
        QString::fromStdString(FixedSix(1000.0 / h.periodMs)) + u'\n' + Text(RecordingText::RecordingStart) +
        " : " + QString::fromStdString(LongDate(h.start)) + " / " +
        QString::fromStdString(TimeOfDay(h.start));
    GetActionPrompts().Box(m_path + "\n\n" + text, Box::IconInformation);
    EndAction();
}

void CActionSlot::StartConvertOne(const char* name) {
    if (!Begin(kConvertOne, name) || !CheckTuneWareOpen(true, RecordingText::TuneWareNotOpen)) return;
    if (!ChooseRecordingFile()) return;
    QString suggested;
    const qsizetype dot = m_path.lastIndexOf(u'.');
    if (dot >= 0) {
        suggested = m_path.left(dot + 1) + QStringLiteral("csv");
    } else if (const auto folder = AskText(REQ_TUNEWARE_FOLDER); folder.Ok()) {
        suggested = QFile::decodeName(folder.value.c_str());
    }
    m_textPath = GetActionPrompts().SaveFile(
        Text(RecordingText::ConversionFileName) + u' ' + GetMachineName(), suggested,
        QString::fromLatin1(RecordingText::kConversionFilter), QStringLiteral("csv"), true);
    if (m_textPath.isEmpty() || OpenConversion(false) != kConverted) {
        m_image.clear();
        EndAction();
        return;
    }
    Set(kConverting);
    DisposeWindow(m_progress);
    OpenProgressDialog(m_progress, RecordingText::ConversionCaption);
}

int CActionSlot::OpenConversion(bool quiet) {
    const ParsedRecording parsed = ParseRecording(m_image, true);
    if (parsed.check != RecordingCheck::Ok) {
        const bool unknown = parsed.check == RecordingCheck::UnknownVersion;
        if (!quiet) MachineMessage({unknown ? RecordingText::UnknownVersion : RecordingText::FileError});
        return unknown ? ReportCode::UnknownVersion : ReportCode::Corrupt;
    }
    const RecordingHeader& h = parsed.header;
    std::string text;
    Line(text, Text(RecordingText::Domaine), h.domain);
    Line(text, Text(RecordingText::Possessor), h.possessor);
    Line(text, Text(RecordingText::UserApplicative), h.user);
    text += kLineEnd;
    Line(text, Text(RecordingText::Frequency), FixedSix(1000.0 / h.periodMs));
    Line(text, Text(RecordingText::RecordingStart), LongDate(h.start) + ';' + TimeOfDay(h.start));
    text += kLineEnd;
    m_elapsedMs = 0;
    m_periodMs = h.periodMs;

    std::string titles;
    for (const std::string& name : h.names) {
        const auto kind = AskInt(REQ_DAT_KIND, name.c_str());
        const auto usable = AskInt(REQ_DAT_LEVEL3_OK, name.c_str());
        const auto title = AskText(REQ_DAT_GET_TITLE, name.c_str());
        if (!kind.Ok() || kind.value != kScalarKind || !usable.Ok() || usable.value == 0 || !title.Ok()) {
            if (!quiet) MachineMessage({RecordingText::TuneWareMismatch, CommonText::ActionAborted});
            return ReportCode::TuneWareMismatch;
        }
        titles += ';';
        titles += title.value;
    }
    m_names = h.names;
    text += Narrow(Text(RecordingText::RecordingTime)) + titles + kLineEnd;
    m_itemCount = h.names.size();
    m_readPosition = parsed.dataOffset;

    m_text = std::make_unique<QSaveFile>(m_textPath);
    if (!m_text->open(QIODevice::WriteOnly)) {
        m_text.reset();
        if (!quiet) FileError(RecordingText::CannotWrite, m_textPath);
        return ReportCode::CannotCreate;
    }
    if (m_text->write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
        m_text->cancelWriting();
        m_text.reset();
        if (!quiet) FileError(RecordingText::CannotWrite, m_textPath);
        return ReportCode::CannotWrite;
    }
    return kConverted;
}

void CActionSlot::ConversionTick() {
    if (!Has(kConvertOne | kConvertMany) || !m_text) return;
    const size_t size = m_image.size();
    bool finished = m_readPosition >= size;
    std::string line;
    if (!finished) {
        AppendSeconds(line, m_elapsedMs);
        line += ';';
        m_elapsedMs += m_periodMs;
        if (size - m_readPosition < 2) {
            finished = true;
        } else {
            const uint16_t flag =
                static_cast<uint16_t>(m_image[m_readPosition] | m_image[m_readPosition + 1] << 8);
            m_readPosition += 2;
            for (size_t i = 0; i < m_itemCount; ++i) {
                if (size - m_readPosition < 2) {  // a cut-off record ends the data, its line is dropped
                    finished = true;
                    break;
                }
                if (flag != 0) {
                    const int32_t raw = m_image[m_readPosition] | m_image[m_readPosition + 1] << 8;
                    const int32_t pair[2] = {0, raw};
                    const int32_t result = ExchangeAppendText(
                        REQ_DAT_FORMAT_RAW, m_names[i].c_str(),
                        HostValue::Bytes({reinterpret_cast<const uint8_t*>(pair), sizeof pair}), line);
                    if (result != ACT_DONE) ShowHostError(result);
                }
                m_readPosition += 2;
                line += i + 1 < m_itemCount ? ";" : kLineEnd;
            }
            if (!finished && m_text->write(line.data(), static_cast<qint64>(line.size())) !=
                                 static_cast<qint64>(line.size())) {
                m_text->cancelWriting();
                m_text.reset();
                if (Has(kConvertOne))
                    FileError(RecordingText::CannotWrite, m_textPath);
                else
                    Record(m_fileIndex, ReportCode::CannotWrite);
                finished = true;
            }
            const auto position = static_cast<int>(uint64_t{m_readPosition} * ProgressDialog::kFull / size);
            if (m_progress) m_progress->SetProgressPos(position);
            if (m_folderProgress) m_folderProgress->SetCurrent(position);
        }
    }
    if (finished) FinishFile();
}

void CActionSlot::FinishFile() {
    m_image.clear();
    if (Has(kConvertOne)) {
        if (m_text && !m_text->commit()) FileError(RecordingText::CannotWrite, m_textPath);
        m_text.reset();
        Clear(kConverting);
        EndAction();
        return;
    }
    if (m_text && !m_text->commit()) Record(m_fileIndex, ReportCode::CannotClose);
    m_text.reset();
    const int next = NextConvertible(m_fileIndex + 1);
    if (next < 0) {
        Clear(kConverting);
        m_fileIndex = -1;
        EndAction();
        return;
    }
    m_fileIndex = next;
    ShowFolderFile();
}

int CActionSlot::NextConvertible(int from) {
    for (int i = from; i < m_files.size(); ++i) {
        auto image = ReadRecordingImage(SourcePath(i), true);
        if (!image) {
            Record(i, ReportCode::CannotOpenSource);
            continue;
        }
        m_image = std::move(*image);
        m_textPath = m_destinationFolder + u'/' + BaseName(m_files[i]) + QStringLiteral(".csv");
        const int code = OpenConversion(true);
        if (code == kConverted) return i;
        Record(i, code);
        m_image.clear();
    }
    return -1;
}

void CActionSlot::ShowFolderFile() {
    if (!m_folderProgress) return;
    const auto count = static_cast<int>(m_files.size());
    m_folderProgress->SetOverall(static_cast<int>(int64_t{m_fileIndex} * ProgressDialog::kFull / count));
    m_folderProgress->SetFile(BaseName(m_files[m_fileIndex]) + QStringLiteral(".CrvRda"),
                              QStringLiteral("( %1 / %2 )").arg(m_fileIndex + 1).arg(count));
    m_folderProgress->SetCurrent(0);
}

void CActionSlot::StartConvertMany(const char* name) {
    if (!Begin(kConvertMany, name) || !CheckTuneWareOpen(true, RecordingText::TuneWareNotOpen)) return;
    m_files.clear();
    m_reportFiles.clear();
    m_reportCodes.clear();
    m_fileIndex = -1;
    m_destinationChosen = false;
    const auto documents = AskText(REQ_DOCUMENTS_FOLDER);
    if (!documents.Ok()) {
        ShowHostError(documents.result);
        EndAction();
        return;
    }
    const QString start = QFile::decodeName(documents.value.c_str());
    m_sourceFolder = GetActionPrompts().Folder(Text(RecordingText::SourceFolder), start);
    if (m_sourceFolder.isEmpty()) return EndAction();
    m_destinationFolder = GetActionPrompts().Folder(Text(RecordingText::DestinationFolder), start);
    if (m_destinationFolder.isEmpty()) return EndAction();
    m_destinationChosen = true;

    // Listed without regard to case, keeping the names as the folder spells them.
    m_files = QDir(m_sourceFolder).entryList({QStringLiteral("*.CrvRda")}, QDir::Files, QDir::Name);
    const int first = m_files.isEmpty() ? -1 : NextConvertible(0);
    if (first < 0) {
        GetActionPrompts().Box(Text(CommonText::ActionAborted) + u'\n' + Text(RecordingText::NoFileToConvert),
                               Box::IconError);
        EndAction();
        return;
    }
    m_fileIndex = first;
    Set(kConverting);
    DisposeWindow(m_folderProgress);
    m_folderProgress = new CCorvRdaProgressMulDialog(
        Text(RecordingText::FolderCaption) + u' ' + GetMachineName(), [this] { EndAction(); });
    m_folderProgress->show();
    ShowFolderFile();
}

void CActionSlot::StopConversion() {
    if (Has(kConvertOne)) {
        DisposeWindow(m_progress);
        m_image.clear();
        if (m_text && !m_text->commit()) FileError(RecordingText::CannotWrite, m_textPath);
        m_text.reset();
    }
    if (Has(kConvertMany)) {
        DisposeWindow(m_folderProgress);
        m_image.clear();
        if (m_text) {
            const bool closed = m_text->commit();
            if (m_fileIndex >= 0) Record(m_fileIndex, closed ? ReportCode::Aborted : ReportCode::CannotClose);
            m_text.reset();
        }
        // A report goes only where this run chose to convert to.
        if (m_destinationChosen) WriteReport();
        m_destinationChosen = false;
    }
    if (Has(kShowFile)) m_image.clear();
    Clear(kConverting);
}

void CActionSlot::Record(int fileIndex, int code) {
    if (fileIndex < 0 || fileIndex >= m_files.size()) return;
    m_reportFiles << m_files[fileIndex];
    m_reportCodes.push_back(code);
}

QString CActionSlot::SourcePath(int fileIndex) const {
    return m_sourceFolder + u'/' + m_files[fileIndex];
}

void CActionSlot::WriteReport() {
    if (m_fileIndex >= 0) {
        for (int i = m_fileIndex + 1; i < m_files.size(); ++i) Record(i, ReportCode::EndedBefore);
        m_fileIndex = -1;
    }
    QByteArray text;
    for (qsizetype i = 0; i < m_reportFiles.size(); ++i) {
        text += QFile::encodeName(m_sourceFolder + u'/' + m_reportFiles[i]);
        text += ';';
        text += QByteArray::fromStdString(
            Narrow(Text(RecordingText::ReasonBase + m_reportCodes[static_cast<size_t>(i)])));
        text += kLineEnd;
    }
    if (m_reportFiles.isEmpty())
        text = QByteArray::fromStdString(
            Narrow(Text(m_files.isEmpty() ? RecordingText::NoFileToConvert : RecordingText::AllConverted)));
    const QString path = m_destinationFolder + QStringLiteral("/Conv_Rda.") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd.HH-mm-ss")) +
                         QStringLiteral(".csv");
    QSaveFile report(path);
    if (report.open(QIODevice::WriteOnly) && report.write(text) == text.size()) report.commit();
}
