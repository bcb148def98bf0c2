/*
 * Decides which word images a plain buffer accepts and takes its reference from the application
 * record, clearing the reference when the record is empty or malformed.
 */
#include "dataitems/buffer_item.h"

#include "dataitems/exchange_files.h"

namespace {
constexpr int kTaken = 3;
constexpr int kMalformed = 0;
constexpr int kNone = -1;
}  // namespace

QString CCorvDatBub::FileExtension() const {
    return QString::fromLatin1(ExchangeFile::kBufferExtension);
}

int CCorvDatBuf::CheckImage(std::span<const uint8_t> bytes, ImageSource /*source*/) const {
    return IsImageAcceptable(bytes) ? 1 : -1;
}

int CCorvDatBuf::LoadReferenceValue() {
    const ValueRecord record = m_host.ReadApplicationRecord(DataId());
    if (IsEmptyRecord(record)) {
        SetReference({});
        return kNone;
    }
    const auto* bytes = std::get_if<RecordBytes>(&record);
    // An image of exactly kMinLength bytes is the length word alone: it counts as malformed while
    // MSI is 0 and is taken otherwise.
    const bool bareLength = bytes != nullptr && bytes->size() == WordImage::kMinLength;
    if (bytes == nullptr || !WordImage::IsWellFormed(*bytes) || (bareLength && m_attributes.msi == 0)) {
        SetReference({});
        return kMalformed;
    }
    SetReference(WordImage::FromBytes(*bytes));
    return kTaken;
}
