// The item kinds by register keyword, and the attributes of a declaration fed to a new item.
#include "machine/item_factory.h"

#include "Platform/Text.h"

#include "dataitems/buffer_item.h"
#include "dataitems/byte_array_item.h"
#include "dataitems/command_item.h"
#include "dataitems/config_buffer_item.h"
#include "dataitems/injection_map.h"
#include "dataitems/list_items.h"
#include "dataitems/local_items.h"
#include "dataitems/map_item.h"
#include "dataitems/memory_window_items.h"
#include "dataitems/multi_value_item.h"
#include "dataitems/numeric_item.h"
#include "dataitems/parameter_item.h"
#include "dataitems/richness_map.h"
#include "dataitems/value_list_item.h"
#include "dataitems/variable_item.h"
#include "dataitems/variable_kinds.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

template <typename Kind>
std::unique_ptr<CCorvDatDat> Make(ItemHost& host, uint32_t dataId, const std::string& name) {
    return std::make_unique<Kind>(host, dataId, name);
}

struct ItemKeyword {
    std::string_view keyword;
    ItemMaker make;
};
// clang-format off
constexpr ItemKeyword kKeywords[] = {
    {"VAR", &Make<CCorvDatVar>},
    {"VAI", &Make<CCorvDatVai>},
    {"VAL", &Make<CCorvDatVal>},
    {"RST", &Make<CCorvDatRst>},
    {"BUF", &Make<CCorvDatBuf>},
    {"CNF", &Make<CCorvDatBuc>},
    {"LOV", &Make<CCorvDatLov>},
    {"SPT", &Make<CCorvDatSpt>},
    {"SPL", &Make<CCorvDatSpl>},
    {"SPD", &Make<CCorvDatSpd>},
    {"DPS", &Make<CCorvDatDps>},
    {"DPF", &Make<CCorvDatDpf>},
    {"AME", &Make<CCorvDatAme>},
    {"VME", &Make<CCorvDatVme>},
    {"ALB", &Make<CCorvDatAlb>},
    {"PLB", &Make<CCorvDatPlb>},
    {"STR", &Make<CCorvDatStr>},
    {"LST", &Make<CCorvDatLst>},
    {"ARA", &Make<CCorvDatAra>},
    {"MAP", &Make<CCorvDatMap>},
    {"MAI", &Make<CCorvDatMai>},
    {"MAL", &Make<CCorvDatMal>},
};
// clang-format on

// The factory of each keyword: the built-in kinds, then those added by RegisterItemKind.
std::map<std::string, ItemMaker, std::less<>>& RegisterItemFactories() {
    static std::map<std::string, ItemMaker, std::less<>> kinds = [] {
        std::map<std::string, ItemMaker, std::less<>> table;
        for (const ItemKeyword& entry : kKeywords) table.emplace(entry.keyword, entry.make);
        return table;
    }();
    return kinds;
}

std::vector<QString> Texts(const RegisterTexts& texts) {
    return std::vector<QString>(texts.begin(), texts.end());
}

int Flag(bool set) {
    return set ? 1 : 0;
}
}  // namespace

std::unique_ptr<CCorvDatDat> MakeItem(std::string_view keyword, ItemHost& host, uint32_t dataId,
                                      const std::string& name) {
    const auto& kinds = RegisterItemFactories();
    auto it = kinds.find(keyword);
    return it == kinds.end() || it->second == nullptr ? nullptr : it->second(host, dataId, name);
}

ItemMaker RegisterItemKind(std::string_view keyword, ItemMaker make) {
    return std::exchange(RegisterItemFactories()[std::string(keyword)], make);
}

bool ConfigureItem(CCorvDatDat& item, const ItemDecl& decl, const ItemSettings& settings) {
    if (auto* numeric = dynamic_cast<CCorvDatNum*>(&item)) {
        numeric->SetValueType(decl.valueType);
        if (auto* map = dynamic_cast<CCorvDatMab*>(&item)) {
            map->SetLineScaleType(decl.lineScaleType);
            map->SetColumnScaleType(decl.columnScaleType);
        }
        numeric->SetMinimum(static_cast<int32_t>(decl.minimum));
        numeric->SetMaximum(static_cast<int32_t>(decl.maximum));
        if (auto* variable = dynamic_cast<CCorvDatVar*>(&item)) {
            variable->SetInitialValue(static_cast<int32_t>(decl.initialValue));
        }
        if (auto* injection = dynamic_cast<CCorvDatVai*>(&item)) injection->SetLinkedItemName(decl.link);
        // An axis is bound only to a variable of the machine, which then knows the map uses it.
        if (auto* map = dynamic_cast<CCorvDatMab*>(&item)) {
            if (settings.xAxisId != ItemSettings::kNoItem) map->BindXAxis(settings.xAxisId);
            if (settings.yAxisId != ItemSettings::kNoItem) map->BindYAxis(settings.yAxisId);
        }
        numeric->SetFilter(decl.display.filter);
    }
    // Tables take their INI text as file tag, local lists as their content; register strings are UTF-8.
    const QString initialText = QString::fromUtf8(decl.initialText);
    if (auto* table = dynamic_cast<CCorvDatMul*>(&item)) table->SetInitialText(initialText);
    if (auto* local = dynamic_cast<LocalListItem*>(&item)) local->SetInitialText(initialText);
    item.SetAttributeEMA(Flag(decl.emits));
    item.SetAttributeRCA(Flag(decl.receives));
    item.SetAttributeEME(Flag(decl.answersReads));
    item.SetAttributeRCE(Flag(decl.acceptsWrites));
    item.SetAttributeEDI(Flag(decl.editable));
    item.SetAttributeMSI(Flag(decl.resizable));
    item.SetAttributeSAV(Flag(decl.saved));
    const int format =
        settings.displayFormat == ItemSettings::kOwnFormat ? item.GetDisplayFormat() : settings.displayFormat;
    if (!item.SetDisplayFormat(format)) return false;
    item.SetTextMode(static_cast<int>(decl.display.textMode));
    item.SetAccessLevel1(decl.display.levels[0]);
    item.SetAccessLevel2(decl.display.levels[1]);
    item.SetAccessLevel3(decl.display.levels[2]);
    item.SetRightIndex(static_cast<int>(decl.display.right));
    item.LoadTitleTexts(Texts(decl.display.title));
    item.LoadHelpTexts(Texts(decl.display.help));
    item.SetUserFlag(Flag(decl.display.userFlag));
    item.SetTextsEditable(settings.textsEditable);
    return true;
}
