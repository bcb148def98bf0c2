/*
 * Paints the scene into an OpenGL window and turns mouse input into camera moves. Each frame loads
 * the camera's two matrices, then draws the labels and after them the visible series; line, point
 * and surface coordinates pass through the scene's Normalised, while the label places are scaled
 * here by the scene's box. The mouse handlers change the camera or the fill mode and call
 * update(), so that Qt paints later with its context current. m_dragging and m_last carry a drag
 * from press to release.
 */
#include "pages/map3d_view.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <QApplication>
#include <QMouseEvent>
#include <QSurfaceFormat>
#include <algorithm>
#include <cmath>

namespace {
constexpr float kLabelScale = 0.035f;
constexpr float kNameScale = 0.05f;
constexpr float kLabelOffset = 0.02f;
constexpr float kAxisEdge = -0.51f;
constexpr float kNameDrop = -0.7f;
constexpr float kBackground[] = {1.0f, 1.0f, 1.0f};
// The four corners of a surface quadrilateral, in drawing order.
constexpr float kCornerColours[4][3] = {
    {0.25f, 0.75f, 1.0f}, {0.3f, 0.85f, 1.0f}, {0.63f, 0.93f, 1.0f}, {0.4f, 0.85f, 1.0f}};

void Colour(const QColor& c) {
    glColor3f(static_cast<GLfloat>(c.redF()), static_cast<GLfloat>(c.greenF()),
              static_cast<GLfloat>(c.blueF()));
}

void Vertex(const Point3& p) {
    glVertex3f(p.x, p.y, p.z);
}

}  // namespace

// The format has to be set before the widget is first shown, since Qt creates the context from it
// then. glBegin and the matrix stack need the compatibility profile; a core profile has neither.
CMap3DCtl::CMap3DCtl(QWidget* parent) : QOpenGLWidget(parent) {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setDepthBufferSize(16);
    setFormat(format);
    setMinimumSize(200, 150);
    // Moves without a button reach the control too: they give the keyboard back to the pages.
    setMouseTracking(true);
}

void CMap3DCtl::initializeGL() {
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
}

void CMap3DCtl::resizeGL(int /*width*/, int /*height*/) {
    update();
}

