#pragma once
/// Building a package from its parts: a register text, the application data records and the
/// software payloads. The image headers are made to fit the register's {ACCESS}, so the package
/// passes Open's checks. Used to create packages from parts and by the tools that make the
/// shipped ones.

#include <map>
#include <optional>
#include <string>

#include "register/register_error.h"
#include "tuneware/package_images.h"
#include "tuneware/tuneware_file.h"

struct PackageParts {
    std::string registerText;
    std::map<uint32_t, DataRecord> records;
    ByteBuffer applicationPayload;  ///< after the header; padded to the 128-byte minimum
    std::string domain;
    std::string possessor;
};

/// The package, or nothing when the register's syntax or {ACCESS} fails (error says why).
std::optional<TuneWareFile> BuildPackage(const PackageParts& parts, RegisterError& error);
