#pragma once
/// Texts that gauges repaint many times a second, laid out once and drawn again from their glyphs.
///
/// A value box or a time label repaints the same text at every frame in which anything near it
/// moved. Measuring and drawing it through QFontMetrics and QPainter::drawText shapes it anew
/// each time; here each (font, text) is shaped once into glyph runs and kept, so that a repaint
/// only places the glyphs, which gives the very pixels that drawText gives. Under a scaling
/// painter (a high-density screen) the texts are drawn by drawText itself. Fitting a font to a
/// box (ck::FittedFont) is remembered the same way per (font, text, box).
///
/// The caches hold the most recent few thousand texts and start afresh past that: a scope's
/// read-out that shows a new number every frame costs one layout per number, as before.
/// Thread: the user-interface thread only (as the rest of Chartkit).

#include "Interfaces/Chartkit.h"

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QString>

namespace ck {

/// A line of text shaped in a font: its glyph runs with the baseline's left end at (0, 0) and its
/// advance, which is QFontMetrics::horizontalAdvance of the text.
struct LaidOutLine {
    QList<QGlyphRun> runs;
    int advance = 0;
    /// The line's exact width and height (ascent and descent), device units.
    double width = 0;
    double height = 0;
    double ascent = 0;
    /// Drawn through QPainter::drawText instead (a font with lines through or under its text).
    bool drawnAsText = false;
};

/// The line of `text` in `font`, shaped at its first use and taken from the cache afterwards.
/// The reference holds until the next call of any function here.
CK_API const LaidOutLine& LaidOut(const QFont& font, const QString& text);
/// The advance of `text` in `font`, as QFontMetrics(font).horizontalAdvance(text).
CK_API int LaidOutAdvance(const QFont& font, const QString& text);
/// Draws `text` in `font` and the painter's pen with its baseline's left end at `at`: the
/// pixels of painter.setFont(font); painter.drawText(at, text). Leaves the painter's font as
/// it was.
CK_API void DrawLaidOut(QPainter& painter, const QFont& font, QPointF at, const QString& text);
/// Draws `text` in `font` centred in `box`: the pixels of painter.setFont(font);
/// painter.drawText(box, Qt::AlignCenter, text) for a text of one line (one that overflows the box
/// is drawn by drawText itself).
CK_API void DrawLaidOutCentred(QPainter& painter, const QFont& font, const QRectF& box, const QString& text);
/// ck::FittedFont(font, text, width, height, least), fitted at the first use of these
/// arguments and remembered.
CK_API QFont RememberedFittedFont(const QFont& font, const QString& text, int width, int height, int least);
/// Texts shaped since the library was loaded (each cache miss counts once): a repaint of
/// unchanged texts adds nothing to it.
CK_API long TextsShaped();

}  // namespace ck
