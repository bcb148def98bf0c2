#pragma once
/// What the machine's windows share: the report lists (full-row selection, grid lines, columns
/// that widen to their texts), the kind and title texts of an item, and the F1 help pop-up. UI thread only.

#include <QString>
#include <initializer_list>

class CCorvDatDat;
class QKeyEvent;
class QTableWidget;
class QWidget;

namespace WindowSupport {
struct Column {
    int textId;
    int width;
};
/// A read-only list with one row per entry. Each column but the last starts at its width, or
/// its heading's when wider, and widens to any longer text set in it; the last takes the
/// remaining width, at least its heading's.
[[nodiscard]] QTableWidget* MakeReportList(QWidget* parent, std::initializer_list<Column> columns);
/// Appends a row of texts; answers its index.
int AppendRow(QTableWidget& list, std::initializer_list<QString> cells);
/// The text of an item kind in a report's "Type" column.
[[nodiscard]] QString GetDataKindText(int kind);
/// The item's title with its prefix, in its current language.
[[nodiscard]] QString FullTitle(const CCorvDatDat& item);
/// F1: the help of the control under the mouse (its nearest parent with one inside the dialog),
/// else fallback when it is not empty. True when the key was F1.
bool ShowHelpForKey(const QKeyEvent& event, QWidget& dialog, const QString& fallback = {});
}  // namespace WindowSupport
