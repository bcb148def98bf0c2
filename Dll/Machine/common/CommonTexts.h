#pragma once
/// Text ids that every action library holds; 17010 and 17011 carry each library's own subject,
/// and entries from 17014 and from 18000 on are each library's own.

namespace CommonText {
inline constexpr int UnknownError = 17000;
inline constexpr int InternalError = 17001;   ///< host result -1 and malformed replies
inline constexpr int DataError = 17002;       ///< host results 1 to 5 are 17002 to 17006
inline constexpr int TransferError = 17006;
inline constexpr int Busy = 17010;            ///< per library
inline constexpr int ConnectionOff = 17011;   ///< per library
inline constexpr int FinalTransmissionError = 17012;
inline constexpr int ActionAborted = 17013;
}  // namespace CommonText
