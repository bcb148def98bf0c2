#pragma once
// The demo's readable sources, as the build takes them: every part, or the parts the build was
// told to join. Reading and building fail the calling test with the source's file and line.

#include <QString>
#include <string>
#include <vector>

#include "tuneware_package.h"

namespace demo {

/// The machine register's text from its parts.
std::string MachineRegister(bool withActions);
/// The demo TuneWare's sources from its parts.
TunewareSources Tuneware(bool withMaps, bool withActions);
/// The package built from the sources, enciphered with the program's key, written to path.
bool WritePackage(const TunewareSources& sources, const QString& path);
/// The whole file's text, empty when it cannot be read.
std::string ReadText(const std::string& path);

}  // namespace demo
