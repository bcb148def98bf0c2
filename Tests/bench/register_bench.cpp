// Opening and loading a generated TuneWare: 5,000 variables and 200 16 x 16 maps, and ten times
// as many. Target: the 1x package opens and loads in 150 ms or less; 10x costs at most 12x.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "support/cipher_key.h"
#include "support/whole_file.h"
#include "tuneware/corv_twr.h"
#include "tuneware/package_builder.h"

namespace {

/// A machine that accepts everything and keeps nothing: only the TuneWare's own work is timed.
class NullMachine : public MachineObjects {
public:
    QString MachineName() const override { return "BENCH"; }
    int MachineNumber() const override { return 0; }
    uint32_t MachineSlot() const override { return 0; }
    uint32_t ProgramLanguage() const override { return 1033; }
    std::string_view MachineRegister() const override { return {}; }
    bool CreateItem(const ItemDecl&) override { return true; }
    bool ConfigureItem(const ItemDecl&, const ItemSettings&) override { return true; }
    bool EndItemLoad(uint32_t, int) override { return true; }
    void LoadReferenceValue(uint32_t, const DataRecord&) override {}
    void AddFormatter(void*, ExportKind) override {}
    bool CreateFunction(int, const FunctionDecl&, int) override { return true; }
    bool CreateSupervision(int, int, const SupervisionDecl&, int) override { return true; }
    bool CreateList(int, int, const ListDecl&, std::span<const uint32_t>, int) override { return true; }
    void BindEvent(int, const EventBinding&) override {}
    void AddToMenu(FunctionKind, int) override {}
    void AddAutoActivation(int) override {}
    bool IsDisplayableItem(uint32_t) const override { return true; }
    bool LoadBoardDefinition(const BoardDefinition&) override { return false; }
    bool AppendBoardDefinition(const std::vector<DEVBOARD>&) override { return false; }
    BoardDefinition CollectBoardDefinition() const override { return {}; }
    std::vector<DisplayChange> TakeDisplayChanges() override { return {}; }
    std::vector<std::pair<uint32_t, DataRecord>> MarkedRecords() const override { return {}; }
};

constexpr int kLines = 16;

PackageParts Generate(int scale) {
    const int variables = 5000 * scale;
    const int maps = 200 * scale;
    PackageParts parts;
    std::string& r = parts.registerText;
    r = "{ACCESS}\nIDENT(FRM=0x100,SFT=0x10103,GRP=0x21,LOC=(1033,1036))\n"
        "VARIANT(HRD=0x1001,SYS=0x10200,LMD=0xFFFFFFFF)\n{DATA}\n";
    for (int i = 0; i < variables; ++i)
        r += "VAR(V" + std::to_string(i) + ",USR=" + std::to_string(i + 1) +
             ",MIN=0,MAX=60000,INI=100,EME=TRUE,RCE=TRUE,SAV=TRUE)\n";
    for (int i = 0; i < maps; ++i)
        r += "MAP(M" + std::to_string(i) + ",GRP=" + std::to_string(i + 1) +
             ",XAXIS=V0,YAXIS=V1,EME=TRUE,SAV=TRUE)\n";
    r += "{DISPLAY}\n";
    for (int i = 0; i < variables; ++i)
        r += "ITEM(V" + std::to_string(i) + ",TITLE=(\"Variable " + std::to_string(i) +
             "\",\"Variable\"),AFF=DECIM_1)\n";
    r += "{INTERFACE}\nFNCAPP(ENGINE,SUPPAG(MAIN,LISTVAR(ALL,ITEMS=(V0,V1,V2))))\n";
    for (int i = 0; i < variables; ++i)
        parts.records[0x10000u + static_cast<uint32_t>(i + 1)] =
            DataRecord{DataRecord::Raw, {static_cast<uint8_t>(i), static_cast<uint8_t>(i >> 8)}};
    for (int i = 0; i < maps; ++i) {
        DataRecord map{DataRecord::WordImage, {}};
        const int words = 9 + 2 * kLines + kLines * kLines;
        std::vector<uint16_t> w(static_cast<size_t>(words), 0);
        w[0] = static_cast<uint16_t>(2 * words);
        w[1] = w[2] = kLines;
        for (int l = 0; l < 2 * kLines; ++l)
            w[9 + static_cast<size_t>(l)] = static_cast<uint16_t>(100 * (l % kLines + 1));
        for (uint16_t v : w) {
            map.bytes.push_back(static_cast<uint8_t>(v));
            map.bytes.push_back(static_cast<uint8_t>(v >> 8));
        }
        parts.records[0x30000u + static_cast<uint32_t>(i + 1)] = std::move(map);
    }
    return parts;
}

struct Fixture {
    QTemporaryDir dir;
    QString path[2];
    Fixture() {
        const QString ini = dir.filePath("Corvane.ini");
        QFile file(ini);
        if (file.open(QIODevice::WriteOnly)) file.write("[General]\nCipherKey=BenchKey-0123456\n");
        file.close();
        UseCipherKeyFile(ini);
        const int scales[2] = {1, 10};
        for (int i = 0; i < 2; ++i) {
            RegisterError error;
            const auto package = BuildPackage(Generate(scales[i]), error);
            path[i] = dir.filePath(QString("Bench%1.CrvTwr").arg(scales[i]));
            if (package) WriteWholeFile(path[i], *package->Encipher(), false);
        }
    }
};

Fixture& Shared() {
    static int argc = 1;
    static char name[] = "corvane-bench";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    static Fixture fixture;
    return fixture;
}

void OpenAndLoad(benchmark::State& state, int which) {
    Fixture& f = Shared();
    for (auto _ : state) {
        NullMachine machine;
        ActionLibraries libraries;
        CCorvTwr twr(machine, libraries, QString());
        if (!twr.Open(f.path[which]) || !twr.LoadRegisterData() || !twr.ParseInterface()) {
            state.SkipWithError("the generated TuneWare did not load");
            return;
        }
        benchmark::DoNotOptimize(twr.DataLength());
    }
}

void TuneWare_5000Items200Maps_OpenLoad_Target150ms(benchmark::State& state) {
    OpenAndLoad(state, 0);
}
void TuneWare_50000Items2000Maps_OpenLoad_TargetAtMost12xThe1xTime(benchmark::State& state) {
    OpenAndLoad(state, 1);
}

BENCHMARK(TuneWare_5000Items200Maps_OpenLoad_Target150ms)->Unit(benchmark::kMillisecond);
BENCHMARK(TuneWare_50000Items2000Maps_OpenLoad_TargetAtMost12xThe1xTime)->Unit(benchmark::kMillisecond);

}  // namespace
