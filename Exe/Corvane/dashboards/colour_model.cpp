/*
 * Converts colours between packed 0x00BBGGRR numbers, Rgb and Hsv, and builds lists of colours
 * from them. The hue, saturation and value ramps share Ramp, which passes each step's fraction to
 * a lambda and sends the resulting Hsv through HsvToRgb and RgbToColorRef. LinearGradient mixes
 * the packed channels directly. HsvToRgb and RgbToHsv answer an empty optional for input they
 * reject.
 */
#include "dashboards/colour_model.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double kFullCircle = 360.0;
constexpr double kSectorDegrees = 60.0;
constexpr double kChannelMaximum = 255.0;

/// Indexed by component number.
constexpr std::array<ComponentRange, kColourComponentCount> kRanges = {{
    {0, 255, 1, 10},
    {0, 255, 1, 10},
    {0, 255, 1, 10},
    {0, 3599, 10, 100},
    {0, 1000, 10, 100},
    {0, 1000, 10, 100},
}};

int Channel(double c) {
    // An exact half goes down: 0.5 becomes 127.5 and then 127. The clamp matters because ColorRef
    // would otherwise cut a value above 255 to its low byte.
    return std::clamp(static_cast<int>(std::ceil(c * kChannelMaximum - 0.5)), 0, 255);
}

/// The fraction i / (n - 1), 0 when there is a single step.
double Fraction(int i, int n) {
    return n > 1 ? static_cast<double>(i) / (n - 1) : 0.0;
}

template <typename HsvAt>
std::vector<uint32_t> Ramp(int n, HsvAt hsvAt) {
    std::vector<uint32_t> ramp;
    // A negative n must not reach the cast, where it would turn into a huge size; it yields an
    // empty ramp.
    ramp.reserve(static_cast<size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
        const std::optional<Rgb> rgb = HsvToRgb(hsvAt(Fraction(i, n)));
        // A rejected colour becomes black instead of being skipped, so the ramp keeps n entries.
        ramp.push_back(rgb ? RgbToColorRef(*rgb) : 0);
    }
    return ramp;
}

}  // namespace

std::optional<ComponentRange> RangeOfMode(int mode) {
    // Only the inversion bit is removed: 0x85 gives component 5, while 0x86 gives 6 and is
    // refused.
    const int component = mode & ~kInvertedMode;
    if (component < 0 || component >= kColourComponentCount) return std::nullopt;
    return kRanges[static_cast<size_t>(component)];
}

ComponentRange RangeOf(ColourComponent component) {
    // Unlike RangeOfMode this does not check the index, so the argument must be one of the named
    // components.
    return kRanges[static_cast<size_t>(component)];
}

std::optional<Rgb> HsvToRgb(Hsv hsv) {
    const auto [h, s, v] = hsv;
    if (s > 1.0 || v < 0.0 || v > 1.0 || h < 0.0 || h > kFullCircle) return std::nullopt;
    if (s == 0.0) return Rgb{v, v, v};
    // A hue of 360 is folded to 0. Left as sector 6 it would reach the default case with f at 0
    // and give magenta instead of red.
    const double sectors = (h == kFullCircle ? 0.0 : h) / kSectorDegrees;
    const int i = static_cast<int>(std::floor(sectors));
    const double f = sectors - i;
    const double p = v * (1.0 - s);
    const double q = v * (1.0 - s * f);
    const double t = v * (1.0 - s * (1.0 - f));
    // Hue 90 at full saturation and value is sector 1 with f 0.5, which gives red 0.5, green 1,
    // blue 0.
    switch (i) {
        case 0:
            return Rgb{v, t, p};
        case 1:
            return Rgb{q, v, p};
        case 2:
            return Rgb{p, v, t};
        case 3:
            return Rgb{p, q, v};
        case 4:
            return Rgb{t, p, v};
        default:
            return Rgb{v, p, q};
    }
}

std::optional<Hsv> RgbToHsv(Rgb rgb) {
    const auto [r, g, b] = rgb;
    for (const double c : {r, g, b})
        if (c < 0.0 || c > 1.0) return std::nullopt;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double d = max - min;
    // Greys and black have no hue and get 0; returning here also avoids dividing by zero below.
    if (max == 0.0 || d == 0.0) return Hsv{0.0, 0.0, max};
    double hue = 0.0;
    if (r == max)
        hue = (g - b) / d;
    else if (g == max)
        hue = (b - r) / d + 2.0;
    else
        hue = (r - g) / d + 4.0;
    hue *= kSectorDegrees;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -30, which becomes 330.
    if (hue < 0.0) hue += kFullCircle;
    return Hsv{hue, d / max, max};
}

uint32_t RgbToColorRef(Rgb rgb) {
    return ColorRef(Channel(rgb.red), Channel(rgb.green), Channel(rgb.blue));
}

Rgb ColorRefToRgb(uint32_t colour) {
    return Rgb{RedOf(colour) / kChannelMaximum, GreenOf(colour) / kChannelMaximum,
               BlueOf(colour) / kChannelMaximum};
}

std::vector<uint32_t> LinearGradient(uint32_t a, uint32_t b, int n) {
    std::vector<uint32_t> ramp;
    ramp.reserve(static_cast<size_t>(std::max(n, 0)));
    const auto mix = [](int from, int to, double f) {
        // The signed difference lets a channel fall as well as rise. Halves round up here, unlike
        // in Channel: 255 to 0 in three steps has 128 in the middle.
        return static_cast<int>(std::lround(from + (to - from) * f));
    };
    for (int i = 0; i < n; ++i) {
        const double f = Fraction(i, n);
        ramp.push_back(ColorRef(mix(RedOf(a), RedOf(b), f), mix(GreenOf(a), GreenOf(b), f),
                                mix(BlueOf(a), BlueOf(b), f)));
    }
    return ramp;
}

std::vector<uint32_t> HueRamp(double saturation, double value, int n) {
    // Both ends are the same colour, since hue 360 equals hue 0.
    return Ramp(n, [&](double f) { return Hsv{f * kFullCircle, saturation, value}; });
}

std::vector<uint32_t> SaturationRamp(double hue, double value, int n) {
    return Ramp(n, [&](double f) { return Hsv{hue, f, value}; });
}

std::vector<uint32_t> ValueRamp(double hue, double saturation, int n) {
    return Ramp(n, [&](double f) { return Hsv{hue, saturation, f}; });
}
