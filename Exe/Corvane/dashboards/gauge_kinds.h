#pragma once
/// The five groups of a board and the element types in each: panels, bar graphs, LED graphs,
/// meters and scopes. The order of the kinds orders a board's group lists and the tree's
/// DashBoard branch.

#include "register/board_records.h"

enum class GroupKind : int { Panels = 0, BarGraphs = 1, LedGraphs = 2, Meters = 3, Scopes = 4 };
inline constexpr int kGroupKindCount = 5;

/// The group kind of an element type; -1 for a type outside 0..9.
[[nodiscard]] constexpr int GroupKindOf(GaugeType type) {
    switch (type) {
        case GaugeType::Annunciator:
            return static_cast<int>(GroupKind::Panels);
        case GaugeType::VerticalBar:
        case GaugeType::HorizontalBar:
            return static_cast<int>(GroupKind::BarGraphs);
        case GaugeType::VerticalLed:
        case GaugeType::HorizontalLed:
            return static_cast<int>(GroupKind::LedGraphs);
        case GaugeType::RoundMeter:
        case GaugeType::HalfMeter:
            return static_cast<int>(GroupKind::Meters);
        case GaugeType::MonoScope:
        case GaugeType::StackedScope:
        case GaugeType::MixedScope:
            return static_cast<int>(GroupKind::Scopes);
        default:
            return -1;
    }
}

[[nodiscard]] constexpr bool IsScopeType(GaugeType type) {
    return GroupKindOf(type) == static_cast<int>(GroupKind::Scopes);
}
