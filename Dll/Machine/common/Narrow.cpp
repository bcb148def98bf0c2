/*
 * Converts text byte by byte in both directions with one shared table for 0x80 to 0x9F; the other
 * bytes equal their Unicode value. Each defined byte therefore survives a round trip, while an
 * undefined one comes back as '?'.
 */
#include "Narrow.h"

#include <array>

namespace {

// 0x80..0x9F of Windows-1252; 0 marks the undefined bytes.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr char16_t kReplacement = 0xFFFD;

}  // namespace

QString FromNarrow(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char c : bytes) {
        // char may be signed, so without the cast 0x80 would be negative and miss the range test.
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b < 0xA0) {
            const char16_t mapped = kHighControls[b - 0x80];
            text.append(QChar(mapped ? mapped : kReplacement));
        } else {
            text.append(QChar(static_cast<char16_t>(b)));
        }
    }
    return text;
}

std::string ToNarrow(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<size_t>(text.size()));
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes.push_back(static_cast<char>(u));
            continue;
        }
        // Stays '?' unless the table holds the character: U+20AC is at index 0 and gives 0x80. A
        // character outside the BMP is two UTF-16 units and gives two '?'.
        char out = '?';
        for (size_t i = 0; i < kHighControls.size(); ++i) {
            if (kHighControls[i] != 0 && kHighControls[i] == u) {
                out = static_cast<char>(0x80 + i);
                break;
            }
        }
        bytes.push_back(out);
    }
    return bytes;
}
