// The English texts of the engine teeth test; the French catalogue translates them.
#include "scopes/teeth_texts.h"

#include "Platform/StringTable.h"

namespace {

// Each row ties an id from the header to its English text, and the rows need not follow the order
// of the ids. The two level texts are padded with leading spaces to the same eight characters, so
// a change to one should keep its length equal to the other's.
constexpr StringEntry kTexts[] = {
    {TeethText::LevelOff, "     OFF"},
    {TeethText::LevelOn, "      ON"},
    {TeethText::Flywheel, "Engine flywheel"},
    {TeethText::Phase1, "Auxiliairy phase 1"},
    {TeethText::Phase2, "Auxiliairy phase 2"},
    {TeethText::Phase3, "Auxiliairy phase 3"},
    {TeethText::Phase4, "Auxiliairy phase 4"},
    {TeethText::DialogCaption, "ENGINE TEETH TESTS"},
    {TeethText::DialogTitle, "Engine teeth tests execution"},
    {TeethText::ExitTests, "Exit tests"},
    {TeethText::LeaveWhileWaiting,
     "IT IS NOT RECOMMENDED to leave this function while waiting for reconfiguration of ECU in test "
     "mode.\nUnless you have a real problem, switch the ECU back on if you have switched it off, wait for "
     "the ECU reconfiguration is complete before exiting this test function.\n\nIf you exit now, the ECU "
     "will not receive the order of reconfiguration in normal mode and the engine will not start.\nIf you "
     "still want to leave the test function, YOU WILL HAVE TO SWITCH THE ECU ON TWICE.\n\nDO YOU STILL "
     "WANT TO LEAVE THE TEST FUNCTION ?"},
    {TeethText::WaitingForReconfiguration, "WAITING FOR THE RECONFIGURATION OF THE ECU"},
    {TeethText::EditorTitle, "Teeth tests scope editing"},
    {TeethText::GraphDesign, "Graph design"},
    {TeethText::TimeSpanUnit, "Time scope in 100 miiliseconds"},
    {TeethText::SelectColour, "Select the variable color"},
};

// Nothing else here refers to this object: constructing it during static initialisation is its
// whole purpose. The table is constexpr, so it is complete before this constructor runs and stays
// valid for the life of the program.
const StringTableRegistration kRegistration{kTexts};

}  // namespace
