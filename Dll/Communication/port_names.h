#pragma once
/// Which device a port name stands for, and how a module reads its open argument.
/// CORVANE_CAN_DEVICE, when set, names the device for every port. Otherwise "COMn" is the n-th
/// serial port (/dev/ttyS<n-1>) and any other name the first USB serial adapter (/dev/ttyUSB*).

#include <optional>
#include <string>
#include <string_view>

namespace corvlink {

constexpr const char* kDeviceVariable = "CORVANE_CAN_DEVICE";

/// How WC_Open's argument is written for one module.
enum class OpenSpec {
    NameAndBitRate,  // "USBCAN,1000000": exactly one comma, a bit rate of the table
    BareName,        // "COM3", "USBFTDI": the name alone (",rate" is accepted too)
};

[[nodiscard]] std::optional<std::string> DevicePathFor(std::u16string_view portName);

/// The timing code of a bit rate ("1000000" -> "0014"), or nothing for a rate not in the table.
[[nodiscard]] std::optional<std::string_view> TimingCodeFor(std::u16string_view bitRate);
constexpr std::u16string_view kDefaultBitRate = u"1000000";

}  // namespace corvlink
