#include "machine/windows/security_pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {
// Both pictures are drawn in a square of kSide units, scaled to the widget.
constexpr qreal kSide = 96;
constexpr int kPixels = 88;

const QColor kOutline(0x2B, 0x33, 0x3D);
const QColor kCasing(0x5A, 0x6B, 0x7D);
const QColor kCasingLight(0x8A, 0x9B, 0xAD);
const QColor kPin(0xC8, 0xA4, 0x4A);
const QColor kSheet(0xF4, 0xF6, 0xF8);
const QColor kFold(0xD2, 0xD8, 0xDF);
const QColor kRule(0xA7, 0xB1, 0xBC);
const QColor kWarning(0xF0, 0xA2, 0x1E);
const QColor kWarningDark(0xB0, 0x6A, 0x08);
const QColor kLockBody(0xD9, 0x8A, 0x12);
const QColor kShackle(0x7E, 0x88, 0x92);

/// The control unit: a finned casing with a connector of pins on its left side and a chip.
void DrawControlUnit(QPainter& p) {
    p.setPen(QPen(kPin.darker(130), 1.2));
    p.setBrush(kPin);
    for (int pin = 0; pin < 5; ++pin) p.drawRect(QRectF(4, 26 + pin * 8, 8, 4));
    QLinearGradient body(0, 16, 0, 76);
    body.setColorAt(0, kCasingLight);
    body.setColorAt(1, kCasing);
    p.setPen(QPen(kOutline, 2));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(12, 16, 64, 58), 6, 6);
    p.setPen(QPen(kOutline, 1.4));
    for (int fin = 0; fin < 6; ++fin) {
        const qreal x = 22 + fin * 9;
        p.drawLine(QPointF(x, 20), QPointF(x, 30));
    }
    p.setBrush(kOutline);
    p.drawRoundedRect(QRectF(26, 38, 28, 24), 2, 2);
    p.setPen(QPen(kCasingLight, 1.2));
    for (int leg = 0; leg < 4; ++leg) {
        const qreal y = 42 + leg * 5.5;
        p.drawLine(QPointF(22, y), QPointF(26, y));
        p.drawLine(QPointF(54, y), QPointF(58, y));
    }
}

/// A shield with an exclamation mark: the protection is not what it should be.
void DrawWarningShield(QPainter& p) {
    QPainterPath shield;
    shield.moveTo(68, 44);
    shield.cubicTo(76, 48, 84, 48, 90, 46);
    shield.lineTo(90, 66);
    shield.cubicTo(90, 80, 80, 88, 68, 94);
    shield.cubicTo(56, 88, 46, 80, 46, 66);
    shield.lineTo(46, 46);
    shield.cubicTo(52, 48, 60, 48, 68, 44);
    QLinearGradient fill(0, 44, 0, 94);
    fill.setColorAt(0, kWarning.lighter(115));
    fill.setColorAt(1, kWarning);
    p.setPen(QPen(kWarningDark, 2));
    p.setBrush(fill);
    p.drawPath(shield);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(65, 54, 6, 22), 3, 3);
    p.drawEllipse(QRectF(65, 80, 6, 6));
}

/// The package: a sheet with a folded corner and lines of text.
void DrawPackageSheet(QPainter& p) {
    QPainterPath sheet;
    sheet.moveTo(14, 6);
    sheet.lineTo(54, 6);
    sheet.lineTo(70, 22);
    sheet.lineTo(70, 84);
    sheet.lineTo(14, 84);
    sheet.closeSubpath();
    p.setPen(QPen(kOutline, 2));
    p.setBrush(kSheet);
    p.drawPath(sheet);
    QPainterPath fold;
    fold.moveTo(54, 6);
    fold.lineTo(54, 22);
    fold.lineTo(70, 22);
    fold.closeSubpath();
    p.setBrush(kFold);
    p.drawPath(fold);
    p.setPen(QPen(kRule, 3, Qt::SolidLine, Qt::RoundCap));
    const qreal ends[] = {46, 60, 56, 40, 52, 34};
    for (int line = 0; line < 6; ++line) {
        const qreal y = 32 + line * 8;
        p.drawLine(QPointF(22, y), QPointF(ends[line], y));
    }
}

/// An open padlock: the package is not sealed as it should be.
void DrawOpenPadlock(QPainter& p) {
    // The shackle is lifted: its short leg stands clear of the body.
    QPainterPath shackle;
    shackle.moveTo(52, 48);
    shackle.lineTo(52, 43);
    shackle.arcTo(QRectF(52, 30, 24, 26), 180, -180);
    shackle.lineTo(76, 60);
    p.setPen(QPen(kShackle, 6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shackle);
    QLinearGradient body(0, 60, 0, 92);
    body.setColorAt(0, kLockBody.lighter(120));
    body.setColorAt(1, kLockBody);
    p.setPen(QPen(kWarningDark, 2));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(44, 58, 40, 34), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(kOutline);
    p.drawEllipse(QRectF(60, 67, 8, 8));
    p.drawRect(QRectF(62.5, 72, 3, 11));
}
}  // namespace

SecurityPicture::SecurityPicture(Kind kind, QWidget* parent) : QWidget(parent), m_kind(kind) {
    setFixedSize(sizeHint());
}

QSize SecurityPicture::sizeHint() const {
    return {kPixels, kPixels};
}

void SecurityPicture::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal scale = std::min(width(), height()) / kSide;
    p.scale(scale, scale);
    if (m_kind == Kind::Machine) {
        DrawControlUnit(p);
        DrawWarningShield(p);
    } else {
        DrawPackageSheet(p);
        DrawOpenPadlock(p);
    }
}
