#pragma once
/// What a list control of a page borrows from its tab view: the style, the pool of control ids,
/// the way its clicks travel and the widget that takes the keyboard for the page. The tab view
/// implements it; the list tests use a small fake. UI thread only.

#include <QPoint>
#include <Qt>

class ControlIdPool;
class QWidget;
struct PageStyle;

class ListHost {
public:
    virtual ~ListHost() = default;
    [[nodiscard]] virtual const PageStyle& Style() const = 0;
    [[nodiscard]] virtual ControlIdPool& ControlIds() = 0;
    /// A left click on a cell: posted to the main frame, which hands it back to the view.
    /// cell = (line << 16) | (column & 0xFFFF) in the list's own coordinates.
    virtual void PostCellClick(int controlIndex, int cell) = 0;
    /// A right click: the position in the descriptor's list (-1 for none), the kind's cell value
    /// (-1 for none), the point on the screen and the keys held.
    virtual void RightClick(int controlIndex, int position, int cell, QPoint screen,
                            Qt::KeyboardModifiers held) = 0;
    /// The widget that holds the keyboard while a page is shown.
    [[nodiscard]] virtual QWidget* KeyboardTarget() = 0;
};
