// The tab view's lists: building them from their descriptors and pushing the items' changes in.
#include "Platform/StringTable.h"
#include "machine/machine.h"
#include "pages/grid_list.h"
#include "pages/map_facts.h"
#include "pages/page_window.h"
#include "pages/pages_host.h"
#include "pages/pages_texts.h"
#include "pages/status_list.h"
#include "pages/tab_view.h"
#include "pages/var_list.h"

#include <algorithm>

namespace {
constexpr int kInitialWidth = 16;
constexpr int kInitialHeight = 100;
const QString kNoScaleValue(8, u' ');

bool IsGrid(int kind) {
    return kind == DialogKind::Buffers || kind == DialogKind::Maps || kind == DialogKind::ListsOfValues;
}

QString TitleOf(const CCorvDatDat& item) {
    return item.GetTitleText(-1, TextPart::Full);
}

QString HelpOf(const CCorvDatDat& item) {
    return item.GetHelpText(-1, TextPart::Full);
}

/// Where each kind of list shows one of an item's texts (its title, its comment): in the item's
/// row of a variables list, in the one place a status list or a grid has for it.
struct ItemTextPlaces {
    int (CVarListCtrl::*row)(int position, const QString& text);
    void (CStaListCtrl::*status)(const QString& text);
    void (CGridListCtrl::*grid)(const QString& text);
};

constexpr ItemTextPlaces kTitlePlaces{&CVarListCtrl::SetTitle, &CStaListCtrl::SetLabel,
                                      &CGridListCtrl::SetLabel};
constexpr ItemTextPlaces kCommentPlaces{&CVarListCtrl::SetComment, &CStaListCtrl::SetHeaderTip,
                                        &CGridListCtrl::ChangeComment};

/// Shows the text in its place of each list that shows the item.
auto ShowTextIn(const ItemTextPlaces& places, const QString& text) {
    return [&places, &text](CDatListCtrl& list, int kind, int position) {
        if (kind == DialogKind::Variables) {
            (static_cast<CVarListCtrl&>(list).*places.row)(position, text);
        } else if (kind == DialogKind::Status) {
            (static_cast<CStaListCtrl&>(list).*places.status)(text);
        } else {
            (static_cast<CGridListCtrl&>(list).*places.grid)(text);
        }
    };
}
}  // namespace

QString CCorvView::StatusTextOf(const CCorvDatDat& item) const {
    return item.StatusWord() != 0 ? m_host.GetDataStatusText(item.StatusWord()) : QString();
}

// ---------------------------------------------------------------- building

void CCorvView::SetRowOf(CDatListCtrl& list, int position, CCorvDatDat& item) {
    auto& rows = static_cast<CVarListCtrl&>(list);
    rows.SetRow(position, item.IsCellEditable(0, 0), item.Attributes().edi != 0, TitleOf(item),
                item.FormatCell(0, 0), HelpOf(item), StatusTextOf(item));
}

void CCorvView::BuildControl(const Page& page, int controlIndex) {
    CCorvDlgDlg* dialog = Descriptor(page, controlIndex);
    if (dialog == nullptr || page.window->ListAt(controlIndex) != nullptr) return;
    const int kind = dialog->TypeCode();
    const std::vector<uint32_t>& ids = dialog->Items();
    CCorvDatDat* gridItem = ids.empty() ? nullptr : page.machine->FindDat(ids.front());
    const bool anyShown =
        kind == DialogKind::Variables ? dialog->HasShownItem() : gridItem != nullptr && gridItem->IsShown();
    if (!anyShown) return;
    const int id = m_ids.AllocateControlId();
    if (id == ControlIdPool::kNone) return;
    dialog->SetControlId(id);
    const bool current = CurrentControl(page) == controlIndex;
    const bool enabled = dialog->IsEnabled();
    QWidget* canvas = page.window->Canvas();
    CDatListCtrl* list = nullptr;
    switch (kind) {
        case DialogKind::Variables: {
            auto* rows = new CVarListCtrl(controlIndex, *this, canvas);
            rows->Create(id, current ? dialog->CurrentIndex() : -1, enabled, dialog->GetLabel(),
                         dialog->GetHelp());
            list = rows;
            break;
        }
        case DialogKind::Buffers:
            list = new CBufListCtrl(controlIndex, *this, canvas);
            break;
        case DialogKind::Maps:
            list = new CMapListCtrl(controlIndex, *this, canvas);
            break;
        case DialogKind::ListsOfValues:
            list = new CLovListCtrl(controlIndex, *this, canvas);
            break;
        case DialogKind::Status: {
            auto* status = new CStaListCtrl(controlIndex, *this, canvas);
            status->Create(id, current ? 0 : -1, enabled);
            list = status;
            break;
        }
        default:
            m_ids.ReleaseControlId(id);
            dialog->SetControlId(-1);
            return;
    }
    if (IsGrid(kind)) static_cast<CGridListCtrl*>(list)->Create(id, current ? 0 : -1, enabled);
    const int width =
        kInitialWidth * std::max<int>(1, kind == DialogKind::Variables ? static_cast<int>(ids.size()) : 1);
    list->SetPlacement(0, 0, width, kInitialHeight, false);
    page.window->SetList(controlIndex, list, ids);
    list->show();
    if (kind == DialogKind::Variables) {
        if (!enabled) return;
        for (size_t position = 0; position < ids.size(); ++position) {
            CCorvDatDat* item = page.machine->FindDat(ids[position]);
            if (item != nullptr && item->IsShown()) SetRowOf(*list, static_cast<int>(position), *item);
        }
        return;
    }
    // A disabled grid still shows its titles; only its cells stay out.
    FillGrid(page, *list, *gridItem, kind);
}

