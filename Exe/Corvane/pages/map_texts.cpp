/*
 * Supplies the wording for the ids of map_texts.h: refusals of the editor, help texts, captions
 * and button labels. The table pairs each id with its text, and the registration object below
 * hands the whole table over during static initialisation, so no function here has to be called.
 * The wording states rules that the interpolation code relies on, so a change to one calls for a
 * look at the other.
 */
#include "pages/map_texts.h"

#include "Platform/StringTable.h"

namespace {
using namespace MapEditorText;
// Each entry is found by its id and not by its place, so entries may be reordered but an id must
// not appear twice. Adjacent literals are joined without a separator, so a piece that ends between
// two words must carry the space itself. The line and column minimums match
// MapInterpolation::Fill, which reads two reference lines outside the cursor: a cursor of 2 lines
// needs a map of at least 4. The growing-scale texts belong to its division by the difference of
// two scale values, which equal values would make 0.
constexpr StringEntry kTexts[] = {
    {CursorInCells,
     "The cursor has to be set in one of the two scales\nThe operation will be done on the cursor start "
     "position"},
    {ModeForbids,
     "Impossible to interpolate\nThe ECU interpolation mode on this map does not allow this operation"},
    {LinesNotGrowing, "Impossible to interpolate\nThe lines scale values are not growing"},
    {ColumnsNotGrowing, "Impossible to interpolate\nThe columns scale values are not growing"},
    {TooFewLines,
     "Impossible to interpolate\nThe map must have at least two lines in more than the number of lines of "
     "the cursor"},
    {TooFewColumns,
     "Impossible to interpolate\nThe map must have at least two columns in more than the number of "
     "columns of the cursor"},
    {HelpValidate, "VALIDATE:\nThe edited map replaces the map, and the change is sent to the machine."},
    {HelpCancel, "CANCEL:\nThe editor closes; every change made in it is dropped."},
    {HelpInsertBefore,
     "INSERT BEFORE:\nWith the cursor in a scale, a line or a column is inserted before the "
     "cursor's start position. Its cells take the map's minimum."},
    {HelpInsertAfter,
     "INSERT AFTER:\nWith the cursor in a scale, a line or a column is inserted after the cursor's "
     "start position. Its cells take the map's minimum."},
    {HelpSuppress,
     "SUPPRESS:\nWith the cursor in a scale, the line or the column at the cursor's start position is "
     "deleted. The last line and the last column stay."},
    {HelpInterpolate,
     "INTERPOLATION:\nThe lines or columns under the cursor are filled linearly from their "
     "neighbours, or extrapolated at the ends of the map. Cancel last interpolation takes the last "
     "one back."},
    {HelpInterpolationType,
     "ECU INTERPOLATION TYPE:\nChooses how the engine control unit evaluates the map "
     "between and beyond its scale break points."},
    {HelpHysteresis,
     "HYSTERESIS METHOD:\nNo interpolation is done. The map data values are used as ON-OFF values by the ECU "
     ": 0 "
     "values are 'off', non 0 values are 'on'.\nThis allow to set hysteresis between ON and OFF states by "
     "well "
     "placing break-points in the scales."},
    {HelpStandard,
     "STANDARD METHOD:\nThe interpolation is stopped at the scales limits.\nIf an input value overpasses the "
     "scale "
     "limit (more than the greater scale value or less than the lower scale value), the resul of the map "
     "calculation is the data value corresponding to this scale limit."},
    {HelpProlonged,
     "PROLONGED METHOD:\nThe interpolation is done inside the the scales limits and an extrapolation outside "
     "them.\nIf an input value overpasses the scale limit (more than the greater scale value or less than "
     "the "
     "lower scale value), the resul of the map calculation is the extrapolated value with the last slope "
     "(calculated from the two last scale values)."},
    {HelpTruncated,
     "TRUNCATED METHOD:\nNo interpolation is done. The scale values are stairs steps.\nIf the input "
     "value is between to scales break points values, it is bound to the less one."},
    {HelpMajorated,
     "MAJORATED METHOD:\nNo interpolation is done. The scale values are stairs steps.\nIf the input "
     "value is between to scales break points values, it is bound to the greater one."},
    {EditorCaption, "Edition cartographique"},
    {Validate, "Validate"},
    {Cancel, "Cancel"},
    {InsertBefore, "Insert before"},
    {InsertAfter, "Insert after"},
    {Suppress, "Suppress"},
    {InterpolateLines, "Interpolate lines"},
    {InterpolateColumns, "Interpolate columns"},
    {CancelInterpolation, "Cancel last interpolation"},
    {InterpolationType, "ECU interpolation type"},
    {DataName, "Data name"},
    {HysteresisInput, "Hysteresis input on lines and columns (no interpolation)"},
    {VerticalGroup, "VERTICAL INTERPOLATION (lines scale)"},
    {HorizontalGroup, "HORIZONTAL INTERPOLATION (columns scale)"},
    {ModeStandard, "Standard interpolation (stops at scale boundaries)"},
    {ModeProlonged, "Prolonged interpolation (extrapolation out of scale boundaries)"},
    {ModeTruncated, "Truncated input (no interpolation)"},
    {ModeIncreased, "Increased input (no interpolation)"},
};
// Its constructor runs before main in the usual case, so code that runs during the static
// initialisation of another source file cannot count on these texts yet. The table has static
// storage and lives as long as the program. Nothing refers to this object by name; if this code
// were put into a static library, a linker that takes only referenced objects would leave the
// texts out.
const StringTableRegistration registration{kTexts};
}  // namespace
