#pragma once
/// The 3D map view's scene, free of OpenGL: point series, line strips and the surface inside a
/// box, with labels along two axes. The column scale runs along x, the cell values along y, the
/// line scale along z. Map3DScene::Build turns a checked table into that scene; the OpenGL
/// control (map3d_view.h) only draws it. UI thread only; plain value types.

#include "dataitems/data_item.h"
#include "dataitems/word_image.h"

#include <QColor>
#include <QString>
#include <optional>
#include <vector>

struct Point3 {
    float x = 0;
    float y = 0;
    float z = 0;
    friend bool operator==(const Point3&, const Point3&) = default;
};

/// One drawable series.
struct Map3DSeries {
    enum Style { Strip = 0, Points = 1, StripAndPoints = 2, Surface = 4 };
    bool visible = true;
    bool filled = false;
    bool flat = false;
    QColor lineColour{100, 100, 100};
    QColor pointColour{100, 100, 100};
    int style = StripAndPoints;
    float lineWidth = 1;
    float pointSize = 1;
    std::vector<Point3> points;

    /// The rows and columns of a series added row by row on a regular grid, none otherwise.
    struct Grid {
        int rows = 0;
        int columns = 0;
    };
    [[nodiscard]] std::optional<Grid> RegularGrid() const;
};

struct AxisLabel {
    float position = 0;
    QString text;
};

/// The colours of the view.
namespace Map3DColour {
inline const QColor Surface{64, 192, 255};
inline const QColor FloorGrid{64, 64, 64};
inline const QColor LineDrop{0, 0, 192};
inline const QColor ColumnDrop{96, 0, 0};
inline const QColor LineLabels{0, 0, 224};
inline const QColor ColumnLabels{192, 0, 0};
inline const QColor Selection{245, 240, 0};
inline const QColor Spare{240, 0, 32};
}  // namespace Map3DColour

/// A checked table as the view draws it: the converted cells, the scales.
struct Map3DTable {
    int lines = 0;
    int columns = 0;
    std::vector<uint16_t> lineScale;
    std::vector<uint16_t> columnScale;
    std::vector<uint16_t> cells;  ///< line by line
    [[nodiscard]] uint16_t Cell(int line, int column) const {
        return cells[static_cast<size_t>(line) * static_cast<size_t>(columns) + static_cast<size_t>(column)];
    }
};

namespace Map3DTables {
/// The image can be drawn: more than 17 bytes, its counts matching its size, both counts at least
/// 1, scale types below 22, both scales strictly growing.
bool CheckTable(const WordImage::Words& image);
/// The table of a checked image. Richness shown as lambda: each cell d becomes 65535 / d (65535
/// for 0 and 1). Durations shown as angles: each cell becomes its angle at its line's speed,
/// scaled so that the largest angle is 65535 (all 0 when every angle is 0).
std::optional<Map3DTable> Load(const WordImage::Words& image, bool richnessAsLambda, bool durationAsAngle);
}  // namespace Map3DTables

class Map3DScene {
public:
    /// The three series every view holds first.
    enum FixedSeries { SelectionMarks = 0, SpareMarks = 1, SurfaceSeries = 2 };

    Map3DScene();

    // The box; a maximum not above its minimum is stored as minimum + 1.
    void SetBox(Point3 minimum, Point3 maximum);
    [[nodiscard]] Point3 BoxMinimum() const { return m_min; }
    [[nodiscard]] Point3 BoxMaximum() const { return m_max; }
    /// A point normalised into the unit box centred on 0; nullopt outside the box.
    [[nodiscard]] std::optional<Point3> Normalised(const Point3& p) const;

    [[nodiscard]] const std::vector<Map3DSeries>& Series() const { return m_series; }
    [[nodiscard]] Map3DSeries& Series(size_t index) { return m_series.at(index); }
    /// Adds a series; removes the last one (never one of the first three).
    Map3DSeries& AddSeries();
    void RemoveLastSeries();
    [[nodiscard]] bool HasData() const { return m_hasData; }
    /// Fills or empties every surface (right click): filled or as a wire frame.
    void ToggleFilled();

    /// The surface, the floor grid and the drop lines of a table.
    void Build(const Map3DTable& table);
    /// Marks of a selection {first column, first line, last column, last line}; none when
    /// allowed is false or nothing is selected. Positions outside the table get no mark.
    void MarkSelection(const Map3DTable& table, const CellRange& selection, bool allowed);

    std::vector<AxisLabel> lineLabels;
    std::vector<AxisLabel> columnLabels;
    QString lineAxisName;
    QString columnAxisName;

private:
    void AddPoint(Map3DSeries& series, Point3 p);

    Point3 m_min{0, 0, 0};
    Point3 m_max{1, 1, 1};
    std::vector<Map3DSeries> m_series;
    size_t m_gridSeries = 0;
    bool m_hasData = false;
};
