#pragma once
/// How a segmented object's value travels on a mirror word, both ways.
///
/// | kind                      | segment                  | resume              |
/// | word image                | [offset, 1-3 words]      | [sum, offset]       |
/// | entry list                | [offset, entry:32]       | [sum, offset]       |
/// | text, byte array          | [offset:32, 1-4 bytes]   | [sum, offset:32]    |
/// | byte list (ALB, PLB read) | [offset, 1-6 bytes]      | -                   |
/// A read is its segments, then [sum]; the sum adds every data byte of every segment, offsets
/// included (a byte list leaves out each offset's high byte). An empty list is [0] alone.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "Tools/simulator/machine_object.h"

namespace corvsim {

using Payload = std::vector<uint8_t>;

/// The frames of a read of this value, the closing [sum] included.
[[nodiscard]] std::vector<Payload> ReadPayloads(ObjectKind kind, std::span<const uint8_t> value);

/// Gathers the segments of a write in order.
class WriteAssembler {
public:
    explicit WriteAssembler(ObjectKind kind) : m_kind(kind) {}

    enum class Outcome {
        Taken,     // an in-order segment
        Gap,       // out of order: answer with ResumeFrame() (once per gap)
        Ignored,   // out of order again, resume already asked for
        Finished,  // the PC's [sum] came: compare with Sum()
        Malformed, // a frame no segment of this kind can be
    };
    Outcome Take(std::span<const uint8_t> payload);

    [[nodiscard]] const std::vector<uint8_t>& Bytes() const { return m_bytes; }
    /// The machine's own sum of what it took.
    [[nodiscard]] uint16_t Sum() const { return m_sum; }
    /// The PC's sum, once Finished.
    [[nodiscard]] uint16_t TheirSum() const { return m_theirSum; }
    [[nodiscard]] Payload ResumeFrame() const;

private:
    [[nodiscard]] size_t OffsetBytes() const;

    ObjectKind m_kind;
    std::vector<uint8_t> m_bytes;
    uint16_t m_sum = 0;
    uint16_t m_theirSum = 0;
    bool m_resumeAsked = false;
};

}  // namespace corvsim
