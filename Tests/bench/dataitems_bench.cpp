// Data items on the machine tick's road: formatting a cell, the filter step, the walk.
// Targets: a cell formats in 2 µs or less; a filter step costs the same for 10 and 1000
// samples; the walk over 5000 idle items takes at most 500 µs, a tenth of a 5 ms tick.
#include <benchmark/benchmark.h>

#include "item_fixtures.h"

namespace {

void BM_VariableCell_Target2us(benchmark::State& state) {
    FakeItemHost host;
    auto item = MakeVariable(host, DataIdOf(Origin::Usr, 1), "CELL", {.displayFormat = 27});
    uint16_t raw = 0;
    for (auto _ : state) {
        item->ProcessReply(WordReply(++raw));
        benchmark::DoNotOptimize(item->FormatCell(0, 0));
    }
}
BENCHMARK(BM_VariableCell_Target2us);

void BM_FilterStep_TargetSameCostForAnyWindow(benchmark::State& state) {
    FakeItemHost host;
    const auto filter = static_cast<uint32_t>(state.range(0) * 10);
    auto item = MakeVariable(host, DataIdOf(Origin::Usr, 1), "FILTERED", {.edi = 0, .filter = filter});
    item->ResetCommState();
    uint16_t raw = 0;
    for (auto _ : state) {
        item->ProcessReply(WordReply(++raw));
        host.clock += 10;
        item->CheckTimeout();
    }
    state.counters["window"] = static_cast<double>(item->FilterLength());
}
BENCHMARK(BM_FilterStep_TargetSameCostForAnyWindow)->Arg(10)->Arg(1000);

void BM_WalkOf5000IdleItems_Target500us(benchmark::State& state) {
    FakeItemHost host;
    std::vector<std::unique_ptr<CCorvDatVar>> items;
    for (uint16_t n = 0; n < 5000; ++n) {
        items.push_back(MakeVariable(host, DataIdOf(Origin::Usr, n), "ITEM"));
        items.back()->ResetCommState();
        items.back()->SetReadMode(0);
    }
    for (auto _ : state) {
        host.clock += 5;
        for (auto& item : items) {
            item->CheckTimeout();
            benchmark::DoNotOptimize(item->NextRequest());
        }
    }
}
BENCHMARK(BM_WalkOf5000IdleItems_Target500us)->Unit(benchmark::kMicrosecond);

}  // namespace
