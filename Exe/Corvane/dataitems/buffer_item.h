#pragma once
/// The buffers: a machine object of 16-bit words longer than a frame, shown as a grid of
/// hexadecimal words, 8 to a row, and exchanged with .Buf files (the word image exactly).
/// - CCorvDatBub: what every buffer shares (the grid and the export);
/// - CCorvDatBuf (register keyword BUF, kind 1): a plain buffer.
/// Without the attribute MSI a buffer keeps the length of its first image. User-interface
/// thread only; owned by the machine.

#include "dataitems/word_grid_item.h"

class CCorvDatBub : public WordGridItem {
public:
    static constexpr int kCellsPerRow = 8;

    CCorvDatBub(ItemHost& host, uint32_t dataId, std::string name)
        : WordGridItem(host, dataId, std::move(name), kCellsPerRow) {}

    /// Saves the image in a .Buf file the user chooses.
    bool ExportBuffer() { return ExportToFile(); }

protected:
    [[nodiscard]] QString FileExtension() const override;
};

class CCorvDatBuf : public CCorvDatBub {
public:
    using CCorvDatBub::CCorvDatBub;

    [[nodiscard]] int GetKind() const override { return ItemKind::Buffer; }
    /// Loads a .Buf file the user chooses.
    bool ImportBuffer() { return ImportFromFile(); }
    /// 3 taken, 0 malformed (or the bare length word without MSI), -1 none.
    int LoadReferenceValue() override;

protected:
    [[nodiscard]] int CheckImage(std::span<const uint8_t> bytes, ImageSource source) const override;
};
