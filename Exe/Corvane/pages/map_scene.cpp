/*
 * Turns the raw words of a map image into a 3D scene held as point series. Load checks an image
 * and converts it to a table, Build lays the table out as surface, floor grid and drop lines, and
 * MarkSelection puts marks on it. Build and MarkSelection share one coordinate system: scale
 * values less the first one along x and z, cell values less the smallest plus a tenth of their
 * range along y. A change of these offsets in one must be made in the other, or the marks leave
 * the surface.
 */
#include "pages/map_scene.h"

#include "dataitems/injection_map.h"
#include "dataitems/map_image.h"
#include "dataitems/value_types.h"

#include <algorithm>

namespace Word = MapImage::Word;

// Counts the points that share the first point's x and those that share its z. With 3 lines of 4
// columns that is 2 and 3 others, so 3 rows and 4 columns, and 3 * 4 matches the 12 points. Any
// other product means the points form no full grid.
std::optional<Map3DSeries::Grid> Map3DSeries::RegularGrid() const {
    if (points.empty()) return std::nullopt;
    const Point3& first = points.front();
    int sameX = 0;
    int sameZ = 0;
    for (const Point3& p : points) {
        if (p.x == first.x && p.z != first.z) ++sameX;
        if (p.z == first.z && p.x != first.x) ++sameZ;
    }
    const Grid grid{sameX + 1, sameZ + 1};
    if (static_cast<size_t>(grid.rows) * static_cast<size_t>(grid.columns) != points.size())
        return std::nullopt;
    return grid;
}

// ---- Tables ----

namespace Map3DTables {
bool CheckTable(const WordImage::Words& image) {
    // The size test comes first because the tests after it read header words by index.
    // Word::Length counts bytes, hence the division: 20 words go with a length of 40.
    if (image.size() * 2 < MapImage::kHeaderBytes || image.size() != image[Word::Length] / 2u) return false;
    const uint16_t lines = image[Word::Lines];
    const uint16_t columns = image[Word::Columns];
    if (lines == 0 || columns == 0 || image.size() != MapImage::WordCountOf(lines, columns)) return false;
    if (image[Word::LineType] >= ValueType::Count || image[Word::ColumnType] >= ValueType::Count)
        return false;
    // Scales are read only now that the counts are known to match the image's size.
    return MapImage::LineScaleGrows(image) && MapImage::ColumnScaleGrows(image);
}

std::optional<Map3DTable> Load(const WordImage::Words& image, bool richnessAsLambda, bool durationAsAngle) {
    if (!CheckTable(image)) return std::nullopt;
    Map3DTable table;
    table.lines = image[Word::Lines];
    table.columns = image[Word::Columns];
    const auto begin = image.begin() + static_cast<std::ptrdiff_t>(Word::FirstScale);
    table.lineScale.assign(begin, begin + table.lines);
    table.columnScale.assign(begin + table.lines, begin + table.lines + table.columns);
    table.cells.assign(begin + table.lines + table.columns, image.end());
    if (richnessAsLambda) {
        // Integer division: 2 becomes 32767 and 65535 becomes 1. Testing d > 1 also keeps 0 out of
        // the divisor.
        for (uint16_t& d : table.cells) d = static_cast<uint16_t>(d > 1 ? 65535 / d : 65535);
    } else if (durationAsAngle) {
        // Angles are kept in 64 bits until the largest of the whole table is known, since each
        // cell is scaled by it in a second pass.
        std::vector<uint64_t> angles(table.cells.size());
        uint64_t largest = 0;
        for (int l = 0; l < table.lines; ++l) {
            const uint64_t revolution = InjectionAngle::RevolutionOf(table.lineScale[static_cast<size_t>(l)]);
            for (int c = 0; c < table.columns; ++c) {
                const auto i =
                    static_cast<size_t>(l) * static_cast<size_t>(table.columns) + static_cast<size_t>(c);
                angles[i] = InjectionAngle::AngleOf(table.cells[i], revolution);
                largest = std::max(largest, angles[i]);
            }
        }
        // With a largest angle of 200, an angle of 50 becomes 50 * 65535 / 200 = 16383. A largest
        // of 0 would divide by zero, so the cells are then set to 0.
        for (size_t i = 0; i < angles.size(); ++i)
            table.cells[i] = static_cast<uint16_t>(largest == 0 ? 0 : angles[i] * 65535 / largest);
    }
    return table;
}
}  // namespace Map3DTables

