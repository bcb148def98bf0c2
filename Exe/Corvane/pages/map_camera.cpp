#include "pages/map_camera.h"

void Map3DCamera::Drag(int dx, int dy, Qt::KeyboardModifiers modifiers) {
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
    m.translate(panX, panY, -distance);
    m.rotate(rotationX, 1, 0, 0);
    m.rotate(rotationY, 0, 1, 0);
    m.rotate(rotationZ, 0, 0, 1);
    return m;
}
