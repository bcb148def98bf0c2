/*
 * Keeps loaded libraries under their file names, and derives from such a name the files to try and
 * the handshake export to ask for. Find lends a pointer that is good until Keep replaces that
 * entry or Clear empties the map.
 */
#include "tuneware/action_libraries.h"

#include <QDir>
#include <QFileInfo>

namespace {
constexpr uint32_t kMajorShift = 16;
constexpr uint32_t kMinorMask = 0xFFFF;
constexpr const char* kHandshakeSuffix = "100";
constexpr const char* kModuleSuffix = ".so";
}  // namespace

Module* ActionLibraries::Find(const QString& file) const {
    const auto it = m_libraries.find(file);
    return it == m_libraries.end() ? nullptr : it->second.get();
}

void ActionLibraries::Keep(const QString& file, std::unique_ptr<Module> library) {
    m_libraries[file] = std::move(library);
}

QStringList LibraryCandidates(const QString& folder, const QString& file, uint32_t version) {
    const QString base = QFileInfo(file).completeBaseName();
    // The ? stands for exactly one character: version 0x10002 splits into 1 and 2, and
    // CorvDia.12?.so matches CorvDia.123.so but not CorvDia.12.so.
    const QString pattern = QStringLiteral("%1.%2%3?%4")
                                .arg(base)
                                .arg(version >> kMajorShift)
                                .arg(version & kMinorMask)
                                .arg(QLatin1String(kModuleSuffix));
    QDir dir(folder);
    QStringList found;
    for (const QFileInfo& info : dir.entryInfoList({pattern}, QDir::Files, QDir::Name))
        found.push_back(info.absoluteFilePath());
    return found;
}

std::string HandshakeName(const QString& file) {
    return QFileInfo(file).completeBaseName().toUpper().toStdString() + kHandshakeSuffix;
}
