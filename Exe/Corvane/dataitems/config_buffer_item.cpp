#include "dataitems/config_buffer_item.h"

using namespace ItemState;

namespace {
constexpr size_t kShortestImage = 4;  ///< the length and the entry count
constexpr size_t kCountWord = 1;
constexpr size_t kFirstOffsetWord = 2;
constexpr size_t kBytesPerEntry = 6;
constexpr uint16_t kUntranslatedHigh = 0xFFFF;
constexpr int kTaken = 3;
constexpr int kNone = -1;
constexpr int kReferenceSourceMissing = 2;

uint32_t DataIdAt(const WordImage::Words& words, size_t offset) {
    return static_cast<uint32_t>(words[offset + 2]) << 16 | words[offset + 1];
}

/// The entry table's own rules, on an image of L bytes (words holds at least L / 2 words).
bool EntriesFit(const WordImage::Words& words, size_t length) {
    if (length < kShortestImage || words.size() * 2 < length) return false;
    const size_t count = words[kCountWord];
    if (length < kBytesPerEntry * count + kShortestImage) return false;
    for (size_t i = 0; i < count; ++i) {
        const size_t offset = words[kFirstOffsetWord + i];
        if (offset < count + 1 || 2 * offset + kBytesPerEntry > length) return false;
    }
    return true;
}
}  // namespace

int CCorvDatBuc::WalkEntries(const Words& words) const {
    const size_t length = words.size() * 2;
    if (!EntriesFit(words, length)) return kBroken;
    const size_t count = words[kCountWord];
    for (size_t i = 0; i < count; ++i) {
        const size_t offset = words[kFirstOffsetWord + i];
        if (words[offset + 1] != 0 && m_host.FindItem(DataIdAt(words, offset)) == nullptr)
            return kUnknownData;
    }
    return kGood;
}

int CCorvDatBuc::CheckConfigurationImage(std::span<const uint8_t> bytes, ImageSource source) const {
    // The entry count lies in word 1: shorter images are no configuration.
    if (bytes.size() < kShortestImage || !WordImage::IsWellFormed(bytes)) return kBroken;
    const Words words = WordImage::FromBytes(bytes);
    if (!EntriesFit(words, bytes.size())) return kBroken;
    const bool sizeFixed = source != ImageSource::Received && IsValid() && m_attributes.msi == 0;
    if (sizeFixed && bytes.size() != ImageLength()) return kBroken;
    return WalkEntries(words);
}

int CCorvDatBuc::CheckImage(std::span<const uint8_t> bytes, ImageSource source) const {
    return CheckConfigurationImage(bytes, source);
}

void CCorvDatBuc::OnValueChanged(int flag) {
    if (IsValid()) {
        m_state &= ~ReferencedDataMissing;
        // A broken table (a step can change the count or an offset) names no usable data either.
        if (WalkEntries(m_image) != kGood) m_state |= ReferencedDataMissing;
    }
    CCorvDatBub::OnValueChanged(flag);
}

int CCorvDatBuc::LoadReferenceValue() {
    const ValueRecord record = m_host.ReadApplicationRecord(DataId());
    if (IsEmptyRecord(record)) {
        SetReference({});
        return kNone;
    }
    const auto* bytes = std::get_if<RecordBytes>(&record);
    if (bytes == nullptr || bytes->size() < kShortestImage || !WordImage::IsWellFormed(*bytes) ||
        !EntriesFit(WordImage::FromBytes(*bytes), bytes->size())) {
        SetReference({});
        return 0;
    }
    SetReference(WordImage::FromBytes(*bytes));
    return kTaken;
}

int CCorvDatBuc::RangeQuerySource() const {
    if (m_reference.empty()) return 0;
    if (m_reference.size() <= kCountWord || m_reference[kCountWord] == 0) return kWholeValueSource;
    return WalkEntries(m_reference) == kGood ? kWholeValueSource : kReferenceSourceMissing;
}

int CCorvDatBuc::TranslateImportedIds(std::vector<uint8_t>& image) const {
    const size_t length = image.size();
    if (length < kShortestImage || length % 2 != 0) return kBroken;
    Words words = WordImage::FromBytes(image);
    const size_t count = words[kCountWord];
    if (length < kBytesPerEntry * count + kShortestImage) return kBroken;
    if (count == 0) return kGood;
    const auto store = [&](size_t offset, uint32_t dataId) {
        words[offset + 1] = static_cast<uint16_t>(dataId & 0xFFFF);
        words[offset + 2] = static_cast<uint16_t>(dataId >> 16);
        const auto bytes = WordImage::ToBytes(words, length);
        std::copy(bytes.begin(), bytes.end(), image.begin());
    };
    int result = kGood;
    for (size_t i = 0; i < count; ++i) {
        const size_t offset = words[kFirstOffsetWord + i];
        if (offset < count + 1 || 2 * offset + kBytesPerEntry > length) return kBroken;
        if (words[offset + 1] == 0) continue;
        const uint32_t oldId = DataIdAt(words, offset);
        const std::string name = m_host.ImportedDataName(oldId);
        if (name.empty()) return kBroken;
        const auto newId = m_host.FindItemId(name);
        const CCorvDatDat* item = newId ? m_host.FindItem(*newId) : nullptr;
        if (item != nullptr && item->GetKind() == m_host.ImportedDataKind(oldId)) {
            store(offset, *newId);
        } else {
            store(offset, static_cast<uint32_t>(kUntranslatedHigh) << 16);
            result = kUnknownData;
        }
    }
    return result;
}