// ---- The scene ----

Map3DScene::Map3DScene() {
    m_series.resize(3);
    Map3DSeries& marks = m_series[SelectionMarks];
    marks.style = Map3DSeries::Points;
    marks.pointSize = 4.5f;
    marks.lineColour = marks.pointColour = Map3DColour::Selection;
    Map3DSeries& spare = m_series[SpareMarks];
    spare.style = Map3DSeries::Points;
    spare.pointSize = 4.5f;
    spare.lineColour = spare.pointColour = Map3DColour::Spare;
    Map3DSeries& surface = m_series[SurfaceSeries];
    surface.style = Map3DSeries::Surface;
    surface.filled = true;
    surface.lineColour = surface.pointColour = Map3DColour::Surface;
    // Build removes every series from this index on, so the three fixed ones survive each rebuild.
    m_gridSeries = m_series.size();
}

void Map3DScene::SetBox(Point3 minimum, Point3 maximum) {
    // Keeps each side of the box longer than 0, because Normalised divides by it. A map whose
    // cells are all equal gives a height of 0, stored as 1.
    const auto fix = [](float lo, float hi) { return hi > lo ? hi : lo + 1; };
    m_min = minimum;
    m_max = {fix(minimum.x, maximum.x), fix(minimum.y, maximum.y), fix(minimum.z, maximum.z)};
}

std::optional<Point3> Map3DScene::Normalised(const Point3& p) const {
    const auto unit = [](float v, float lo, float hi) { return (v - lo) / (hi - lo) - 0.5f; };
    const Point3 n{unit(p.x, m_min.x, m_max.x), unit(p.y, m_min.y, m_max.y), unit(p.z, m_min.z, m_max.z)};
    // The small margin keeps points on the box's faces from being dropped through float rounding.
    constexpr float kEdge = 0.5f + 1e-5f;
    if (std::abs(n.x) > kEdge || std::abs(n.y) > kEdge || std::abs(n.z) > kEdge) return std::nullopt;
    return n;
}

// The reference holds only until the next AddSeries, which may move the vector's elements.
Map3DSeries& Map3DScene::AddSeries() {
    return m_series.emplace_back();
}

void Map3DScene::RemoveLastSeries() {
    if (m_series.size() > 3) m_series.pop_back();
}

void Map3DScene::AddPoint(Map3DSeries& series, Point3 p) {
    series.points.push_back(p);
    m_hasData = true;
}

void Map3DScene::ToggleFilled() {
    if (!m_hasData) return;
    // Flips each series by itself, strips and points included. Build leaves the surface's flag
    // alone, so the chosen state outlasts a rebuild.
    for (Map3DSeries& series : m_series) series.filled = !series.filled;
}

