// A top-level window placed by its frame.
#include "Platform/WindowFrame.h"

#include <QWidget>
#include <algorithm>

QSize FrameSize(const QWidget& window) {
    return window.frameGeometry().size() - window.geometry().size();
}

void SetFrameGeometry(QWidget& window, const QRect& frame) {
    const QSize border = FrameSize(window);
    // Qt moves a top-level window by its frame's corner and sizes it by its client.
    window.move(frame.topLeft());
    window.resize(std::max(1, frame.width() - border.width()), std::max(1, frame.height() - border.height()));
}
