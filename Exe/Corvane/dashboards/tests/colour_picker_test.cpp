// The colour picker: its colour model, its plane and slider, and the dialog that couples them.
#include "dashboards/colour_picker.h"
#include "dashboards/colour_model.h"
#include "dashboards/colour_plane.h"
#include "dashboards/colour_slider.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <cmath>

namespace {

constexpr uint32_t kOrange = 0x14BEE5u;  // 229, 190, 20: HSV rounds it to 229, 191, 20
constexpr uint32_t kRed = 0x0000FFu;
constexpr uint32_t kWhite = 0xFFFFFFu;

// Delivers the key press directly to the widget, so the tests need neither focus nor a visible
// window, and the handler has run by the time this returns.
void Key(QWidget* widget, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

// The buttons held differ by event, as in Qt: press and move report the left button down, the
// release reports none. A widget that checks the held buttons thus sees the move as a drag.
void Mouse(QWidget* widget, QEvent::Type type, QPoint at) {
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void Drag(QWidget* widget, QPoint from, QPoint to) {
    Mouse(widget, QEvent::MouseButtonPress, from);
    Mouse(widget, QEvent::MouseMove, to);
    Mouse(widget, QEvent::MouseButtonRelease, to);
}

bool Near(double a, double b) {
    return std::fabs(a - b) < 1e-9;
}

TEST(ColourModel, HsvToRgbFollowsTheSixSectorsAndRefusesOutOfRange) {
    struct Case {
        Hsv hsv;
        std::optional<Rgb> rgb;
    };
    // Hue 30 lies halfway through the first sector: with saturation 0.5 and value 0.8 the lowest
    // channel is 0.8 * 0.5 = 0.4 and green is halfway up at 0.6. Hue 360 is accepted and equals
    // hue 0, while 360.5 is refused rather than wrapped.
    const Case cases[] = {
        {{0, 1, 1}, Rgb{1, 0, 0}},
        {{120, 1, 1}, Rgb{0, 1, 0}},
        {{240, 1, 1}, Rgb{0, 0, 1}},
        {{360, 1, 1}, Rgb{1, 0, 0}},
        {{30, 0.5, 0.8}, Rgb{0.8, 0.6, 0.4}},
        {{300, 1, 0.5}, Rgb{0.5, 0, 0.5}},
        {{200, 0, 0.25}, Rgb{0.25, 0.25, 0.25}},
        {{0, 1.01, 1}, std::nullopt},
        {{0, 1, -0.01}, std::nullopt},
        {{0, 1, 1.01}, std::nullopt},
        {{-1, 1, 1}, std::nullopt},
        {{360.5, 1, 1}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Rgb> rgb = HsvToRgb(c.hsv);
        ASSERT_EQ(rgb.has_value(), c.rgb.has_value())
            << c.hsv.hue << " " << c.hsv.saturation << " " << c.hsv.value;
        if (!rgb) continue;
        EXPECT_TRUE(Near(rgb->red, c.rgb->red) && Near(rgb->green, c.rgb->green) &&
                    Near(rgb->blue, c.rgb->blue))
            << c.hsv.hue << ": " << rgb->red << " " << rgb->green << " " << rgb->blue;
    }
}

TEST(ColourModel, RgbToHsvTakesTheHueOfTheLargestChannel) {
    struct Case {
        Rgb rgb;
        std::optional<Hsv> hsv;
    };
    // With green largest the hue starts at 120: {0, 0.5, 0.25} gives 120 + 60 * 0.25 / 0.5 = 150.
    // With red largest and blue above green it comes out as -30 and wraps to 330. White and black
    // have no hue, and 0 is expected for it.
    const Case cases[] = {
        {{1, 0, 0}, Hsv{0, 1, 1}},     {{0, 0, 1}, Hsv{240, 1, 1}},  {{0, 0.5, 0.25}, Hsv{150, 1, 0.5}},
        {{1, 0, 0.5}, Hsv{330, 1, 1}}, {{1, 1, 1}, Hsv{0, 0, 1}},    {{0, 0, 0}, Hsv{0, 0, 0}},
        {{1.2, 0, 0}, std::nullopt},   {{0, -0.1, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Hsv> hsv = RgbToHsv(c.rgb);
        ASSERT_EQ(hsv.has_value(), c.hsv.has_value()) << c.rgb.red << " " << c.rgb.green << " " << c.rgb.blue;
        if (!hsv) continue;
        EXPECT_TRUE(Near(hsv->hue, c.hsv->hue) && Near(hsv->saturation, c.hsv->saturation) &&
                    Near(hsv->value, c.hsv->value))
            << hsv->hue << " " << hsv->saturation << " " << hsv->value;
    }
}

TEST(ColourModel, ChannelsRoundHalfDownAndRampsRunEndToEnd) {
    // 0.5 * 255 is 127.5 and goes down to 127 (0x7F), while 128.1 goes to 128 (0x80). Red is the
    // low byte, blue the high one.
    EXPECT_EQ(RgbToColorRef({0.5, 128.1 / 255, 1}), 0xFF807Fu);
    // Here the midpoint 127.5 becomes 128 (0x80), whereas ValueRamp below yields 127 (0x7F) for
    // the same half, so the two cannot share one rounding step.
    EXPECT_EQ(LinearGradient(0x000000, 0x0000FF, 3), (std::vector<uint32_t>{0x000000, 0x000080, 0x0000FF}));
    EXPECT_EQ(ValueRamp(0, 1, 3), (std::vector<uint32_t>{0x000000, 0x00007F, 0x0000FF}));
    EXPECT_EQ(HueRamp(1, 1, 4), (std::vector<uint32_t>{0x0000FF, 0x00FF00, 0xFF0000, 0x0000FF}));
    EXPECT_EQ(SaturationRamp(240, 1, 2), (std::vector<uint32_t>{0xFFFFFF, 0xFF0000}));
}

TEST(ColourPlane, ModesAboveFiveAreRefused) {
    GTColorSelectorWnd selector;
    GTColorSliderWnd slider;
    EXPECT_FALSE(selector.SetMode(6));
    // The low bits decide: 0x86 holds 6 and is refused like a bare 6, while 0x85 holds 5 and is
    // accepted below.
    EXPECT_FALSE(selector.SetMode(0x86));
    EXPECT_EQ(selector.Mode(), 3);
    EXPECT_FALSE(slider.SetMode(0x86));
    EXPECT_TRUE(slider.SetMode(0x85));
    EXPECT_EQ(slider.Position(), 1000);
    EXPECT_TRUE(slider.SetMode(3));
    EXPECT_EQ(slider.Position(), 0);
    EXPECT_EQ(slider.Maximum(), 3599);
}

TEST(ColourPicker, OkWithoutAChangeKeepsTheOpeningColourExact) {
    struct Case {
        uint32_t colour;
        int hue, saturation, value;  ///< the marker and the slider's component
    };
    // Components are rounded up to whole steps, tenths of a degree and thousandths. For 229, 190,
    // 20 the hue is 60 * 170 / 209 = 48.804 degrees, giving 489; the saturation 209 / 229 gives
    // 913; the value 229 / 255 = 0.89804 gives 899, where rounding to the nearest would give 898.
    const Case cases[] = {
        {kOrange, 489, 913, 899}, {kRed, 0, 1000, 1000},     {kWhite, 0, 0, 1000},
        {0x000000, 0, 0, 0},      {0x030201, 2100, 667, 12}, {0x1400E5, 3548, 1000, 899},
    };
    for (const Case& c : cases) {
        CCorvColpickDialog dialog(nullptr, c.colour);
        // The three components alone would turn the orange into 229, 191, 20, so the dialog has to
        // keep the opening colour beside them until something changes.
        EXPECT_EQ(dialog.Colour(), c.colour);
        EXPECT_EQ(dialog.Wells()[0]->Colour(), c.colour);
        EXPECT_EQ(dialog.Wells()[1]->Colour(), c.colour);
        EXPECT_EQ(dialog.Selector().X(), c.hue) << std::hex << c.colour;
        EXPECT_EQ(dialog.Selector().Y(), c.saturation) << std::hex << c.colour;
        EXPECT_EQ(dialog.Selector().Fixed(), c.value) << std::hex << c.colour;
        EXPECT_EQ(dialog.Slider().Position(), 1000 - c.value) << std::hex << c.colour;
    }
}

TEST(ColourPicker, KeysMoveTheMarkerAndTheSlider) {
    CCorvColpickDialog dialog(nullptr, kRed);
    GTColorSelectorWnd& selector = dialog.Selector();
    Key(&selector, Qt::Key_Home);
    EXPECT_EQ(std::pair(selector.X(), selector.Y()), std::pair(0, 1000));
    EXPECT_EQ(dialog.Colour(), kRed);
    Key(&selector, Qt::Key_PageDown);
    // PageDown is the corner opposite Home. With saturation 0 the hue no longer matters, and full
    // value makes the colour white.
    EXPECT_EQ(std::pair(selector.X(), selector.Y()), std::pair(3599, 0));
    EXPECT_EQ(dialog.Colour(), kWhite);
    EXPECT_EQ(dialog.Wells()[0]->Colour(), kWhite);
    Key(&selector, Qt::Key_Down);  // already at the bottom
    Key(&selector, Qt::Key_Right);
    EXPECT_EQ(std::pair(selector.X(), selector.Y()), std::pair(3599, 0));
    Key(&selector, Qt::Key_Home);
    // The slider runs inverted: a larger position is a darker colour.
    Key(&dialog.Slider(), Qt::Key_PageDown);
    EXPECT_EQ(dialog.Slider().Position(), 100);
    EXPECT_EQ(selector.Fixed(), 900);
    // 0.9 * 255 is 229.5, which rounds down to 229 (0xE5).
    EXPECT_EQ(dialog.Colour(), 0x0000E5u);
    Key(&dialog.Slider(), Qt::Key_End);
    EXPECT_EQ(dialog.Colour(), 0u);
    Key(&dialog.Slider(), Qt::Key_Up);
    EXPECT_EQ(dialog.Slider().Position(), 990);  // the value steps by 10 thousandths
}

TEST(ColourPicker, TheMarkerFollowsTheMouseOverAPlaneOfTheFixedValue) {
    CCorvColpickDialog dialog(nullptr, 0x000000);
    GTColorSelectorWnd& selector = dialog.Selector();
    const QRect plane = selector.Plane();
    Drag(&selector, plane.center(), plane.topLeft() + QPoint(plane.width() / 3, 0));
    EXPECT_EQ(dialog.Colour(), 0u);  // value 0 is black wherever the marker goes
    EXPECT_EQ(selector.Y(), 1000);
    // Raising the value brings out a point chosen while the colour was black. The hue and
    // saturation must therefore be kept by the marker and not recomputed from the colour, since
    // black would give 0 for both.
    Key(&dialog.Slider(), Qt::Key_Home);
    EXPECT_EQ(selector.Fixed(), 1000);
    // A third of the way across is hue 120, full saturation at the top: green.
    EXPECT_EQ(selector.X(), 1200);
    EXPECT_EQ(dialog.Colour(), 0x00FF00u);
    // Dragging outside the plane pins the marker to its edge.
    Drag(&selector, plane.center(), plane.bottomRight() + QPoint(40, 40));
    EXPECT_EQ(std::pair(selector.X(), selector.Y()), std::pair(3599, 0));
    EXPECT_EQ(dialog.Colour(), kWhite);
}

TEST(ColourPicker, AClickThatDoesNotMoveTheMarkerKeepsTheColourExact) {
    CCorvColpickDialog dialog(nullptr, kOrange);
    GTColorSelectorWnd& selector = dialog.Selector();
    Drag(&selector, QPoint(1, 1), QPoint(1, 1));  // on the frame, outside the plane
    EXPECT_EQ(dialog.Colour(), kOrange);
    // Pinning to the edge applies to a drag that began inside the plane; this press must not pull
    // the marker to hue 0.
    EXPECT_EQ(selector.X(), 489);
    // The slider drag sets the value from the pointer: the top is full value, the bottom none.
    const QRect ramp = dialog.Slider().Inner();
    Drag(&dialog.Slider(), ramp.topLeft(), ramp.topLeft());
    EXPECT_EQ(dialog.Slider().Position(), 0);
    EXPECT_EQ(selector.Fixed(), 1000);
    Drag(&dialog.Slider(), ramp.topLeft(), ramp.bottomLeft() + QPoint(0, 30));
    EXPECT_EQ(dialog.Slider().Position(), 1000);
    EXPECT_EQ(selector.Fixed(), 0);
    EXPECT_EQ(dialog.Colour(), 0u);
}

TEST(ColourPicker, AWellClickedGivesItsColourExactly) {
    CCorvColpickDialog dialog(nullptr, kOrange);
    const auto click = [](QWidget* well) { Drag(well, QPoint(5, 5), QPoint(5, 5)); };
    click(dialog.Wells()[2 + 5]);  // 255, 153, 0
    EXPECT_EQ(dialog.Colour(), 0x0099FFu);
    EXPECT_EQ(dialog.Wells()[0]->Colour(), 0x0099FFu);
    EXPECT_EQ(dialog.Selector().X(), 360);
    click(dialog.Wells()[0]);  // "New" is no choice
    EXPECT_EQ(dialog.Colour(), 0x0099FFu);
    Key(&dialog.Selector(), Qt::Key_Left);
    EXPECT_NE(dialog.Colour(), kOrange);
    click(dialog.Wells()[1]);  // "Previous"
    EXPECT_EQ(dialog.Colour(), kOrange);
    EXPECT_EQ(dialog.Wells()[0]->Colour(), kOrange);
    // A point that approximates the previous colour still takes the exact colour of the well.
    Key(&dialog.Selector(), Qt::Key_Left);
    Key(&dialog.Selector(), Qt::Key_Right);
    // The marker is back at 489, 913 with value 899, but the colour now comes from those rounded
    // components: green is 0.899 * (1 - 0.913 * 0.185) * 255 = 190.52, hence 191 (0xBF) and not
    // 190.
    EXPECT_EQ(dialog.Colour(), 0x14BFE5u);
    click(dialog.Wells()[1]);
    EXPECT_EQ(dialog.Colour(), kOrange);
}

TEST(ColourPicker, PickColourChangesTheColourOnlyOnOk) {
    for (const bool ok : {false, true}) {
        uint32_t colour = kOrange;
        // PickColour blocks until its dialog closes, so the input is queued beforehand; the zero
        // timer fires inside the dialog's own event loop.
        QTimer::singleShot(0, [ok] {
            auto* dialog = qobject_cast<CCorvColpickDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // Both rounds change the colour in the dialog, so the Cancel round shows that the
            // button, and not a lack of change, keeps the caller's value.
            Key(&dialog->Selector(), Qt::Key_PageUp);
            auto* box = dialog->findChild<QDialogButtonBox*>();
            box->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
        EXPECT_EQ(PickColour(colour, nullptr), ok);
        EXPECT_EQ(colour, ok ? 0x0000E5u : kOrange);  // hue 359.9, full saturation, value 0.899
    }
}

}  // namespace
