// Maps: a 16 x 16 map taken whole from the machine's segments, its .csv values written and read
// back, and the injection angles of a new image. Each name carries its target.
#include "dataitems/injection_map.h"
#include "dataitems/map_files.h"
#include "dataitems/map_item.h"
#include "item_fixtures.h"

#include <benchmark/benchmark.h>

namespace {
constexpr uint32_t kMap = 0x10300;

std::vector<uint16_t> Image16(uint16_t first) {
    std::vector<uint16_t> image{594, 16, 16, 0, 0, 0, 0, 0, 0};
    for (uint16_t i = 0; i < 16; ++i) image.push_back(static_cast<uint16_t>(500 + 500 * i));
    for (uint16_t i = 0; i < 16; ++i) image.push_back(static_cast<uint16_t>(10 * (i + 1)));
    for (uint16_t i = 0; i < 256; ++i) image.push_back(static_cast<uint16_t>(first + i));
    return image;
}

template <typename Kind>
std::unique_ptr<Kind> Declared(FakeItemHost& host) {
    auto map = std::make_unique<Kind>(host, kMap, "MAP");
    map->SetValueType(ValueType::Unsign);
    map->SetMinimum(0);
    map->SetMaximum(0xFFFF);
    map->SetInitialText(QStringLiteral("TAG"));
    DeclareCommon(*map, 0);
    map->SetAttributeEME(1);
    map->SetAttributeRCE(1);
    host.Add(*map);
    map->EndOfLoad(0);
    return map;
}

// The segments {offset, three words} and the checksum frame of an image.
std::vector<MachineRequestFrame> Segments(const std::vector<uint16_t>& image) {
    std::vector<MachineRequestFrame> frames;
    uint16_t sum = 0;
    for (size_t w = 0; w < image.size(); w += 3) {
        MachineRequestFrame frame{};
        std::vector<uint16_t> words{static_cast<uint16_t>(w * 2)};
        for (size_t i = w; i < std::min(image.size(), w + 3); ++i) words.push_back(image[i]);
        for (size_t i = 0; i < words.size(); ++i) {
            frame.data[2 * i] = static_cast<uint8_t>(words[i] & 0xFF);
            frame.data[2 * i + 1] = static_cast<uint8_t>(words[i] >> 8);
            sum = static_cast<uint16_t>(sum + frame.data[2 * i] + frame.data[2 * i + 1]);
        }
        frame.length = static_cast<uint16_t>(2 * words.size());
        frames.push_back(frame);
    }
    MachineRequestFrame checksum{};
    checksum.length = 2;
    checksum.data[0] = static_cast<uint8_t>(sum & 0xFF);
    checksum.data[1] = static_cast<uint8_t>(sum >> 8);
    frames.push_back(checksum);
    return frames;
}

void BM_MapRead16x16_Target200us(benchmark::State& state) {
    FakeItemHost host;
    auto map = Declared<CCorvDatMap>(host);
    map->ResetCommState();
    const std::vector<MachineRequestFrame> first = Segments(Image16(1));
    const std::vector<MachineRequestFrame> second = Segments(Image16(2));
    bool odd = false;
    for (auto _ : state) {
        map->RequestRead(RequestMode::Read1);
        map->NextRequest();
        for (const MachineRequestFrame& frame : odd ? first : second) map->ProcessReply(frame);
        host.sent.clear();
        host.events.clear();
        odd = !odd;
    }
    benchmark::DoNotOptimize(map->Image());
}
BENCHMARK(BM_MapRead16x16_Target200us)->Unit(benchmark::kMicrosecond);

void BM_MapCsvWords16x16_Target1ms(benchmark::State& state) {
    const std::vector<uint16_t> image = Image16(30000);
    for (auto _ : state) {
        uint32_t total = 0;
        for (size_t i = 9; i < image.size(); ++i) total += MapCsv::Read(MapCsv::Text(image[i], 6), 6);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_MapCsvWords16x16_Target1ms)->Unit(benchmark::kMicrosecond);

void BM_InjectionAngles16x16_Target100us(benchmark::State& state) {
    FakeItemHost host;
    host.durationAsAngle = true;
    auto map = Declared<CCorvDatMai>(host);
    const auto first = Image16(1000);
    const auto second = Image16(2000);
    bool odd = false;
    for (auto _ : state) {
        const auto& image = odd ? first : second;
        ValueRecord record = WordImage::ToBytes(image, image.size() * 2);
        map->SetValueRecord(record);
        odd = !odd;
    }
    benchmark::DoNotOptimize(map->Angles());
}
BENCHMARK(BM_InjectionAngles16x16_Target100us)->Unit(benchmark::kMicrosecond);
}  // namespace
