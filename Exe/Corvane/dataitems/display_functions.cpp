/*
 * Passes a raw value to a library formatter through whichever of the three signatures the entry
 * holds, and copies the returned text before its block is freed.
 */
#include "dataitems/display_functions.h"

namespace {
std::string TakeText(char* text) {
    if (text == nullptr) return {};
    std::string copy(text);
    CorvValueFree(text);
    return copy;
}
}  // namespace

std::optional<std::string> CallDisplayFunction(const DisplayFunctionEntry& entry, uint32_t slot, uint32_t dataId,
                                               int32_t raw, bool change) {
    const int32_t flag = change ? 1 : 0;
    // This kind takes no change flag, so a value and a change with the same raw number make the
    // same call.
    if (auto aff = std::get_if<FormatterAff>(&entry.function); aff != nullptr && *aff != nullptr)
        return TakeText((*aff)(raw));
    if (auto afx = std::get_if<FormatterAfx>(&entry.function); afx != nullptr && *afx != nullptr)
        return TakeText((*afx)(raw, flag));
    if (auto afs = std::get_if<FormatterAfs>(&entry.function); afs != nullptr && *afs != nullptr)
        return TakeText((*afs)(slot, static_cast<int32_t>(dataId), raw, flag));
    return std::nullopt;
}
