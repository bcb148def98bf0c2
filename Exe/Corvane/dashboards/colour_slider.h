#pragma once
/// The colour picker's slider: one component of a colour, painted as a ramp of that component
/// at the two others, with arrow markers at its position. With bit kInvertedMode in its mode the
/// position p stands for the component value (maximum - p). UI thread only.

#include <QImage>
#include <QWidget>
#include <vector>

class GTColorSliderWnd : public QWidget {
    Q_OBJECT
public:
    /// Style bits.
    static constexpr int kHorizontal = 0x8000;
    static constexpr int kRampReversed = 0x4000;
    static constexpr int kArrowsLeading = 0x2000;   ///< on the top or left side
    static constexpr int kArrowsTrailing = 0x1000;  ///< on the bottom or right side
    static constexpr int kDefaultStyle = kRampReversed | kArrowsTrailing;
    static constexpr int kArrowSize = 8;

    explicit GTColorSliderWnd(QWidget* parent = nullptr);

    /// Takes the range and steps of the mode's component and moves to the maximum when inverted,
    /// else to the minimum; clears the other components. A mode above 5 is refused (false).
    bool SetMode(int mode);
    /// The two other components of the colour, in their own units, in component order.
    void SetOtherComponents(int first, int second);
    /// Moves to a position, clamped to the range, without notifying.
    void SetPosition(int position);

    [[nodiscard]] int Mode() const { return m_mode; }
    [[nodiscard]] bool Inverted() const;
    [[nodiscard]] int Position() const { return m_position; }
    [[nodiscard]] int Minimum() const { return m_minimum; }
    [[nodiscard]] int Maximum() const { return m_maximum; }
    /// The ramp, in widget coordinates (right and bottom exclusive).
    [[nodiscard]] QRect Inner() const;

signals:
    /// After the user moved the position.
    void Changed(int position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    [[nodiscard]] bool Horizontal() const { return (m_style & kHorizontal) != 0; }
    [[nodiscard]] std::vector<uint32_t> Ramp(int length) const;
    void MoveTo(int position);
    void DragTo(QPoint point);

    int m_mode = 0;
    int m_minimum = 0;
    int m_maximum = 255;
    int m_position = 0;
    int m_smallStep = 1;
    int m_largeStep = 10;
    int m_first = 0;
    int m_second = 0;
    int m_style = kDefaultStyle;
    bool m_dragging = false;
};
