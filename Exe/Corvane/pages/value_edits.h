#pragma once
/// The value edits a page makes through its machine: additive and multiplicative steps, a factor,
/// an offset and the reset to the initial value. Each first checks that the item exists, is
/// editable (EDI) and that the user's level reaches its modification level, and an edit also that
/// its value is valid (a value never read is not stepped into a write); the machine then changes
/// the item and marks the write when the item is exchanged both ways (EME and RCE). Answers 1 when
/// the value was accepted, else 0. UI thread only.

#include <cstdint>

class CCorvMac;
class CCorvDatDat;

namespace PageEdits {
/// The item exists, is editable, its modification level is reached and its value is valid.
[[nodiscard]] bool MayModify(const CCorvDatDat* item);
/// The same without the valid value: a reset gives the item one.
[[nodiscard]] bool MayReset(const CCorvDatDat* item);
int StepDatValueIncrement(CCorvMac& machine, uint32_t dataId, int level);
int StepDatValueFactor(CCorvMac& machine, uint32_t dataId, int level);
int MultiplyDatValue(CCorvMac& machine, uint32_t dataId, double factor);
int AddDatValueReal(CCorvMac& machine, uint32_t dataId, double offset);
/// Buffers, maps, configurations and lists of values take the value their TuneWare holds; other
/// kinds are left alone (0).
int ResetDatValue(CCorvMac& machine, uint32_t dataId);
}  // namespace PageEdits
