#pragma once
/// The automatic dashboard of a machine whose board is empty: a stacked scope of the main engine
/// values, a temperature panel, bar graphs for intake, fuel rail and throttles, an engine-speed
/// meter and LED graphs for the richness, from the standard variables the machine shows. Two
/// lists of machine models choose variants of limits and names. Texts are French for the
/// language 1036, English otherwise, one per language of the TuneWare.

#include "register/board_records.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// A standard variable that a gauge may show: its name and raw limits.
struct StandardItem {
    std::string name;
    int32_t minimum = 0;
    int32_t maximum = 0;
};

struct DefaultDashboardFacts {
    /// The displayable item of a name, nullopt when there is none.
    std::function<std::optional<StandardItem>(const std::string& name)> find;
    /// The text the model is taken from (the machine's item 1).
    QString modelText;
    int slot = 0;
    /// The TuneWare's language ids, in its order.
    std::vector<uint32_t> languages{1033};
};

/// The model of a machine: the last ":"-separated field of its text that is not a number.
[[nodiscard]] QString ModelOf(const QString& text);
[[nodiscard]] bool IsModelListA(const QString& model);
[[nodiscard]] bool IsModelListB(const QString& model);

/// The definitions in the order scope, panel, intake bar graph, fuel rail bar graph, throttle
/// bar graphs, meter, LED graphs; empty when the machine has none of the variables.
[[nodiscard]] std::vector<DEVBOARD> MakeDefaultDashboard(const DefaultDashboardFacts& facts);
