#pragma once
/// The texts that every action library holds, and their ids; 17010 and 17011 carry each
/// library's own subject, and entries from 17014, from 18000 and from 20100 on are each
/// library's own.
#include "LibraryText.h"

namespace CommonText {
/// The satellites' context of these texts; a library's own texts have its file title.
inline constexpr const char* kContext = "ActionFrame";

inline constexpr int UnknownError = 17000;
inline constexpr int InternalError = 17001;  ///< host result -1 and malformed replies
inline constexpr int DataError = 17002;      ///< host results 1 to 5 are 17002 to 17006
inline constexpr int TransferError = 17006;
inline constexpr int Busy = 17010;           ///< per library
inline constexpr int ConnectionOff = 17011;  ///< per library
inline constexpr int FinalTransmissionError = 17012;
inline constexpr int ActionAborted = 17013;
/// The buttons of the frame's and the libraries' own dialogs.
inline constexpr int Ok = 20001;
inline constexpr int Cancel = 20002;

inline constexpr LibraryText kTable[] = {
    {17000, "Action canceled\nUnknown error"},
    {17001, "Action canceled\nCorvane internal error"},
    {17002, "Action canceled\nDll data error"},
    {17003, "Action canceled\nDll target error"},
    {17004, "Action canceled\nDll action error"},
    {17005, "Action canceled\nAcces rights too low"},
    {17006, "Action canceled\nDll transfert error"},
    {17012, "Final transmission error"},
    {17013, "Action aborted"},
    {Ok, "OK"},
    {Cancel, "Cancel"},
};
}  // namespace CommonText
