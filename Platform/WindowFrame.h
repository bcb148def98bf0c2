#pragma once
/// The frame that a window manager puts around a top-level window (title bar and borders), and
/// placing a window by its frame. A window manager frames a window only after its first map:
/// until then, and always without a window manager, the frame is empty. Qt takes the frame from
/// the manager's _NET_FRAME_EXTENTS, or measures it from the frame window that the window was
/// put into where the manager publishes none (twm), and tells the window through the move of
/// its client into the frame. UI thread.

#include <QRect>
#include <QSize>

class QWidget;

/// The window's size minus its client's size; empty while the window is not framed.
[[nodiscard]] QSize FrameSize(const QWidget& window);

/// Puts the window's frame on `frame` (screen): the frame's corner on the rectangle's corner and
/// the client over the rest, so that frame and all the window covers exactly the rectangle.
void SetFrameGeometry(QWidget& window, const QRect& frame);
