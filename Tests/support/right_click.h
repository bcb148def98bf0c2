#pragma once
// A right click as the application hands it to a widget on X11: the press, the request for a
// context menu that the press brings while the button is still held, then the release. Each goes
// to the deepest child under the point; the request climbs to the parents while none takes it.
#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QWidget>

/// at: in the widget's own coordinates.
inline void RightClickAt(QWidget* widget, QPoint at, Qt::KeyboardModifiers held = Qt::NoModifier) {
    QWidget* target = widget->childAt(at);
    if (target == nullptr) target = widget;
    const QPointF local(target->mapFrom(widget, at));
    const QPointF screen(widget->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, screen, Qt::RightButton, Qt::RightButton, held);
    QApplication::sendEvent(target, &press);
    QContextMenuEvent request(QContextMenuEvent::Mouse, local.toPoint(), screen.toPoint(), held);
    QApplication::sendEvent(target, &request);
    QMouseEvent release(QEvent::MouseButtonRelease, local, screen, Qt::RightButton, Qt::NoButton, held);
    QApplication::sendEvent(target, &release);
}