void CCorvView::FillGrid(const Page& page, CDatListCtrl& list, CCorvDatDat& item, int kind) {
    if (kind == DialogKind::Status) {
        auto& status = static_cast<CStaListCtrl&>(list);
        status.SetTitleHeader(HelpOf(item), TitleOf(item));
        if (list.IsListEnabled()) FillGridCells(list, item, kind, false);
        status.SetSelection(item.GetRange());
        return;
    }
    auto& grid = static_cast<CGridListCtrl&>(list);
    grid.SetTitleHeader(HelpOf(item), TitleOf(item));
    if (kind == DialogKind::Maps) {
        auto& map = static_cast<CMapListCtrl&>(list);
        CCorvDatDat* lines = page.machine->FindDat(static_cast<uint32_t>(MapFacts::LineScaleId(item)));
        CCorvDatDat* columns = page.machine->FindDat(static_cast<uint32_t>(MapFacts::ColumnScaleId(item)));
        const QString notDefined = LoadResString(PagesText::NotDefined);
        map.InitLineScaleHeader(LoadResString(PagesText::LineScale), lines ? TitleOf(*lines) : notDefined,
                                lines ? lines->FormatCell(0, 0) : kNoScaleValue, MapFacts::TitleA(item),
                                lines ? HelpOf(*lines) : notDefined);
        map.InitColumnScaleHeader(LoadResString(PagesText::ColumnScale),
                                  columns ? TitleOf(*columns) : notDefined,
                                  columns ? columns->FormatCell(0, 0) : kNoScaleValue, MapFacts::TitleB(item),
                                  columns ? HelpOf(*columns) : notDefined);
    } else {
        const QString address = LoadResString(PagesText::Address);
        grid.InitLineScaleHeader(LoadResString(PagesText::LineScale), address, HelpOf(item));
        grid.InitColumnScaleHeader(LoadResString(PagesText::ColumnScale), address, HelpOf(item));
    }
    if (list.IsListEnabled()) FillGridCells(list, item, kind, false);
    grid.SetStatusText(StatusTextOf(item));
    grid.SetSelection(item.GetRange());
    if (kind == DialogKind::Maps)
        static_cast<CMapListCtrl&>(list).SetMarkedRange(MapFacts::CursorRange(item));
}

void CCorvView::FillGridCells(CDatListCtrl& list, CCorvDatDat& item, int kind, bool update) {
    const int rows = item.IsShown() ? item.Rows() : -1;
    const int columns = item.IsShown() ? item.Columns() : -1;
    if (kind == DialogKind::Status) {
        auto& status = static_cast<CStaListCtrl&>(list);
        for (int line = 0; line < rows; ++line) {
            for (int column = 0; column < columns; ++column) {
                const QString text = item.FormatCell(column, line);
                if (update) {
                    status.UpdateCell(text, column, line);
                } else {
                    status.SetCell(column, line, text);
                }
            }
        }
        return;
    }
    auto& grid = static_cast<CGridListCtrl&>(list);
    for (int line = -1; line < rows; ++line) {
        for (int column = -1; column < columns; ++column) {
            const QString text = item.FormatCell(column, line);
            const bool editable = item.IsCellEditable(column, line);
            if (update) {
                grid.UpdateCell(editable, text, column, line);
            } else {
                grid.SetCell(column, line, editable, text);
            }
        }
    }
}

