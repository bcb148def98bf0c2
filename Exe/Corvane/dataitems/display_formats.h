#pragma once
/// The built-in display formats: raw 16-bit machine values to the texts that pages, dashboards,
/// scopes and action libraries show, and the change ("delta") form of every code, in which raw
/// 32768 means no change.
///
/// Codes 0 to 21 are the value types' own formats, 22 to 55 have register keywords, 56 to 76 are
/// chosen by the display options of the variables. From 77 on the codes name the formatter
/// functions of action libraries (the numeric items call them; these functions only give their
/// fallback texts).
///
/// Every text uses "." as decimal point whatever the locale, and every product is computed in
/// 64 bits. A negative raw value means "no value" and gives eight blanks in every code. Pure
/// functions, any thread.

#include <cstdint>
#include <optional>
#include <string>

namespace DisplayFormat {
inline constexpr int None = -1;  ///< NOPE: eight blanks
inline constexpr int Unsign = 0;
inline constexpr int Sign = 1;
inline constexpr int Phase = 2;
inline constexpr int Bool = 3;
inline constexpr int Flag = 4;
inline constexpr int Coeff0 = 5;   ///< COEFF_0 to COEFF_F: 5 to 20
inline constexpr int CoeffF = 20;
inline constexpr int Dltrel = 21;
inline constexpr int Hexa = 22;
inline constexpr int Tempec = 23;
inline constexpr int Tempsc = 24;
inline constexpr int Decim0 = 25;  ///< DECIM_0 to DECIM_5: 25 to 30
inline constexpr int Decim5 = 30;
inline constexpr int Desig0 = 31;  ///< DESIG_0 to DESIG_5: 31 to 36
inline constexpr int Desig5 = 36;
inline constexpr int Phauns = 37;
inline constexpr int Switch = 38;
inline constexpr int Posneg = 39;
inline constexpr int Cosig0 = 40;  ///< COSIG_0 to COSIG_F: 40 to 55
inline constexpr int CosigF = 55;
inline constexpr int DurationAngle = 56;  ///< a duration shown as the crank angle at the linked speed
inline constexpr int Hundredths = 57;     ///< as DECIM_2
inline constexpr int Reciprocal = 58;     ///< 1000000 / raw with three decimals
inline constexpr int ReciprocalSign = 59;
inline constexpr int ReciprocalCoeff0 = 60;  ///< 60 to 75: 2^(16-k) / raw
inline constexpr int ReciprocalCoeffF = 75;
inline constexpr int ReciprocalDltrel = 76;
inline constexpr int FirstFunction = 77;

/// The text of a raw value in a built-in code. Code 56 reads as a duration without speed;
/// codes from 77 on give the fallback of a missing function ("  0x%.4X").
std::string Value(int64_t raw, int code);
/// The change text of a raw value (J = raw - 32768). Codes from 77 on give the fallback of a
/// missing function ("%+8d" of J).
std::string Delta(int64_t raw, int code);
/// Code 56: the duration raw as a crank angle at the speed (in code 57); without a speed (or
/// speed 0) the code-57 text of 0.
std::string Duration(int64_t raw, std::optional<uint32_t> speed);
/// The change form of code 56; without a speed, the code-57 change text of no change.
std::string DurationDelta(int64_t raw, std::optional<uint32_t> speed);
/// "  0x%.4X" of raw: the text of a code whose function is missing.
std::string Hexadecimal(int64_t raw);
/// "%+8d" of raw - 32768.
std::string SignedChange(int64_t raw);
}  // namespace DisplayFormat
