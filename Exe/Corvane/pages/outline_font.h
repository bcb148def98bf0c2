#pragma once
/// COutlineFont: the texts of the 3D map view, drawn into its OpenGL scene as the filled outlines
/// of a sans-serif font: one unit to the font's size, on the plane z = 0 of the current
/// model-view matrix, y upwards. The outline of each text is made once and kept, so a label costs
/// its tessellation only. Draw needs the view's OpenGL context current (inside its paint); a text
/// the font cannot outline draws nothing. UI thread only.

#include <QColor>
#include <QPolygonF>
#include <QString>
#include <map>
#include <vector>

class COutlineFont {
public:
    /// The font's size in pixels when it makes an outline; the outline is then scaled to one unit.
    static constexpr int kOutlinePixels = 100;

    /// Draws the text in that colour, its size scaled by scale.
    void Draw(const QString& text, const QColor& colour, float scale);
    /// The outline contours of a text (empty for a text with no glyphs).
    const std::vector<QPolygonF>& Outline(const QString& text);

private:
    std::map<QString, std::vector<QPolygonF>> m_outlines;
};
