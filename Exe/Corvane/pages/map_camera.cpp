/*
 * Keeps the numbers of the view and derives the matrices from them on each call, so a drag takes
 * effect at the next paint. LabelStride sends its anchors through the same two matrices the
 * control draws with, so that its overlap test matches the picture.
 */
#include "pages/map_camera.h"

#include "Interfaces/TextFitting.h"

#include <cmath>
#include <numbers>
#include <vector>

void Map3DCamera::Drag(int dx, int dy, Qt::KeyboardModifiers modifiers) {
    // Shift is tested first and wins over Ctrl. Dragging 100 pixels down adds 1 to the distance;
    // 100 to the right takes 1 off.
    if ((modifiers & Qt::ShiftModifier) != 0) {
        distance += static_cast<float>(dy - dx) / 100.0f;
    } else if ((modifiers & Qt::ControlModifier) != 0) {
        panX += static_cast<float>(dx) / 200.0f;
        panY -= static_cast<float>(dy) / 200.0f;
    } else {
        rotationX += static_cast<float>(dy) / 2.0f;
        rotationY += static_cast<float>(dx) / 2.0f;
    }
}

QMatrix4x4 Map3DCamera::Projection(int width, int height) const {
    QMatrix4x4 m;
    const float aspect = height == 0 ? 1.0f : static_cast<float>(width) / static_cast<float>(height);
    m.perspective(kFieldOfView, aspect, kNear, kFar);
    return m;
}

QMatrix4x4 Map3DCamera::ModelView() const {
    QMatrix4x4 m;
    // QMatrix4x4 appends each step on the right, so a point is turned about z, y and x before it
    // is shifted.
    m.translate(panX, panY, -distance);
    m.rotate(rotationX, 1, 0, 0);
    m.rotate(rotationY, 0, 1, 0);
    m.rotate(rotationZ, 0, 0, 1);
    return m;
}

int Map3DCamera::LabelStride(std::span<const QVector3D> anchors, float thickness, int width,
                             int height) const {
    const QMatrix4x4 toScreen = Projection(width, height) * ModelView();
    const auto screenX = [&](const QVector3D& p) {
        return static_cast<int>(std::lround((toScreen.map(p).x() + 1.0f) * 0.5f * static_cast<float>(width)));
    };
    // A label's height runs across the axis, in the plane z = 0 turned back by the turn about y.
    const float turn = rotationY * std::numbers::pi_v<float> / 180.0f;
    // The camera's turn about y carries this vector onto the x axis, so it spans the label's
    // height on the screen.
    const QVector3D across = QVector3D(std::cos(turn), 0.0f, std::sin(turn)) * thickness;
    std::vector<int> centres, extents;
    for (const QVector3D& anchor : anchors) {
        const int at = screenX(anchor);
        const int beside = screenX(anchor + across);
        centres.push_back((at + beside) / 2);
        extents.push_back(std::abs(beside - at));
    }
    return ck::LabelStride(centres, extents);
}
