// Action libraries: CorvRda recording 1024 items at 100 Hz, and converting recordings to text.
// The benchmark plays the program: it exports ACTIONDLL through the fake host and loads the real
// CorvRda module beside it.
#include "whole_program.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <deque>
#include <filesystem>

#include "../../Dll/Machine/CorvRda/RecordingFile.h"
#include "ActionUi.h"
#include "FakeHost.h"

namespace {

constexpr uint32_t kSlot = 1;
constexpr int32_t kTickMs = 5;  // the program's tick

/// Answers every box with its default, the choosers from a queue, and the frequency dialog
/// with 100 Hz.
class BenchPrompts final : public ActionPrompts {
public:
    std::deque<QString> files;
    Answer Box(const QString&, int style) override {
        return (style & Box::ButtonMask) == Box::YesNo ? Answer::Yes : Answer::Ok;
    }
    QString OpenFile(const QString&, const QString&, const QString&) override { return Next(); }
    QString SaveFile(const QString&, const QString&, const QString&, const QString&, bool) override {
        return Next();
    }
    QString Folder(const QString&, const QString&) override { return Next(); }
    int RunModal(QDialog& dialog) override {
        if (auto* b = dialog.findChild<QAbstractButton*>("period10")) b->click();
        dialog.accept();
        return dialog.result();
    }

private:
    QString Next() {
        if (files.empty()) return {};
        QString f = files.front();
        files.pop_front();
        return f;
    }
};

ActionProc Export(const char* name) {
    static void* module = [] {
        std::string folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
        if (const char* bin = std::getenv("CORVANE_BIN_DIR")) folder = bin;
        return dlopen((folder + "/CorvRda.so").c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    }();
    return module ? reinterpret_cast<ActionProc>(dlsym(module, name)) : nullptr;
}

void Machine(FakeHost& host, int items) {
    host.logCalls = false;
    host.tunewareOpen = true;
    host.levels.fill(3);
    host.Text("VSYS_DOMAINE", "DEMO:SIM4:0000000001");
    host.Text("VSYS_POSSESS", "ACME");
    host.Text("VSYS_APPUSER", "APP");
    for (int i = 0; i < items; ++i)
        host.Scalar("ITEM_" + std::to_string(i), 0x10000 | i, 1000 + i).userFlag = 1;
}

void BM_Record1024ItemsAt100Hz_NoSampleDropped(benchmark::State& state) {
    bench::App();
    FakeHost host;
    Machine(host, 1024);
    BenchPrompts prompts;
    SetActionPrompts(&prompts);
    QTemporaryDir dir;
    const QString path = dir.path() + "/bench.CrvRda";
    prompts.files = {path};
    auto tick = Export("TIMRDA");
    if (!tick) {
        state.SkipWithError("CorvRda.so not found");
        return;
    }
    host.running.insert("RdaSup");
    Export("ENRRDA")(kSlot, "RdaSup");

    int64_t ticks = 0;
    for (auto _ : state) {
        tick(kSlot, "RdaSup");
        host.clock += kTickMs;
        ++ticks;
    }
    const int32_t lastClock = host.clock - kTickMs;
    Export("RSTRDA")(kSlot, "RdaSup");  // writes the recording
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    const std::span<const uint8_t> image(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    const ParsedRecording parsed = ParseRecording(image, true);
    const double records =
        parsed.check == RecordingCheck::Ok ? double(bytes.size() - parsed.dataOffset) / (2 + 2 * 1024) : 0;
    state.counters["records"] = records;
    const int32_t expected = lastClock / 10 + 1;  // one record each 10 ms
    state.counters["expected"] = double(expected);
    state.counters["dropped"] = double(expected) - records;
    state.counters["ticks"] = double(ticks);
    state.SetLabel("target: dropped = 0 at a 5 ms tick (one tick well under 5 ms)");
    SetActionPrompts(nullptr);
}
BENCHMARK(BM_Record1024ItemsAt100Hz_NoSampleDropped)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_ConvertRecordingToCsv_20MBps(benchmark::State& state) {
    bench::App();
    FakeHost host;
    constexpr int kItems = 64;
    constexpr int kRecords = 4000;
    Machine(host, kItems);
    BenchPrompts prompts;
    SetActionPrompts(&prompts);
    QTemporaryDir dir;
    RecordingHeader header{"DEMO:SIM4:0000000001", "ACME", "APP", 10, 1614848730, {}};
    for (int i = 0; i < kItems; ++i) header.names.push_back("ITEM_" + std::to_string(i));
    std::vector<uint8_t> records;
    for (int r = 0; r < kRecords; ++r) {
        records.insert(records.end(), {1, 0});
        for (int i = 0; i < kItems; ++i) {
            const int v = (r * 37 + i * 1013) & 0xFFFF;
            records.push_back(static_cast<uint8_t>(v));
            records.push_back(static_cast<uint8_t>(v >> 8));
        }
    }
    const std::vector<uint8_t> image = BuildRecordingImage(header, records);
    const QString in = dir.path() + "/in.CrvRda";
    const QString out = dir.path() + "/out.csv";
    {
        QFile f(in);
        f.open(QIODevice::WriteOnly);
        f.write(reinterpret_cast<const char*>(image.data()), static_cast<qint64>(image.size()));
    }
    auto tick = Export("TIMRDA");
    auto start = Export("CNVRDA");
    auto abort = Export("RSTRDA");
    if (!tick) {
        state.SkipWithError("CorvRda.so not found");
        return;
    }
    int64_t csvBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        host.running.insert("CnvSup");
        host.pendingEnds.clear();
        prompts.files = {in, out};
        start(kSlot, "CnvSup");
        state.ResumeTiming();
        while (host.pendingEnds.empty()) tick(kSlot, "CnvSup");
        state.PauseTiming();
        abort(kSlot, "CnvSup");
        host.running.erase("CnvSup");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        csvBytes += QFile(out).size();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(csvBytes);
    state.SetLabel("target: 20 MB/s of CSV or more");
    SetActionPrompts(nullptr);
}
BENCHMARK(BM_ConvertRecordingToCsv_20MBps)->Unit(benchmark::kMillisecond);

}  // namespace