void CMap3DCtl::paintGL() {
    const qreal ratio = devicePixelRatioF();
    // The viewport counts device pixels, width() logical ones: 200 wide at a ratio of 1.5 gives
    // 300. The projection below needs just the proportion, so it takes the logical size.
    glViewport(0, 0, static_cast<GLsizei>(width() * ratio), static_cast<GLsizei>(height() * ratio));
    glClearColor(kBackground[0], kBackground[1], kBackground[2], 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(m_camera.Projection(width(), height()).constData());
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(m_camera.ModelView().constData());
    DrawLabels();
    for (const Map3DSeries& series : m_scene.Series())
        if (series.visible && !series.points.empty()) DrawSeries(series);
}

void CMap3DCtl::DrawLabels() {
    const Point3 lo = m_scene.BoxMinimum();
    const Point3 hi = m_scene.BoxMaximum();
    // Pushes a matrix that the caller has to pop after drawing. The turn about z reaches the text
    // first, then the turn about y, then the shift to its place.
    const auto place = [&](float x, float y, float z, float turnY, float turnZ) {
        glPushMatrix();
        glTranslatef(x, y, z);
        glRotatef(turnY, 0, 1, 0);
        glRotatef(turnZ, 0, 0, 1);
    };
    // Labels that would stand on each other on the screen are thinned: every stride-th is drawn.
    float thickness = 0.0f;
    for (const auto* labels : {&m_scene.columnLabels, &m_scene.lineLabels}) {
        for (const AxisLabel& label : *labels) {
            for (const QPolygonF& contour : m_font.Outline(label.text))
                thickness =
                    std::max(thickness, static_cast<float>(contour.boundingRect().height()) * kLabelScale);
        }
    }
    const auto strideOf = [&](const std::vector<QVector3D>& anchors) {
        // At least 1: the modulo and the loop step below would fail on a stride of 0.
        return std::max(1, m_camera.LabelStride(anchors, thickness, width(), height()));
    };
    // Box coordinates run from -0.5 to 0.5. A column label at 5 in a box from 0 to 10 lands at 0.5
    // + 0.02 - 0.5 = 0.02; line labels get no such offset.
    std::vector<QVector3D> columns, lines;
    for (const AxisLabel& label : m_scene.columnLabels)
        columns.emplace_back((label.position - lo.x) / (hi.x - lo.x) + kLabelOffset - 0.5f, kAxisEdge,
                             kAxisEdge);
    for (const AxisLabel& label : m_scene.lineLabels)
        lines.emplace_back(kAxisEdge, kAxisEdge, (label.position - lo.z) / (hi.z - lo.z) - 0.5f);
    float lastColumnX = -0.5f;
    const int columnStride = strideOf(columns);
    // Visits the skipped labels as well, because lastColumnX has to end at the last column's place
    // even when its label is thinned out.
    for (size_t i = 0; i < columns.size(); ++i) {
        lastColumnX = columns[i].x();
        if (i % static_cast<size_t>(columnStride) != 0) continue;
        // The opposite of the camera's turn about y keeps the text facing the viewer; 270 degrees
        // about z make it run downwards.
        place(columns[i].x(), columns[i].y(), columns[i].z(), -m_camera.rotationY, 270);
        m_font.Draw(m_scene.columnLabels[i].text, Map3DColour::ColumnLabels, kLabelScale);
        glPopMatrix();
    }
    const float firstLineZ = lines.empty() ? -0.5f : lines.front().z();
    const int lineStride = strideOf(lines);
    for (size_t i = 0; i < lines.size(); i += static_cast<size_t>(lineStride)) {
        place(lines[i].x(), lines[i].y(), lines[i].z(), -m_camera.rotationY, 270);
        m_font.Draw(m_scene.lineLabels[i].text, Map3DColour::LineLabels, kLabelScale);
        glPopMatrix();
    }
    place(lastColumnX, kNameDrop, -0.5f, 180, 0);
    m_font.Draw(m_scene.columnAxisName, Map3DColour::ColumnLabels, kNameScale);
    glPopMatrix();
    // A turn of -90 degrees about y maps x to z, so the line axis name starts at the first line
    // label and runs towards larger z.
    place(-0.5f, kNameDrop, firstLineZ, -90, 0);
    m_font.Draw(m_scene.lineAxisName, Map3DColour::LineLabels, kNameScale);
    glPopMatrix();
}

void CMap3DCtl::DrawSeries(const Map3DSeries& series) {
    if (series.style == Map3DSeries::Surface) {
        // Points that form no regular grid draw nothing in this style.
        if (const std::optional<Map3DSeries::Grid> grid = series.RegularGrid()) DrawSurface(series, *grid);
        return;
    }
    // StripAndPoints enters both blocks, the line first. A point without a normalised place is
    // left out, so the strip joins its neighbours directly.
    if (series.style == Map3DSeries::Strip || series.style == Map3DSeries::StripAndPoints) {
        glLineWidth(series.lineWidth);
        Colour(series.lineColour);
        glBegin(GL_LINE_STRIP);
        for (const Point3& p : series.points)
            if (const std::optional<Point3> n = m_scene.Normalised(p)) Vertex(*n);
        glEnd();
    }
    if (series.style == Map3DSeries::Points || series.style == Map3DSeries::StripAndPoints) {
        glPointSize(series.pointSize);
        Colour(series.pointColour);
        glBegin(GL_POINTS);
        for (const Point3& p : series.points)
            if (const std::optional<Point3> n = m_scene.Normalised(p)) Vertex(*n);
        glEnd();
    }
}

void CMap3DCtl::DrawSurface(const Map3DSeries& series, const Map3DSeries::Grid& grid) {
    glPolygonMode(GL_FRONT_AND_BACK, series.filled ? GL_FILL : GL_LINE);
    glShadeModel(series.flat ? GL_FLAT : GL_SMOOTH);
    glLineWidth(series.lineWidth);
    const auto at = [&](int row, int column) {
        return series.points[static_cast<size_t>(row) * static_cast<size_t>(grid.columns) +
                             static_cast<size_t>(column)];
    };
    glBegin(GL_QUADS);
    // A cell needs the next row and column: 3 by 4 points give 2 by 3 cells, and a single row or
    // column gives none.
    for (int r = 0; r + 1 < grid.rows; ++r) {
        for (int c = 0; c + 1 < grid.columns; ++c) {
            const Point3 corners[4] = {at(r, c), at(r, c + 1), at(r + 1, c + 1), at(r + 1, c)};
            for (int k = 0; k < 4; ++k) {
                const std::optional<Point3> n = m_scene.Normalised(corners[k]);
                if (!n) continue;
                glColor3fv(kCornerColours[k]);
                Vertex(*n);
            }
        }
    }
    glEnd();
    // The polygon mode outlasts the frame; left at GL_LINE it would turn the filled label outlines
    // into wire frames next time.
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

void CMap3DCtl::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_last = event->position().toPoint();
        // The grab brings the moves and the release here even when the pointer has left the
        // control, so the drag gets its end.
        grabMouse();
    } else if (event->button() == Qt::RightButton && m_scene.HasData()) {
        m_scene.ToggleFilled();
        update();
    }
}

void CMap3DCtl::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragging) {
        // The mouse passing over the active view with no button down: the keyboard goes back to
        // the data pages. A view of an application in the background takes nothing from others.
        if (event->buttons() == Qt::NoButton && QApplication::activeWindow() == window()) GiveFocusBack();
        return;
    }
    const QPoint now = event->position().toPoint();
    m_camera.Drag(now.x() - m_last.x(), now.y() - m_last.y(), event->modifiers());
    m_last = now;
    update();
}

void CMap3DCtl::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_dragging) {
        m_dragging = false;
        releaseMouse();
        update();
    }
    GiveFocusBack();
}

void CMap3DCtl::GiveFocusBack() {
    // m_focusReturn is not owned, so the widget has to stay alive while it is set here.
    if (m_focusReturn == nullptr) return;
    QWidget* target = m_focusReturn->window();
    if (hasFocus()) clearFocus();
    target->activateWindow();
    // The window's own focused child (the page's list) takes the keyboard again, not the frame.
    if (QWidget* last = target->focusWidget())
        last->setFocus(Qt::ActiveWindowFocusReason);
    else
        m_focusReturn->setFocus(Qt::ActiveWindowFocusReason);
}
