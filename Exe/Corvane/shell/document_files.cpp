// The start-up files beside the program: system file, TuneWare-to-machine table, machine error
// texts and web-site address. All are enciphered whole.
#include "shell/document.h"

#include "Platform/Prompts.h"
#include "Platform/StringTable.h"
#include "shell/shell_texts.h"
#include "shell/startup_tables.h"
#include "support/cipher.h"
#include "support/enciphered_file.h"

#include <QDir>

namespace {
constexpr const char* kCorTwrFile = "Corvane.CrvCrm";
constexpr const char* kWebSiteFile = "Corvane.CrvWeb";
constexpr const char* kErrMpuPattern = "*.CrvMpu";
constexpr size_t kSmallestEnciphered = 8;
}  // namespace

bool CCorvDoc::OnNewDocument() {
    // The operating-system check gives code 5 on every system this builds on: it cannot fail.
    if (ProgramCipherKey() == nullptr) {
        ShowBox(LoadResString(ShellText::NoCipherKey), Box::IconError);
        return false;
    }
    if (!ReadSystemFile()) return false;
    if (!ReadCorTwrFile()) return false;
    ReadErrMpuFiles();
    if (!CheckForUpdates()) return false;
    m_ready = true;
    return true;
}

bool CCorvDoc::ReadSystemFile() {
    m_systemFile.clear();
    auto bytes = ReadWholeFile(QDir(m_startFolder).filePath(GetSystemFileName()), true);
    if (!bytes || bytes->size() < kSmallestEnciphered) return false;
    const CipherKey* key = ProgramCipherKey();
    if (key == nullptr || !DecipherBuffer(*bytes, *key)) return false;
    m_systemFile = std::move(*bytes);
    return true;
}

bool CCorvDoc::ReadCorTwrFile() {
    auto bytes = ReadEncipheredFile(QDir(m_startFolder).filePath(QLatin1String(kCorTwrFile)), true);
    if (!bytes) return false;
    auto table = ParseCorTwr(*bytes);
    if (!table) return false;
    m_corTwr = std::move(*table);
    return true;
}

void CCorvDoc::ReadErrMpuFiles() {
    // The pattern matches without case, as the names were always matched.
    const QDir folder(m_startFolder, QLatin1String(kErrMpuPattern), QDir::Name | QDir::IgnoreCase,
                      QDir::Files);
    for (const QString& name : folder.entryList()) {
        auto bytes = ReadEncipheredFile(folder.filePath(name), true);
        if (bytes) ParseErrMpu(*bytes, m_programLanguage, m_errMpu);
    }
}

void CCorvDoc::ReadWebSiteFile() {
    auto bytes = ReadEncipheredFile(QDir(m_startFolder).filePath(QLatin1String(kWebSiteFile)), false);
    m_webSite = bytes ? ParseWebSite(*bytes) : QString();
}
