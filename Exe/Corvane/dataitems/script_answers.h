#pragma once
// Script requests that several item kinds answer alike: the transfer position of an item with no
// transfer of its own, and the read and write of a value that is a record of bytes. Each returns
// the request's result code; the answer, if any, replaces the buffer's content.

#include "dataitems/data_item.h"
#include "dataitems/value_buffer.h"

#include <cstdint>
#include <functional>
#include <span>

namespace Script {

/// The transfer position of an item with no transfer of its own: -1 for an empty request.
int32_t AnswerNoTransfer(ValueBuffer& buffer);

/// The read of a value that is a record of bytes: level 3 first; NotNow while it holds none.
int32_t AnswerRecordBytes(const CCorvDatDat& item, ValueBuffer& buffer);

/// The write of a record of bytes: levels 2 and 3 first, then `take`, whose refusal makes the
/// request not acceptable; the buffer is consumed once the bytes were taken.
int32_t TakeRecordBytes(const CCorvDatDat& item, ValueBuffer& buffer,
                        const std::function<RecordResult(std::span<const uint8_t>)>& take);

}  // namespace Script