void CCorvView::DestroyControl(const Page& page, int controlIndex) {
    const int id = page.window->DestroyList(controlIndex);
    if (id >= 0) m_ids.ReleaseControlId(id);
    if (CCorvDlgDlg* dialog = Descriptor(page, controlIndex)) dialog->SetControlId(-1);
}

// ---------------------------------------------------------------- the page's shown items

void CCorvView::RefreshPage(int slot, int pageId) {
    const std::optional<Page> page = FindPage(slot, pageId);
    if (!page) return;
    bool changed = false;
    for (int control = 0; control < ControlCount(*page); ++control) {
        CCorvDlgDlg* dialog = Descriptor(*page, control);
        CDatListCtrl* list = page->window->ListAt(control);
        if (dialog == nullptr) continue;
        // A list built from another item list, or with another enabled flag, is built again.
        if (list != nullptr && (page->window->BuiltItems(control) != dialog->Items() ||
                                list->IsListEnabled() != dialog->IsEnabled())) {
            DestroyControl(*page, control);
            list = nullptr;
            changed = true;
        }
        const std::vector<uint32_t>& ids = dialog->Items();
        if (dialog->TypeCode() == DialogKind::Variables) {
            if (!dialog->HasShownItem()) {
                if (list != nullptr) {
                    DestroyControl(*page, control);
                    changed = true;
                }
                continue;
            }
            if (list == nullptr) {
                BuildControl(*page, control);
                changed = true;
                continue;
            }
            auto* rows = static_cast<CVarListCtrl*>(list);
            if (!rows->IsListEnabled()) continue;
            for (size_t position = 0; position < ids.size(); ++position) {
                CCorvDatDat* item = page->machine->FindDat(ids[position]);
                const bool hasRow = rows->DisplayRowOf(static_cast<int>(position)) >= 0;
                if (item != nullptr && item->IsShown() && !hasRow) {
                    SetRowOf(*rows, static_cast<int>(position), *item);
                    changed = true;
                } else if ((item == nullptr || !item->IsShown()) && hasRow) {
                    rows->ClearRow(static_cast<int>(position));
                    changed = true;
                }
            }
            continue;
        }
        const CCorvDatDat* item = ids.empty() ? nullptr : page->machine->FindDat(ids.front());
        const bool shown = item != nullptr && item->IsShown();
        if (shown && list == nullptr) {
            BuildControl(*page, control);
            changed = true;
        } else if (!shown && list != nullptr) {
            DestroyControl(*page, control);
            changed = true;
        }
    }
    // The page's current control and item follow the items that can be chosen now, and the lists
    // show them: the machine may have moved them before telling the page.
    for (int control = 0; control < ControlCount(*page); ++control) {
        if (CCorvDlgDlg* dialog = Descriptor(*page, control)) dialog->Current();
    }
    page->page->Revalidate();
    ShowCurrentControl(*page);
    if (changed && page->tab == CurrentTab()) LayoutCurrentPage(true);
}

void CCorvView::ShowCurrentControl(const Page& page) {
    const int current = CurrentControl(page);
    for (int control = 0; control < ControlCount(page); ++control) {
        const CCorvDlgDlg* dialog = Descriptor(page, control);
        CDatListCtrl* list = page.window->ListAt(control);
        if (dialog == nullptr || list == nullptr || dialog->TypeCode() == DialogKind::Status) continue;
        if (control != current) {
            if (list->CurrentRow() != -1) list->SelectRow(-1);
        } else if (dialog->TypeCode() == DialogKind::Variables ? list->CurrentRow() != dialog->CurrentIndex()
                                                               : list->CurrentRow() == -1) {
            ShowCurrent(page, control);
        }
    }
}

void CCorvView::DropSelection(const Page& page, int controlIndex) {
    const CCorvDlgDlg* dialog = Descriptor(page, controlIndex);
    CDatListCtrl* list = page.window->ListAt(controlIndex);
    if (dialog == nullptr || list == nullptr || dialog->TypeCode() == DialogKind::Status) return;
    list->SelectRow(-1);
}

