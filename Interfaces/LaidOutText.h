#pragma once
/// Texts that gauges repaint many times a second, laid out once and drawn again from their glyphs.
///
/// A value box or a time label repaints the same text at every frame in which anything near it
/// moved. Measuring and drawing it through QFontMetrics and QPainter::drawText shapes it anew
/// each time; here each (font, text) is measured once, and a text drawn a second time is laid
/// out into glyph runs and kept, so that its later repaints only place the glyphs, which gives
/// the very pixels that drawText gives. A text drawn once only (a reading that never comes
/// back) is drawn by drawText and costs what it cost before. Under a scaling painter (a
/// high-density screen) the texts are drawn by drawText itself. Fitting a font to a box
/// (ck::FittedFont) is remembered the same way per (font, text, box).
///
/// The caches hold the most recent few thousand texts and start afresh past that.
/// Thread: the user-interface thread only (as the rest of Chartkit).

#include "Interfaces/Chartkit.h"

#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QString>

namespace ck {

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
/// Texts measured or laid out since the library was loaded: a repaint of texts that were drawn
/// twice before adds nothing to it.
CK_API long TextsShaped();

}  // namespace ck
