#pragma once
/// For the tests of windows in another language: the texts a window shows, and those it shows
/// cut. With CORVANE_GALLERY set to a folder, each window measured is also saved there as a
/// picture named after its title, to be looked at.

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QStringList>
#include <QWidget>
#include <cstdlib>

/// The window laid out at the size it opens with; the texts of the labels, buttons and groups
/// that get less room than they need.
inline QStringList ClippedTexts(QWidget& window) {
    window.ensurePolished();
    window.adjustSize();
    // Painting it lays out every nested layout as showing it would.
    const QPixmap picture = window.grab();
    if (const char* gallery = std::getenv("CORVANE_GALLERY"))
        picture.save(QDir(QString::fromLocal8Bit(gallery)).filePath(window.windowTitle() + ".png"));
    QStringList clipped;
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (!label->text().isEmpty() && label->width() < label->sizeHint().width()) clipped << label->text();
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->width() < button->sizeHint().width()) clipped << button->text();
    for (const QGroupBox* group : window.findChildren<QGroupBox*>())
        if (group->width() < group->minimumSizeHint().width()) clipped << group->title();
    return clipped;
}

/// The window's title, then the texts of its buttons, groups and labels.
inline QStringList WindowTexts(const QWidget& window) {
    QStringList texts{window.windowTitle()};
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) texts << button->text();
    for (const QGroupBox* group : window.findChildren<QGroupBox*>()) texts << group->title();
    for (const QLabel* label : window.findChildren<QLabel*>()) texts << label->text();
    return texts;
}
