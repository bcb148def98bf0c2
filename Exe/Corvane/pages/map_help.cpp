/*
 * Climbs from the widget under the mouse towards the dialog until one has help text.
 */
#include "pages/map_help.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QWhatsThis>
#include <QWidget>

namespace MapHelp {
bool ShowForKey(const QKeyEvent& event, const QWidget& dialog) {
    if (event.key() != Qt::Key_F1) return false;
    for (QWidget* w = QApplication::widgetAt(QCursor::pos()); w != nullptr && w != &dialog;
         w = w->parentWidget()) {
        if (!w->whatsThis().isEmpty()) {
            QWhatsThis::showText(QCursor::pos(), w->whatsThis(), w);
            break;
        }
    }
    // F1 counts as handled even when no help text was found.
    return true;
}
}  // namespace MapHelp
