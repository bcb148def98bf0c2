#pragma once
/// CorvMaj's own texts: their ids and the table of ids and English texts.
#include "LibraryText.h"

namespace UpdateText {
inline constexpr int RightsTooLow = 17014;
inline constexpr int TuneWareMismatch = 17015;
inline constexpr int TuneWareOpen = 17016;
inline constexpr int MachineExchanged = 17017;
inline constexpr int SwitchedOff = 17018;
inline constexpr int WritingSystem = 18000;
inline constexpr int WritingApplication = 18001;
inline constexpr int WritingData = 18002;

inline constexpr LibraryText kTable[] = {
    {17010, "This function can not be executed\nAn other action is running on this machine update"},
    {17011, "Machine connection switched off\nMachine update aborted"},
    {17014,
     "Your acces rights are too low to execute the machine update\nYou first have to own the machine\n"
     "Execute System function 'owning the machine'"},
    {17015, "The Tuneware you have choosen does not match with the machine"},
    {17016, "A Tuneware is already opened for this machine, You first have to close this Tuneware"},
    {17017, "Machine exchanged during update"},
    {17018, "Machine swith off during update"},
    {18000, "Writing machine system software"},
    {18001, "Writing machine application software"},
    {18002, "Writing machine application data"},
};
}  // namespace UpdateText