void CCorvView::ShowCurrent(const Page& page, int controlIndex) {
    const CCorvDlgDlg* dialog = Descriptor(page, controlIndex);
    CDatListCtrl* list = page.window->ListAt(controlIndex);
    if (dialog == nullptr || list == nullptr) return;
    const int index = dialog->CurrentIndex();
    if (dialog->TypeCode() == DialogKind::Variables) {
        list->SelectRow(index);
        return;
    }
    if (!IsGrid(dialog->TypeCode()) || dialog->Items().empty()) return;
    if (const CCorvDatDat* item = page.machine->FindDat(dialog->Items().front()))
        static_cast<CGridListCtrl*>(list)->SetSelection(item->GetRange());
    list->SelectRow(index);
}

// ---------------------------------------------------------------- one item's changes

template <typename Fn>
void CCorvView::ForEachListShowing(const Page& page, uint32_t itemId, Fn&& fn) {
    // A copy: what fn does may rebuild a list.
    const std::vector<CCorvDialog::Place> places = page.window->PlacesOf(itemId);
    for (const CCorvDialog::Place& place : places) {
        const CCorvDlgDlg* dialog = Descriptor(page, place.control);
        CDatListCtrl* list = page.window->ListAt(place.control);
        if (dialog != nullptr && list != nullptr) fn(*list, dialog->TypeCode(), place.position);
    }
}

void CCorvView::RefreshGridValue(const Page& page, CDatListCtrl& list, CCorvDatDat& item, int kind) {
    const int rows = item.IsShown() ? item.Rows() : -1;
    const int columns = item.IsShown() ? item.Columns() : -1;
    if (kind == DialogKind::Status) {
        auto& status = static_cast<CStaListCtrl&>(list);
        const bool sameSize = status.Lines() == rows && status.Columns() == columns;
        if (!sameSize) status.ClearCells();
        FillGridCells(list, item, kind, sameSize);
        status.SetSelection(item.GetRange());
        return;
    }
    auto& grid = static_cast<CGridListCtrl&>(list);
    const bool sameSize = grid.GridLines() == rows + 1 && grid.GridColumns() == columns + 1;
    if (!sameSize) grid.ClearCells();
    FillGridCells(list, item, kind, sameSize);
    grid.SetSelection(item.GetRange());
    if (kind != DialogKind::Maps) return;
    auto& map = static_cast<CMapListCtrl&>(list);
    map.SetAxisTitles(MapFacts::TitleA(item), MapFacts::TitleB(item));
    map.SetMarkedRange(MapFacts::CursorRange(item));
    (void)page;
}

bool CCorvView::DeferredWhilePageHidden(int slot, int pageId) const {
    // The tabs hide every page window but the current one.
    CCorvDialog* window = GetPageWindow(FindTab(slot, pageId));
    if (window == nullptr || (!window->isHidden() && m_onScreen.OnScreen())) return false;
    window->MarkStale();
    return true;
}

void CCorvView::ShowValueIn(const Page& page, CDatListCtrl& list, int kind, int position, CCorvDatDat& item) {
    if (!list.IsListEnabled()) return;
    if (kind == DialogKind::Variables) {
        static_cast<CVarListCtrl&>(list).SetValue(position, item.IsCellEditable(0, 0), item.FormatCell(0, 0));
    } else {
        RefreshGridValue(page, list, item, kind);
    }
}

void CCorvView::RefreshItemValue(int slot, int pageId, uint32_t itemId) {
    if (DeferredWhilePageHidden(slot, pageId)) return;
    const std::optional<Page> page = FindPage(slot, pageId);
    if (!page) return;
    CCorvDatDat* item = page->machine->FindDat(itemId);
    if (item == nullptr) return;
    // Only a grid is filled anew, and so may change its height; a row's value never does.
    bool refilled = false;
    ForEachListShowing(*page, itemId, [&](CDatListCtrl& list, int kind, int position) {
        ShowValueIn(*page, list, kind, position, *item);
        refilled = refilled || kind != DialogKind::Variables;
    });
    if (refilled) LayoutIfShapeChanged(*page);
}

