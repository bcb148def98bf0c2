// CCorvTwr: the bulk jobs. Neither overwrites anything: an existing target and a bad input are
// skipped, and one summary at the end lists them. The folder conversion runs one package per
// step of the document's job, so the program stays responsive between packages.
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include "Platform/Prompts.h"
#include "Platform/StringTable.h"
#include "tuneware/corv_twr.h"
#include "tuneware/tuneware_dialogs.h"
#include "tuneware/tuneware_texts.h"

namespace {

constexpr const char* kPackagePattern = "*.CrvTwr";

/// Turns quiet on for a scope: messages of a bulk job go into its summary.
class QuietScope {
public:
    explicit QuietScope(bool& quiet) : m_quiet(quiet), m_was(quiet) { m_quiet = true; }
    ~QuietScope() { m_quiet = m_was; }
    QuietScope(const QuietScope&) = delete;
    QuietScope& operator=(const QuietScope&) = delete;

private:
    bool& m_quiet;
    bool m_was;
};

void AddSection(QString& text, int title, const QStringList& files) {
    if (files.isEmpty()) return;
    text += QLatin1String("\n\n") + LoadResString(title);
    for (const QString& file : files) text += QLatin1String("\n  ") + QDir::toNativeSeparators(file);
}

QString Summary(const QString& folder, const FolderConversion& job) {
    QString text = FormatResString(TwrText::SummaryTitle, QDir::toNativeSeparators(folder));
    AddSection(text, TwrText::SummaryConverted, job.converted);
    AddSection(text, TwrText::SummaryExisting, job.existing);
    AddSection(text, TwrText::SummaryRefused, job.refused);
    AddSection(text, TwrText::SummaryFailed, job.failed);
    return text;
}

}  // namespace

// ---------------------------------------------------------------- access of many packages

int CCorvTwr::ModifyAccessOfMany() {
    if (m_open) return 0;
    Prompts& prompts = GetPrompts();
    // One chooser per package; cancelling ends the list.
    QStringList packages;
    for (;;) {
        const QString path =
            prompts.OpenFile(LoadResString(TwrText::ChoosePackages),
                             packages.isEmpty() ? jobFolder : QFileInfo(packages.last()).absolutePath(),
                             LoadResString(TwrText::FileFilter));
        if (path.isEmpty()) break;
        const QString absolute = QFileInfo(path).absoluteFilePath();
        if (!packages.contains(absolute)) packages << absolute;
    }
    if (packages.isEmpty()) return 0;

    std::string domain, possessor;
    {
        QuietScope quiet(m_quiet);
        if (const auto first = ReadSource(packages.first())) {
            domain = first->file.domain;
            possessor = first->file.possessor;
        }
    }
    if (TunewareDialogs* dialogs = GetTunewareDialogs();
        dialogs && !dialogs->EditCharacteristics(LoadResString(TwrText::AccessTitle), domain, possessor))
        return 0;
    const QString folder = prompts.Folder(LoadResString(TwrText::ChooseTargetFolder), jobFolder);
    if (folder.isEmpty()) return 0;

    FolderConversion job;
    job.folder = folder;
    {
        QuietScope quiet(m_quiet);
        for (const QString& path : packages) {
            const QString name = QFileInfo(path).fileName();
            auto source = ReadSource(path);
            if (!source) {
                job.refused << path;
                continue;
            }
            const QString target = QDir(folder).filePath(name);
            if (QFileInfo::exists(target)) {
                job.existing << target;
                continue;
            }
            source->file.domain = domain;
            source->file.possessor = possessor;
            (WriteNew(target, source->file) ? job.converted : job.failed) << target;
        }
    }
    ShowBox(Summary(folder, job), Box::IconInformation);
    return job.converted.isEmpty() ? 0 : 1;
}

// ---------------------------------------------------------------- structure of many packages

int CCorvTwr::ModifyStructureOfMany() {
    if (m_open) return 0;
    const QString folder = GetPrompts().Folder(LoadResString(TwrText::StructureTitle), jobFolder);
    if (folder.isEmpty()) return 0;
    jobFolder = QFileInfo(folder).absoluteFilePath();
    m_machine.PostTunewareJob(TwrJob::Start);
    return 1;
}

int CCorvTwr::ConvertFolderStart(const QString& folder) {
    FolderConversion job;
    job.folder = QFileInfo(folder).absoluteFilePath();
    const QString converted = QDir(job.folder).filePath(QLatin1String(kConvertedFolder));
    QDirIterator it(job.folder, QStringList{QLatin1String(kPackagePattern)}, QDir::Files | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        if (info.isSymLink() || path.startsWith(converted + QLatin1Char('/'))) continue;
        // A folder reached through a link is left out, as a link itself is.
        if (info.canonicalFilePath() != info.absoluteFilePath()) continue;
        job.packages << info.absoluteFilePath();
    }
    job.packages.sort();
    if (job.packages.isEmpty()) {
        Tell(FormatResString(TwrText::NoPackageFound, QDir::toNativeSeparators(job.folder)),
             Box::IconInformation);
        return 0;
    }
    job.running = true;
    m_conversion = std::move(job);
    m_machine.PostTunewareJob(TwrJob::Pace);
    return 1;
}

bool CCorvTwr::ConvertOne(const QString& path) {
    QuietScope quiet(m_quiet);
    const QString relative = QDir(m_conversion.folder).relativeFilePath(path);
    auto source = ReadSource(path);
    RegisterError error;
    const auto syntax = source ? ParseRegisterSyntax(source->file.registerText, error) : std::nullopt;
    if (!syntax || CheckApplicationDataOf(*syntax, static_cast<int>(source->access.languages.size()),
                                          source->data) != DataCheck::Usable) {
        m_conversion.refused << relative;
        return false;
    }
    const QString target =
        QDir(m_conversion.folder).filePath(QLatin1String(kConvertedFolder) + QLatin1Char('/') + relative);
    if (QFileInfo::exists(target)) {
        m_conversion.existing << relative;
        return false;
    }
    source->file.version = TuneWareFile::kVersion;
    source->file.securityWord = TuneWareFile::kNewSecurityWord;
    if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !WriteNew(target, source->file)) {
        m_conversion.failed << relative;
        return false;
    }
    m_conversion.converted << relative;
    return true;
}

void CCorvTwr::ConvertFolderStep() {
    if (!m_conversion.running) return;
    if (m_conversion.next < m_conversion.packages.size())
        ConvertOne(m_conversion.packages[m_conversion.next++]);
    if (m_conversion.next < m_conversion.packages.size()) return;
    m_conversion.running = false;
    m_machine.PostTunewareJob(TwrJob::End);
    ShowBox(Summary(m_conversion.folder, m_conversion), Box::IconInformation);
}
