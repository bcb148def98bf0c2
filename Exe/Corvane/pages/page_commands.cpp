// The tab view's page commands: fields, selections, steps, the modifier dialogs, the map cursor
// and the reset, and the right click on a list.
#include "Platform/Prompts.h"
#include "Platform/StringTable.h"
#include "machine/machine.h"
#include "pages/grid_list.h"
#include "pages/map_facts.h"
#include "pages/modifier_dialogs.h"
#include "pages/page_keys.h"
#include "pages/page_window.h"
#include "pages/pages_host.h"
#include "pages/pages_texts.h"
#include "pages/plain_text.h"
#include "pages/tab_view.h"
#include "pages/value_edits.h"

#include <QApplication>
#include <QWhatsThis>

namespace {
// These kinds are edited as a range of cells within the first item of their dialog. Variables is
// different: there each row is an item of its own, chosen by the current index.
bool IsGrid(int kind) {
    return kind == DialogKind::Buffers || kind == DialogKind::Maps || kind == DialogKind::ListsOfValues;
}
}  // namespace

int CCorvView::CurrentControl(const Page& page) const {
    return page.page->CurrentDialog();
}

// Returns the control in force after the attempt, or -1 when the page has no current one. The
// caller compares the result with controlIndex to learn whether the choice was taken.
int CCorvView::SelectPageControl(const Page& page, int controlIndex) {
    const int current = CurrentControl(page);
    if (current < 0) return -1;
    CCorvDlgDlg* dialog = Descriptor(page, controlIndex);
    if (dialog != nullptr && dialog->Current() >= 0) return page.page->ChooseFirstUsable(controlIndex);
    // Without a current entry in its dialog, a control can be chosen again only if it is already
    // the current one. For another control the page stays where it is.
    if (controlIndex == current) return page.page->ChooseFirstUsable(controlIndex);
    return current;
}

// Finds the item that a value command acts on. A dialog whose CanUseLevel2() is 0 gives nothing,
// which is how steps and both modifier dialogs are kept from changing its values.
std::optional<uint32_t> CCorvView::EditedItem(const Page& page, int controlIndex, bool gridsToo) const {
    const CCorvDlgDlg* dialog = Descriptor(page, controlIndex);
    if (dialog == nullptr || dialog->CanUseLevel2() == 0) return std::nullopt;
    const std::vector<uint32_t>& ids = dialog->Items();
    const int kind = dialog->TypeCode();
    if (kind == DialogKind::Variables) {
        const int index = dialog->CurrentIndex();
        // The index can be negative or lie past the end of the list, so it is checked before it is
        // used.
        if (index < 0 || index >= static_cast<int>(ids.size())) return std::nullopt;
        return ids[static_cast<size_t>(index)];
    }
    if (!gridsToo || ids.empty()) return std::nullopt;
    if (IsGrid(kind)) return ids.front();
    return std::nullopt;
}

// Returns true for every command known here, even when it had nothing to act on, for example with
// no current page. False means only that the command is not one of these.
bool CCorvView::RunCommand(int command) {
    // Step commands are recognised first, by StepOfCommand, which also gives their kind and level;
    // they have no case in the switch below.
    if (const std::optional<StepCommand> step = StepOfCommand(command)) {
        Step(step->multiplicative, step->level);
        return true;
    }
    switch (command) {
        case PageCommand::NextField:
            NextField(true);
            return true;
        case PageCommand::PreviousField:
            NextField(false);
            return true;
        case PageCommand::NextTab:
            NextTab();
            return true;
        case PageCommand::PreviousTab:
            PreviousTab();
            return true;
        case PageCommand::MoveUp:
        case PageCommand::MoveDown:
        case PageCommand::MoveLeft:
        case PageCommand::MoveRight:
        case PageCommand::ExtendUp:
        case PageCommand::ExtendDown:
        case PageCommand::ExtendLeft:
        case PageCommand::ExtendRight:
            MoveSelection(command);
            return true;
        case PageCommand::FactorDialogDivide:
        case PageCommand::FactorDialogMultiply:
            // Both commands open the same dialog, and which one was used is not passed on. To
            // divide by 4 the user enters the factor 0.25.
            ModifierDialog(true);
            return true;
        case PageCommand::OffsetDialogMinus:
        case PageCommand::OffsetDialogPlus:
            // Here too the sign comes from the text: to subtract 5 the user enters -5.
            ModifierDialog(false);
            return true;
        case PageCommand::SwitchTracking:
            SwitchTracking();
            return true;
        case PageCommand::GoToCursor:
            GoToCursor();
            return true;
        case PageCommand::Reinitialize:
            Reinitialize();
            return true;
        case PageCommand::Help:
            ShowHelp();
            return true;
        default:
            return false;
    }
}

