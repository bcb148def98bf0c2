#pragma once
/// The texts of the conversion file and of the characteristics, the same whatever the
/// locale: '.' decimals, English day and month names.

#include <cstdint>
#include <string>

/// "%f": six decimals (100 Hz gives 100.000000).
std::string FixedSix(double value);
/// Milliseconds as seconds with three decimals ("%.3f" of ms / 1000): 1230 gives 1.230.
void AppendSeconds(std::string& out, uint64_t ms);
/// The long date of a time stamp in local time: "Thursday, March 04, 2021"; empty for a time
/// stamp that no calendar date holds.
std::string LongDate(int64_t seconds);
/// The time of a time stamp in local time: "09:05:30"; empty where LongDate is.
std::string TimeOfDay(int64_t seconds);
