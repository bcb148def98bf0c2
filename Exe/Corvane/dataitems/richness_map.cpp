#include "dataitems/richness_map.h"

#include "Platform/StringTable.h"
#include "dataitems/display_formats.h"
#include "dataitems/map_edits.h"

#include <algorithm>

bool CCorvDatMal::IsCell(int index) const {
    return MapImage::PlaceOf(m_image, index).part == MapImage::Place::Part::Cell;
}

QString CCorvDatMal::CornerText() const {
    return LoadResString(Lambda() ? MapText::Lambda : MapText::Richness);
}

int CCorvDatMal::GetWordFormat(int column, int line) const {
    const int format = CCorvDatMab::GetWordFormat(column, line);
    const bool cell = column >= 0 && line >= 0 && format != -1;
    if (!cell || !Lambda() || GetDisplayFormat() >= DisplayFormat::FirstFunction) return format;
    // The reciprocal form of the map's value type.
    if (m_valueType == ValueType::Sign) return DisplayFormat::ReciprocalSign;
    if (m_valueType >= ValueType::Coeff0 && m_valueType <= ValueType::Dltrel)
        return DisplayFormat::ReciprocalCoeff0 + (m_valueType - ValueType::Coeff0);
    return DisplayFormat::Reciprocal;
}

void CCorvDatMal::OnRichnessDisplayChanged(int /*setting*/) {
    NotifyValue(true);
    RefreshPageValue();
    Refresh3DView();
}

bool CCorvDatMal::StepAddWord(int index, int type, int32_t minimum, int32_t maximum, int level) {
    if (type != ValueType::Phase && IsCell(index) && Lambda()) level = -level;
    return CCorvDatMab::StepAddWord(index, type, minimum, maximum, level);
}

bool CCorvDatMal::StepMultiplyWord(int index, int type, int32_t minimum, int32_t maximum, int level) {
    if (IsCell(index) && Lambda()) level = -level;
    return CCorvDatMab::StepMultiplyWord(index, type, minimum, maximum, level);
}

bool CCorvDatMal::FactorWord(int index, int /*type*/, int32_t minimum, int32_t maximum, double factor) {
    if (!IsCell(index)) return false;
    if (Lambda()) {
        // Lambda is the reciprocal: a factor 0 there would ask for an infinite richness.
        if (factor == 0.0) return false;
        factor = 1.0 / factor;
    }
    const std::optional<int64_t> result =
        MapArithmetic::LimitedTruncate(factor * ImageWord(index), minimum, maximum);
    return result && SetWord(index, *result);
}

bool CCorvDatMal::OffsetWord(int index, int type, int32_t minimum, int32_t maximum, double offset) {
    if (!IsCell(index)) return false;
    const int64_t raw = ImageWord(index);
    if (type == ValueType::Phase) {
        // Degrees typed: a hundredth of a degree is the unit of the angle.
        const std::optional<int64_t> angle =
            MapArithmetic::Truncate(static_cast<double>(PhaseAngle(raw)) + 100.0 * offset);
        return angle && SetWord(index, std::clamp<int64_t>(PhaseRaw(*angle), minimum, maximum));
    }
    if (Lambda()) offset *= -1000.0;
    const std::optional<int64_t> sum = MapArithmetic::Truncate(static_cast<double>(raw) + offset);
    if (!sum) return false;
    const int64_t result =
        MapArithmetic::WrapsRound(m_valueType, minimum, maximum) ? MapArithmetic::Wrap(*sum) : *sum;
    return SetWord(index, std::clamp<int64_t>(result, minimum, maximum));
}
