#pragma once
// Declarations of the kinds built on the base (memory window, byte arrays, parameters, local
// items, buffers, configurations, lists of values, lists), the way the register reader makes
// them, and the frames a machine answers them with.

#include "dataitems/buffer_item.h"
#include "dataitems/byte_array_item.h"
#include "dataitems/config_buffer_item.h"
#include "dataitems/display_formats.h"
#include "dataitems/frame_bytes.h"
#include "dataitems/list_items.h"
#include "dataitems/local_items.h"
#include "dataitems/memory_window.h"
#include "dataitems/memory_window_items.h"
#include "dataitems/parameter_item.h"
#include "dataitems/value_list_item.h"
#include "item_fixtures.h"

#include <memory>

using Bytes = std::vector<uint8_t>;
using Words = std::vector<uint16_t>;

/// Declares a plain kind (display format, levels, texts) and ends its loading; null when the
/// end of loading refused it.
template <typename Kind>
std::unique_ptr<Kind> MakeItem(FakeItemHost& host, uint32_t dataId, const char* name = "ITEM",
                               int level3 = 7) {
    auto item = std::make_unique<Kind>(host, dataId, name);
    DeclareCommon(*item, 0, level3);
    host.Add(*item);
    if (!item->EndOfLoad(0)) return nullptr;
    return item;
}

struct MultiValueDeclaration {
    int type = ValueType::Flag;
    int32_t minimum = 0;
    int32_t maximum = 0xFFFF;
    const char* tag = "TAG";
    int eme = 1, rce = 1, msi = 0, sav = 1;
    int level3 = 7;
};

/// Declares a buffer, a configuration or a list of values: DAT, MIN, MAX, INI, the attributes.
template <typename Kind>
std::unique_ptr<Kind> MakeMultiValue(FakeItemHost& host, uint32_t dataId, const char* name = "TABLE",
                                     const MultiValueDeclaration& declared = {}) {
    auto item = std::make_unique<Kind>(host, dataId, name);
    item->SetValueType(declared.type);
    item->SetMinimum(declared.minimum);
    item->SetMaximum(declared.maximum);
    item->SetInitialText(QString::fromLatin1(declared.tag));
    DeclareCommon(*item, DisplayFormat::Hexa, declared.level3);
    item->SetAttributeEME(declared.eme);
    item->SetAttributeRCE(declared.rce);
    item->SetAttributeMSI(declared.msi);
    item->SetAttributeSAV(declared.sav);
    host.Add(*item);
    if (!item->EndOfLoad(0)) return nullptr;
    return item;
}

/// The bytes of a word image.
Bytes ImageBytes(const Words& words);
/// An image of some data words, its length word in front.
Words ImageOf(const Words& data);
/// A frame of up to eight bytes (longer lists are cut).
MachineRequestFrame FrameOf(const Bytes& bytes);
/// A frame that claims a length but carries the bytes given (the rest zero).
MachineRequestFrame FrameWithLength(uint16_t length, const Bytes& bytes = {});

/// Feeds a word image to a multi-value item as the machine sends it after a read: the first
/// segment {0, length, words...}, further segments of up to 3 words, then the checksum
/// (replaced by badChecksum when given). Answers the checksum it sent.
uint16_t SendImage(CCorvDatDat& item, const Words& image, std::optional<uint16_t> badChecksum = {});
/// The same for a list of entries: segments {position, low, high}, then the checksum.
uint16_t SendEntries(CCorvDatDat& item, const std::vector<uint32_t>& entries,
                     std::optional<uint16_t> badChecksum = {});
