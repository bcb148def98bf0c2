#pragma once
/// Draws the 3D frames and arrow triangles of the colour picker's windows. UI thread only.

#include <QColor>

class QPainter;
class QPalette;

class GTDrawHelper {
public:
    /// Frame flags: bit Sunken swaps the shadow and highlight colours of a raised frame; bit
    /// InnerLine adds a black line inside.
    static constexpr int kSunken = 0x2;
    static constexpr int kInnerLine = 0x4;

    enum class Arrow { Left = 1, Right, Up, Down };

    explicit GTDrawHelper(const QPalette& palette);

    /// A frame over (left, top, right, bottom), right and bottom exclusive.
    void DrawFrame(QPainter& painter, int left, int top, int right, int bottom, int flags) const;
    /// A filled triangle of the given size whose tip is at (x, y), pointing its direction.
    static void DrawArrow(QPainter& painter, int x, int y, Arrow direction, int size, QColor pen,
                          QColor fill);

private:
    QColor m_shadow;
    QColor m_highlight;
};
