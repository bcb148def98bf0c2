#pragma once
/// WordGridItem: a multi-value item shown as a grid of its data words, some cells to a row,
/// with the byte offsets as headings (hexadecimal). Buffers (8 cells to a row), configurations
/// (the same) and lists of values (2) are such grids; maps have their own geometry.
///
/// It gives the grid's cells, their texts and steps, the selection, and the ways an image
/// comes in from outside (records, scripts, exchange files, the end of a read), each checked by
/// the kind's own rule (CheckImage). User-interface thread only.

#include "dataitems/multi_value_item.h"

/// Where an image to check comes from.
enum class ImageSource { Record, Script, File, Received };

class WordGridItem : public CCorvDatMul {
public:
    /// Headings show byte offsets in hexadecimal.
    static constexpr int kHeadingFormat = 22;

    WordGridItem(ItemHost& host, uint32_t dataId, std::string name, int cellsPerRow);

    [[nodiscard]] int DataWordCount() const { return m_dataWords; }
    [[nodiscard]] int CellsPerRow() const { return m_cellsPerRow; }
    /// The image word of a cell, -1 when it is no cell.
    [[nodiscard]] int GetCellIndex(int column, int row) const;
    /// The heading format for headings, the item's format for cells, -1 elsewhere.
    [[nodiscard]] int CellDisplayFormat(int column, int row) const;

    void ComputeLayout() override;
    /// A cell's word; a heading's byte offset; -1 elsewhere.
    [[nodiscard]] int32_t GetCellValue(int column, int row) const override;
    QString FormatCell(int column, int row) override;
    /// The cell was changed since the marks were last cleared.
    [[nodiscard]] bool IsCellEditable(int column, int row) const override;
    /// Every cell of the selection steps like a variable of the item's type and limits.
    bool StepValueAdd(int level) override;
    bool StepValueMultiply(int level) override;
    CellRange SelectRange(int firstColumn, int firstRow, int lastColumn, int lastRow) override;
    CellRange MoveRangeUp() override;
    CellRange MoveRangeDown() override;
    CellRange MoveRangeLeft() override;
    CellRange MoveRangeRight() override;
    CellRange ExtendRangeDown() override;
    CellRange ExtendRangeRight() override;
    CellRange ShrinkRangeUp() override;
    CellRange ShrinkRangeLeft() override;

    /// Takes {length, image} when the kind's rule accepts it; whether it changed.
    RecordResult SetValueRecord(ValueRecord& record) override;
    int32_t ScriptSetValue(ValueBuffer& buffer) override;

    /// Saves the image in a file the user chooses; only a valid value. True when written.
    bool ExportToFile();
    /// Loads an image from a file the user chooses; a file the item cannot take is refused and
    /// the choice offered again. True when an image was taken. Writing it to the machine is the
    /// caller's next step.
    bool ImportFromFile();
    /// The same without the dialog (the file's path given).
    bool SaveFile(const QString& path);
    /// False when the file cannot be read or the item cannot take it (nothing shown for that).
    bool LoadFile(const QString& path);

protected:
    /// The kind's rule for an image of some bytes: -1 refused, 0 acceptable but naming data the
    /// machine lacks, 1 good.
    [[nodiscard]] virtual int CheckImage(std::span<const uint8_t> bytes, ImageSource source) const = 0;
    /// The exchange file's extension ("Buf", "Lov").
    [[nodiscard]] virtual QString FileExtension() const = 0;
    /// The end of a read: an image the kind's rule does not refuse is taken.
    bool OnTransferComplete() override;
    /// An image the machine sent: taken unless the kind's rule refuses it (then counted and
    /// asked again up to five times). True when taken.
    bool TakeReceivedImage(std::span<const uint8_t> received);
    /// Takes an image that passed the check, as a record does; whether it changed.
    bool TakeRecordImage(Words image);

private:
    bool Step(int level, bool multiply);
    [[nodiscard]] bool IsHeading(int column, int row) const;
    [[nodiscard]] QString FileDialogTitle() const;
    bool TakeFileImage(const QString& path, Words image);
    CellRange KeepRange(CellRange range);

    static constexpr int kBytesPerCell = 2;
    int m_cellsPerRow;
    int m_dataWords = 0;
};
