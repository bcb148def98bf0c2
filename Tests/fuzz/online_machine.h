#pragma once
// A machine of station 40 on the fake bus of the machine tests, with the default TuneWare
// written by the program's own packing code: a fuzz target's seat for everything that reaches a
// machine from outside. Everything is made again for each input, so an input found once fails
// again on its own.

#include "Tests/support/folder_cipher_key.h"
#include "machine/tests/machine_fixture.h"

#include "support/cipher_key.h"
#include "tuneware/package_builder.h"

#include <QFile>
#include <QTemporaryDir>
#include <string>

namespace fuzzing {

inline constexpr int kStation = 40;

/// The identity the fake machine answers with, as a TuneWare's {ACCESS}.
inline std::string AccessParagraph() {
    return "{ACCESS}\nIDENT(FRM=" + std::to_string(0x00A10001) + ",SFT=" + std::to_string(0x00510203) +
           ",GRP=" + std::to_string(0x0042) + ",LOC=1033)\nVARIANT(HRD=" + std::to_string(0x0000C0DE) +
           ",SYS=" + std::to_string(0x00010200) + ",LMD=4096)\n";
}

/// Items, a page and a tools function that the machine's answers bring online.
inline constexpr const char* kOnlineBody = R"({DATA}
VAR(RPM,USR=16,MAX=9000,EME=TRUE)
VAR(LIMIT,USR=17,MIN=100,MAX=9000,INI=7000,EME=TRUE,RCE=TRUE,SAV=TRUE)
VAR(PRESSURE,GRP=5,MAX=1000,EME=TRUE)
BUF(TABLE,USR=0x20,MAX=1000,INI="Table",EME=TRUE,RCE=TRUE)
{INTERFACE}
FNCAPP(ENGINE,TITLE="Engine",
  SUPPAG(PAGE,TITLE="Page",LISTVAR(VARS,ITEMS=(RPM,LIMIT))))
FNCMAC(TOOLS,SUPEXE(RUNNER))
)";

class OnlineMachine : public machinetest::MachineFixture {
public:
    OnlineMachine() {
        SetUp();
        UseFolderCipherKey(folder);
        answers[0x10010] = {0x10, 0x07};
        answers[0x10011] = {0x58, 0x1B};
        answers[0x10020] = {0x04, 0x00, 0x01, 0x02, 0x03, 0x04};
    }
    ~OnlineMachine() override { TearDown(); }

    /// Writes the package of the register body (after the identity); false when the packing
    /// code refuses the register.
    bool WritePackage(const std::string& body) {
        PackageParts parts;
        parts.registerText = AccessParagraph() + body;
        parts.domain = "HALVER:DEMO";
        RegisterError error;
        const auto package = BuildPackage(parts, error);
        if (!package) return false;
        const auto bytes = package->Encipher();
        if (!bytes) return false;
        QFile out(folder.filePath(QStringLiteral("Engine.CrvTwr")));
        if (!out.open(QIODevice::WriteOnly)) return false;
        out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<qint64>(bytes->size()));
        host.defaults[kStation] = out.fileName();
        return true;
    }
    /// Connects the machine and lets its TuneWare open and its data come online.
    void Connect() {
        Make(kStation);
        RunFor(1000);
    }

    using MachineFixture::machine;
    using MachineFixture::now;
    using MachineFixture::Pump;
    using MachineFixture::RunFor;
    using MachineFixture::Tick;

private:
    void TestBody() override {}
    QTemporaryDir folder;
};

}  // namespace fuzzing
