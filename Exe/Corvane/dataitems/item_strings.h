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

// Texts of the entries of the machine's data lists: the attributes of a declared datum, a value
// type that has no keyword, and whether a datum's fault state is present.
inline constexpr int ListMultiple = 16850;
inline constexpr int ListSimple = 16851;
inline constexpr int ListDiagnosticMemorized = 16852;
inline constexpr int ListNoDiagnosticMemorized = 16853;
inline constexpr int ListValueMemorized = 16854;
inline constexpr int ListNoValueMemorized = 16855;
inline constexpr int ListResizable = 16856;
inline constexpr int ListNotResizable = 16857;
inline constexpr int ListReceptionAllowed = 16858;
inline constexpr int ListReceptionNotAllowed = 16859;
inline constexpr int ListEmissionAllowed = 16860;
inline constexpr int ListEmissionNotAllowed = 16861;
inline constexpr int ListAutomaticReception = 16862;
inline constexpr int ListNoAutomaticReception = 16863;
inline constexpr int ListAutomaticEmission = 16864;
inline constexpr int ListNoAutomaticEmission = 16865;
inline constexpr int ListTypeNotDefined = 16866;
inline constexpr int PresentWorkingInvalid = 16867;
inline constexpr int PresentWorkingValid = 16868;

/// {plain id, input-loss id} of each fault state 0 to 15.
struct FaultTextIds {
    int plain;
    int inputLoss;
};
extern const FaultTextIds kFaultTextIds[16];
}  // namespace ItemText
