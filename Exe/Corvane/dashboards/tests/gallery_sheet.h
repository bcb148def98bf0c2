#pragma once
// The galleries' sheets: shots laid side by side on one light-grey image, saved in the build's
// gallery folder for a person to look at. Test code only.

#include <gtest/gtest.h>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <vector>

namespace boardtest {

/// Lays the shots out left to right, 16 pixels apart, and saves the sheet under this file name;
/// a failure of the test when it cannot be saved.
inline void SaveGallerySheet(const std::vector<QImage>& shots, const QString& name) {
    const int gap = 16;
    int width = gap, height = 0;
    for (const QImage& shot : shots) {
        width += shot.width() + gap;
        height = std::max(height, shot.height());
    }
    QImage sheet(width, height + 2 * gap, QImage::Format_ARGB32);
    sheet.fill(QColor(226, 229, 234));
    QPainter painter(&sheet);
    int x = gap;
    for (const QImage& shot : shots) {
        painter.drawImage(QPoint(x, gap), shot);
        x += shot.width() + gap;
    }
    painter.end();
    QDir().mkpath(QStringLiteral(GALLERY_DIR));
    EXPECT_TRUE(sheet.save(QStringLiteral(GALLERY_DIR "/") + name));
}

}  // namespace boardtest
