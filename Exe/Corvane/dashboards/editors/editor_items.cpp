/*
 * Answers the editors' questions about data items by id, going through the board to its machine.
 * CollectDisplayableItems and ResolveDisplayableItem apply the same displayable test, so a name
 * and a list of choices follow one rule. The other functions share NumericItem, which turns a
 * negative id, an unknown id and an item that is not numeric into the same null, and they answer
 * that with an empty result. No item pointer outlives a call, so an item that goes away between
 * calls is simply not found.
 */
#include "dashboards/editors/editor_items.h"

#include "dashboards/board.h"
#include "dataitems/numeric_item.h"
#include "machine/machine.h"

#include <QLabel>

namespace {

CCorvDatNum* NumericItem(const CCorvBoard& board, int id) {
    // Tested before the cast: -1, the id for no item, would otherwise turn into 4294967295 and be
    // looked up as a real id.
    if (id < 0) return nullptr;
    // dynamic_cast gives null for a null pointer as well as for an item of another class, so
    // callers need a single test.
    return dynamic_cast<CCorvDatNum*>(board.Machine().FindDat(static_cast<uint32_t>(id)));
}

}  // namespace

std::vector<uint32_t> CollectDisplayableItems(const CCorvBoard& board) {
    const CCorvMac& machine = board.Machine();
    std::vector<uint32_t> ids;
    machine.GetDatIds(ids);
    std::vector<uint32_t> selectable;
    for (const uint32_t id : ids) {
        const CCorvDatDat* item = machine.FindDat(id);
        // The order of GetDatIds is kept. An id whose item is not found is left out rather than
        // passed to the test, which takes a reference.
        if (item != nullptr && CCorvBoard::IsDisplayableItem(machine, *item)) selectable.push_back(id);
    }
    return selectable;
}

int ResolveDisplayableItem(const CCorvBoard& board, const std::string& name) {
    const CCorvMac& machine = board.Machine();
    const int id = machine.GetDatId(name);
    if (id < 0) return -1;
    const CCorvDatDat* item = machine.FindDat(static_cast<uint32_t>(id));
    // An item that exists but cannot be displayed gives -1 too, so the caller cannot tell it from
    // an unknown name.
    return item != nullptr && CCorvBoard::IsDisplayableItem(machine, *item) ? id : -1;
}

std::optional<EditScale> ItemScale(const CCorvBoard& board, int id) {
    const CCorvDatNum* item = NumericItem(board, id);
    // nullopt keeps a missing item apart from a real scale: a default EditScale has both limits at
    // 0, and ClampEditValue would turn every value into 0 with it.
    if (item == nullptr) return std::nullopt;
    return EditScale{item->RawMinimum(), item->RawMaximum(), item->ValueTypeCode()};
}

QString ItemTitle(const CCorvBoard& board, int id, int language) {
    const CCorvDatNum* item = NumericItem(board, id);
    return item != nullptr ? item->GetTitleText(language, 0) : QString();
}

std::string ItemName(const CCorvBoard& board, int id) {
    const CCorvDatNum* item = NumericItem(board, id);
    return item != nullptr ? item->Name() : std::string();
}

QString ItemValueText(const CCorvBoard& board, int id, int32_t raw) {
    CCorvDatNum* item = NumericItem(board, id);
    if (item == nullptr) return {};
    // Formats raw, which need not be the item's current value, so an edit can be shown before
    // anything is stored. The cell text is trimmed because the row shows it on its own.
    return item->ExtractCellText(item->FormatValue(raw, item->GetDisplayFormat(), 0, 0), 0, 0).trimmed();
}

void SetDlgItemValueText(QLabel& field, const CCorvBoard& board, int id, int32_t raw) {
    // For an item that is gone the text is empty, which clears the field instead of leaving the
    // previous value on show.
    field.setText(ItemValueText(board, id, raw));
}
