#pragma once
// The map items as the register declares them, each taking a map file through the chooser, as a
// user would load or import one. The first byte of an input chooses the item: its kind, its
// value type, whether it already holds an image (a file must then keep its size) and whether
// its size is fixed; the rest is the file. Afterwards every cell is shown, as a page would.

#include "fuzz_file.h"
#include "map_fixtures.h"

#include "Platform/Prompts.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace fuzzing {

using MapLoad = int (CCorvDatMab::*)();

inline void ShowEveryCell(CCorvDatMab& map) {
    for (int line = 0; line <= map.Lines(); ++line)
        for (int column = 0; column <= map.ColumnCount(); ++column) {
            (void)map.FormatCell(column, line);
            (void)map.GetCellValue(column, line);
        }
}

template <typename Kind>
void LoadInto(uint8_t choice, const QString& path, MapLoad load) {
    constexpr int kTypes[] = {ValueType::Unsign, ValueType::Sign,   ValueType::Phase, ValueType::Coeff0 + 1,
                              ValueType::CoeffF, ValueType::Dltrel, ValueType::Flag,  ValueType::Bool};
    MapSpec spec;
    spec.type = kTypes[(choice >> 2) & 7];
    spec.lineScaleType = kTypes[(choice >> 3) & 7];
    spec.msi = (choice >> 5) & 1;
    ScriptedPrompts prompts;
    ScriptedPrompts::Scope scope(prompts);
    FakeItemHost host;
    auto map = MakeMap<Kind>(host, 0x10300, "FUEL_MAP", spec);
    if (!map) return;
    if ((choice & 0x40) != 0) GiveImage(*map, CountingMap(2, 3));
    // The file is offered once; refused, the chooser's second answer is a cancel.
    prompts.files = {path, QString()};
    ((*map).*load)();
    ShowEveryCell(*map);
}

inline void RunMapTarget(const uint8_t* data, size_t size, const char* suffix, MapLoad load) {
    if (size == 0) return;
    const QString path = InputFile(data + 1, size - 1, QString::fromLatin1(suffix));
    switch (data[0] & 3) {
        case 0:
        case 1:
            LoadInto<CCorvDatMap>(data[0], path, load);
            break;
        case 2:
            LoadInto<CCorvDatMai>(data[0], path, load);
            break;
        default:
            LoadInto<CCorvDatMal>(data[0], path, load);
            break;
    }
}

}  // namespace fuzzing
