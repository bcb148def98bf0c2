// The outline font of the 3D map view.
#include "pages/outline_font.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <QFont>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <array>
#include <memory>

namespace {
// GLU tessellator callbacks: the outline's filled polygons become triangles.
void GLAPIENTRY TessBegin(GLenum type) {
    glBegin(type);
}
// data is the last argument of gluTessVertex or a vertex made by TessCombineData; both point to
// three doubles.
void GLAPIENTRY TessVertex(void* data) {
    glVertex3dv(static_cast<const GLdouble*>(data));
}
void GLAPIENTRY TessEnd() {
    glEnd();
}
// Where outlines cross, the tessellator asks for a new vertex; the polygon's store keeps it.
void GLAPIENTRY TessCombineData(GLdouble coords[3], void* /*neighbours*/[4], GLfloat /*weights*/[4],
                                void** out, void* store) {
    // store is the pointer that Draw passes to gluTessBeginPolygon.
    auto* kept = static_cast<std::vector<std::unique_ptr<GLdouble[]>>*>(store);
    // Each vertex gets its own heap block, so growth of the vector does not move coordinates the
    // tessellator already points to.
    kept->push_back(std::make_unique<GLdouble[]>(3));
    std::copy_n(coords, 3, kept->back().get());
    *out = kept->back().get();
}

using TessCallback = void(GLAPIENTRY*)();
}  // namespace

// The returned reference stays valid while other texts are added, because std::map does not move
// its elements. Empty outlines are kept too.
const std::vector<QPolygonF>& COutlineFont::Outline(const QString& text) {
    auto it = m_outlines.find(text);
    if (it != m_outlines.end()) return it->second;
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kOutlinePixels);
    QPainterPath path;
    path.addText(0, 0, font, text);
    // Font units to one unit per size, y upwards.
    QTransform toUnits;
    // Qt's y axis points down: a point 70 pixels above the baseline has y = -70 and becomes 0.7.
    toUnits.scale(1.0 / kOutlinePixels, -1.0 / kOutlinePixels);
    const QList<QPolygonF> contours = toUnits.map(path).toSubpathPolygons();
    return m_outlines.emplace(text, std::vector<QPolygonF>(contours.begin(), contours.end())).first->second;
}

void COutlineFont::Draw(const QString& text, const QColor& colour, float scale) {
    const std::vector<QPolygonF>& contours = Outline(text);
    if (contours.empty()) return;
    GLUtesselator* tess = gluNewTess();
    if (tess == nullptr) return;
    std::vector<std::unique_ptr<GLdouble[]>> combined;
    std::vector<std::array<GLdouble, 3>> points;
    size_t total = 0;
    for (const QPolygonF& contour : contours) total += static_cast<size_t>(contour.size());
    // The tessellator keeps pointers into points until the polygon ends, so the vector must not
    // reallocate while it is filled. The full count is reserved first.
    points.reserve(total);
    gluTessCallback(tess, GLU_TESS_BEGIN, reinterpret_cast<TessCallback>(&TessBegin));
    gluTessCallback(tess, GLU_TESS_VERTEX, reinterpret_cast<TessCallback>(&TessVertex));
    gluTessCallback(tess, GLU_TESS_END, reinterpret_cast<TessCallback>(&TessEnd));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<TessCallback>(&TessCombineData));
    // With the odd rule a contour inside another one is a hole, as in the letter "o".
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
    // The colour stays current after the call; only the matrix is restored.
    glColor3f(static_cast<GLfloat>(colour.redF()), static_cast<GLfloat>(colour.greenF()),
              static_cast<GLfloat>(colour.blueF()));
    glPushMatrix();
    glScalef(scale, scale, scale);
    gluTessBeginPolygon(tess, &combined);
    for (const QPolygonF& contour : contours) {
        gluTessBeginContour(tess);
        for (const QPointF& p : contour) {
            points.push_back({p.x(), p.y(), 0.0});
            gluTessVertex(tess, points.back().data(), points.back().data());
        }
        gluTessEndContour(tess);
    }
    // Vertices can still be emitted here, so points, combined and the scaled matrix must last
    // until this returns.
    gluTessEndPolygon(tess);
    glPopMatrix();
    gluDeleteTess(tess);
}
