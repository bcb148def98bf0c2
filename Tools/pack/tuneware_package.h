#pragma once
/// The packages the build makes from readable sources: a TuneWare (.CrvTwr) from its register
/// parts, its values and its software payloads, and the machine register from its parts. Both
/// are checked as the program will read them, so a mistake in a source stops the build with
/// its file and line instead of a box at the user's.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "register_join.h"
#include "tuneware/tuneware_file.h"
#include "tuneware_values.h"

struct TunewareSources {
    std::vector<RegisterPart> registerParts;  ///< joined paragraph by paragraph, in this order
    std::vector<ValuesSource> values;
    ByteBuffer systemPayload;       ///< after the header of every system image (each variant's)
    ByteBuffer applicationPayload;  ///< after the header of the application image
    std::string domain;
    std::string possessor;
};

/// The package, deciphered: every paragraph read as a TuneWare's (access, constants, libraries,
/// items, interface, a board that skips no gauge), the values against the declared items. The
/// register's own names only are resolved here; names of the machine register are the loader's.
std::optional<TuneWareFile> BuildTunewarePackage(const TunewareSources& sources, PackError& error);

/// The machine register's text: the parts joined and read as the machine register's (access,
/// libraries, items, interface), where no object binds two actions to one event and target,
/// since without a TuneWare a callback list stops after its first entry.
std::optional<std::string> BuildMachineRegister(std::span<const RegisterPart> parts, PackError& error);