// ---------------------------------------------------------------- fields

void CCorvView::NextField(bool forward) {
    // Moves within the current dialog first. Only when that dialog answers -1, having no further
    // item in this direction, does the move go on to the neighbouring page control.
    const std::optional<Page> page = CurrentPage();
    if (!page) return;
    const int old = CurrentControl(*page);
    CCorvDlgDlg* dialog = Descriptor(*page, old);
    if (dialog == nullptr) return;
    const int index = forward ? dialog->SelectNextItem() : dialog->SelectPreviousItem();
    int control = old;
    if (index == -1) {
        control = forward ? page->page->SelectNextPageControl() : page->page->SelectPreviousPageControl();
        CCorvDlgDlg* next = Descriptor(*page, control);
        if (next == nullptr) return;
        // Going forward enters the new control at its first item, going backward at its last, so
        // stepping back passes the same fields in reverse order.
        if (forward) {
            next->SelectFirstItem();
        } else {
            next->SelectLastItem();
        }
        // The page may answer with the same control again. The selection then wraps round inside
        // it and must not be dropped.
        if (control != old) DropSelection(*page, old);
    }
    ShowCurrent(*page, control);
}

void CCorvView::MoveSelection(int command) {
    const std::optional<Page> page = CurrentPage();
    if (!page) return;
    const int control = CurrentControl(*page);
    const CCorvDlgDlg* dialog = Descriptor(*page, control);
    // The control at this index need not be a grid list; the cast then gives null and the command
    // does nothing.
    auto* list = dynamic_cast<CGridListCtrl*>(page->window->ListAt(control));
    if (dialog == nullptr || list == nullptr || !IsGrid(dialog->TypeCode()) || dialog->Items().empty())
        return;
    CCorvDatDat* item = page->machine->FindDat(dialog->Items().front());
    if (item == nullptr) return;
    // The old range is copied before the item changes its own, so the two can be compared at the
    // end.
    const CellRange old = item->GetRange();
    CellRange moved = old;
    switch (command) {
        case PageCommand::MoveUp:
            moved = item->MoveRangeUp();
            break;
        case PageCommand::MoveDown:
            moved = item->MoveRangeDown();
            break;
        case PageCommand::MoveLeft:
            moved = item->MoveRangeLeft();
            break;
        case PageCommand::MoveRight:
            moved = item->MoveRangeRight();
            break;
        case PageCommand::ExtendDown:
            moved = item->ExtendRangeDown();
            break;
        case PageCommand::ExtendRight:
            moved = item->ExtendRangeRight();
            break;
        // Up and Left take the last line or column off the selection.
        case PageCommand::ExtendUp:
            moved = item->ShrinkRangeUp();
            break;
        case PageCommand::ExtendLeft:
            moved = item->ShrinkRangeLeft();
            break;
        default:
            return;
    }
    // The item already holds the new range; this only brings the list into line with it. A command
    // that left the range as it was skips the update.
    if (moved != old) list->SetSelection(moved);
}

// ---------------------------------------------------------------- values

void CCorvView::Step(bool multiplicative, int level) {
    const std::optional<Page> page = CurrentPage();
    if (!page) return;
    // Grids are included, so steps work on buffers and lists of values as well, which the modifier
    // dialogs refuse.
    const std::optional<uint32_t> item = EditedItem(*page, CurrentControl(*page), true);
    if (!item) return;
    if (multiplicative) {
        PageEdits::StepDatValueFactor(*page->machine, *item, level);
    } else {
        PageEdits::StepDatValueIncrement(*page->machine, *item, level);
    }
}

