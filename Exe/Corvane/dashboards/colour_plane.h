#pragma once
/// The colour picker's plane: two components of a colour across and up, the third fixed by the
/// slider, and a marker at the current point. Its mode is the fixed component (see
/// dashboards/colour_model.h): in mode 5, for example, the value is fixed, the hue runs across and
/// the saturation up. A colour set from outside is kept exact until the marker or the fixed
/// component moves; only then is it computed from the point. UI thread only.

#include <QImage>
#include <QWidget>
#include <cstdint>

class GTColorSelectorWnd : public QWidget {
    Q_OBJECT
public:
    explicit GTColorSelectorWnd(QWidget* parent = nullptr);

    /// Switches the fixed component, sets both maxima to the plane components' ranges and clears
    /// the point and the fixed component. A mode above 5 is refused (false) and changes nothing.
    bool SetMode(int mode);
    /// Places the point and the fixed component at the colour, which becomes the current colour.
    void SetColour(uint32_t colour);
    /// The fixed component, from the slider; a value outside its range is ignored.
    void SetFixed(int fixed);

    [[nodiscard]] int Mode() const { return m_mode; }
    [[nodiscard]] int X() const { return m_x; }
    [[nodiscard]] int Y() const { return m_y; }
    [[nodiscard]] int Fixed() const { return m_fixed; }
    [[nodiscard]] uint32_t Colour() const { return m_colour; }
    /// The plane, inside the frame, in widget coordinates (right and bottom exclusive).
    [[nodiscard]] QRect Plane() const;

signals:
    /// After every change of the point, the fixed component or the colour.
    void Changed(uint32_t colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    /// The colour at a point of the plane (x and y in the mode's units, may be fractional).
    [[nodiscard]] uint32_t ColourAt(double x, double y) const;
    void MoveTo(int x, int y);
    void DragTo(QPoint point);
    void EndDrag();
    void Recompute();
    void RenderPlane();

    int m_mode = 3;
    int m_fixed = 0;
    int m_x = 0;
    int m_y = 0;
    int m_xMaximum = 255;
    int m_yMaximum = 255;
    bool m_dragging = false;
    bool m_rerender = true;
    uint32_t m_colour = 0;
    QImage m_image;
};
