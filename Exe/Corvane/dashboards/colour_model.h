#pragma once
/// The colour model of the colour picker: RGB and HSV (hue, saturation, value), the six
/// components a colour is worked on in, and the ramps its slider paints. Colours are 0x00BBGGRR,
/// as everywhere in the program. Pure functions, any thread.

#include <cstdint>
#include <optional>
#include <vector>

/// The components of a colour, by their number in a picker mode.
enum class ColourComponent { Red = 0, Green = 1, Blue = 2, Hue = 3, Saturation = 4, Value = 5 };

inline constexpr int kColourComponentCount = 6;
/// In a picker mode, this bit runs the slider inverted: its position p stands for (maximum - p).
inline constexpr int kInvertedMode = 0x80;

/// The range and the keyboard steps of one component.
struct ComponentRange {
    int minimum;
    int maximum;
    int smallStep;
    int largeStep;
};

/// The range of a mode's component (bit kInvertedMode ignored); nothing for a mode above 5.
[[nodiscard]] std::optional<ComponentRange> RangeOfMode(int mode);
[[nodiscard]] ComponentRange RangeOf(ColourComponent component);

struct Rgb {
    double red;
    double green;
    double blue;
};
struct Hsv {
    double hue;  ///< degrees, 0 to 360
    double saturation;
    double value;
};

/// Red, green and blue in 0..1; nothing when s > 1, v outside 0..1 or h outside 0..360.
[[nodiscard]] std::optional<Rgb> HsvToRgb(Hsv hsv);
/// Hue in degrees, saturation and value in 0..1; nothing when a channel lies outside 0..1.
[[nodiscard]] std::optional<Hsv> RgbToHsv(Rgb rgb);
/// Each channel rounded to 0..255 as ceil(c * 255 - 0.5).
[[nodiscard]] uint32_t RgbToColorRef(Rgb rgb);
[[nodiscard]] Rgb ColorRefToRgb(uint32_t colour);

[[nodiscard]] constexpr int RedOf(uint32_t colour) {
    return static_cast<int>(colour & 0xFF);
}
[[nodiscard]] constexpr int GreenOf(uint32_t colour) {
    return static_cast<int>((colour >> 8) & 0xFF);
}
[[nodiscard]] constexpr int BlueOf(uint32_t colour) {
    return static_cast<int>((colour >> 16) & 0xFF);
}
[[nodiscard]] constexpr uint32_t ColorRef(int red, int green, int blue) {
    return static_cast<uint32_t>(red & 0xFF) | (static_cast<uint32_t>(green & 0xFF) << 8) |
           (static_cast<uint32_t>(blue & 0xFF) << 16);
}

/// n colours from a to b, both ends included (a alone when n is 1).
[[nodiscard]] std::vector<uint32_t> LinearGradient(uint32_t a, uint32_t b, int n);
/// n colours of hue 0 to 360 degrees at a saturation and value in 0..1.
[[nodiscard]] std::vector<uint32_t> HueRamp(double saturation, double value, int n);
/// n colours of saturation 0 to 1 at a hue (degrees) and value.
[[nodiscard]] std::vector<uint32_t> SaturationRamp(double hue, double value, int n);
/// n colours of value 0 to 1 at a hue (degrees) and saturation.
[[nodiscard]] std::vector<uint32_t> ValueRamp(double hue, double saturation, int n);
