// The picture control.
#include "pages/picture_ctrl.h"

#include "Platform/StringTable.h"

#include <QFile>
#include <QPainter>

// Loads a picture from a resource, a file or an open stream into one held image and paints it over
// the background. Both named loaders end in LoadPictureStream, which replaces the held image.
CPictureCtrl::CPictureCtrl(int controlId, QWidget* parent) : CStaticLink(controlId, QString(), parent) {
    setAutoFillBackground(true);
    if (controlId > 0) LoadPictureResource(controlId);
    SetLinkDisabled(!HasResString(controlId));
}

int CPictureCtrl::LoadPictureResource(int id) {
    QFile resource(QStringLiteral(":/IMAGE/%1").arg(id));
    if (!resource.exists()) return 0;
    if (!resource.open(QIODevice::ReadOnly)) return 0;
    return LoadPictureStream(resource);
}

int CPictureCtrl::LoadPictureFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    return LoadPictureStream(file);
}

int CPictureCtrl::LoadPictureStream(QIODevice& stream) {
    QImage picture;
    // Any earlier picture goes, whether or not this one can be made.
    m_picture = QImage();
    // update() only schedules a paint, so the paint that follows already sees the outcome of the
    // decoding below.
    update();
    if (!picture.loadFromData(stream.readAll())) return 0;
    m_picture = std::move(picture);
    return 1;
}

void CPictureCtrl::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // The background goes first because a small or partly transparent picture leaves pixels
    // uncovered.
    painter.fillRect(rect(), palette().color(backgroundRole()));
    if (!m_picture.isNull()) painter.drawImage(QPoint(0, 0), m_picture);
}
