#pragma once
/// CMap3DCtl: the OpenGL control of the 3D map view. It owns the scene (map_scene.h) and the
/// camera (map_camera.h) and draws them with the fixed pipeline of a compatibility-profile
/// context: labels as filled outlines of a sans-serif font, the series normalised into a unit box,
/// the surface as shaded quadrilaterals. A left drag turns, pans (Ctrl) or zooms (Shift); a right
/// click switches between a filled surface and a wire frame. After a click, and when the mouse
/// passes over the active view with no button down, the keyboard goes back to the window behind
/// (to its focused child), so that it keeps driving the data pages. UI thread only.

#include "pages/map_camera.h"
#include "pages/map_scene.h"
#include "pages/outline_font.h"

#include <QOpenGLWidget>
#include <QPoint>
#include <QPolygonF>
#include <map>
#include <vector>

class CMap3DCtl final : public QOpenGLWidget {
    Q_OBJECT
public:
    explicit CMap3DCtl(QWidget* parent);

    [[nodiscard]] Map3DScene& Scene() { return m_scene; }
    [[nodiscard]] const Map3DScene& Scene() const { return m_scene; }
    /// The widget whose keyboard focus a click gives back; null: none.
    void SetFocusReturn(QWidget* target) { m_focusReturn = target; }

protected:
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void DrawLabels();
    void DrawSeries(const Map3DSeries& series);
    void DrawSurface(const Map3DSeries& series, const Map3DSeries::Grid& grid);
    void GiveFocusBack();

    Map3DScene m_scene;
    Map3DCamera m_camera;
    COutlineFont m_font;
    QPoint m_last;
    bool m_dragging = false;
    QWidget* m_focusReturn = nullptr;
};