void CCorvView::ModifierDialog(bool factor) {
    const std::optional<Page> page = CurrentPage();
    if (!page) return;
    const int control = CurrentControl(*page);
    const CCorvDlgDlg* dialog = Descriptor(*page, control);
    if (dialog == nullptr) return;
    const int kind = dialog->TypeCode();
    // EditedItem would also accept buffers and lists of values, so this check is what limits the
    // dialog to variables and maps.
    if (kind != DialogKind::Variables && kind != DialogKind::Maps) return;
    const std::optional<uint32_t> item = EditedItem(*page, control, true);
    if (!item) return;
    // The slot number is kept because the machine pointer in page must not be used after exec():
    // the document can change while the dialog is open.
    const int slot = page->slot;
    double value = 0;
    int accepted = QDialog::Rejected;
    {
        // The scope covers the dialog only. Both are gone at the closing brace, before the machine
        // is looked up again and the value applied.
        CCorvMac::OperationScope scope(*page->machine);
        CCorvSisDoubleDialog input(m_host.MainWindow(), value,
                                   factor ? Modifier::kFactorLimit : Modifier::kOffsetLimit,
                                   factor ? Modifier::Mode::Multiplication : Modifier::Mode::Addition,
                                   factor ? m_modifiers.factorText : m_modifiers.offsetText);
        accepted = input.exec();
    }
    // Ticks went on under the dialog: the machine and the item are looked up again.
    CCorvMac* machine = m_host.GetMachine(slot);
    // The edit gets the item's id and not a pointer, so nothing found before the dialog opened is
    // used after it.
    if (accepted != QDialog::Accepted || machine == nullptr) return;
    if (factor) {
        PageEdits::MultiplyDatValue(*machine, *item, value);
    } else {
        PageEdits::AddDatValueReal(*machine, *item, value);
    }
}

// Opened from RightClick with Ctrl and Alt held. It shares the stored factor and offset texts with
// ModifierDialog, so a factor accepted in one is shown by the other at its next opening.
void CCorvView::TripleDialog(const Page& page, int controlIndex) {
    const std::optional<uint32_t> item = EditedItem(page, controlIndex, true);
    if (!item) return;
    const int slot = page.slot;
    double factor = 0;
    double offset = 0;
    // The dialog works on a copy of the mode. The stored mode changes only after OK and only if
    // the slot still holds a machine.
    int mode = m_modifiers.mode;
    int accepted = QDialog::Rejected;
    {
        CCorvMac::OperationScope scope(*page.machine);
        CCorvSisTripleDialog input(m_host.MainWindow(), m_modifiers.factorText, factor,
                                   m_modifiers.offsetText, offset, Modifier::kFactorLimit,
                                   Modifier::kOffsetLimit, mode);
        accepted = input.exec();
    }
    // As in ModifierDialog, the machine is fetched again by slot after the modal loop.
    CCorvMac* machine = m_host.GetMachine(slot);
    if (accepted != QDialog::Accepted || machine == nullptr) return;
    m_modifiers.mode = mode;
    // Mode 1 is addition and 0 multiplication, as in Modifier::Mode. Only the value of the chosen
    // kind is used; the other variable may still be 0 here.
    if (mode == 1) {
        PageEdits::AddDatValueReal(*machine, *item, offset);
    } else {
        PageEdits::MultiplyDatValue(*machine, *item, factor);
    }
}

void CCorvView::RightClick(int controlIndex, int position, int cell, QPoint screen,
                           Qt::KeyboardModifiers held) {
    const std::optional<Page> page = CurrentPage();
    if (!page) return;
    const CCorvDlgDlg* dialog = Descriptor(*page, controlIndex);
    // Both keys are needed for the modifier dialog. A click with Ctrl alone or Alt alone opens the
    // menu like a plain one.
    const bool ctrlAlt = (held & Qt::ControlModifier) != 0 && (held & Qt::AltModifier) != 0;
    if (!ctrlAlt) {
        MenuTarget target;
        target.slot = page->slot;
        target.pageId = page->pageId;
        // -1 marks a click that belongs to no dialog; the menu still opens, with the slot and page
        // filled in.
        target.dialogId = dialog != nullptr ? dialog->Id() : -1;
        target.control = dialog != nullptr ? controlIndex : -1;
        // A position outside the list, such as a click below the last row, leaves itemId at its
        // default.
        if (dialog != nullptr && position >= 0 && position < static_cast<int>(dialog->Items().size()))
            target.itemId = static_cast<int>(dialog->Items()[static_cast<size_t>(position)]);
        target.cell = cell;
        m_host.TrackPortMenu(target, screen);
        return;
    }
    // This click does not select anything: it must land on the control and position that are
    // already current, otherwise it is ignored.
    if (dialog == nullptr || controlIndex != CurrentControl(*page) || position != dialog->CurrentIndex())
        return;
    if (dialog->TypeCode() != DialogKind::Variables && dialog->TypeCode() != DialogKind::Maps) return;
    TripleDialog(*page, controlIndex);
}

