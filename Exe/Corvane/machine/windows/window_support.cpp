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

namespace WindowSupport {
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
    for (const Column& column : columns) {
        list->setHorizontalHeaderItem(index, new QTableWidgetItem(LoadResString(column.textId)));
        list->setColumnWidth(index, column.width);
        ++index;
    }
    return list;
}

int AppendRow(QTableWidget& list, std::initializer_list<QString> cells) {
    const int row = list.rowCount();
    list.insertRow(row);
    int column = 0;
    for (const QString& text : cells) list.setItem(row, column++, new QTableWidgetItem(text));
    return row;
}

QString DataKindText(int kind) {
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
