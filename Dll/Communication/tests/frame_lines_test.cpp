/*
 * Checks the text form of a frame in both directions with tables of literal lines. Encoded lines
 * are compared including their closing CR, while the decoder is handed lines without it. A
 * separate list holds lines that the decoder has to refuse.
 */
#include <gtest/gtest.h>

#include <string>

#include "Dll/Communication/frame_lines.h"

namespace corvlink {
namespace {

// The length is set on its own and not taken from the data, so a frame of length 0 can still carry
// marker bytes. Bytes not listed are zero.
MachineRequestFrame Frame(uint16_t station, uint16_t object, uint16_t type, uint16_t flags, uint16_t length,
                          std::initializer_list<uint8_t> data = {}) {
    MachineRequestFrame f{station, object, type, flags, length, 0, {}};
    size_t i = 0;
    for (uint8_t b : data) f.data[i++] = b;
    return f;
}

std::string Encode(const MachineRequestFrame& f) {
    std::array<char, kMaxFrameLineBytes> out{};
    const size_t n = EncodeFrameLine(f, out);
    // The size predicted by FrameLineSize has to agree with what was really written, so each
    // encoding case tests both functions.
    EXPECT_EQ(n, FrameLineSize(f));
    return std::string(out.data(), n);
}

TEST(FrameLines, Encoding) {
    struct Case {
        MachineRequestFrame frame;
        const char* line;
    };
    // The identifier's top digits pack station, flag and type. Station 33 times 8 is 0x108; 4 for
    // WC_FLAG_ID_BIT18 and 1 for type 1 make 0x10D, and object 0x0010 completes 010D0010. One
    // length digit follows, then the data; a remote frame has the length but no data.
    const Case cases[] = {
        // Station 20, type 1, flags 2, object 0x1234: identifier 0xA51234.
        {Frame(20, 0x1234, 1, WC_FLAG_ID_BIT18, 2, {0xAB, 0x01}), "T00A512342AB01\r"},
        {Frame(33, 0x0010, 1, WC_FLAG_ID_BIT18 | WC_FLAG_REMOTE, 5), "R010D00105\r"},
        {Frame(33, 0x7001, 0, 0, 2, {0x00, 0x80}), "T0108700120080\r"},
        {Frame(1023, 0xFFFF, 3, WC_FLAG_ID_BIT18, 0), "T1FFFFFFF0\r"},
        {Frame(33, 0x0010, 1, 0, 8, {1, 2, 3, 4, 5, 6, 7, 8}), "T0109001080102030405060708\r"},
    };
    for (const Case& c : cases) EXPECT_EQ(Encode(c.frame), c.line);
}

TEST(FrameLines, DecodingFillsTheFrame) {
    struct Case {
        const char* line;
        MachineRequestFrame expected;
    };
    const Case cases[] = {
        {"T010900102B80B", Frame(33, 0x0010, 1, 0, 2, {0xB8, 0x0B})},
        {"t0109001002b80b", Frame(0, 0, 0, 0, 0)},  // 11-bit form: dropped (marked by station 0)
        {"T010900102b80b", Frame(33, 0x0010, 1, 0, 2, {0xB8, 0x0B})},
        {"T010900102B80B1234", Frame(33, 0x0010, 1, 0, 2, {0xB8, 0x0B})},  // time stamp
        {"T010D00102B80B", Frame(33, 0x0010, 1, WC_FLAG_ID_BIT18, 2, {0xB8, 0x0B})},
        {"R010900105", Frame(33, 0x0010, 1, WC_FLAG_REMOTE, 5, {0xEE, 0xEE})},  // data left as they were
    };
    for (const Case& c : cases) {
        // The 0xEE bytes show whether the decoder touched the data: a data line has to overwrite
        // them, a remote line has to leave them.
        MachineRequestFrame f = Frame(0, 0, 0, 0, 0, {0xEE, 0xEE});
        const std::string line = c.line;
        const bool taken = DecodeFrameLine(std::span<const char>(line.data(), line.size()), f);
        EXPECT_EQ(taken, c.expected.station != 0) << c.line;
        // After a refusal only the return value counts; the frame's contents are not examined.
        if (!taken) continue;
        EXPECT_EQ(f.station, c.expected.station) << c.line;
        EXPECT_EQ(f.object, c.expected.object) << c.line;
        EXPECT_EQ(f.type, c.expected.type) << c.line;
        EXPECT_EQ(f.flags, c.expected.flags) << c.line;
        EXPECT_EQ(f.length, c.expected.length) << c.line;
        EXPECT_EQ(f.data[0], c.expected.data[0]) << c.line;
        EXPECT_EQ(f.data[1], c.expected.data[1]) << c.line;
    }
}

TEST(FrameLines, MalformedLinesAreDropped) {
    // Length 2 needs four data digits, so three are too few and two extra are too many, although
    // four extra pass as a time stamp. The others have a length of 9, a length that is no digit,
    // no length at all, digits after a remote frame's length, or no frame letter.
    for (const char* line : {"T010900102B80", "T010900102B80B12", "T0109001092B80B", "T01090010G2B80B", "Z",
                             "", "T01090010", "R01090010051", "F00"}) {
        MachineRequestFrame f{};
        const std::string s = line;
        EXPECT_FALSE(DecodeFrameLine(std::span<const char>(s.data(), s.size()), f)) << line;
    }
}

}  // namespace
}  // namespace corvlink
