// A machine's variables as the scopes read them.
#include "scopes/machine_scope_items.h"

#include "dashboards/board.h"
#include "dataitems/item_texts.h"
#include "dataitems/variable_item.h"
#include "machine/machine.h"

namespace {

constexpr int kFirstCell = 0;

}  // namespace

// The cast gives null for an item of another type as well as for an id that finds nothing, so the
// other methods need just one null test before they read a variable.
CCorvDatVar* MachineScopeItems::Variable(uint32_t id) const {
    return dynamic_cast<CCorvDatVar*>(m_board.Machine().Items().Find(id));
}

// Looks among all data items, not only variables. An id found here can therefore still answer
// false in Exists.
std::optional<uint32_t> MachineScopeItems::FindByName(const std::string& name) const {
    const CCorvDatDat* item = m_board.Machine().FindDatByName(name);
    return item != nullptr ? std::optional<uint32_t>(item->DataId()) : std::nullopt;
}

bool MachineScopeItems::Exists(uint32_t id) const {
    return Variable(id) != nullptr;
}

bool MachineScopeItems::IsShown(uint32_t id) const {
    const CCorvDatVar* item = Variable(id);
    return item != nullptr && item->IsShown();
}

// The board's own rule is not enough, because a displayable item need not be a variable.
bool MachineScopeItems::IsAvailable(uint32_t id) const {
    return Variable(id) != nullptr && m_board.IsDisplayableItemId(id);
}

std::optional<uint16_t> MachineScopeItems::RawValue(uint32_t id) const {
    const CCorvDatVar* item = Variable(id);
    // An unknown id and a variable without a valid value both give none, so a caller cannot tell
    // them apart here.
    if (item == nullptr || !item->IsValid()) {
        return std::nullopt;
    }
    // Keeps the low 16 bits, the width in which scope samples are held.
    return static_cast<uint16_t>(item->Value());
}

std::string MachineScopeItems::Name(uint32_t id) const {
    const CCorvDatVar* item = Variable(id);
    return item != nullptr ? item->Name() : std::string();
}

QString MachineScopeItems::NameText(uint32_t id, int language) const {
    const CCorvDatVar* item = Variable(id);
    return item != nullptr ? item->GetTitleText(language, TextPart::Full) : QString();
}

RawLimits MachineScopeItems::Limits(uint32_t id) const {
    const CCorvDatVar* item = Variable(id);
    return item != nullptr ? RawLimits{item->RawMinimum(), item->RawMaximum()} : RawLimits{};
}

// Formats the raw value passed in, not the item's current one, so older samples can be shown in
// the item's present format. The text is formatted for the first cell, then that cell's part is
// cut out and trimmed. An unknown variable gives an empty text.
QString MachineScopeItems::DisplayText(uint32_t id, uint16_t raw) const {
    CCorvDatVar* item = Variable(id);
    if (item == nullptr) {
        return {};
    }
    const QString text = item->FormatValue(raw, item->GetDisplayFormat(), kFirstCell, kFirstCell);
    return item->ExtractCellText(text, kFirstCell, kFirstCell).trimmed();
}