void CCorvView::RefreshItemCells(int slot, int pageId, uint32_t itemId) {
    if (DeferredWhilePageHidden(slot, pageId)) return;
    const std::optional<Page> page = FindPage(slot, pageId);
    if (!page) return;
    CCorvDatDat* item = page->machine->FindDat(itemId);
    if (item == nullptr) return;
    const CellRange changed = item->LastChangedRange();
    ForEachListShowing(*page, itemId, [&](CDatListCtrl& list, int kind, int position) {
        if (kind == DialogKind::Variables) {
            static_cast<CVarListCtrl&>(list).SetValue(position, item->IsCellEditable(0, 0),
                                                      item->FormatCell(0, 0));
            return;
        }
        if (changed.firstColumn > changed.lastColumn || changed.firstRow > changed.lastRow) return;
        for (int line = changed.firstRow; line <= changed.lastRow; ++line) {
            for (int column = changed.firstColumn; column <= changed.lastColumn; ++column) {
                const QString text = item->FormatCell(column, line);
                if (kind == DialogKind::Status) {
                    static_cast<CStaListCtrl&>(list).UpdateCell(text, column, line);
                } else {
                    static_cast<CGridListCtrl&>(list).UpdateCell(item->IsCellEditable(column, line), text,
                                                                 column, line);
                }
            }
        }
    });
    // Cells are only rewritten where they stand: no list changes its height.
}

void CCorvView::ShowStaleValuesOf(const Page& page) {
    if (!page.window->TakeStale()) return;
    for (int control = 0; control < page.window->ListSlots(); ++control) {
        CDatListCtrl* list = page.window->ListAt(control);
        const CCorvDlgDlg* dialog = Descriptor(page, control);
        if (list == nullptr || dialog == nullptr) continue;
        const int kind = dialog->TypeCode();
        // A copy: the items are looked up while the list is written. A grid shows its first.
        const std::vector<uint32_t> items = page.window->BuiltItems(control);
        const size_t shown = kind == DialogKind::Variables ? items.size() : std::min<size_t>(items.size(), 1);
        for (size_t position = 0; position < shown; ++position) {
            CCorvDatDat* item = page.machine->FindDat(items[position]);
            if (item == nullptr) continue;
            ShowValueIn(page, *list, kind, static_cast<int>(position), *item);
            if (kind != DialogKind::Maps) continue;
            ShowScaleValuesIn(page, *list, *item, true);
            ShowScaleValuesIn(page, *list, *item, false);
        }
    }
    LayoutIfShapeChanged(page);
}

void CCorvView::ShowItemStatusText(int slot, int pageId, uint32_t itemId) {
    const std::optional<Page> page = FindPage(slot, pageId);
    if (!page) return;
    const CCorvDatDat* item = page->machine->FindDat(itemId);
    if (item == nullptr) return;
    const QString text = StatusTextOf(*item);
    ForEachListShowing(*page, itemId, [&](CDatListCtrl& list, int kind, int position) {
        if (kind == DialogKind::Variables) {
            static_cast<CVarListCtrl&>(list).SetStateText(position, text);
        } else if (IsGrid(kind)) {
            static_cast<CGridListCtrl&>(list).SetStatusText(text);
        }
    });
}

void CCorvView::ShowItemTitle(int slot, int pageId, uint32_t itemId, const QString& text) {
    const std::optional<Page> page = FindPage(slot, pageId);
    if (!page) return;
    ForEachListShowing(*page, itemId, ShowTextIn(kTitlePlaces, text));
}

void CCorvView::ShowItemComment(int slot, int pageId, uint32_t itemId, const QString& text) {
    const std::optional<Page> page = FindPage(slot, pageId);
    if (!page) return;
    ForEachListShowing(*page, itemId, ShowTextIn(kCommentPlaces, text));
}

void CCorvView::SetMapSelection(int slot, int pageId, uint32_t itemId, const CellRange& range) {
    const std::optional<Page> page = FindPage(slot, pageId);
    if (!page) return;
    ForEachListShowing(*page, itemId, [&](CDatListCtrl& list, int kind, int /*position*/) {
        if (IsGrid(kind)) static_cast<CGridListCtrl&>(list).SetSelection(range);
    });
}

void CCorvView::SetMapMarkedRange(int slot, int pageId, uint32_t itemId, const CellRange& range) {
    const std::optional<Page> page = FindPage(slot, pageId);
    if (!page) return;
    ForEachListShowing(*page, itemId, [&](CDatListCtrl& list, int kind, int /*position*/) {
        if (kind == DialogKind::Maps) static_cast<CMapListCtrl&>(list).SetMarkedRange(range);
    });
}

