#pragma once
/// ColourRow: a colour of a gauge with its swatch, its label and its "Select ..." button. A free
/// colour (0x00BBGGRR) is chosen with the colour picker, a curve colour (an index into the 20
/// curve colours, -1 while none is chosen) with the colour selector. UI thread only.

#include <QWidget>
#include <cstdint>
#include <functional>

class CColorStatic;
class QLabel;
class QPushButton;

/// Asks the user for a free colour, starting at `colour`; true with `colour` set on OK.
using ColourPicking = std::function<bool(uint32_t& colour, QWidget* parent)>;
/// Asks the user for a curve colour index, starting at `index`; true with `index` set on OK.
using CurvePicking = std::function<bool(int& index, QWidget* parent)>;
/// The colour selector dialog.
[[nodiscard]] bool SelectCurveColour(int& index, QWidget* parent);

class ColourRow : public QWidget {
    Q_OBJECT
public:
    /// An empty label leaves the swatch without one.
    ColourRow(const QString& label, const QString& button, QWidget* parent);

    /// A free colour of the definition.
    void BindFree(std::function<int32_t&()> colour, ColourPicking pick);
    /// A curve colour index of the definition.
    void BindCurve(std::function<uint32_t&()> index, CurvePicking pick);
    /// Enabled: the swatch shows the stored colour; else swatch, label and button are disabled
    /// and the swatch is painted in the button face.
    void Refresh(bool enabled);

    [[nodiscard]] CColorStatic* Swatch() const { return m_swatch; }
    [[nodiscard]] QPushButton* Button() const { return m_button; }
    [[nodiscard]] QLabel* Label() const { return m_label; }

signals:
    void Changed();

private:
    void Pick();

    CColorStatic* m_swatch;
    QLabel* m_label;
    QPushButton* m_button;
    std::function<int32_t&()> m_free;
    ColourPicking m_pickFree;
    std::function<uint32_t&()> m_curve;
    CurvePicking m_pickCurve;
};
