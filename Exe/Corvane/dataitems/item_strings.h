#pragma once
/// The string-table texts of the data items (ids and English texts), registered with the
/// program's string tables.

namespace ItemText {
// Fault-state texts: the plain set reads bit 0 blackout, bit 1 short circuit, bit 2
// intermittent, bit 3 repeated; the input-loss set bit 0 input loss, bit 1 blackout, bit 2 short
// circuit, bit 3 intermittent.
inline constexpr int NoError = 16820;
inline constexpr int Blackout = 16821;
inline constexpr int ShortCircuit = 16822;
inline constexpr int BlackoutAndShortCircuit = 16823;
inline constexpr int Intermittent = 16824;
inline constexpr int IntermittentBlackout = 16825;
inline constexpr int IntermittentShortCircuit = 16826;
inline constexpr int IntermittentBlackoutAndShortCircuit = 16827;
inline constexpr int Repeated = 16828;
inline constexpr int RepeatedBlackout = 16829;
inline constexpr int RepeatedShortCircuit = 16830;
inline constexpr int RepeatedBlackoutAndShortCircuit = 16831;
inline constexpr int RepeatedIntermittent = 16832;
inline constexpr int RepeatedIntermittentBlackout = 16833;
inline constexpr int RepeatedIntermittentShortCircuit = 16834;
inline constexpr int RepeatedIntermittentBlackoutAndShortCircuit = 16835;
inline constexpr int InputLoss = 16836;
inline constexpr int InputLossAndBlackout = 16837;
inline constexpr int InputLossAndShortCircuit = 16838;
inline constexpr int InputLossBlackoutAndShortCircuit = 16839;
inline constexpr int IntermittentInputLoss = 16840;
inline constexpr int IntermittentInputLossAndBlackout = 16841;
inline constexpr int IntermittentInputLossAndShortCircuit = 16842;
inline constexpr int IntermittentInputLossBlackoutAndShortCircuit = 16843;

// Title suffixes of the variables with a second display.
inline constexpr int SuffixTime = 19042;    ///< a duration shown as a time
inline constexpr int SuffixAngle = 19043;   ///< a duration shown as a crank angle
inline constexpr int SuffixRich = 19046;    ///< a richness shown as such
inline constexpr int SuffixLambda = 19047;  ///< a richness shown as its reciprocal

/// {plain id, input-loss id} of each fault state 0 to 15.
struct FaultTextIds {
    int plain;
    int inputLoss;
};
extern const FaultTextIds kFaultTextIds[16];
}  // namespace ItemText
