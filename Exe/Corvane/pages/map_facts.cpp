// The map questions of the pages.
#include "pages/map_facts.h"

namespace {
// The kind is tested before the cast, and both must hold. MapItemFacts is a separate interface, so
// dynamic_cast reaches it only when the item's class also implements it; a map kind without it
// gives nullptr like any other item.
const MapItemFacts* FactsOf(const CCorvDatDat& item) {
    return item.GetKind() == ItemKind::Map ? dynamic_cast<const MapItemFacts*>(&item) : nullptr;
}
}  // namespace

namespace MapFacts {
CellRange CursorRange(const CCorvDatDat& item) {
    const MapItemFacts* facts = FactsOf(item);
    return facts != nullptr ? facts->GetCursorRange() : CellRange{0, 0, 0, 0};
}

bool CursorTracking(const CCorvDatDat& item) {
    const MapItemFacts* facts = FactsOf(item);
    return facts != nullptr && facts->GetCursorTracking();
}

int SetCursorTracking(CCorvDatDat& item, bool on) {
    // FactsOf has already succeeded on this same object, so the reference cast, which would throw
    // std::bad_cast on a mismatch, cannot fail here.
    if (FactsOf(item) != nullptr && item.Attributes().edi != 0)
        dynamic_cast<MapItemFacts&>(item).SetCursorTracking(on);
    // The kind comes back whether or not anything was switched.
    return item.GetKind();
}

QString TitleA(const CCorvDatDat& item) {
    const MapItemFacts* facts = FactsOf(item);
    return facts != nullptr ? facts->GetTitleA() : QString();
}

QString TitleB(const CCorvDatDat& item) {
    const MapItemFacts* facts = FactsOf(item);
    return facts != nullptr ? facts->GetTitleB() : QString();
}

int LineScaleId(const CCorvDatDat& item) {
    const MapItemFacts* facts = FactsOf(item);
    return facts != nullptr ? facts->GetLineScaleId() : -1;
}

int ColumnScaleId(const CCorvDatDat& item) {
    const MapItemFacts* facts = FactsOf(item);
    return facts != nullptr ? facts->GetColumnScaleId() : -1;
}
}  // namespace MapFacts
