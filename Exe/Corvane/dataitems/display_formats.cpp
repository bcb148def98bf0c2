#include "dataitems/display_formats.h"

#include "support/angles.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace DisplayFormat {
namespace {

constexpr const char* kBlanks = "        ";
constexpr int kTextWidth = 8;
constexpr int64_t kNoChange = 32768;
constexpr int64_t kDltrelUnit = 2048;

// Integer conversions only: printf never applies the locale to them.
std::string Print(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Print(const char* format, ...) {
    std::array<char, 64> text{};
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    return std::string(text.data(), static_cast<size_t>(std::clamp(n, 0, static_cast<int>(text.size()) - 1)));
}

unsigned long long U(int64_t v) {
    return static_cast<unsigned long long>(v);
}
long long S(int64_t v) {
    return static_cast<long long>(v);
}

std::string PadLeft(std::string text) {
    while (static_cast<int>(text.size()) < kTextWidth) text.insert(text.begin(), ' ');
    return text;
}

std::string Cut(std::string text) {
    if (text.size() > static_cast<size_t>(kTextWidth)) text.resize(static_cast<size_t>(kTextWidth));
    return text;
}

int64_t PowerOfTen(int n) {
    int64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// "%.{precision}f" with "." whatever the locale.
std::string Fixed(double value, int precision, bool forceSign) {
    std::array<char, 64> digits{};
    auto [end, ec] = std::to_chars(digits.data(), digits.data() + digits.size(), std::fabs(value),
                                   std::chars_format::fixed, precision);
    std::string text(digits.data(), ec == std::errc() ? end : digits.data());
    if (std::signbit(value)) return "-" + text;
    return forceSign ? "+" + text : text;
}

// A fraction m / d shown as q.f with n decimals, the formats of the COEFF and COSIG families.
struct FractionFormat {
    const char* pattern;  ///< takes q then f, both unsigned
    int decimals;
};

// COEFF_k, by k: six decimals down to two.
FractionFormat CoeffFormat(int k) {
    if (k <= 3) return {"%1llu.%.6llu", 6};
    if (k <= 6) return {"%2llu.%.5llu", 5};
    if (k <= 9) return {"%3llu.%.4llu", 4};
    if (k <= 13) return {"%4llu.%.3llu", 3};
    return {"%5llu.%.2llu", 2};
}

// COSIG_k and every signed fraction, by k: five decimals down to one, after the sign.
FractionFormat SignedFractionFormat(int k) {
    if (k <= 3) return {"%1llu.%.5llu", 5};
    if (k <= 6) return {"%2llu.%.4llu", 4};
    if (k <= 9) return {"%3llu.%.3llu", 3};
    if (k <= 13) return {"%4llu.%.2llu", 2};
    return {"%5llu.%.1llu", 1};
}

std::string Fraction(const FractionFormat& f, int64_t m, int64_t d) {
    const int64_t q = m / d;
    const int64_t fraction = (m % d) * PowerOfTen(f.decimals) / d;
    return Print(f.pattern, U(q), U(fraction));
}

std::string SignedFraction(bool negative, int64_t m, int k) {
    const int64_t d = int64_t{1} << (16 - k);
    return (negative ? "-" : "+") + Fraction(SignedFractionFormat(k), m, d);
}

// "%+7.{n+1}d" of v with the point before the last n digits (n = 0: after them).
std::string PointedSigned(int64_t v, int decimals) {
    std::string text = Print("%+7.*lld", decimals + 1, S(v));
    text.insert(text.size() - static_cast<size_t>(decimals), ".");
    return text;
}

std::string ReciprocalOfChange(int64_t change) {
    return PointedSigned(change, 3);
}

std::string Decimal(int64_t raw, int n) {
    static constexpr const char* kPatterns[] = {"%7llu.%.0llu", "%6llu.%.1llu", "%5llu.%.2llu",
                                                "%4llu.%.3llu", "%3llu.%.4llu", "%2llu.%.5llu"};
    const int64_t p = PowerOfTen(n);
    return Print(kPatterns[n], U(raw / p), U(raw % p));
}

uint32_t Angle(int64_t raw) {
    return CycleFractionToAngle(static_cast<uint16_t>(std::clamp<int64_t>(raw, 0, 0xFFFF)));
}

std::string PhaseText(int64_t raw) {
    const int64_t a = Angle(raw);
    constexpr int64_t kHalfCycle = 36000;
    if (a < kHalfCycle) return Print(" -%3llu.%.2llu", U((kHalfCycle - a) / 100), U((kHalfCycle - a) % 100));
    return Print(" +%3llu.%.2llu", U((a - kHalfCycle) / 100), U((a - kHalfCycle) % 100));
}

std::string DltrelText(bool negative, int64_t m) {
    return Print(negative ? "-%.2lld.%.4llu" : "+%.2lld.%.4llu", S(m / kDltrelUnit),
                 U((m % kDltrelUnit) * 10000 / kDltrelUnit));
}

std::string ReciprocalDltrelText(int64_t raw) {
    const double x = static_cast<double>(raw - kNoChange) / static_cast<double>(kDltrelUnit);
    constexpr double kLimit = 99.9999;
    if (x + 1.0 <= 0.0) return "+99.9999";
    const double y = std::clamp(1.0 / (x + 1.0) - 1.0, -kLimit, kLimit);
    return Cut(Fixed(y, 6, true));
}

// The three words of BOOL, SWITCH and POSNEG and their change words.
struct Words {
    const char* zero;
    const char* one;
    const char* down;
    const char* up;
};
const Words* WordsOf(int code) {
    static constexpr Words kBool{"FALSE", "TRUE", " ->FALSE", "  ->TRUE"};
    static constexpr Words kSwitch{"OFF", "ON", "   ->OFF", "    ->ON"};
    static constexpr Words kPosneg{"NO", "YES", "    ->NO", "   ->YES"};
    if (code == Bool) return &kBool;
    if (code == Switch) return &kSwitch;
    if (code == Posneg) return &kPosneg;
    return nullptr;
}

std::string HundredthsText(int64_t angle) {
    return Decimal(angle, 2);
}

// raw × 36000 / (60000000 / speed): the crank angle in hundredths of a degree.
int64_t DurationToAngle(int64_t raw, uint32_t speed) {
    constexpr int64_t kMicrosecondsPerMinute = 60000000;
    const int64_t period = kMicrosecondsPerMinute / speed;
    return period == 0 ? 0 : raw * 36000 / period;
}

}  // namespace

std::string Hexadecimal(int64_t raw) {
    return Print("  0x%.4llX", U(raw));
}

std::string SignedChange(int64_t raw) {
    return Print("%+8lld", S(raw - kNoChange));
}

std::string Value(int64_t raw, int code) {
    if (raw < 0 || code < 0) return kBlanks;
    if (const Words* words = WordsOf(code)) return PadLeft(raw == 0 ? words->zero : raw == 1 ? words->one : "UNKNOWN");
    if (code >= Coeff0 && code <= CoeffF) {
        const int k = code - Coeff0;
        return Fraction(CoeffFormat(k), raw, int64_t{1} << (16 - k));
    }
    if (code >= Decim0 && code <= Decim5) return Decimal(raw, code - Decim0);
    if (code >= Desig0 && code <= Desig5) return PointedSigned(raw - kNoChange, code - Desig0);
    if (code >= Cosig0 && code <= CosigF) {
        const int k = code - Cosig0;
        const int64_t d = int64_t{1} << (16 - k);
        return raw < d ? SignedFraction(true, d - raw, k) : SignedFraction(false, raw - d, k);
    }
    if (code >= ReciprocalCoeff0 && code <= ReciprocalCoeffF) {
        const int k = code - ReciprocalCoeff0;
        const double v = raw == 0 ? 99999999.0 : static_cast<double>(int64_t{1} << (16 - k)) / static_cast<double>(raw);
        return Cut(Fixed(v, 6, false));
    }
    switch (code) {
        case Unsign: return Print("%8llu", U(raw));
        case Sign:
        case Tempsc: return SignedChange(raw);
        case Phase: return PhaseText(raw);
        case Flag:
        case Hexa: return Hexadecimal(raw);
        case Dltrel: return raw < kNoChange ? DltrelText(true, kNoChange - raw) : DltrelText(false, raw - kNoChange);
        case Tempec: return Print("%+8lld", S(raw - 273));
        case Phauns: return Print("  %3llu.%.2llu", U(Angle(raw) / 100), U(Angle(raw) % 100));
        case DurationAngle: return Duration(raw, std::nullopt);
        case Hundredths: return Decimal(raw, 2);
        case Reciprocal: {
            if (raw == 0) return "9999.999";
            const int64_t v = 1000000 / raw;
            return Print("%4llu.%.3llu", U(v / 1000), U(v % 1000));
        }
        case ReciprocalSign: return ReciprocalOfChange(kNoChange - raw);
        case ReciprocalDltrel: return ReciprocalDltrelText(raw);
        default: return Hexadecimal(raw);
    }
}

std::string Delta(int64_t raw, int code) {
    if (raw < 0) return kBlanks;
    const int64_t j = raw - kNoChange;
    const int64_t i = kNoChange - raw;
    const bool down = raw < kNoChange;
    if (const Words* words = WordsOf(code)) return PadLeft(raw == kNoChange ? "->STABLE" : down ? words->down : words->up);
    if ((code >= Coeff0 && code <= CoeffF) || (code >= Cosig0 && code <= CosigF)) {
        const int k = code <= CoeffF ? code - Coeff0 : code - Cosig0;
        return down ? SignedFraction(true, i, k) : SignedFraction(false, j, k);
    }
    if (code >= ReciprocalCoeff0 && code <= ReciprocalCoeffF) {
        const int k = code - ReciprocalCoeff0;
        return down ? SignedFraction(false, i, k) : SignedFraction(true, j, k);
    }
    if (code >= Decim0 && code <= Decim5) return PointedSigned(j, code - Decim0);
    if (code >= Desig0 && code <= Desig5) return PointedSigned(j, code - Desig0);
    switch (code) {
        case Phase:
        case Phauns: return PhaseText(raw);
        case Flag:
        case Hexa: return Hexadecimal(raw);
        case Dltrel: return down ? DltrelText(true, i) : DltrelText(false, j);
        case DurationAngle: return DurationDelta(raw, std::nullopt);
        case Hundredths: return PointedSigned(j, 2);
        case Reciprocal:
        case ReciprocalSign: return ReciprocalOfChange(i);
        case ReciprocalDltrel: return ReciprocalDltrelText(raw);
        default: return SignedChange(raw);
    }
}

std::string Duration(int64_t raw, std::optional<uint32_t> speed) {
    if (raw < 0) return kBlanks;
    if (!speed || *speed == 0) return HundredthsText(0);
    return HundredthsText(DurationToAngle(raw, *speed));
}

std::string DurationDelta(int64_t raw, std::optional<uint32_t> speed) {
    if (raw < 0) return kBlanks;
    if (!speed || *speed == 0) return PointedSigned(0, 2);
    const int64_t a = raw < kNoChange ? kNoChange - DurationToAngle(kNoChange - raw, *speed)
                                      : DurationToAngle(raw - kNoChange, *speed) + kNoChange;
    return PointedSigned(a - kNoChange, 2);
}

}  // namespace DisplayFormat
