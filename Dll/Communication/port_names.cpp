#include "Dll/Communication/port_names.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace corvlink {
namespace {

struct BitRate {
    std::u16string_view rate;
    std::string_view code;
};

constexpr BitRate kBitRates[] = {
    {u"10000", "31BA"},  {u"20000", "18BA"},  {u"50000", "09AB"},
    {u"100000", "042B"}, {u"125000", "032B"}, {u"250000", "012B"},
    {u"500000", "002B"}, {u"800000", "0016"}, {u"1000000", "0014"},
};

constexpr std::u16string_view kComPrefix = u"COM";

std::optional<int> ComPortNumber(std::u16string_view name) {
    if (name.size() <= kComPrefix.size() || name.substr(0, kComPrefix.size()) != kComPrefix) return std::nullopt;
    int n = 0;
    for (char16_t c : name.substr(kComPrefix.size())) {
        if (c < u'0' || c > u'9' || n > 999) return std::nullopt;
        n = n * 10 + (c - u'0');
    }
    if (n < 1) return std::nullopt;
    return n;
}

std::optional<std::string> FirstUsbSerialDevice() {
    std::vector<std::string> found;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("ttyUSB", 0) == 0) found.push_back(entry.path().string());
    }
    if (found.empty()) return std::nullopt;
    // ttyUSB2 before ttyUSB10.
    std::sort(found.begin(), found.end(), [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return found.front();
}

}  // namespace

std::optional<std::string> DevicePathFor(std::u16string_view portName) {
    if (const char* device = std::getenv(kDeviceVariable); device && *device) return std::string(device);
    if (auto com = ComPortNumber(portName)) return "/dev/ttyS" + std::to_string(*com - 1);
    return FirstUsbSerialDevice();
}

std::optional<std::string_view> TimingCodeFor(std::u16string_view bitRate) {
    for (const auto& entry : kBitRates) {
        if (entry.rate == bitRate) return entry.code;
    }
    return std::nullopt;
}

}  // namespace corvlink
