#pragma once
/// The system objects: data items that the machine register must declare with fixed ids and
/// kinds, whose answers connect the machine (its domain, possessor and identifier lists, the
/// unlock command, the calendar). Each has a confirmation bit, set when its first answer arrives.
/// Table A holds the objects read in the first start-up stage, table B the calendar, read in the
/// second.

#include <cstdint>
#include <span>
#include <string_view>

namespace SystemObject {
inline constexpr uint32_t DomainId = 1;
inline constexpr uint32_t PossessorId = 2;
inline constexpr uint32_t HardwareId = 16;
inline constexpr uint32_t SystemFirmwareId = 17;
inline constexpr uint32_t MirrorLimitId = 24;
inline constexpr uint32_t UnlockId = 80;
inline constexpr uint32_t ApplicationSoftwareId = 4112;
inline constexpr uint32_t ApplicationGroupId = 4113;
inline constexpr uint32_t ApplicationFirmwareId = 4114;
inline constexpr uint32_t CalendarId = 8192;

inline constexpr uint32_t DomainBit = 0x1;
inline constexpr uint32_t PossessorBit = 0x2;
inline constexpr uint32_t HardwareBit = 0x4;
inline constexpr uint32_t SystemFirmwareBit = 0x8;
inline constexpr uint32_t UnlockBit = 0x80;
inline constexpr uint32_t ApplicationSoftwareBit = 0x200;
inline constexpr uint32_t ApplicationGroupBit = 0x400;
inline constexpr uint32_t ApplicationFirmwareBit = 0x800;

/// The names of items the machine looks up by name.
inline constexpr std::string_view ResetName = "VSYS_RSTMAC";
inline constexpr std::string_view EngineSpeedName = "ENGINE_RPMMES_0";
}  // namespace SystemObject

struct SystemObjectRow {
    uint32_t dataId;
    const char* name;
    uint32_t bit;
    uint32_t requiredMask;  ///< what the row adds to the required confirmations (0: never required)
    int kind;               ///< the item kind the register must give it
};

/// Table A, in the order the machine binds it.
[[nodiscard]] std::span<const SystemObjectRow> SystemObjectsA();
/// Table B.
[[nodiscard]] std::span<const SystemObjectRow> SystemObjectsB();
