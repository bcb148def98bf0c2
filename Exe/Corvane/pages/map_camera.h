#pragma once
/// The camera of the 3D map view, free of OpenGL: a perspective of 30 degrees between the planes
/// 2 and 20, a distance, a pan and three rotations, and what a mouse drag does to them (Shift
/// zooms, Ctrl pans, otherwise it turns). Plain value type.

#include <QMatrix4x4>
#include <QVector3D>
#include <Qt>

#include <span>

struct Map3DCamera {
    static constexpr float kNear = 2.0f;
    static constexpr float kFar = 20.0f;
    static constexpr float kFieldOfView = 30.0f;

    float distance = 3.5f;
    float panX = 0.0f;
    float panY = 0.08f;
    float rotationX = 5.0f;
    float rotationY = 130.0f;
    float rotationZ = 0.0f;

    /// A drag of (dx, dy) pixels with the keyboard modifiers held.
    void Drag(int dx, int dy, Qt::KeyboardModifiers modifiers);
    /// The perspective for a client of width x height (aspect 1 for a height of 0).
    [[nodiscard]] QMatrix4x4 Projection(int width, int height) const;
    /// Pan, then distance, then the turns about x, y and z.
    [[nodiscard]] QMatrix4x4 ModelView() const;
    /// Every how many of an axis' labels one is drawn in a client of width x height, so that
    /// no drawn label overlaps the next on the screen: anchors are the labels' places, in order;
    /// each label stands upright, `thickness` across, turned back towards the viewer by the turn
    /// about y.
    [[nodiscard]] int LabelStride(std::span<const QVector3D> anchors, float thickness, int width,
                                  int height) const;
};
