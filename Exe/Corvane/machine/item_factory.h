#pragma once
/// The data items a register keyword makes, and how a declaration's attributes reach the new item
/// through its setters, in the order the items expect them: DAT, MIN, MAX, INI, FLT, EMA, RCA, EME,
/// RCE, EDI, MSI, SAV, then the display format, text mode, levels and right, texts, user flag, and
/// last whether the texts are editable. One table row per keyword.

#include "dataitems/data_item.h"
#include "tuneware/machine_objects.h"

#include <memory>
#include <string_view>

using ItemMaker = std::unique_ptr<CCorvDatDat> (*)(ItemHost&, uint32_t, const std::string&);

/// Adds or replaces the kind of a keyword (a kind that lives outside the data-items folder, or a
/// test's stand-in) and answers the kind it replaced (null for none; registering null removes the
/// keyword's kind). UI thread, before any register is read.
ItemMaker RegisterItemKind(std::string_view keyword, ItemMaker make);
/// Makes the item of a keyword; null for a keyword that names no item kind.
[[nodiscard]] std::unique_ptr<CCorvDatDat> MakeItem(std::string_view keyword, ItemHost& host, uint32_t dataId,
                                                    const std::string& name);
/// Feeds a declaration's attributes to an item made by MakeItem; false when the item refuses one.
bool ConfigureItem(CCorvDatDat& item, const ItemDecl& decl, const ItemSettings& settings);
