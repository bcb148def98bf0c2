#include "machine/windows/window_support.h"

#include "Platform/StringTable.h"
#include "dataitems/data_item.h"
#include "machine/windows/windows_texts.h"

#include <QApplication>
#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QWhatsThis>
#include <algorithm>

namespace WindowSupport {
namespace {
/// Room beside a cell's or heading's text: the grid line and the text's margins.
constexpr int kCellPadding = 12;

/// Widens the columns but the last (which takes the rest) so that the texts of rows first to
/// last fit them; a column never narrows, so the list does not jump as its values change.
void WidenToTexts(QTableWidget& list, int first, int last) {
    const QFontMetrics metrics = list.fontMetrics();
    for (int column = 0; column + 1 < list.columnCount(); ++column) {
        int needed = list.columnWidth(column);
        for (int row = first; row <= last; ++row)
            if (const QTableWidgetItem* cell = list.item(row, column))
                needed = std::max(needed, metrics.horizontalAdvance(cell->text()) + kCellPadding);
        if (needed > list.columnWidth(column)) list.setColumnWidth(column, needed);
    }
}
}  // namespace

QTableWidget* MakeReportList(QWidget* parent, std::initializer_list<Column> columns) {
    auto* list = new QTableWidget(0, static_cast<int>(columns.size()), parent);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setShowGrid(true);
    list->verticalHeader()->hide();
    list->verticalHeader()->setDefaultSectionSize(list->fontMetrics().height() + 6);
    list->horizontalHeader()->setStretchLastSection(true);
    list->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    int index = 0;
    const int last = static_cast<int>(columns.size()) - 1;
    for (const Column& column : columns) {
        const QString heading = LoadResString(column.textId);
        list->setHorizontalHeaderItem(index, new QTableWidgetItem(heading));
        // The last column stretches over what the others leave: a width set on it would stay its
        // least width, and a horizontal scroll bar would come as soon as another column widens.
        const int least = list->fontMetrics().horizontalAdvance(heading) + kCellPadding;
        list->setColumnWidth(index, index == last ? least : std::max(column.width, least));
        ++index;
    }
    // The widths suit the English texts; a longer one (another language, a long name) widens its
    // column, whichever way it is set.
    QObject::connect(list->model(), &QAbstractItemModel::dataChanged, list,
                     [list](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                         WidenToTexts(*list, topLeft.row(), bottomRight.row());
                     });
    return list;
}

int AppendRow(QTableWidget& list, std::initializer_list<QString> cells) {
    const int row = list.rowCount();
    list.insertRow(row);
    int column = 0;
    for (const QString& text : cells) list.setItem(row, column++, new QTableWidgetItem(text));
    return row;
}

QString GetDataKindText(int kind) {
    switch (kind) {
        case ItemKind::Variable:
            return LoadResString(WindowText::KindVariable);
        case ItemKind::Buffer:
        case ItemKind::Configuration:
            return LoadResString(WindowText::KindTable);
        case ItemKind::Map:
            return LoadResString(WindowText::KindMap);
        case ItemKind::ListOfValues:
            return LoadResString(WindowText::KindElongated);
        default:
            return LoadResString(WindowText::KindText);
    }
}

QString FullTitle(const CCorvDatDat& item) {
    return item.GetTitleText(item.LanguageIndex(), TextPart::Full);
}

bool ShowHelpForKey(const QKeyEvent& event, QWidget& dialog, const QString& fallback) {
    if (event.key() != Qt::Key_F1) return false;
    for (QWidget* w = QApplication::widgetAt(QCursor::pos()); w != nullptr && w != &dialog;
         w = w->parentWidget()) {
        if (!w->whatsThis().isEmpty()) {
            QWhatsThis::showText(QCursor::pos(), w->whatsThis(), w);
            return true;
        }
    }
    if (!fallback.isEmpty()) QWhatsThis::showText(QCursor::pos(), fallback, &dialog);
    return true;
}
}  // namespace WindowSupport
