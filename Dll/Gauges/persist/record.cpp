// Fixed-offset records: writing field by field and reading through the bounds-checked reader.

#include "persist/record.h"

#include "Platform/ByteReader.h"

#include <QIODevice>
#include <algorithm>
#include <cstring>

namespace dk {
namespace {

// Builds each record in memory as a zero-filled fixed part and a separate run of arrays, and reads
// it back by the same offsets. RecordOut drops a field that doesn't fit the fixed part, without
// reporting it. RecordIn holds only the fixed part; its static array readers continue from the
// file's current position, so they must be called after Read and in the order in which the arrays
// were written. Each array reader checks its count before it reads.
constexpr int kMaxFixedPart = 4096;
constexpr int kMaxArray = 4096;
constexpr int kFaceWidth = 36;
// Offsets inside a font block. The face starts at 28 and is 36 bytes wide, so it ends at 64, the
// size of the block.
constexpr int kFontPoints = 8, kFontWeight = 16, kFontItalic = 20, kFontUnderline = 24, kFontFace = 28;
constexpr int kFontColour = 4;

// Shifts instead of copying memory, so the file is little-endian on any host: 0x01020304 is stored
// as 04 03 02 01. Bounds are the caller's concern.
void Put(QByteArray& bytes, int offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

}  // namespace

// The zero fill matters: fields never written read back as 0, and texts get their end from it.
RecordOut::RecordOut(int type, int subtype, int length) : m_fixed(length, '\0') {
    Int(0, length);
    Int(4, type);
    Int(8, subtype);
}

void RecordOut::Int(int offset, std::int32_t value) {
    // The whole word must fit: in a fixed part of 164 bytes, 160 is the last usable offset.
    if (offset >= 0 && offset + 4 <= m_fixed.size()) {
        Put(m_fixed, offset, static_cast<std::uint32_t>(value));
    }
}

void RecordOut::Float(int offset, float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Word(offset, bits);
}

void RecordOut::Text(int offset, int width, const char* text) {
    if (offset < 0 || offset + width > m_fixed.size() || width <= 0 || text == nullptr) {
        return;
    }
    // At most width - 1 characters are copied, so a 16-byte field takes 15 and its last byte stays
    // 0 from the fill.
    const int n = static_cast<int>(strnlen(text, static_cast<std::size_t>(width - 1)));
    std::memcpy(m_fixed.data() + offset, text, static_cast<std::size_t>(n));
}

void RecordOut::Font(int offset, const CkFont& font, bool hasColour) {
    // The reader takes the colour from the second word only, so the index survives even when this
    // one is 0.
    Int(offset, hasColour ? font.colourIndex : 0);
    Int(offset + kFontColour, font.colourIndex);
    Int(offset + kFontPoints, font.points);
    Int(offset + kFontWeight, font.weight);
    Int(offset + kFontItalic, font.italic != 0 ? 1 : 0);
    Int(offset + kFontUnderline, font.underline != 0 ? 1 : 0);
    Text(offset + kFontFace, kFaceWidth, font.face);
}

void RecordOut::Array(const std::vector<std::int32_t>& words) {
    for (std::int32_t word : words) {
        const int at = static_cast<int>(m_arrays.size());
        m_arrays.resize(at + 4);
        Put(m_arrays, at, static_cast<std::uint32_t>(word));
    }
}

void RecordOut::FloatArray(const std::vector<float>& values) {
    std::vector<std::int32_t> words;
    for (float v : values) {
        std::int32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        words.push_back(bits);
    }
    Array(words);
}

void RecordOut::Bytes(const QByteArray& bytes) {
    m_arrays += bytes;
}

bool RecordOut::WriteTo(QIODevice* file) const {
    if (file == nullptr) {
        return false;
    }
    // The arrays carry no length of their own; they must follow the fixed part directly, because
    // the reader finds their counts there.
    const bool whole = file->write(m_fixed) == m_fixed.size();
    if (!m_arrays.isEmpty()) {
        file->write(m_arrays);
    }
    return whole;
}

std::optional<RecordIn> RecordIn::Read(QIODevice* file, int length, int fixedLength) {
    // fixedLength is a minimum. A longer record is accepted and read in full, so the file still
    // stands at the first array afterwards.
    if (file == nullptr || length < fixedLength || length > kMaxFixedPart || length < kChartkitHeader) {
        return std::nullopt;
    }
    QByteArray fixed(kChartkitHeader, '\0');
    const QByteArray rest = file->read(length - kChartkitHeader);
    if (rest.size() != length - kChartkitHeader) {
        return std::nullopt;
    }
    fixed += rest;
    // Eight zero bytes stand in for the words Chartkit has taken, which keeps the offsets valid.
    // The length is put back; the type word stays 0, and the subtype at 8 comes from the file.
    Put(fixed, 0, static_cast<std::uint32_t>(length));
    return RecordIn(fixed);
}

std::int32_t RecordIn::Int(int offset) const {
    ByteReader reader(m_fixed.constData(), static_cast<std::size_t>(m_fixed.size()));
    reader.Seek(static_cast<std::size_t>(std::max(0, offset)));
    return reader.I32();
}

float RecordIn::Float(int offset) const {
    ByteReader reader(m_fixed.constData(), static_cast<std::size_t>(m_fixed.size()));
    reader.Seek(static_cast<std::size_t>(std::max(0, offset)));
    return reader.F32();
}

std::string RecordIn::Text(int offset, int width) const {
    ByteReader reader(m_fixed.constData(), static_cast<std::size_t>(m_fixed.size()));
    reader.Seek(static_cast<std::size_t>(std::max(0, offset)));
    // The last byte of a field is its end whatever it holds.
    std::string text = reader.FixedText(static_cast<std::size_t>(std::max(0, width)));
    if (static_cast<int>(text.size()) >= width) {
        text.resize(static_cast<std::size_t>(std::max(0, width - 1)));
    }
    return text;
}

CkFont RecordIn::Font(int offset) const {
    CkFont font;
    font.colourIndex = Int(offset + kFontColour);
    // Limits keep a damaged record from asking for an absurd font: 0 points becomes 1, a weight of
    // 0 becomes 100.
    font.points = std::clamp(Int(offset + kFontPoints), 1, 200);
    font.weight = std::clamp(Int(offset + kFontWeight), 100, 900);
    font.italic = Int(offset + kFontItalic) != 0 ? 1 : 0;
    font.underline = Int(offset + kFontUnderline) != 0 ? 1 : 0;
    const std::string face = Text(offset + kFontFace, kFaceWidth);
    // An empty face leaves the default face of CkFont in place.
    if (!face.empty()) {
        std::fill(std::begin(font.face), std::end(font.face), '\0');
        std::copy_n(face.data(), std::min(face.size(), sizeof font.face - 1), font.face);
    }
    return font;
}

QByteArray RecordIn::Raw(int offset, int width) const {
    if (offset < 0 || width < 0 || offset + width > m_fixed.size()) {
        return {};
    }
    return m_fixed.mid(offset, width);
}

bool RecordIn::ReadArray(QIODevice* file, int count, std::vector<std::int32_t>* words) {
    // Cleared first, so the caller has an empty vector after any failure up to the short read. A
    // count of 0 succeeds without any words.
    words->clear();
    if (count < 0 || count > kMaxArray) {
        return false;
    }
    const QByteArray bytes = file->read(static_cast<qint64>(count) * 4);
    if (bytes.size() != count * 4) {
        return false;
    }
    ByteReader reader(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    for (int i = 0; i < count; ++i) {
        words->push_back(reader.I32());
    }
    return reader.Ok();
}

bool RecordIn::ReadFloats(QIODevice* file, int count, std::vector<float>* values) {
    std::vector<std::int32_t> words;
    // On failure the caller's values stay as they were, unlike the words of ReadArray.
    if (!ReadArray(file, count, &words)) {
        return false;
    }
    values->clear();
    for (std::int32_t word : words) {
        float v = 0;
        std::memcpy(&v, &word, sizeof v);
        values->push_back(v);
    }
    return true;
}

bool RecordIn::ReadBytes(QIODevice* file, int count, QByteArray* bytes) {
    // The limit is in bytes here: 4096 * 4 = 16384.
    if (count < 0 || count > kMaxArray * 4) {
        return false;
    }
    *bytes = file->read(count);
    return bytes->size() == count;
}

// Returns 0, the readers' value for no object, so that a reader can return this call directly.
int Unreadable(QIODevice* file) {
    if (file != nullptr) {
        file->seek(file->size());
    }
    return 0;
}

}  // namespace dk
