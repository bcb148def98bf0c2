#include "demo_sources.h"

#include <gtest/gtest.h>

#include "support/cipher.h"
#include "support/whole_file.h"

namespace demo {
namespace {

const std::string kData = DEMO_DATA_DIR;

RegisterPart Part(const std::string& name) {
    const std::string file = kData + "/" + name;
    return {file, ReadText(file)};
}

ByteBuffer Bytes(const std::string& name) {
    const std::string text = ReadText(kData + "/" + name);
    return ByteBuffer(text.begin(), text.end());
}

}  // namespace

std::string ReadText(const std::string& path) {
    const auto bytes = ReadWholeFile(QString::fromStdString(path), false);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

std::string MachineRegister(bool withActions) {
    std::vector<RegisterPart> parts = {Part("Corvane.CrvSys.txt")};
    if (withActions) parts.push_back(Part("Corvane.CrvSys.actions.txt"));
    PackError error;
    const auto text = BuildMachineRegister(parts, error);
    EXPECT_TRUE(text) << error.Text();
    return text.value_or(std::string());
}

TunewareSources Tuneware(bool withMaps, bool withActions) {
    TunewareSources sources;
    sources.registerParts = {Part("Demo/Demo.Rgi.txt")};
    const RegisterPart values = Part("Demo/Demo.values.txt");
    sources.values = {{values.file, values.text}};
    if (withMaps) {
        sources.registerParts.push_back(Part("Demo/Demo.maps.Rgi.txt"));
        const RegisterPart maps = Part("Demo/Demo.maps.values.txt");
        sources.values.push_back({maps.file, maps.text});
    }
    if (withActions) sources.registerParts.push_back(Part("Demo/Demo.actions.Rgi.txt"));
    sources.systemPayload = Bytes("Demo/Demo.system.txt");
    sources.applicationPayload = Bytes("Demo/Demo.application.txt");
    sources.domain = "DEMO:SIM4";
    return sources;
}

bool WritePackage(const TunewareSources& sources, const QString& path) {
    PackError error;
    const auto file = BuildTunewarePackage(sources, error);
    EXPECT_TRUE(file) << error.Text();
    if (!file) return false;
    const auto enciphered = file->Encipher();
    return enciphered && WriteWholeFile(path, *enciphered, false);
}

}  // namespace demo
