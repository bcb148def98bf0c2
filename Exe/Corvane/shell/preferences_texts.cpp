// The string table of the Preferences commands and the tree root's menu.
#include "shell/preferences_texts.h"

#include "Platform/StringTable.h"

namespace {

using namespace PrefText;

constexpr StringEntry kTexts[] = {
    {OnMachineOpening, "On machine opening"},
    {UpdatesManagement, "Updates management"},
    {SecurityManagement, "Security management"},
    {Dashboard, "Dashboard"},
    {ColorsSelection, "Colors selection"},
    {EngineCursor, "Engine position cursor"},
    {ModificationCursor, "Data modification cursor"},
    {DocumentsDir, "Corvane documents directory"},
    {OpenLastTuneware, "Open last tuneware"},
    {DoNothing, "Do nothing"},
    {ShowUpdates, "Show available Updates"},
    {NeverShowUpdates, "Never Show Updates"},
    {ShowSecurity, "Show security warnings"},
    {HideSecurity, "Dont' show security warnings"},
    {CreateGraphs, "Automatically create graphs on empty Dashboard"},
    {DontCreateGraphs, "Don't automatically create graphs"},
    {EngineNewColour, "New color"},
    {EngineResetColour, "Reset color"},
    {ModificationNewColour, "New color"},
    {ModificationResetColour, "Reset color"},
    {ChangeChannel, "Change transmission channel"},
    {ShowFrameRate, "Diplay trames/second number"},
    {HideFrameRate, "Stop trames/second number display"},
    {AnotherGeneric, "Create another generic machine"},
    {DangerousOperation,
     "THIS OPERATION IS DANGEROUS !!!\nIt shouldn't be done without a compelling reason\nContinue ?"},
    {DocumentsDirTitle, "CORVANE DOCUMENTS DIRECTORY"},
};

const StringTableRegistration kRegistration{kTexts};

}  // namespace
