#pragma once
/// The values of a TuneWare's application data, written as text: one entry per item the
/// TuneWare keeps, by name, in raw values as the register states them (a SIGN value of minus
/// five is 32763). Comments run from "[" to the next "]"; numbers are decimal or 0x hexadecimal.
///
///     RPM_LIMIT = 7000                                  a variable
///     GEAR_RATIOS = (3500, 2100, 1400, 1000)            a buffer's or a list of values' words
///     CLUSTER_OUTPUTS = CNF(1 = ENGINE_RPMMES_0, 2 = TEMP_ENGINE_0)
///                                                       a configuration: entry word = item
///     IGNITION_MAP = MAP(COLUMNS = (100, 200, 300),     a map: its column scale, then
///                        800 = (120, 110, 100),         one line per line-scale value with
///                        3000 = (300, 250, 200))        its cells; FLAGS = n first, if any
///
/// Every item of origin USR, FNC or GRP that the TuneWare keeps (every table, every SAV
/// variable) needs its entry, and only those may have one. Values are checked against the
/// item's limits, a map's scales against its axis variables' and must grow unless the axis is
/// truncated or majorated, and a configuration names items of the register.

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "pack_error.h"
#include "register/declarations.h"
#include "tuneware/package_images.h"

struct ValuesSource {
    std::string file;  ///< for errors
    std::string text;
};

/// The records of the declared items, by data id; nothing with the first error.
std::optional<std::map<uint32_t, DataRecord>> ReadTunewareValues(std::span<const ValuesSource> sources,
                                                                 const std::vector<ItemDecl>& items,
                                                                 PackError& error);
