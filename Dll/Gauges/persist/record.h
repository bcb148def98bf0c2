#pragma once
/// The saved records of gauge objects and data sets inside a graph file: a fixed part whose
/// fields sit at fixed offsets (little-endian, written field by field), then arrays of 32-bit
/// words whose sizes follow from counts in the fixed part.
///
/// Every record starts with its header: the length of the fixed part (header counted), the
/// record type and the subtype. Chartkit reads the first two words itself; the reader here is
/// built on the rest and keeps the offsets of the table (the header words read as 0).

#include "Interfaces/Chartkit.h"

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QIODevice;

namespace dk {

constexpr int kRecordHeader = 12;   ///< length, type, subtype
constexpr int kChartkitHeader = 8;  ///< what Chartkit has read before the restore procedure runs
constexpr int kFontBlock = 64;
constexpr int kDataSetRecord = 9998;
constexpr int kLegendRecord = 112;

class RecordOut {
public:
    RecordOut(int type, int subtype, int length);

    void Int(int offset, std::int32_t value);
    void Word(int offset, std::uint32_t value) { Int(offset, static_cast<std::int32_t>(value)); }
    void Float(int offset, float value);
    /// A text inside a field of `width` bytes, cut so that it ends inside the field.
    void Text(int offset, int width, const char* text);
    /// The font block: colour index (twice: 0 when the object has no text colour), points,
    /// weight, italic, underline, face.
    void Font(int offset, const CkFont& font, bool hasColour);
    /// An array of words after the fixed part.
    void Array(const std::vector<std::int32_t>& words);
    void FloatArray(const std::vector<float>& values);
    void Bytes(const QByteArray& bytes);
    /// Writes the fixed part and the arrays; true when the fixed part went out in full (the
    /// arrays are written regardless).
    bool WriteTo(QIODevice* file) const;

private:
    QByteArray m_fixed;
    QByteArray m_arrays;
};

class RecordIn {
public:
    /// Reads the rest of a record's fixed part (`length` as Chartkit read it); nothing when the
    /// length is below the type's fixed part, unreasonably large, or the file ends first.
    static std::optional<RecordIn> Read(QIODevice* file, int length, int fixedLength);

    [[nodiscard]] std::int32_t Int(int offset) const;
    [[nodiscard]] std::uint32_t Word(int offset) const { return static_cast<std::uint32_t>(Int(offset)); }
    [[nodiscard]] float Float(int offset) const;
    /// A text of a field; it ends inside the field.
    [[nodiscard]] std::string Text(int offset, int width) const;
    [[nodiscard]] CkFont Font(int offset) const;
    [[nodiscard]] QByteArray Raw(int offset, int width) const;

    /// Reads an array of `count` words that follows; false when the file ends first.
    static bool ReadArray(QIODevice* file, int count, std::vector<std::int32_t>* words);
    static bool ReadFloats(QIODevice* file, int count, std::vector<float>* values);
    static bool ReadBytes(QIODevice* file, int count, QByteArray* bytes);

private:
    explicit RecordIn(QByteArray fixed) : m_fixed(std::move(fixed)) {}
    QByteArray m_fixed;
};

/// A record that cannot be read leaves the file at its end, so that nothing further is
/// misread: Chartkit then finds no closing word and reports the file as unreadable.
int Unreadable(QIODevice* file);

}  // namespace dk
