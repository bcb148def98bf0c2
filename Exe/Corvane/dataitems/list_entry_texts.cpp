// The texts of the entries of SPL and SPD lists, as the pages' list controls show them.
#include "Platform/StringTable.h"
#include "Platform/Text.h"
#include "dataitems/item_strings.h"
#include "dataitems/item_texts.h"
#include "dataitems/list_items.h"
#include "dataitems/value_types.h"

#include <cstdio>

namespace {
struct ListOrigin {
    uint32_t splDataId;
    uint32_t spdDataId;
    uint16_t origin;
    const char* prefix;
};
/// The origin of the data numbers of a list, by the list's own data id.
constexpr ListOrigin kListOrigins[] = {
    {0x0110, 0x0100, 0, "SYS::"},
    {0x1200, 0x1100, 1, "USR::"},
    {0x1201, 0x1101, 2, "FNC::"},
    {0x1202, 0x1102, 3, "GRP::"},
};
constexpr const char* kUnknownPrefix = "???::";

const ListOrigin* SplOrigin(uint32_t dataId) {
    for (const ListOrigin& o : kListOrigins)
        if (o.splDataId == dataId) return &o;
    return nullptr;
}

/// An attribute bit of an SPL entry and its two texts.
struct AttributeColumn {
    uint32_t bit;
    int set;    ///< text id when the bit is set
    int clear;  ///< text id when it is clear
};
/// Columns 3 to 10.
constexpr AttributeColumn kSplAttributes[] = {
    {1u << 24, ItemText::ListMultiple, ItemText::ListSimple},
    {1u << 25, ItemText::ListDiagnosticMemorized, ItemText::ListNoDiagnosticMemorized},
    {1u << 26, ItemText::ListValueMemorized, ItemText::ListNoValueMemorized},
    {1u << 27, ItemText::ListResizable, ItemText::ListNotResizable},
    {1u << 28, ItemText::ListReceptionAllowed, ItemText::ListReceptionNotAllowed},
    {1u << 29, ItemText::ListEmissionAllowed, ItemText::ListEmissionNotAllowed},
    {1u << 30, ItemText::ListAutomaticReception, ItemText::ListNoAutomaticReception},
    {1u << 31, ItemText::ListAutomaticEmission, ItemText::ListNoAutomaticEmission},
};
constexpr int kFirstAttributeColumn = 3;
/// Column 9 shows the origin before its attribute's text.
constexpr int kPrefixedAttributeColumn = 9;

constexpr uint32_t kPresentWorkingInvalid = 1u << 24;
constexpr int kFaultShift = 16;
constexpr uint32_t kFaultMask = 0xF;

QString Latin(const char* text) {
    return QString::fromLatin1(text);
}
}  // namespace

QString CCorvDatSpl::GetEntryText(int column, int index) {
    if (column < 0 || index < 0 || static_cast<size_t>(index) >= m_entries.size()) return {};
    const uint32_t entry = m_entries[static_cast<size_t>(index)];
    const ListOrigin* origin = SplOrigin(DataId());
    QString prefix = Latin(origin != nullptr ? origin->prefix : kUnknownPrefix);
    switch (column) {
        case 0:
            return prefix;
        case 1: {
            const CCorvDatDat* item = origin != nullptr ? ItemOfNumber(origin->origin, entry) : nullptr;
            if (item != nullptr) return FromCp1252(item->Name());
            char text[8];
            std::snprintf(text, sizeof text, "0x%.4X", entry & 0xFFFF);
            return Latin(text);
        }
        case 2: {
            const std::string_view keyword = ValueType::Keyword(static_cast<int>((entry >> 16) & 0xFF));
            return keyword.empty() ? LoadResString(ItemText::ListTypeNotDefined) : FromCp1252(keyword);
        }
        default:
            break;
    }
    const int attribute = column - kFirstAttributeColumn;
    if (attribute >= static_cast<int>(std::size(kSplAttributes))) return {};
    const AttributeColumn& a = kSplAttributes[attribute];
    const QString text = LoadResString((entry & a.bit) != 0 ? a.set : a.clear);
    return column == kPrefixedAttributeColumn ? prefix + text : text;
}

uint16_t CCorvDatSpd::EntryOrigin() const {
    for (const ListOrigin& o : kListOrigins)
        if (o.spdDataId == DataId()) return o.origin;
    return 0;
}

std::vector<uint32_t> CCorvDatSpd::PresentEntries() const {
    std::vector<uint32_t> present;
    const uint16_t origin = EntryOrigin();
    for (uint32_t entry : m_entries)
        if (ItemOfNumber(origin, entry) != nullptr) present.push_back(entry);
    return present;
}

QString CCorvDatSpd::GetEntryText(int column, int index) {
    if (column < 0 || index < 0) return {};
    const std::vector<uint32_t> present = PresentEntries();
    if (static_cast<size_t>(index) >= present.size()) return {};
    const uint32_t entry = present[static_cast<size_t>(index)];
    const CCorvDatDat* item = ItemOfNumber(EntryOrigin(), entry);
    switch (column) {
        case 0:
            return item->GetTitleText(item->LanguageIndex(), TextPart::Full);
        case 1:
            return FromCp1252(item->Name());
        case 2:
            return item->GetFaultText(static_cast<int>((entry >> kFaultShift) & kFaultMask));
        case 3:
            return LoadResString((entry & kPresentWorkingInvalid) != 0 ? ItemText::PresentWorkingInvalid
                                                                       : ItemText::PresentWorkingValid);
        default:
            return {};
    }
}
