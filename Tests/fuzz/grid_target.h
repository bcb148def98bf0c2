#pragma once
// Buffers, configurations and lists of values taking an exchange file, as Load does after the
// chooser. The first byte of an input chooses the item's value type and whether its size is
// fixed; the rest is the file. Afterwards every cell is shown, as a page would.

#include "fuzz_file.h"
#include "kind_fixtures.h"

#include <cstddef>
#include <cstdint>

namespace fuzzing {

template <typename Kind>
void RunGridTarget(const uint8_t* data, size_t size, const char* suffix) {
    if (size == 0) return;
    constexpr int kTypes[] = {ValueType::Flag,  ValueType::Unsign, ValueType::Sign,   ValueType::Coeff0,
                              ValueType::Phase, ValueType::Bool,   ValueType::Dltrel, ValueType::CoeffF};
    MultiValueDeclaration declared;
    declared.type = kTypes[data[0] & 7];
    declared.msi = (data[0] >> 3) & 1;
    FakeItemHost host;
    auto item = MakeMultiValue<Kind>(host, 0x10100, "TABLE", declared);
    if (!item) return;
    (void)item->LoadFile(InputFile(data + 1, size - 1, QString::fromLatin1(suffix)));
    const int rows = item->DataWordCount() / item->CellsPerRow() + 2;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column <= item->CellsPerRow(); ++column) {
            (void)item->FormatCell(column, row);
            (void)item->GetCellValue(column, row);
        }
}

}  // namespace fuzzing
