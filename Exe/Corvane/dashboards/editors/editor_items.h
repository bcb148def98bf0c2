#pragma once
/// What the gauge editors ask of the machine's data items: the items a gauge may show, an item
/// named by a definition, its scale, titles and value texts. Items are looked up by id each
/// time, since ticks run under a modal editor. UI thread only.

#include "dashboards/editors/edit_values.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CCorvBoard;
class QLabel;

/// The ids of the machine's items that a gauge can show, in the machine's order.
[[nodiscard]] std::vector<uint32_t> CollectDisplayableItems(const CCorvBoard& board);
/// The id of the item of that name when it exists and a gauge can show it; -1 otherwise.
[[nodiscard]] int ResolveDisplayableItem(const CCorvBoard& board, const std::string& name);
/// The raw limits and value type of item `id`; nullopt for -1 or an item that is gone.
[[nodiscard]] std::optional<EditScale> ItemScale(const CCorvBoard& board, int id);
/// The item's own title in a language; empty for an item that is gone.
[[nodiscard]] QString ItemTitle(const CCorvBoard& board, int id, int language);
/// The item's name; empty for an item that is gone.
[[nodiscard]] std::string ItemName(const CCorvBoard& board, int id);
/// The item's display text of a raw value in its own display format, first cell.
[[nodiscard]] QString ItemValueText(const CCorvBoard& board, int id, int32_t raw);
/// Shows that text in a row's value field.
void SetDlgItemValueText(QLabel& field, const CCorvBoard& board, int id, int32_t raw);
