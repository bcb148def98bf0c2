#pragma once
/// TuneWareFile: the deciphered layout of a .CrvTwr package. The whole file is enciphered with
/// the program's key; deciphered it is a 24-byte header followed by blocks (four-letter tag,
/// u32 length, bytes), unpadded, in this order: DOMN, POSS, REGI, one BOOT per hardware variant,
/// APPL, DATA. Integers are little-endian.
///
///     0  "CORVTWR\0"   8  version (1)   12  file length   16  security word   20  CRC
///
/// Magic, length, CRC, version and every block bound are checked before anything is used, so a
/// wrong key, a truncation or a flipped bit is refused. The CRC finds damage, not forgery.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

using ByteBuffer = std::vector<uint8_t>;

/// Why a package was refused.
enum class PackageFault : uint8_t {
    None,
    NotAPackage,  ///< no magic: another file, or a wrong key
    Truncated,    ///< shorter than its header says
    Damaged,      ///< CRC differs, or the blocks do not fill the file
    Version,      ///< a version this program does not know
};

struct TuneWareFile {
    static constexpr uint32_t kVersion = 1;
    static constexpr uint32_t kNewSecurityWord = 0x01010101;  ///< what creation and conversion write

    uint32_t version = kVersion;
    uint32_t securityWord = kNewSecurityWord;
    std::string domain;                    ///< DOMN, narrow text, may be empty
    std::string possessor;                 ///< POSS
    std::string registerText;              ///< REGI
    std::vector<ByteBuffer> systemImages;  ///< one BOOT per VARIANT, in register order
    ByteBuffer applicationImage;           ///< APPL
    ByteBuffer dataImage;                  ///< DATA

    /// The deciphered bytes of the package.
    [[nodiscard]] ByteBuffer Serialize() const;
    /// Reads deciphered bytes; on refusal answers nothing and sets fault.
    static std::optional<TuneWareFile> Parse(std::span<const uint8_t> bytes, PackageFault& fault);

    /// Enciphered bytes as written to disk, and back. Deciphering needs the program's key.
    [[nodiscard]] std::optional<ByteBuffer> Encipher() const;
    static std::optional<TuneWareFile> Decipher(ByteBuffer bytes, PackageFault& fault);
};
