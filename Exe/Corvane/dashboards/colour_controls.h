#pragma once
/// The small colour pieces of the gauge editors: the curve-colour selector (a modal dialog in
/// which the user picks one of the 20 curve colours and which answers its index), its colour
/// wells, a label painted in a chosen background colour and a push button painted in chosen
/// background and text colours. UI thread only.

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <cstdint>
#include <vector>

/// A small painted rectangle of one colour with a sunken frame; a click selects its colour.
class HTColorWellWnd : public QWidget {
    Q_OBJECT
public:
    HTColorWellWnd(uint32_t colour, QWidget* parent);
    [[nodiscard]] uint32_t Colour() const { return m_colour; }
    void SetColour(uint32_t colour);

signals:
    void Clicked(uint32_t colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    uint32_t m_colour;
};

/// "Color Selector": the selected curve index starts as the first index holding the colour of
/// the given index (0 when it is out of range or none does); the "New" well shows it, the
/// "Previous" well the colour at opening, and fourteen standard wells choose another.
class CCorvColselDialog : public QDialog {
    Q_OBJECT
public:
    CCorvColselDialog(QWidget* parent, int colourIndex);
    [[nodiscard]] int SelectedIndex() const { return m_selected; }
    /// The wells: "New", "Previous", then the fourteen standard colours in their order.
    [[nodiscard]] const std::vector<HTColorWellWnd*>& Wells() const { return m_wells; }

private:
    void Select(uint32_t colour);

    int m_selected = 0;
    std::vector<HTColorWellWnd*> m_wells;
};

/// A label that paints itself in a background colour (0x00BBGGRR) and a text colour.
class CColorStatic : public QLabel {
    Q_OBJECT
public:
    explicit CColorStatic(QWidget* parent = nullptr);
    void SetColor(uint32_t colour);
    [[nodiscard]] uint32_t Color() const { return m_background; }

private:
    void ApplyColours();
    uint32_t m_background;
    uint32_t m_text;
};

/// A push button painted in a background and a text colour; a focus frame and a disabled
/// hatching in colours that stand out from the background.
class CColorButton : public QPushButton {
    Q_OBJECT
public:
    explicit CColorButton(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    uint32_t m_background = 0xC0C0C0;
    uint32_t m_text = 0x000000;
};
