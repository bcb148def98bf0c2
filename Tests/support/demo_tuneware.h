#pragma once
/// TuneWares for the simulator's demo engine (docs/simulator.md): its identity and a writer that
/// enciphers a package of any register body under that identity, with the key in force. Test code
/// only (scenarios and benchmarks).

#include "Tests/support/package_image.h"
#include "tuneware/package_images.h"
#include "tuneware/tuneware_file.h"

#include <QFile>
#include <QString>
#include <array>
#include <optional>
#include <string>
#include <variant>

namespace demotwr {

inline constexpr uint32_t kHardware = 0x00510001;
inline constexpr uint32_t kFirmware = 0x00020001;
inline constexpr uint32_t kSystemSoftware = 0x00030001;
inline constexpr uint32_t kSoftware = 0x0101;
inline constexpr uint32_t kGroup = 0x0C01;
inline constexpr const char* kDomain = "DEMO:SIM4";
/// The name the engine of station 33 takes from its domain.
inline constexpr const char* kEngineName = "SIM4:0000000001";
/// VSYS_IDHSYST: a machine takes a TuneWare once it has read its hardware id.
inline constexpr uint32_t kHardwareIdItem = 16;

/// True once a machine has read its hardware id: a TuneWare may be opened for it.
template <typename Machine>
bool HardwareIdRead(const Machine* machine) {
    const auto* hardware = machine != nullptr ? machine->FindDat(kHardwareIdItem) : nullptr;
    return hardware != nullptr && !std::holds_alternative<std::monostate>(hardware->GetValueRecord());
}

using packagetest::Image;

/// Writes a TuneWare of the demo engine whose register is the identity followed by body;
/// false when it could not be written.
inline bool Write(const QString& path, const std::string& body) {
    ApplicationDataImage data;
    data.firmware = kFirmware;
    data.software = kSoftware;
    data.group = kGroup;
    TuneWareFile file;
    file.domain = kDomain;
    file.registerText = "{ACCESS}\nIDENT(FRM=" + std::to_string(kFirmware) +
                        ",SFT=" + std::to_string(kSoftware) + ",GRP=" + std::to_string(kGroup) +
                        ",LOC=1033)\nVARIANT(HRD=" + std::to_string(kHardware) +
                        ",SYS=" + std::to_string(kSystemSoftware) + ",LMD=4096)\n" + body;
    file.systemImages = {Image(ImageKind::System, 64, {kHardware, kSystemSoftware, 0, 0, 0})};
    file.applicationImage =
        Image(ImageKind::Application, 160, {0, kSystemSoftware, kFirmware, kSoftware, kGroup});
    file.dataImage = data.Build();
    const std::optional<ByteBuffer> bytes = file.Encipher();
    if (!bytes) return false;
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return false;
    return out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<qint64>(bytes->size())) ==
           static_cast<qint64>(bytes->size());
}

}  // namespace demotwr