namespace {
// The texts of a scale header: the grids' address, or the map's scale item.
struct ScaleTexts {
    QString text;
    QString tip;
};

ScaleTexts ScaleHeaderTexts(const CCorvMac& machine, const CCorvDatDat& item, int kind, bool lines) {
    if (kind != DialogKind::Maps) return {LoadResString(PagesText::Address), HelpOf(item)};
    const int scaleId = lines ? MapFacts::LineScaleId(item) : MapFacts::ColumnScaleId(item);
    const CCorvDatDat* scale = machine.FindDat(static_cast<uint32_t>(scaleId));
    if (scale == nullptr) return {LoadResString(PagesText::NotDefined), LoadResString(PagesText::NotDefined)};
    return {TitleOf(*scale), HelpOf(*scale)};
}
}  // namespace

void CCorvView::UpdateMapLineScale(int slot, int pageId, uint32_t itemId) {
    const std::optional<Page> page = FindPage(slot, pageId);
    if (!page) return;
    const CCorvDatDat* item = page->machine->FindDat(itemId);
    if (item == nullptr) return;
    ForEachListShowing(*page, itemId, [&](CDatListCtrl& list, int kind, int /*position*/) {
        if (!IsGrid(kind)) return;
        const ScaleTexts texts = ScaleHeaderTexts(*page->machine, *item, kind, true);
        static_cast<CGridListCtrl&>(list).ChangeLineScaleHeader(LoadResString(PagesText::LineScale),
                                                                texts.text, texts.tip);
    });
}

void CCorvView::UpdateMapColumnScale(int slot, int pageId, uint32_t itemId) {
    const std::optional<Page> page = FindPage(slot, pageId);
    if (!page) return;
    const CCorvDatDat* item = page->machine->FindDat(itemId);
    if (item == nullptr) return;
    ForEachListShowing(*page, itemId, [&](CDatListCtrl& list, int kind, int /*position*/) {
        if (!IsGrid(kind)) return;
        const ScaleTexts texts = ScaleHeaderTexts(*page->machine, *item, kind, false);
        static_cast<CGridListCtrl&>(list).ChangeColumnScaleHeader(LoadResString(PagesText::ColumnScale),
                                                                  texts.text, texts.tip);
    });
}

void CCorvView::ShowScaleValuesIn(const Page& page, CDatListCtrl& list, CCorvDatDat& item, bool lineScale) {
    auto& map = static_cast<CMapListCtrl&>(list);
    const int count = (lineScale ? map.GridLines() : map.GridColumns()) - 1;
    for (int i = 0; i < count; ++i) {
        const int column = lineScale ? -1 : i;
        const int line = lineScale ? i : -1;
        map.UpdateCell(item.IsCellEditable(column, line), item.FormatCell(column, line), column, line);
    }
    const int scaleId = lineScale ? MapFacts::LineScaleId(item) : MapFacts::ColumnScaleId(item);
    CCorvDatDat* scale = page.machine->FindDat(static_cast<uint32_t>(scaleId));
    const QString value = scale != nullptr ? scale->FormatCell(0, 0) : kNoScaleValue;
    if (lineScale) {
        map.SetLineScaleValue(value);
    } else {
        map.SetColumnScaleValue(value);
    }
}

void CCorvView::RefreshMapLineScaleValues(int slot, int pageId, uint32_t itemId) {
    if (DeferredWhilePageHidden(slot, pageId)) return;
    const std::optional<Page> page = FindPage(slot, pageId);
    if (!page) return;
    CCorvDatDat* item = page->machine->FindDat(itemId);
    if (item == nullptr) return;
    ForEachListShowing(*page, itemId, [&](CDatListCtrl& list, int kind, int /*position*/) {
        if (kind == DialogKind::Maps) ShowScaleValuesIn(*page, list, *item, true);
    });
}

void CCorvView::RefreshMapColumnScaleValues(int slot, int pageId, uint32_t itemId) {
    if (DeferredWhilePageHidden(slot, pageId)) return;
    const std::optional<Page> page = FindPage(slot, pageId);
    if (!page) return;
    CCorvDatDat* item = page->machine->FindDat(itemId);
    if (item == nullptr) return;
    ForEachListShowing(*page, itemId, [&](CDatListCtrl& list, int kind, int /*position*/) {
        if (kind == DialogKind::Maps) ShowScaleValuesIn(*page, list, *item, false);
    });
}
