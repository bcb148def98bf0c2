#pragma once
/// CPictureCtrl: a picture shown at its own pixel size from the top-left corner of the control,
/// clipped to it, that can also be a link (CStaticLink). The picture comes from the program's
/// IMAGE resources (":/IMAGE/<id>") or from a file; any format the platform reads. Outside the
/// picture the control shows its background.
///
/// A picture control is a link only when its control id has a string or a target is given.
/// Owned by its parent (Qt). UI thread only.

#include "pages/static_link.h"

#include <QImage>

class QIODevice;

class CPictureCtrl final : public CStaticLink {
    Q_OBJECT
public:
    CPictureCtrl(int controlId, QWidget* parent);

    /// 1 when the resource of that id made a picture, else 0 (the control then shows none).
    int LoadPictureResource(int id);
    /// 1 when the file made a picture, else 0.
    int LoadPictureFile(const QString& path);
    /// 1 when the stream's bytes made a picture; 0 (and no picture) otherwise.
    int LoadPictureStream(QIODevice& stream);
    [[nodiscard]] QSize GetPictureSizePixels() const { return m_picture.size(); }
    [[nodiscard]] bool HasPicture() const { return !m_picture.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};
