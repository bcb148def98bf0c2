// Texts drawn from their kept glyphs give drawText's pixels, and a repaint shapes nothing anew.

#include "Interfaces/LaidOutText.h"
#include "Interfaces/TextFitting.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

// Face, pixel size, antialiasing and hinting are all fixed here, so both sides of a comparison ask
// for exactly the same font.
QFont Pixels(int size, bool bold = false, bool underline = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(size);
    font.setWeight(bold ? QFont::DemiBold : QFont::Normal);
    font.setUnderline(underline);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The canvas is 120 by 40 in logical units, so ratio 2 gives 240 by 80 pixels and the same
// coordinates serve both ratios.
QImage Blank(qreal ratio = 1) {
    QImage image(QSize(120, 40) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

// Runs either way of drawing with the same hints and pen on a fresh canvas, so a difference
// between two results comes from the drawing itself.
template <class Draw>
QImage Drawn(Draw&& draw, qreal ratio = 1) {
    QImage image = Blank(ratio);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(QColor(20, 40, 200));
    draw(painter);
    return image;
}

// A text is laid out to be kept when it is drawn a second time: the first drawing goes here.
void DrawnBefore(const QFont& font, const QString& text) {
    // A scratch image takes this drawing, so that its pixels do not end up in the picture being
    // compared.
    QImage scratch = Blank();
    QPainter painter(&scratch);
    ck::DrawLaidOut(painter, font, {0, 20}, text);
}

// `what` names the case in a failure message; `at` is the baseline's start, as in drawText, and
// often lies between pixels on purpose.
struct LineCase {
    const char* what;
    QFont font;
    QString text;
    QPointF at;
};

// Compares whole images for exact equality, so a shift of a fraction of a pixel shows up as a
// change in the antialiased edges.
TEST(LaidOutText, DrawsTheVeryPixelsOfDrawText) {
    const LineCase cases[] = {
        {"a value", Pixels(12), QStringLiteral("-1234.5"), {3, 20}},
        {"a bold value between pixels", Pixels(15, true), QStringLiteral("6 480"), {10.37, 25.5}},
        {"a word with kerning pairs", Pixels(11), QStringLiteral("AVATAR Ty"), {2.71, 18}},
        {"a clock time", Pixels(9), QStringLiteral("12:04:59"), {40.5, 12.25}},
        {"accented text", Pixels(13), QString::fromUtf8("Régime °C"), {5.124, 30}},
        {"an underlined title", Pixels(12, false, true), QStringLiteral("Boost"), {8, 22}},
        {"a tab", Pixels(12), QStringLiteral("a\tb"), {8, 22}},
        {"a value padded with spaces", Pixels(10), QStringLiteral("  88.25  "), {1.5, 20}},
    };
    // Both ratios go through the same texts in one run, so glyphs kept at ratio 1 must also come
    // out right when drawn at ratio 2.
    for (const qreal ratio : {1.0, 2.0}) {
        for (const LineCase& c : cases) {
            const QImage expected = Drawn(
                [&](QPainter& p) {
                    p.setFont(c.font);
                    p.drawText(c.at, c.text);
                },
                ratio);
            // Without this the first pass would compare the first drawing of a text and not one
            // made from its kept layout.
            DrawnBefore(c.font, c.text);
            const QImage drawn = Drawn([&](QPainter& p) { ck::DrawLaidOut(p, c.font, c.at, c.text); }, ratio);
            EXPECT_EQ(drawn, expected) << c.what << " at ratio " << ratio;
            // Two empty images would be equal too, so this makes sure that something was drawn.
            EXPECT_NE(drawn, Blank(ratio)) << c.what;
        }
    }
    for (const LineCase& c : cases) {
        // The width has to agree with Qt's integer advance, also for the tab and for leading and
        // trailing spaces.
        EXPECT_EQ(ck::LaidOutAdvance(c.font, c.text), QFontMetrics(c.font).horizontalAdvance(c.text))
            << c.what;
    }
}

TEST(LaidOutText, CentresInABoxAsDrawTextDoes) {
    struct BoxCase {
        QFont font;
        QString text;
        QRectF box;
    };
    // The boxes include odd sizes, a corner at fractions of a pixel and a text wider than its box,
    // where rounding or overflow could put the centred text elsewhere than drawText does.
    const BoxCase cases[] = {
        {Pixels(12), QStringLiteral("12:04:59"), {10, 5, 60, 20}},
        {Pixels(11), QStringLiteral("0.5"), {3, 7, 31, 13}},
        {Pixels(9), QStringLiteral("150"), {40.5, 2.25, 21, 15}},
        {Pixels(13, true), QStringLiteral("Wider than its box"), {20, 10, 30, 11}},
        {Pixels(12), QStringLiteral("00:00:10"), {30, 12, 44, 14}},
        {Pixels(12, false, true), QStringLiteral("Boost"), {8, 8, 50, 20}},
    };
    for (const qreal ratio : {1.0, 2.0}) {
        for (const BoxCase& c : cases) {
            const QImage expected = Drawn(
                [&](QPainter& p) {
                    p.setFont(c.font);
                    p.drawText(c.box, Qt::AlignCenter, c.text);
                },
                ratio);
            DrawnBefore(c.font, c.text);
            const QImage drawn =
                Drawn([&](QPainter& p) { ck::DrawLaidOutCentred(p, c.font, c.box, c.text); }, ratio);
            EXPECT_EQ(drawn, expected) << c.text.toStdString() << " at ratio " << ratio;
        }
    }
}

TEST(LaidOutText, ATextDrawnAgainIsLaidOutOnceAndThenShapesNothing) {
    const QFont font = Pixels(14);
    const QString text = QStringLiteral("7001 rpm");
    QImage image = Blank();
    QPainter painter(&image);
    // Counts are taken relative to this value, since earlier tests in the same process may have
    // shaped texts already. The font of 14 pixels is used by no other test here, so the text
    // starts out unknown.
    const long before = ck::TextsShaped();
    ck::DrawLaidOut(painter, font, {2, 20}, text);
    EXPECT_EQ(ck::TextsShaped(), before + 1) << "a first drawing measures the text";
    ck::DrawLaidOut(painter, font, {3, 20}, text);
    EXPECT_EQ(ck::TextsShaped(), before + 2) << "a second one lays it out";
    // Five drawings at different places and five width queries must leave the count at before + 2:
    // neither position nor measuring calls for new shaping.
    for (int frame = 0; frame < 5; ++frame) {
        ck::DrawLaidOut(painter, font, {2.0 + frame, 20}, text);
        (void)ck::LaidOutAdvance(font, text);
    }
    EXPECT_EQ(ck::TextsShaped(), before + 2);
    // Each of these pairs differs from the known one in one part, font or text, and is drawn for
    // the first time, so each adds one and the total is before + 4.
    ck::DrawLaidOut(painter, Pixels(15), {2, 20}, text);
    ck::DrawLaidOut(painter, font, {2, 20}, QStringLiteral("7002 rpm"));
    EXPECT_EQ(ck::TextsShaped(), before + 4) << "another font and another text are each measured";
}

TEST(LaidOutText, ARememberedFitIsTheFitOfItsArguments) {
    struct FitCase {
        QFont font;
        const char* text;
        int width, height, least;
    };
    // The first four cases share font and text and differ only in the box, so an answer remembered
    // without regard to width and height could be handed to the wrong one.
    const FitCase cases[] = {
        {Pixels(20), "12345.6", 40, 30, ck::kLeastDigitPixels},
        {Pixels(20), "12345.6", 400, 12, ck::kLeastDigitPixels},
        {Pixels(20), "12345.6", 400, 300, ck::kLeastDigitPixels},
        {Pixels(20), "12345.6", 2, 2, ck::kLeastDigitPixels},
        {Pixels(5), "1", 2, 2, ck::kLeastDigitPixels},
    };
    // The second pass repeats the same questions after all of them have been asked once, so an
    // answer given from memory is held against one that FittedFont works out.
    for (int pass = 0; pass < 2; ++pass) {
        for (const FitCase& c : cases) {
            const QString text = QString::fromLatin1(c.text);
            EXPECT_EQ(ck::RememberedFittedFont(c.font, text, c.width, c.height, c.least),
                      ck::FittedFont(c.font, text, c.width, c.height, c.least))
                << c.width << "x" << c.height << " pass " << pass;
        }
    }
}

}  // namespace