// ---------------------------------------------------------------- the map's cursor and the reset

void CCorvView::SwitchTracking() {
    const std::optional<Page> page = CurrentPage();
    if (!page) return;
    const CCorvDlgDlg* dialog = Descriptor(*page, CurrentControl(*page));
    if (dialog == nullptr || dialog->TypeCode() != DialogKind::Maps || dialog->Items().empty()) return;
    // Tracking belongs to the item and not to the view, so the new state is the opposite of what
    // this map's item reports.
    if (CCorvDatDat* item = page->machine->FindDat(dialog->Items().front()))
        MapFacts::SetCursorTracking(*item, !MapFacts::CursorTracking(*item));
}

void CCorvView::GoToCursor() {
    const std::optional<Page> page = CurrentPage();
    if (!page) return;
    const int control = CurrentControl(*page);
    const CCorvDlgDlg* dialog = Descriptor(*page, control);
    if (dialog == nullptr || dialog->TypeCode() != DialogKind::Maps || dialog->Items().empty()) return;
    CCorvDatDat* item = page->machine->FindDat(dialog->Items().front());
    auto* list = dynamic_cast<CGridListCtrl*>(page->window->ListAt(control));
    // Both are checked before tracking is touched, so a failed lookup changes nothing.
    if (item == nullptr || list == nullptr) return;
    // Tracking is switched off before the ranges are read; the selection is then set once to where
    // the cursor is now.
    MapFacts::SetCursorTracking(*item, false);
    const CellRange old = item->GetRange();
    const CellRange cursor = MapFacts::CursorRange(*item);
    // The arguments go column, row, column, row. The list is given the range the item returns,
    // which is the one it really took, and not the one asked for.
    const CellRange taken =
        item->SelectRange(cursor.firstColumn, cursor.firstRow, cursor.lastColumn, cursor.lastRow);
    if (taken != old) list->SetSelection(taken);
}

void CCorvView::Reinitialize() {
    const std::optional<Page> page = CurrentPage();
    if (!page) return;
    const CCorvDlgDlg* dialog = Descriptor(*page, CurrentControl(*page));
    if (dialog == nullptr || !IsGrid(dialog->TypeCode())) return;
    // Unlike the other grid commands, which take the first item, this one uses the current index,
    // so a dialog with nothing current is left alone.
    const int index = dialog->CurrentIndex();
    if (index < 0 || index >= static_cast<int>(dialog->Items().size())) return;
    // The id is copied out before the question is shown, so the dialog's list is not read again
    // afterwards.
    const uint32_t item = dialog->Items()[static_cast<size_t>(index)];
    const int slot = page->slot;
    // The second button, No, is the default, so pressing Enter by habit resets nothing.
    const Answer answer = page->machine->Box(LoadResString(PagesText::ReinitializeData),
                                             Box::YesNo | Box::IconQuestion | Box::DefaultSecond);
    // The machine in the slot may have changed or gone while the question was open, so it is
    // looked up again before the reset.
    CCorvMac* machine = m_host.GetMachine(slot);
    if (answer == Answer::Yes && machine != nullptr) PageEdits::ResetDatValue(*machine, item);
}

// ---------------------------------------------------------------- help

