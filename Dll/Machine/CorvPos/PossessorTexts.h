#pragma once
/// CorvPos's own texts: their ids and the table of ids and English texts.
#include "LibraryText.h"

namespace PossessorText {
inline constexpr int MachineExchanged = 17014;
inline constexpr int TuneWareOpen = 17015;
inline constexpr int EditCaption = 18000;
inline constexpr int MismatchErases = 18100;
inline constexpr int ConfirmTake = 18101;
inline constexpr int ConfirmRelease = 18102;
inline constexpr int MismatchNoRelease = 18103;
inline constexpr int NoUserPossessor = 18104;
inline constexpr int TakeDone = 18200;
inline constexpr int ReleaseDone = 18201;
inline constexpr int NothingToDo = 18202;
inline constexpr int SpacesFound = 18300;

inline constexpr LibraryText kTable[] = {
    {17010, "This function can not be executed\nAn other action is running on this machine Possessor update"},
    {17011, "Machine connection switched off\nPossessor update aborted"},
    {17014, "Machine exchanged during Domain update"},
    {17015, "A Tuneware is already opened for this machine, you first ought to close this Tuneware"},
    {18000, "MACHINE POSSESSOR EDITION"},
    {18100,
     "You do not match with the actual machine Possessor\nAll machine application will be erased and will "
     "have to be reload\nPROCEED ?"},
    {18101, "This will forbid or restrict the machine acces to all other users\nPROCEED ?"},
    {18102, "This will open the machine acces to all other users\nPROCEED ?"},
    {18103,
     "You do not match with the actual machine Possessor\nThis operation cannot be executed directly,\nbut "
     "you can use the machine possession taking function"},
    {18104,
     "The machine possessor cannot  be calculated from your Possessor\nYou may use the machine possession "
     "edition function"},
    {18200, "Machine Possessor injection succeeded\nYou are nom the machine owner"},
    {18201, "Machine Possessor release succedeed\nYou are no more the only one machine owner"},
    {18202, "No Possessor modification to execute"},
    {18300, "Some spaces have been found in the edited machine Domain\nDo you want to correct it ?"},
};
}  // namespace PossessorText
