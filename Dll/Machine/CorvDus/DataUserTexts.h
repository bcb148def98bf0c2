#pragma once
/// CorvDus's own texts: their ids and the table of ids and English texts.
#include "LibraryText.h"

namespace DataUserText {
inline constexpr int RightsTooLow = 17014;
inline constexpr int TuneWareMismatch = 17015;
inline constexpr int TuneWareOpen = 17016;
inline constexpr int MachineExchanged = 17017;
inline constexpr int Reading = 18001;

inline constexpr LibraryText kTable[] = {
    {17011, "Machine connection switched off\nReading data user aborted"},
    {17014,
     "Your acces rights are too low to execute data user action\nYou first have to own the machine\n"
     "Execute System function 'owning the machine'"},
    {17015, "The Tuneware you have choosen does not match with the machine"},
    {17016, "A Tuneware is already opened for this machine, You first have to close this Tuneware"},
    {17017, "Machine exchanged during action"},
    {18001, "Reading machine application data"},
};
}  // namespace DataUserText
