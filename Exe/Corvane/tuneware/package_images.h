#pragma once
/// The three images of a package (.Boo system software, .Bin application software, .Dau
/// application data) and their shared 32-byte header. Images travel byte for byte, never
/// enciphered; the software payloads are opaque.
///
///     0 tag (2 bytes)  2 length  6 word A  10 word B  14 word C  18 word D  22 word E
///     26 u16 1         28 CRC of the whole image, its own field counted as zero
///
///              .Boo   .Bin               .Dau
///     word A   HRD    0                  FRM
///     word B   SYS    system id needed   SFT
///     word C   0      FRM                GRP
///     word D   0      SFT                record count
///     word E   0      GRP                0

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

using ByteBuffer = std::vector<uint8_t>;

enum class ImageKind : uint8_t { System, Application, Data };

struct ImageHeader {
    static constexpr size_t kSize = 32;
    ImageKind kind = ImageKind::System;
    uint32_t length = 0;
    uint32_t wordA = 0, wordB = 0, wordC = 0, wordD = 0, wordE = 0;

    /// The header of an image whose tag, length and CRC hold; nothing otherwise.
    static std::optional<ImageHeader> Read(std::span<const uint8_t> image, ImageKind kind);
    /// Writes the header over the first 32 bytes of image (length and CRC from the image itself).
    void WriteInto(ByteBuffer& image) const;
};

/// A system image fits its variant when its HRD and SYS are the variant's.
bool SystemImageFits(std::span<const uint8_t> image, uint32_t hardware, uint32_t systemSoftware);

/// The application-software test: 128 bytes or more, the variant's system id agrees with the
/// one needed (same high word, low word at least the needed one's high byte times 256), and
/// FRM, SFT and GRP are the package's.
bool ApplicationImageFits(std::span<const uint8_t> image, uint32_t systemSoftware, uint32_t firmware,
                          uint32_t software, uint32_t group);

/// The application-data identity test: 32 bytes or more, FRM and GRP are the package's, and the
/// image's SFT agrees above its low byte and is not newer.
bool DataImageIdentityFits(std::span<const uint8_t> image, uint32_t firmware, uint32_t software,
                           uint32_t group);

/// One stored value: form 0 a raw 16-bit value, form 1 a word image (its length word included).
struct DataRecord {
    enum Form : uint16_t { Raw = 0, WordImage = 1 };
    uint16_t form = Raw;
    ByteBuffer bytes;
    bool operator==(const DataRecord&) const = default;
};

/// The application data: records by ascending data id after the header. Records of ids that the
/// register does not declare are kept as they are.
class ApplicationDataImage {
public:
    uint32_t firmware = 0;
    uint32_t software = 0;
    uint32_t group = 0;
    std::map<uint32_t, DataRecord> records;

    /// Reads an image whose header holds and whose records, in strictly ascending order, fill it
    /// exactly; nothing otherwise.
    static std::optional<ApplicationDataImage> Parse(std::span<const uint8_t> image);
    [[nodiscard]] ByteBuffer Build() const;
    /// The length Build() would give.
    [[nodiscard]] size_t BuiltLength() const;
    [[nodiscard]] const DataRecord* Find(uint32_t dataId) const;
};
