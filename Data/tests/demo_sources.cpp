#include "demo_sources.h"

#include <gtest/gtest.h>

#include "register/register_syntax.h"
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

std::string Deciphered(const QString& path) {
    auto bytes = ReadWholeFile(path, false);
    if (!bytes || !DecipherBuffer(*bytes)) return {};
    return std::string(bytes->begin(), bytes->end());
}

std::string MachineRegister() {
    const std::vector<RegisterPart> parts = {Part("Corvane.CrvSys.txt"), Part("Corvane.CrvSys.actions.txt")};
    PackError error;
    const auto text = BuildMachineRegister(parts, error);
    EXPECT_TRUE(text) << error.Text();
    return text.value_or(std::string());
}

TunewareSources Tuneware(bool withMaps) {
    TunewareSources sources;
    sources.registerParts = {Part("Demo/Demo.Rgi.txt"), Part("Demo/Demo.actions.Rgi.txt")};
    const RegisterPart values = Part("Demo/Demo.values.txt");
    sources.values = {{values.file, values.text}};
    if (withMaps) {
        sources.registerParts.push_back(Part("Demo/Demo.maps.Rgi.txt"));
        const RegisterPart maps = Part("Demo/Demo.maps.values.txt");
        sources.values.push_back({maps.file, maps.text});
    }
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

Declarations Declared(const std::string& text, RegisterRole role) {
    Declarations d;
    RegisterError error;
    const auto syntax = ParseRegisterSyntax(text, error);
    const auto access = syntax ? ReadAccess(*syntax, role, error) : std::nullopt;
    const auto constants = access ? ReadConstants(*syntax, role, error) : std::nullopt;
    const RegisterContext context{role, role == RegisterRole::TuneWare && constants ? &*constants : nullptr,
                                  access ? static_cast<int>(access->languages.size()) : 1};
    const auto items = constants ? ReadData(*syntax, context, error) : std::nullopt;
    const auto libraries = items ? ReadExtend(*syntax, context, error) : std::nullopt;
    const auto interface =
        libraries ? ReadInterface(*syntax, context, ActionNames(*libraries), error) : std::nullopt;
    if (!interface) {
        ADD_FAILURE() << "the register does not read: line " << error.line << " ( " << error.token << " )";
        return d;
    }
    d.access = *access;
    d.items = *items;
    d.libraries = *libraries;
    d.interface = *interface;
    if (const RegisterParagraph* board = syntax->Find(Paragraph::Board)) {
        for (const RegisterEntry& entry : board->entries) d.gauges += entry.keyword.text != "GROUPS" ? 1 : 0;
    }
    return d;
}

}  // namespace demo
