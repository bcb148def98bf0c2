#pragma once
/// The {BOARD} paragraph: reading it into a BoardDefinition and writing one back.
///
/// Reading refuses what is malformed (unknown or missing keys, gaps between channels or
/// segments, numbers out of range) with a dashboard error, but skips without error a gauge that
/// is well formed and unusable, so that a bad gauge never locks anyone out of their tunings. A
/// kept gauge always has VMI < VMA (LED segments VMI <= VMA), VMI0 <= VCE0 <= VMA0, AMI0 < AMA0,
/// AHY0 <= 10000, NBET >= 2, NTTI >= 2, TIMS >= 1, at least one channel, and exactly one name,
/// unit and channel title per language, so the windows may divide by these. A channel whose
/// item is not displayable is dropped.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "register/board_records.h"
#include "register/register_syntax.h"

struct BoardRead {
    BoardDefinition definition;
    std::vector<std::string> skipped;  ///< the source text of each skipped gauge, kept for the rewrite
};

/// Tells whether an item name may feed a gauge (declared and displayable on this machine).
using DisplayableItem = std::function<bool(std::string_view name)>;

/// Reads {BOARD}; a register without it gives the default switches and no gauge.
std::optional<BoardRead> ReadBoard(const RegisterSyntax& syntax, int languageCount,
                                   const DisplayableItem& displayable, RegisterError& error);

/// The paragraph's body for a definition: GROUPS, then one entry per gauge, then the skipped
/// gauges as they were written. Texts are written for languageCount languages. It begins and ends
/// with a line break.
std::string WriteBoardBody(const BoardDefinition& definition, std::span<const std::string> skipped,
                           int languageCount);

/// The keyword of a gauge type, or empty.
std::string_view GaugeKeyword(GaugeType type);
