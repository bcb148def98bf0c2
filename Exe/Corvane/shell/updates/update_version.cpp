// Reading and writing four-part versions.
#include "shell/updates/update_version.h"

namespace {
constexpr int kMaxParts = 4;
constexpr uint32_t kPartLimit = 0x10000;
constexpr int kBitsPerPart = 16;

std::optional<uint32_t> DigitValue(char c, uint32_t base) {
    uint32_t value = 0;
    if (c >= '0' && c <= '9')
        value = static_cast<uint32_t>(c - '0');
    else if (c >= 'a' && c <= 'f')
        value = static_cast<uint32_t>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F')
        value = static_cast<uint32_t>(c - 'A' + 10);
    else
        return std::nullopt;
    if (value >= base) return std::nullopt;
    return value;
}

}  // namespace

std::optional<uint32_t> ParseVersionPart(std::string_view part) {
    uint32_t base = 10;
    if (part.size() > 2 && part[0] == '0' && (part[1] == 'x' || part[1] == 'X')) {
        base = 16;
        part.remove_prefix(2);
    }
    if (part.empty()) return std::nullopt;
    uint32_t value = 0;
    for (char c : part) {
        const auto digit = DigitValue(c, base);
        if (!digit) return std::nullopt;
        value = value * base + *digit;
        if (value >= kPartLimit) return std::nullopt;
    }
    return value;
}

uint64_t ParseVersionString(std::string_view text) {
    uint64_t version = 0;
    int parts = 0;
    for (;;) {
        const size_t dot = text.find('.');
        const auto part = ParseVersionPart(text.substr(0, dot));
        if (!part || parts == kMaxParts) return 0;
        version |= uint64_t{*part} << (kBitsPerPart * (kMaxParts - 1 - parts));
        ++parts;
        if (dot == std::string_view::npos) return version;
        text.remove_prefix(dot + 1);
    }
}

QString FormatVersion(uint64_t version) {
    QString text;
    for (int part = kMaxParts - 1; part >= 0; --part) {
        text += QString::number((version >> (kBitsPerPart * part)) & (kPartLimit - 1));
        if (part > 0) text += u'.';
    }
    return text;
}
