// Writing and reading scope history files.
#include "scopes/history_file.h"

#include "Platform/ByteReader.h"
#include "scopes/scope_texts.h"
#include "support/cipher.h"

#include <optional>

namespace {

// Lowest byte first, whatever the byte order of the machine: 3000 (0x0BB8) becomes B8 0B 00 00.
void PutU32(ByteBuffer& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<uint8_t>(value >> shift));
    }
}

void PutU16(ByteBuffer& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

/// Takes a record's 4-byte length and that many bytes from the reader; none when they run past
/// the end.
std::optional<std::span<const uint8_t>> ReadScopeHistoryRecord(ByteReader& reader) {
    const uint32_t length = reader.U32();
    const std::span<const uint8_t> record = reader.Bytes(length);
    // One test after both reads covers a cut-off length word as well as a length that reaches past
    // the end. The span returned views the reader's buffer and copies nothing.
    if (reader.Failed()) {
        return std::nullopt;
    }
    return record;
}

/// Reads one record against the channel names of its scope; the refusal's text id on failure.
std::optional<int> CheckScopeHistoryRecord(std::span<const uint8_t> bytes,
                                           const std::vector<std::string>& names, ScopeHistoryRecord& out) {
    ByteReader reader(bytes);
    const uint32_t channels = reader.U32();
    if (reader.Failed()) {
        return ScopeText::HistoryDamaged;
    }
    // Compared before any name is read, so a record for another number of channels is refused as
    // differing and not as damaged.
    if (channels != names.size()) {
        return ScopeText::HistoryChannelsDiffer;
    }
    // Position matters: a record with the names A, B does not fit a scope whose channels are B, A.
    for (const std::string& expected : names) {
        const std::optional<std::string> name = reader.ZeroText();
        if (!name) {
            return ScopeText::HistoryDamaged;
        }
        if (*name != expected) {
            return ScopeText::HistoryChannelsDiffer;
        }
        out.names.push_back(*name);
    }
    for (uint32_t channel = 0; channel < channels; ++channel) {
        const uint32_t count = reader.U32();
        // The count comes from the file, so it is bounded before a vector is sized with it. Each
        // sample takes two bytes: with 5 bytes left, a count of 2 passes and 3 is refused. Channel
        // 0 sets the length that the later channels must match, and front() is reached only once
        // that channel is stored.
        if (reader.Failed() || count > kScopeHistoryLength || count > reader.Remaining() / 2 ||
            (channel > 0 && count != out.samples.front().size())) {
            return ScopeText::HistoryDamaged;
        }
        const std::span<const uint8_t> bytes = reader.Bytes(2 * static_cast<size_t>(count));
        std::vector<uint16_t>& samples = out.samples.emplace_back(count);
        for (size_t i = 0; i < samples.size(); ++i) {
            // The shift is applied before the or, so the bytes B8 0B give 0xB8 | 0x0B00, which is
            // 3000.
            samples[i] = static_cast<uint16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
        }
    }
    if (!reader.AtEnd()) {
        return ScopeText::HistoryDamaged;
    }
    return std::nullopt;
}

}  // namespace

// CheckScopeHistoryRecord reads as many sample blocks as there are names, so samples must hold one
// vector per name, all of equal length. A name must not contain a zero byte, since that ends it on
// reading. One channel named A with two samples takes 4 + 2 + 4 + 4 = 14 bytes.
ByteBuffer BuildScopeHistoryRecord(const ScopeHistoryRecord& scope) {
    ByteBuffer out;
    PutU32(out, static_cast<uint32_t>(scope.names.size()));
    for (const std::string& name : scope.names) {
        out.insert(out.end(), name.begin(), name.end());
        out.push_back(0);
    }
    for (const std::vector<uint16_t>& samples : scope.samples) {
        PutU32(out, static_cast<uint32_t>(samples.size()));
        for (const uint16_t sample : samples) {
            PutU16(out, sample);
        }
    }
    return out;
}

ByteBuffer EncodeScopeHistoryFile(std::span<const ScopeHistoryRecord> scopes) {
    ByteBuffer out;
    PutU32(out, kScopeHistoryVersion);
    for (const ScopeHistoryRecord& scope : scopes) {
        // Built apart first, because its length has to be written ahead of its bytes.
        const ByteBuffer record = BuildScopeHistoryRecord(scope);
        PutU32(out, static_cast<uint32_t>(record.size()));
        out.insert(out.end(), record.begin(), record.end());
    }
    return out;
}

HistoryFileReading ReadScopeHistoryFile(ByteBuffer file, const CipherKey* key,
                                        std::span<const std::vector<std::string>> expected,
                                        HistoryFileUse use) {
    HistoryFileReading result;
    // Drops the records already filled in, so a refusal never comes with part of the file's
    // content.
    const auto refuse = [&result](int text) {
        result.refusal = text;
        result.scopes.clear();
        return result;
    };
    // The cipher needs one whole block; a shorter file cannot be one of ours.
    if (key == nullptr || !DecipherBuffer(file, *key)) {
        return refuse(ScopeText::HistoryDamaged);
    }
    ByteReader reader(file);
    if (reader.U32() != kScopeHistoryVersion) {
        return refuse(ScopeText::HistoryVersionUnknown);
    }
    // The file is split completely before any record is looked into, so a wrong number of scopes
    // is reported ahead of a fault inside one of them. The spans point into file, which lives
    // until the return.
    std::vector<std::span<const uint8_t>> records;
    bool exact = true;
    // A file that holds only the version skips the loop and yields no records, which passes only
    // for EveryScope with no scope expected.
    while (!reader.AtEnd()) {
        const std::optional<std::span<const uint8_t>> record = ReadScopeHistoryRecord(reader);
        if (!record) {
            exact = false;
            break;
        }
        records.push_back(*record);
    }
    const size_t wanted = use == HistoryFileUse::OneScope ? 1 : expected.size();
    // In OneScope use the last test also binds the caller: two expected scopes are refused even
    // when the file holds a single record. In EveryScope use it cannot fail.
    if (!exact || records.size() != wanted || expected.size() != wanted) {
        return refuse(use == HistoryFileUse::OneScope ? ScopeText::HistoryMoreThanOneScope
                                                      : ScopeText::HistoryScopeCountDiffers);
    }
    for (size_t i = 0; i < records.size(); ++i) {
        // The check fills the new record in place as it reads. If it fails halfway, refuse clears
        // that record together with the earlier ones.
        if (const std::optional<int> refusal =
                CheckScopeHistoryRecord(records[i], expected[i], result.scopes.emplace_back())) {
            return refuse(*refusal);
        }
    }
    return result;
}
