#pragma once
/// The one segmented transfer of the multi-frame items: a value longer than a frame travels as
/// segments {offset, payload} on a borrowed mirror word, then a frame of length 2 with the
/// running 16-bit checksum. When the machine misses a segment it names a resume point
/// {checksum, offset} and the sending goes on from there.
///
/// The item kinds lay their segments out differently; a SegmentRule says how, and the four
/// rules below are the only ones. This class keeps the bytes, the position and the checksum and
/// builds and reads the segment frames; the item keeps its state bits, statuses and
/// notifications. Plain value type; user-interface thread like its item.

#include "Interfaces/WcDriver.h"

#include <cstdint>
#include <span>
#include <vector>

struct SegmentRule {
    uint8_t offsetBytes;        ///< width of the offset that starts every segment (2 or 4)
    uint8_t offsetBytesSummed;  ///< how many of its bytes, low byte first, the checksum adds
    uint8_t unitBytes;          ///< payloads come in whole units of this many bytes
    uint8_t maxPayloadBytes;    ///< most payload bytes in one segment
    uint32_t maxBytes;          ///< largest value a reception accepts
};

/// Byte arrays (DPS, DPF): 32-bit offsets, 1 to 4 bytes.
inline constexpr SegmentRule kByteArraySegments{4, 4, 1, 4, 16u << 20};
/// The byte lists a parameter brings back (ALB): 16-bit offsets of which only the low byte is
/// summed, 1 to 6 bytes.
inline constexpr SegmentRule kByteListSegments{2, 1, 1, 6, 0x10000};
/// Word images (buffers, configurations, maps): 16-bit offsets, 1 to 3 words.
inline constexpr SegmentRule kWordImageSegments{2, 2, 2, 6, 0x10000};
/// Lists of 32-bit entries (SPT, SPL, SPD): 16-bit offsets, one entry.
inline constexpr SegmentRule kEntryListSegments{2, 2, 4, 4, 0x10000};

/// The 16-bit sum of some bytes.
uint16_t ByteSum(std::span<const uint8_t> bytes);

class SegmentedTransfer {
public:
    explicit SegmentedTransfer(const SegmentRule& rule) : m_rule(rule) {}

    // ---- Sending ----
    /// Starts sending these bytes from offset 0 with checksum 0.
    void StartSending(std::vector<uint8_t> bytes);
    [[nodiscard]] bool AllSent() const { return m_position >= m_bytes.size(); }
    /// Writes the next segment into the frame's data and length; changes nothing in the transfer
    /// (a frame the driver refuses is simply built again).
    void FillSegment(MachineRequestFrame& frame) const;
    /// The segment last filled was sent: the position and the checksum advance.
    void CommitSegment();
    /// Writes the closing frame's data: the checksum, length 2.
    void FillChecksum(MachineRequestFrame& frame) const;
    /// A frame of the length of a resume point: the checksum and an offset.
    [[nodiscard]] bool IsResumePoint(const MachineRequestFrame& frame) const;
    /// Takes a resume point {checksum, offset} from the machine. False, with nothing changed,
    /// for a frame of another length, an offset beyond the position or between two units.
    bool Resume(const MachineRequestFrame& frame);

    // ---- Receiving ----
    enum class Take { Appended, WrongOffset, BadLength };
    /// Empties the bytes; position and checksum 0.
    void StartReceiving();
    /// A segment whose offset must be the position: its payload is appended and summed.
    Take TakeSegment(const MachineRequestFrame& frame);

    // ---- Both ----
    /// A closing frame of length 2 whose word is the checksum.
    [[nodiscard]] bool ChecksumMatches(const MachineRequestFrame& frame) const;
    [[nodiscard]] uint32_t Position() const { return m_position; }
    [[nodiscard]] uint16_t Checksum() const { return m_checksum; }
    [[nodiscard]] const std::vector<uint8_t>& Bytes() const { return m_bytes; }
    [[nodiscard]] const SegmentRule& Rule() const { return m_rule; }
    void Clear();

private:
    [[nodiscard]] size_t NextPayload() const;
    [[nodiscard]] uint16_t SegmentSum(uint32_t offset, std::span<const uint8_t> payload) const;

    SegmentRule m_rule;
    std::vector<uint8_t> m_bytes;
    uint32_t m_position = 0;
    uint16_t m_checksum = 0;
};
