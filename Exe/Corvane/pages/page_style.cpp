// The pages' fonts, metrics and colours.
#include "pages/page_style.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPalette>

namespace {
constexpr int kPointSize = 9;
constexpr int kBarExtra = 2;

QFont SansSerif(bool bold) {
    QFont font(QStringLiteral("Tahoma"), kPointSize, bold ? QFont::Bold : QFont::Normal);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// The family is whatever the system names as its fixed-pitch font; size, weight and slant are then
// set over the system's own.
QFont FixedPitch(bool italic) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(kPointSize);
    font.setBold(true);
    font.setItalic(italic);
    font.setFixedPitch(true);
    return font;
}

int TextHeight(const QFont& font) {
    const QFontMetrics metrics(font);
    return metrics.height() + metrics.leading();
}
}  // namespace

// The header's default argument makes this run for an empty CellFont too, so PageStyle's cells
// first measure the default font and are replaced in its constructor body.
CellFont::CellFont(const QFont& cellFont) : font(cellFont) {
    const QFontMetrics metrics(font);
    ascent = metrics.ascent();
    // Some monospaced families do not say so: their characters' advances tell.
    const int advance = metrics.horizontalAdvance(QLatin1Char('0'));
    // One differing advance is enough to call the font proportional: with '0' at 7 pixels and 'i'
    // at 3, fixedAdvance stays 0 and raw stays empty. An advance of 0 fails at once.
    bool fixed = advance > 0;
    for (const char c : {' ', 'i', 'W', '.', '-'})
        fixed = fixed && metrics.horizontalAdvance(QLatin1Char(c)) == advance;
    fixedAdvance = fixed ? advance : 0;
    if (fixedAdvance > 0) raw = QRawFont::fromFont(font);
}

PageStyle::PageStyle()
    : tabFont(SansSerif(false)),
      namesFont(SansSerif(false)),
      valueFont(FixedPitch(false)),
      emphasisedFont(FixedPitch(true)),
      titleBarFont(SansSerif(true)),
      stateBarFont(SansSerif(true)) {
    // The family must change before stateBarHeight is measured below, or the bar would get the
    // height of the other font.
    stateBarFont.setFamily(QStringLiteral("Arial"));
    namesCell = CellFont(namesFont);
    valueCell = CellFont(valueFont);
    emphasisedCell = CellFont(emphasisedFont);
    titleBarHeight = TextHeight(titleBarFont) + kBarExtra;
    stateBarHeight = TextHeight(stateBarFont) + kBarExtra;
    lineHeight = TextHeight(valueFont);
    averageCharWidth = QFontMetrics(valueFont).averageCharWidth();

    const QPalette palette = QApplication::palette();
    windowText = palette.color(QPalette::WindowText);
    window = palette.color(QPalette::Base);
    buttonFace = palette.color(QPalette::Button);
    buttonShadow = palette.color(QPalette::Mid);
    light = palette.color(QPalette::Light);
    highlight = palette.color(QPalette::Active, QPalette::Highlight);
    highlightText = palette.color(QPalette::Active, QPalette::HighlightedText);
    activeCaption = highlight;
    activeCaptionText = highlightText;
    // A factor of 115 divides the colour's brightness by 1.15, so a grey of 230 becomes 200.
    inactiveCaption = palette.color(QPalette::Inactive, QPalette::Window).darker(115);
    inactiveCaptionText = palette.color(QPalette::Inactive, QPalette::WindowText);
}

QColor PageStyle::FromColorRef(int value) {
    // The lowest byte is red: 0x0000F0FF gives red 0xFF, green 0xF0, blue 0x00. The top byte is
    // ignored.
    return {value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF};
}