QString CCorvView::CurrentHelpText() const {
    const std::optional<Page> page = CurrentPage();
    if (!page) return {};
    const CCorvDlgDlg* dialog = Descriptor(*page, CurrentControl(*page));
    if (dialog == nullptr) return {};
    const std::vector<uint32_t>& ids = dialog->Items();
    // A grid shows the help of its first item, a variables list that of its current row. With no
    // current row the index is negative and the dialog's own help is used.
    const int index = dialog->TypeCode() == DialogKind::Variables ? dialog->CurrentIndex() : 0;
    if (index >= 0 && index < static_cast<int>(ids.size())) {
        if (const CCorvDatDat* item = page->machine->FindDat(ids[static_cast<size_t>(index)])) {
            QString help = item->GetHelpText(-1, TextPart::Full);
            // An item without a help text falls through to the help of its dialog.
            if (!help.isEmpty()) return help;
        }
    }
    return dialog->GetHelp();
}

void CCorvView::ShowHelp() {
    const QString help = CurrentHelpText();
    if (help.isEmpty()) return;
    const std::optional<Page> page = CurrentPage();
    const CDatListCtrl* list = page ? page->window->ListAt(CurrentControl(*page)) : nullptr;
    // The text opens centred under the point given: under the field, not over it and the pointer
    // that has just chosen it (a window manager whose focus follows the pointer would close a
    // pop-up that appears under it at once).
    const QRect field = list != nullptr ? list->CurrentFieldRect() : QRect();
    // bottom() is the last pixel row inside the field, so one more is the first row below it.
    // Without a list the text opens at the centre of the view.
    const QPoint at = list != nullptr ? list->mapToGlobal(QPoint(field.center().x(), field.bottom() + 1))
                                      : mapToGlobal(rect().center());
    QWhatsThis::showText(at, PlainTip(help), this);
}

// ---------------------------------------------------------------- clicks

int CCorvView::OnListCellClicked(int controlIndex, int cell) {
    const std::optional<Page> page = CurrentPage();
    if (!page) return 0;
    const int line = static_cast<int16_t>(static_cast<uint32_t>(cell) >> 16);
    const int column = static_cast<int16_t>(static_cast<uint32_t>(cell) & 0xFFFFu);
    CCorvDlgDlg* dialog = Descriptor(*page, controlIndex);
    if (dialog == nullptr) return 0;
    const int kind = dialog->TypeCode();
    // Cells that take no click are refused before anything changes.
    if ((kind == DialogKind::Buffers || kind == DialogKind::ListsOfValues) && (line < 0 || column < 0))
        return 0;
    // A map refuses a click only when both indexes are negative; with just one of them negative
    // the click goes on.
    if (kind == DialogKind::Maps && line < 0 && column < 0) return 0;
    // The old control is read before SelectPageControl changes it; the steps below need to know
    // whether the click moved to another control.
    const int old = CurrentControl(*page);
    // When the page does not take the control, the click ends here and the old control keeps its
    // selection.
    if (SelectPageControl(*page, controlIndex) != controlIndex) return 0;
    CCorvDatDat* gridItem =
        dialog->Items().empty() ? nullptr : page->machine->FindDat(dialog->Items().front());
    // Only a click on the map that was already current stops cursor tracking. The click that first
    // brings the map into force leaves it as it was.
    if (old == controlIndex && kind == DialogKind::Maps && gridItem != nullptr)
        MapFacts::SetCursorTracking(*gridItem, false);
    if (old != controlIndex) DropSelection(*page, old);
    CDatListCtrl* list = page->window->ListAt(controlIndex);
    if (list == nullptr) return 0;
    if (kind == DialogKind::Variables) {
        // The row marked is the one SelectItem returns, which need not be the line clicked.
        list->SelectRow(dialog->SelectItem(line));
        return 0;
    }
    if (!IsGrid(kind) || gridItem == nullptr) return 0;
    const CellRange range = gridItem->GetRange();
    const int width = std::max(0, range.lastColumn - range.firstColumn);
    const int height = std::max(0, range.lastRow - range.firstRow);
    const CellRange taken = gridItem->SelectRange(column, line, column + width, line + height);
    // The unchecked cast relies on the IsGrid test above: a dialog of a grid kind must have a
    // CGridListCtrl at its index.
    auto* grid = static_cast<CGridListCtrl*>(list);
    grid->SetSelection(taken);
    grid->SelectRow(0);
    return 0;
}