void Map3DScene::Build(const Map3DTable& table) {
    Map3DSeries& surface = m_series[SurfaceSeries];
    surface.points.clear();
    while (m_series.size() > m_gridSeries) RemoveLastSeries();
    if (table.lines == 0 || table.columns == 0) return;
    const float l0 = table.lineScale.front();
    const float l1 = table.lineScale.back();
    const float c0 = table.columnScale.front();
    const float c1 = table.columnScale.back();
    const auto [low, high] = std::minmax_element(table.cells.begin(), table.cells.end());
    const float vmin = *low;
    const float range = static_cast<float>(*high) - vmin;
    // The surface floats a tenth of the value range above the floor. Cells from 100 to 300 give h
    // = 20: the lowest point lies at y = 20, the highest at 220, which is also the top of the box.
    const float h = range / 10;

    // A surface needs at least two lines and two columns; a single line or column is drawn as a
    // strip, a single cell as a point.
    if (table.lines == 1 && table.columns == 1)
        surface.style = Map3DSeries::Points;
    else if (table.lines == 1 || table.columns == 1)
        surface.style = Map3DSeries::Strip;
    else
        surface.style = Map3DSeries::Surface;
    SetBox({0, 0, 0}, {c1 - c0, range + h, l1 - l0});
    for (int l = 0; l < table.lines; ++l)
        for (int c = 0; c < table.columns; ++c)
            AddPoint(m_series[SurfaceSeries],
                     {table.columnScale[static_cast<size_t>(c)] - c0, table.Cell(l, c) - vmin + h,
                      table.lineScale[static_cast<size_t>(l)] - l0});

    const auto line = [&](QColor colour, Point3 from, Point3 to) {
        Map3DSeries& series = AddSeries();
        series.style = Map3DSeries::Strip;
        series.lineColour = series.pointColour = colour;
        AddPoint(series, from);
        AddPoint(series, to);
    };
    // The grid lies on the floor, y = 0, with one strip per scale value, so its spacing follows
    // the scale and not the index.
    for (uint16_t z : table.lineScale) line(Map3DColour::FloorGrid, {0, 0, z - l0}, {c1 - c0, 0, z - l0});
    for (uint16_t x : table.columnScale) line(Map3DColour::FloorGrid, {x - c0, 0, 0}, {x - c0, 0, l1 - l0});
    for (int l = 0; l < table.lines; ++l) {
        const float z = table.lineScale[static_cast<size_t>(l)] - l0;
        // Joins the surface's edge at the first column to the floor, one strip per line; the loop
        // below does the same for the columns at the first line.
        line(Map3DColour::LineDrop, {0, table.Cell(l, 0) - vmin + h, z}, {0, 0, z});
    }
    for (int c = 0; c < table.columns; ++c) {
        const float x = table.columnScale[static_cast<size_t>(c)] - c0;
        line(Map3DColour::ColumnDrop, {x, table.Cell(0, c) - vmin + h, 0}, {x, 0, 0});
    }
}

void Map3DScene::MarkSelection(const Map3DTable& table, const CellRange& selection, bool allowed) {
    Map3DSeries& marks = m_series[SelectionMarks];
    // Old marks go before any early return, so a forbidden or empty selection also clears what was
    // shown.
    marks.points.clear();
    marks.style = Map3DSeries::Points;
    if (!allowed || (selection.firstColumn < 0 && selection.firstRow < 0) || table.cells.empty()) return;
    const float l0 = table.lineScale.front();
    const float c0 = table.columnScale.front();
    const auto [low, high] = std::minmax_element(table.cells.begin(), table.cells.end());
    const float vmin = *low;
    const float h = (static_cast<float>(*high) - vmin) / 10;
    // A selection may still name a size the table no longer has: those positions get no mark.
    const auto line = [&](int l) { return l >= 0 && l < table.lines; };
    const auto column = [&](int c) { return c >= 0 && c < table.columns; };
    // A negative first column means the selection lies in the line scale: its marks go on the
    // floor along the z axis. A negative first row puts them along the x axis in the same way.
    if (selection.firstColumn < 0) {
        for (int l = selection.firstRow; l <= selection.lastRow; ++l)
            if (line(l)) AddPoint(marks, {0, 0, table.lineScale[static_cast<size_t>(l)] - l0});
    } else if (selection.firstRow < 0) {
        for (int c = selection.firstColumn; c <= selection.lastColumn; ++c)
            if (column(c)) AddPoint(marks, {table.columnScale[static_cast<size_t>(c)] - c0, 0, 0});
    } else {
        for (int l = selection.firstRow; l <= selection.lastRow; ++l)
            for (int c = selection.firstColumn; c <= selection.lastColumn; ++c)
                if (line(l) && column(c))
                    AddPoint(marks,
                             {table.columnScale[static_cast<size_t>(c)] - c0, table.Cell(l, c) - vmin + h,
                              table.lineScale[static_cast<size_t>(l)] - l0});
    }
}
