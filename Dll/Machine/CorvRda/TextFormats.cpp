#include "TextFormats.h"

#include <charconv>
#include <ctime>
#include <optional>

namespace {

constexpr const char* kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};
constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

/// Nothing for a time stamp that the calendar cannot hold (a damaged file's start).
std::optional<std::tm> Local(int64_t seconds) {
    const auto t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    if (localtime_r(&t, &tm) == nullptr) return std::nullopt;
    return tm;
}

void AppendTwo(std::string& out, int v) {
    out.push_back(static_cast<char>('0' + v / 10 % 10));
    out.push_back(static_cast<char>('0' + v % 10));
}

}  // namespace

std::string FixedSix(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return std::string(buffer, result.ptr);
}

void AppendSeconds(std::string& out, uint64_t ms) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, ms / 1000);
    out.append(buffer, result.ptr);
    out.push_back('.');
    const auto fraction = static_cast<int>(ms % 1000);
    out.push_back(static_cast<char>('0' + fraction / 100));
    AppendTwo(out, fraction % 100);
}

std::string LongDate(int64_t seconds) {
    const auto local = Local(seconds);
    if (!local) return {};
    const std::tm& tm = *local;
    std::string out = std::string(kDays[tm.tm_wday % 7]) + ", " + kMonths[tm.tm_mon % 12] + " ";
    AppendTwo(out, tm.tm_mday);
    out += ", " + std::to_string(tm.tm_year + 1900);
    return out;
}

std::string TimeOfDay(int64_t seconds) {
    const auto local = Local(seconds);
    if (!local) return {};
    const std::tm& tm = *local;
    std::string out;
    AppendTwo(out, tm.tm_hour);
    out.push_back(':');
    AppendTwo(out, tm.tm_min);
    out.push_back(':');
    AppendTwo(out, tm.tm_sec);
    return out;
}
