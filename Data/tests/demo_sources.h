#pragma once
// The demo's readable sources, as the build takes them, the maps joined or not. Reading and building fail the
// calling test with the source's file and line.

#include <QString>
#include <string>
#include <vector>

#include "register/register_reader.h"
#include "tuneware_package.h"

namespace demo {

/// The machine register's text from all its parts, checked as the build checks it.
std::string MachineRegister();
/// The demo TuneWare's sources: its base and its actions, and its maps when asked.
TunewareSources Tuneware(bool withMaps);
/// The package built from the sources, enciphered with the program's key, written to path.
bool WritePackage(const TunewareSources& sources, const QString& path);
/// A shipped file deciphered with the program's key, empty when it cannot be read.
std::string Deciphered(const QString& path);
/// The whole file's text, empty when it cannot be read.
std::string ReadText(const std::string& path);

/// What a register declares, read on its own; a register that does not read fails the test.
struct Declarations {
    AccessDecl access;
    std::vector<ItemDecl> items;
    std::vector<LibraryDecl> libraries;
    InterfaceDecl interface;
    size_t gauges = 0;  ///< entries of {BOARD} besides GROUPS
};
Declarations Declared(const std::string& text, RegisterRole role);

}  // namespace demo
