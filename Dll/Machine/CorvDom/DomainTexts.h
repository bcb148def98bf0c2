#pragma once
/// CorvDom's own texts: their ids and the table of ids and English texts.
#include "LibraryText.h"

namespace DomainText {
inline constexpr int MachineExchanged = 17014;
inline constexpr int TuneWareOpen = 17015;
inline constexpr int EditionError = 17020;
inline constexpr int EditCaption = 18000;
inline constexpr int SpacesFound = 18100;

inline constexpr LibraryText kTable[] = {
    {17011, "Machine connection switched off\nDomain update aborted"},
    {17014, "Machine exchanged during Domain update"},
    {17015, "A Tuneware is already opened for this machine, you first ought to close this Tuneware"},
    {17020, "Edition error\nA Domaine must have a machine and a 10 digits serial number"},
    {18000, "MACHINE DOMAIN EDITION"},
    {18100, "Some spaces have been found in the edited machine Domain\nDo you want to correct it ?"},
};
}  // namespace DomainText
