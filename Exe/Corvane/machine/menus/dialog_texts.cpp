// The string table of the TuneWare and data item dialogs.
#include "machine/menus/dialog_texts.h"

#include "Platform/StringTable.h"

namespace {

using namespace DialogText;

constexpr StringEntry kTexts[] = {
    {DefineCharacteristics, "Define Tuneware characteristics"},
    {TunewareDomain, "Tuneware Domain"},
    {TunewarePossessor, "Tuneware possessor"},
    {LanguageSelection, "Langages importation selection"},
    {LanguageHelpGroup, "Langages importation help"},
    {LanguageModeGroup, "Langages importation mode selection"},
    {ReplaceWithEnglish, "Replace not existing langages with English US texts"},
    {ReplaceWithCurrent, "Replace not existing langages with current langage texts"},
    {ImportMatching, "Import all texts with langage respect"},
    {DoNotImport, "Do not import texts"},
    {Ok, "OK"},
    {FilterCaption, "Data filtering"},
    {Completed, "Completed"},
    {Percent, " %"},
    {FilteringLevel, "Filtering level"},
    {FilterHelp,
     "The data filtering allows to stabilize the display of a data on witch the value changes to much quicly "
     "to be "
     "easily seen.\nNevertheless, the filtering affects only data display.\nSo for exemple, it is the non "
     "filtered "
     "value that is recorded in the 'DISK DATA RECORDING' function."},
    {TextsCaption, "Data texts edition"},
    {DataName, "Data name"},
    {Spread, "Spread"},
    {TitleText, "Data title text"},
    {HelpText, "Data help text"},
    {SpreadTitle, "Spread this title to other langages"},
    {SpreadHelp, "Spread this help to other langages"},
    {Cancel, "Cancel"},
    {PasteValueToData, "Paste value to data"},
    {PasteNameToData, "Paste name to data"},
    {PasteCommentToData, "Paste comment to data"},
    {NamePasting, "Name pasting"},
    {CommentPasting, "Comment pasting"},
    {NameToPaste, "Name to paste"},
    {CommentToPaste, "Comment to paste"},
    {ActualDataName, "Actual data name"},
    {ActualDataComment, "Actual data comment"},
    {TitleLocation, "Data title loc"},
    {HelpLocation, "Data help loc"},
    {TunewareName, "Tuneware name"},
    {LanguageHelp,
     "The tunewares are multi langages.\nYou only see on the screen the langage set by the operating system "
     "of "
     "your computer.\n\nWhen you import or update a tuneware with another, Corvane tries to import the "
     "different "
     "langages texts of the source tuneware corresponding to the destination tuneware langages.\nIf all the "
     "desired langages are not found in the source tuneware, Corvane allows you to select the langages "
     "replacement method for the destination tuneware.\nThis is specially important if your tuneware can be "
     "used "
     "by an other langage user.\n\nENGLISH US:\nThe English US texts are always present in the tunewares and "
     "should be used in general for missing langages replacement."},
};

const StringTableRegistration kRegistration{kTexts};

}  // namespace
