#pragma once
/// The gauge-library context the teeth-test scope draws in. Every call into the gauge library
/// first makes it current (Current). Made on first use, released at the program's end. UI thread.

struct RTContext;

namespace TeethGauges {
/// The context, made current.
RTContext& Current();
}  // namespace TeethGauges
