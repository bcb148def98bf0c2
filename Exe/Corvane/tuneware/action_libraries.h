#pragma once
/// The action libraries of one machine, kept by file name and reused for later entries of the
/// same file, and the search for a library of a given version beside the program.
///
/// A register names a library by a bare file name and a version (major * 0x10000 + minor);
/// "CorvDia.dll"=0x20000 finds CorvDia.20?.so in the program's folder (the ".dll" of a name
/// stands for this system's suffix). Each candidate is loaded and asked for its version through
/// its handshake export, the file name without extension in capitals followed by "100"; the first
/// that answers the requested version and the program's language is kept. UI thread.

#include <QString>
#include <QStringList>
#include <map>
#include <memory>

#include "Platform/Module.h"

class ActionLibraries {
public:
    /// The library kept under that file name, or null.
    [[nodiscard]] Module* Find(const QString& file) const;
    void Keep(const QString& file, std::unique_ptr<Module> library);
    /// Frees every library (their code stays mapped: a library may still have a box on the stack).
    void Clear() { m_libraries.clear(); }
    [[nodiscard]] size_t Count() const { return m_libraries.size(); }

private:
    std::map<QString, std::unique_ptr<Module>> m_libraries;
};

/// The files of folder that may hold that version of the library, in name order.
QStringList LibraryCandidates(const QString& folder, const QString& file, uint32_t version);
/// The handshake export of a library file: "CorvDia.dll" gives "CORVDIA100".
std::string HandshakeName(const QString& file);
