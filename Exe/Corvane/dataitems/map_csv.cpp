// The .csv value formats of the maps: a raw word to its plain text and back. Integer arithmetic
// only, so that no locale and no rounding of doubles comes in.
#include "dataitems/display_formats.h"
#include "dataitems/map_files.h"
#include "support/angles.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <optional>

namespace MapCsv {
namespace {
using namespace DisplayFormat;

// Turns 16-bit map words into .csv text and back, and splits a .csv text into fields. LinearOf
// describes most format codes by a divisor, a centre and a digit count, while phase and boolean
// codes take their own branches. Text cuts decimals off instead of rounding, so Read first
// estimates a word with RoughRaw and then tries its neighbours through Text until one gives the
// same number. A change to what Text writes therefore also changes what Read finds. Parse works on
// its own and returns field strings in the form Read accepts.
constexpr int64_t kRawMaximum = 0xFFFF;
constexpr int64_t kCentre = 32768;
constexpr int64_t kKelvin = 273;
constexpr int64_t kHalfCycle = 36000;
constexpr int64_t kDltrelUnit = 2048;
constexpr int64_t kFullScale = 65536;
/// Integer parts beyond this are beyond every code's range; the limit keeps products in 64 bits.
constexpr int64_t kIntegerLimit = 10000000;
constexpr int kPowerOfTwoReadDigits = 6;

// The attribute lets the compiler check the arguments against the format string.
std::string Print(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Print(const char* format, ...) {
    std::array<char, 48> text{};
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    // vsnprintf returns the length it wanted, or a negative value on error. The clamp limits this
    // to 0 to 47, so the string never reaches past the buffer.
    return std::string(text.data(), static_cast<size_t>(std::clamp(n, 0, static_cast<int>(text.size()) - 1)));
}

int64_t PowerOfTen(int n) {
    int64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// Division in C++ truncates towards zero; this rounds down, so -7 / 2 gives -4. RoughRaw needs it
// to keep values just below zero negative instead of turning them into word 0.
int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// A linear code: value = (raw - centre) / divisor, written with some decimals.
struct Linear {
    int64_t divisor = 1;
    int64_t centre = 0;
    int decimals = 0;
    // Fraction digits used when reading, which may be more than the decimals written.
    int readDigits = 0;
};

// Finer steps get more decimals: code 18 has divisor 2^3 = 8, and three decimals show its step of
// 0.125 exactly.
int CoeffDecimals(int code) {
    if (code <= 8) return 6;
    if (code <= 11) return 5;
    if (code <= 14) return 4;
    if (code <= 18) return 3;
    return 2;
}

// Enough decimals to keep neighbouring words apart after truncation: code 53 counts in eighths,
// and two decimals still give .12, .25, .37.
int CosigDecimals(int code) {
    if (code <= 43) return 5;
    if (code <= 46) return 4;
    if (code <= 49) return 3;
    if (code <= 53) return 2;
    return 1;
}

bool IsPhase(int code) {
    return code == Phase || code == Phauns;
}

bool IsBoolean(int code) {
    return code == Bool || code == Switch || code == Posneg;
}

// Gives nothing for phase and boolean codes alone; a code without a rule is treated as a plain
// unsigned word. Callers that dereference the result must have dealt with those two groups.
std::optional<Linear> LinearOf(int code) {
    if (code == Sign || code == Tempsc || code == Desig0) return Linear{1, kCentre, 0, 0};
    if (code >= Coeff0 && code <= CoeffF) {
        const int n = CoeffDecimals(code);
        return Linear{int64_t{1} << (21 - code), 0, n, kPowerOfTwoReadDigits};
    }
    // Raw 34816 is (34816 - 32768) / 2048 = 1.0000.
    if (code == Dltrel) return Linear{kDltrelUnit, kCentre, 4, 4};
    if (code == Tempec) return Linear{1, kKelvin, 0, 0};
    if (code > Decim0 && code <= Decim5)
        return Linear{PowerOfTen(code - Decim0), 0, code - Decim0, code - Decim0};
    if (code == Hundredths) return Linear{100, 0, 2, 2};
    if (code > Desig0 && code <= Desig5)
        return Linear{PowerOfTen(code - Desig0), kCentre, code - Desig0, code - Desig0};
    // The centre lies one above the largest word, so each word is negative: 0 is -1.00000 and
    // 65535 is -0.00001.
    if (code == Cosig0) return Linear{kFullScale, kFullScale, 5, 5};
    if (code > Cosig0 && code <= CosigF) {
        // Divisor and centre are equal, which puts raw 0 at -1. For code 53 both are 8: raw 8 is 0
        // and raw 16 is +1.
        const int64_t c = int64_t{1} << (56 - code);
        return Linear{c, c, CosigDecimals(code), CosigDecimals(code)};
    }
    if (IsPhase(code) || IsBoolean(code)) return std::nullopt;
    return Linear{1, 0, 0, 0};
}

// Decides whether ParseNumber accepts a leading '+'; a '-' is accepted for all codes.
bool IsSignedCode(int code) {
    return code == Sign || code == Phase || code == Dltrel || code == Tempec || code == Tempsc ||
           (code >= Desig0 && code <= Desig5) || (code >= Cosig0 && code <= CosigF);
}

// Codes whose unreadable integer part gives their centre at once.
std::optional<int64_t> CentreWithoutInteger(int code) {
    if (code == Sign || code == Dltrel || code == Tempsc || (code >= Desig0 && code <= Desig5))
        return kCentre;
    // Cosig0 is left out of this range; its centre of 65536 would not fit into a word.
    if (code > Cosig0 && code <= CosigF) return int64_t{1} << (56 - code);
    return std::nullopt;
}

// sign, q, ".", f in n digits, of m / d.
std::string FractionText(const char* sign, int64_t m, int64_t d, int n) {
    const auto q = static_cast<unsigned long long>(m / d);
    // Cuts off and does not round: 1 / 8 with two digits is 100 / 8 = 12, written 0.12. The zero
    // padding keeps a fraction such as .05 from becoming .5.
    const auto f = static_cast<unsigned long long>((m % d) * PowerOfTen(n) / d);
    return Print("%s%llu.%0*llu", sign, q, n, f);
}

// A field read as an exact number: sign x (integer x 10^digits + fraction), or nothing when
// its integer part cannot be read.
struct Number {
    bool negative = false;
    bool integerRead = false;
    int64_t integer = 0;
    int64_t fraction = 0;  ///< the first digits of the fraction, right-padded with zeros
    // The digits must be those given to ParseNumber, because fraction already has that width. With
    // two digits -1.25 is -(100 + 25) = -125; the separate sign also preserves -0.5, whose integer
    // part is 0.
    [[nodiscard]] int64_t Scaled(int digits) const {
        const int64_t magnitude = integer * PowerOfTen(digits) + fraction;
        return negative ? -magnitude : magnitude;
    }
};

Number ParseNumber(std::string_view field, int digits, bool signedCode) {
    Number number;
    size_t at = 0;
    if (at < field.size() && (field[at] == '-' || (signedCode && field[at] == '+'))) {
        number.negative = field[at] == '-';
        ++at;
    }
    const size_t start = at;
    while (at < field.size() && field[at] >= '0' && field[at] <= '9') {
        // The cap is applied at each digit, so a long run of digits cannot overflow, and the loop
        // still moves past all of them.
        number.integer = std::min(number.integer * 10 + (field[at] - '0'), kIntegerLimit);
        ++at;
    }
    // The integer part must end at the point or at the end of the field: "12x" counts as unread
    // and gives 0, as does ".5".
    number.integerRead = at > start && (at == field.size() || field[at] == '.');
    if (!number.integerRead) number.integer = 0;
    // The fraction is read even if the integer part was not, so ".5" keeps its 5.
    const size_t point = field.find('.');
    if (point != std::string_view::npos) {
        int kept = 0;
        for (size_t i = point + 1; i < field.size() && kept < digits; ++i) {
            if (field[i] < '0' || field[i] > '9') break;
            number.fraction = number.fraction * 10 + (field[i] - '0');
            ++kept;
        }
        // Pads to the full width: "1.5" with three digits stores 500. Digits beyond the width were
        // dropped without rounding.
        number.fraction *= PowerOfTen(digits - kept);
    }
    return number;
}

int64_t Limit(int64_t raw) {
    return std::clamp<int64_t>(raw, 0, kRawMaximum);
}

// The raw word of an angle in hundredths of a degree of the 720-degree cycle.
int64_t RawOfAngle(int64_t angle) {
    // The -1 marks an angle below the cycle, which Read turns into word 0.
    if (angle < 0) return -1;
    return angle * kFullScale / kCycleHundredths;
}

// The raw word the number stands for before the exact-text search.
int64_t RoughRaw(const Number& number, int code, int digits) {
    if (code == Phase) {
        // Phase is limited to 360 degrees either side of the middle of the cycle: -90.00 becomes
        // 36000 - 9000 = 27000, which is raw 24576.
        const int64_t hundredths = std::min<int64_t>(std::abs(number.Scaled(2)), kHalfCycle);
        return RawOfAngle(kHalfCycle + (number.negative ? -hundredths : hundredths));
    }
    if (code == Phauns) return RawOfAngle(number.Scaled(2));
    const Linear linear = *LinearOf(code);
    const int64_t scale = PowerOfTen(digits);
    // Solves the linear rule for raw in integers: "1.0000" with divisor 2048 is (32768 * 10000 +
    // 10000 * 2048) / 10000 = 34816.
    return FloorDiv(linear.centre * scale + number.Scaled(digits) * linear.divisor, scale);
}
}  // namespace

int FileFormat(int displayFormat) {
    // Tested before the range below, so DurationAngle keeps its hundredths wherever its code lies.
    if (displayFormat == DurationAngle) return Hundredths;
    if (displayFormat >= FirstFunction) return Unsign;
    return displayFormat;
}

std::string Text(uint16_t raw, int code) {
    const int64_t r = raw;
    // Any non-zero word is written as 1, so a word such as 5 comes back from the file as 1.
    if (IsBoolean(code)) return r != 0 ? "1" : "0";
    if (code == Phase) {
        const int64_t a = CycleFractionToAngle(raw);
        return a < kHalfCycle ? FractionText("-", kHalfCycle - a, 100, 2)
                              : FractionText("+", a - kHalfCycle, 100, 2);
    }
    if (code == Phauns) return FractionText("", CycleFractionToAngle(raw), 100, 2);
    if (code == Sign || code == Tempsc || code == Desig0)
        return Print("%+lld", static_cast<long long>(r - kCentre));
    if (code == Tempec) return Print("%+lld", static_cast<long long>(r - kKelvin));
    if (code > Desig0 && code <= Desig5) {
        const int n = code - Desig0;
        // A precision of n + 1 forces at least one digit before the point. With n = 2, raw 32773
        // gives "+005", which is cut into "+0" and "05" to form "+0.05".
        const std::string digits = Print("%+.*lld", n + 1, static_cast<long long>(r - kCentre));
        const size_t point = digits.size() - static_cast<size_t>(n);
        return digits.substr(0, point) + '.' + digits.substr(point);
    }
    const Linear linear = *LinearOf(code);
    // Sign, Tempsc, Desig0 and Tempec also have divisor 1 but a centre, and were answered above.
    if (linear.divisor == 1) return Print("%llu", static_cast<unsigned long long>(r));
    if (linear.centre == 0) return FractionText("", r, linear.divisor, linear.decimals);
    // Centred: below the centre the distance is shown negative.
    if (r < linear.centre) return FractionText("-", linear.centre - r, linear.divisor, linear.decimals);
    return FractionText("+", r - linear.centre, linear.divisor, linear.decimals);
}

uint16_t Read(std::string_view field, int code) {
    const bool signedCode = IsSignedCode(code);
    if (IsBoolean(code)) {
        const Number number = ParseNumber(field, 0, signedCode);
        // Only the integer part counts: "0.5" and unreadable text give 0, while "-1" gives 1.
        return number.integer != 0 ? 1 : 0;
    }
    if (code == Tempec) {
        const Number number = ParseNumber(field, 0, true);
        const int64_t t = number.integer;
        // "-5" becomes 268 and "-300" is limited to 0. An unreadable field has integer 0 and so
        // gives 273.
        return static_cast<uint16_t>(Limit(number.negative ? kKelvin - t : kKelvin + t));
    }
    const std::optional<Linear> linear = LinearOf(code);
    // LinearOf is empty for phase codes, so they are tested before linear is dereferenced; boolean
    // codes have already returned.
    const int digits = IsPhase(code) ? 2 : linear->readDigits;
    const Number number = ParseNumber(field, digits, signedCode);
    // Codes without such a centre go on with integer 0 and whatever fraction was read.
    if (!number.integerRead) {
        if (const std::optional<int64_t> centre = CentreWithoutInteger(code))
            return static_cast<uint16_t>(*centre);
    }
    const int64_t rough = RoughRaw(number, code, digits);
    if (rough < 0) return 0;
    if (rough > kRawMaximum) return static_cast<uint16_t>(kRawMaximum);
    // A number some word writes exactly reads back as that word.
    const int64_t wanted = number.Scaled(digits);
    // Truncated text makes the estimate fall low. For code 53, raw 9 is written "+0.12"; reading
    // gives (800 + 96) / 100 = 8, and the search from 7 to 10 finds 9.
    for (int64_t candidate = std::max<int64_t>(rough - 1, 0); candidate <= std::min(rough + 2, kRawMaximum);
         ++candidate) {
        const std::string written = Text(static_cast<uint16_t>(candidate), code);
        // The written text may carry a '+', so it is parsed as signed whatever the code.
        if (ParseNumber(written, digits, true).Scaled(digits) == wanted)
            return static_cast<uint16_t>(candidate);
    }
    // No nearby word writes this number, so the estimate rounded down is used: "+0.20" in code 53
    // gives 960 / 100 = 9.
    return static_cast<uint16_t>(rough);
}

std::vector<std::vector<std::string>> Parse(std::string_view text) {
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    bool number = false;
    bool inRecord = false;
    bool point = false;
    const auto endField = [&] {
        // Empty fields are dropped, not kept as blanks, so the fields after a gap move left.
        if (!field.empty()) record.push_back(field);
        field.clear();
        number = point = false;
    };
    const auto endRecord = [&] {
        endField();
        if (!record.empty()) records.push_back(std::move(record));
        // Makes the moved-from vector empty for certain before the next record uses it.
        record.clear();
        inRecord = false;
    };
    for (const char c : text) {
        // Comma and point are both decimal signs, and a second one in the same field is skipped:
        // "1.2.3" becomes "1.23".
        if (c == ',' || c == '.') {
            if (!point) {
                field += '.';
                number = inRecord = point = true;
            }
        } else if ((c >= '0' && c <= '9') || ((c == '+' || c == '-') && !number)) {
            // Characters that fit no branch are skipped, so "12 rpm;3,5" gives "12" and "3.5". A
            // sign after the start of a number is skipped as well.
            field += c;
            number = inRecord = true;
        } else if (c == ';' && number) {
            endField();
        } else if (c == '\n' && inRecord) {
            endRecord();
        }
    }
    // The last line may lack its line break; its record is closed here.
    if (inRecord) endRecord();
    return records;
}
}  // namespace MapCsv
