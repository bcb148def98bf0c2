// The string table of the data pages.
#include "pages/pages_texts.h"

#include "Platform/StringTable.h"

namespace {
// Pairs the text ids of the data pages with their English texts and hands the pairs over as one
// string table while static objects are being set up. A new text takes a constant in PagesText and
// an entry here. The spaces at the start of " Multiplication" and " Addition" and at the end of
// "Machine state : " are part of the texts. %1 and %2 in NumberOutOfRange are places for the two
// limits, so a rewording has to keep both.
constexpr StringEntry kTexts[] = {
    {PagesText::ModifierCaption, "Modifier input"},
    {PagesText::ModifierGroup, "Modifier"},
    {PagesText::ModificationType, "Modification type"},
    {PagesText::Multiplication, " Multiplication"},
    {PagesText::Addition, " Addition"},
    {PagesText::ButtonOk, "OK"},
    {PagesText::ButtonCancel, "Cancel"},
    {PagesText::NumberOutOfRange, "Please enter an integer between %1 and %2."},
    {PagesText::NoPageOpen, "Tick a page of a machine in the tree to open it here."},
    {PagesText::TunewareNotDefined, "Tuneware not defined"},
    {PagesText::DashBoard, "DashBoard"},
    {PagesText::ReinitializeData, "Reinitialize the data to its initial value ?"},
    {PagesText::MachineState, "Machine state : "},
    {PagesText::MultiplicationValue, "Multiplication coefficient value"},
    {PagesText::AdditionValue, "Signed addition offset value"},
    {PagesText::BadMultiplier,
     "The entered multiplier coefficient is not an acceptable numeric value.\nThe entered value must be of "
     "the form 0.334567"},
    {PagesText::BadOffset,
     "The entered offset to add is not an acceptable numeric value.\nThe signed entered value must be of the "
     "form +10.35 with a sign '+' or '-'"},
    {PagesText::ValueColumn, "Value"},
    {PagesText::StateColumn, "State"},
    {PagesText::Address, "Address"},
    {PagesText::LineScale, "LINE SCALE"},
    {PagesText::ColumnScale, "COLUMN SCALE"},
    {PagesText::NotDefined, "Not defined"},
    {PagesText::NewTransmissionId, "Machine new transmission ID (from 33 to 1022)"},
    {PagesText::MultiplierHelp,
     "Input the coeffcient by which you will multiply the value or the values selected by the modification "
     "cursor (yellow). This coefficient is a numeric value and accepts decimals, for example 0.334567"},
    {PagesText::OffsetHelp,
     "Input the offset by which you will modify the value or the values selected by the modification cursor "
     "(yellow). This offset is a signed numeric value and accepts decimals, for example +10.35 with a sign "
     "'+' or '-'"},
};
// Defined for what its construction does, as nothing in this file uses the name afterwards. kTexts
// is constexpr, so the table is complete before this constructor runs, whatever order static
// objects are initialized in.
const StringTableRegistration kRegistration{kTexts};
}  // namespace
