// PageViews: what a page's map grids show of a map beyond its cells.
#include "dataitems/map_item.h"
#include "machine/machine.h"
#include "pages/map_facts.h"
#include "pages/page_views.h"
#include "pages/pages_host.h"
#include "pages/tab_view.h"

// Does nothing without a view, a machine or an item. The item is looked up for every part,
// although the scale parts hand on only the ids, so an id the machine does not know never reaches
// the view.
void PageViews::ShowMapPart(int slot, int supervisionId, uint32_t dataId, MapPart part) {
    if (!m_view) return;
    const CCorvMac* machine = m_host.GetMachine(slot);
    const CCorvDatDat* item = machine != nullptr ? machine->FindDat(dataId) : nullptr;
    if (item == nullptr) return;
    switch (part) {
        case MapPart::Selection:
            m_view->SetMapSelection(slot, supervisionId, dataId, item->GetRange());
            return;
        case MapPart::Cursor:
            // An item without map facts answers four zeros here, and the view gets them as an
            // ordinary range.
            m_view->SetMapMarkedRange(slot, supervisionId, dataId, MapFacts::CursorRange(*item));
            return;
        case MapPart::LineScale:
            m_view->UpdateMapLineScale(slot, supervisionId, dataId);
            return;
        case MapPart::ColumnScale:
            m_view->UpdateMapColumnScale(slot, supervisionId, dataId);
            return;
        case MapPart::LineValues:
            m_view->RefreshMapLineScaleValues(slot, supervisionId, dataId);
            return;
        case MapPart::ColumnValues:
            m_view->RefreshMapColumnScaleValues(slot, supervisionId, dataId);
            return;
    }
}
