/*
 * Turns word images and entry lists into the frames a machine would answer with and feeds them to
 * an item. SendImage and SendEntries cut the data into segments, each led by its byte offset, pass
 * them to ProcessReply in ascending order and finish with a checksum frame. The checksum is the
 * 16-bit sum of all segment bytes, offsets included.
 */
#include "kind_fixtures.h"

#include "dataitems/word_image.h"

#include <algorithm>

Bytes ImageBytes(const Words& words) {
    return WordImage::ToBytes(words, words.size() * 2);
}

Words ImageOf(const Words& data) {
    // The length counts bytes and includes its own word: two data words give 2 + 2 * 2 = 6.
    Words words{static_cast<uint16_t>(2 + 2 * data.size())};
    words.insert(words.end(), data.begin(), data.end());
    return words;
}

MachineRequestFrame FrameOf(const Bytes& bytes) {
    MachineRequestFrame frame{};
    frame.length = static_cast<uint16_t>(std::min<size_t>(bytes.size(), 8));
    // Bytes not covered by the list stay zero, because the frame was value-initialised.
    std::copy_n(bytes.begin(), frame.length, frame.data);
    return frame;
}

MachineRequestFrame FrameWithLength(uint16_t length, const Bytes& bytes) {
    MachineRequestFrame frame = FrameOf(bytes);
    frame.length = length;
    return frame;
}

namespace {
void PutWord(Bytes& bytes, uint16_t word) {
    bytes.push_back(static_cast<uint8_t>(word & 0xFF));
    bytes.push_back(static_cast<uint8_t>(word >> 8));
}

uint16_t Sum(const Bytes& bytes) {
    uint16_t sum = 0;
    // The cast makes the sum wrap at 16 bits, as the running total in the senders does.
    for (uint8_t b : bytes) sum = static_cast<uint16_t>(sum + b);
    return sum;
}

MachineRequestFrame ChecksumFrame(uint16_t sum) {
    return FrameOf({static_cast<uint8_t>(sum & 0xFF), static_cast<uint8_t>(sum >> 8)});
}
}  // namespace

uint16_t SendImage(CCorvDatDat& item, const Words& image, std::optional<uint16_t> badChecksum) {
    uint16_t sum = 0;
    // Three words and the offset fill the eight bytes of a frame. An image of five words goes out
    // as offset 0 with words 0 to 2, then offset 6 with words 3 and 4.
    for (size_t word = 0; word < image.size(); word += 3) {
        Bytes segment;
        PutWord(segment, static_cast<uint16_t>(word * 2));
        for (size_t i = word; i < std::min(image.size(), word + 3); ++i) PutWord(segment, image[i]);
        sum = static_cast<uint16_t>(sum + Sum(segment));
        item.ProcessReply(FrameOf(segment));
    }
    item.ProcessReply(ChecksumFrame(badChecksum.value_or(sum)));
    // The computed sum is returned even when badChecksum was sent in its place.
    return sum;
}

uint16_t SendEntries(CCorvDatDat& item, const std::vector<uint32_t>& entries,
                     std::optional<uint16_t> badChecksum) {
    uint16_t sum = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        Bytes segment;
        // An entry takes four bytes, so entry 2 starts at offset 8. Its low word goes before its
        // high word.
        PutWord(segment, static_cast<uint16_t>(i * 4));
        PutWord(segment, static_cast<uint16_t>(entries[i] & 0xFFFF));
        PutWord(segment, static_cast<uint16_t>(entries[i] >> 16));
        sum = static_cast<uint16_t>(sum + Sum(segment));
        item.ProcessReply(FrameOf(segment));
    }
    item.ProcessReply(ChecksumFrame(badChecksum.value_or(sum)));
    return sum;
}
