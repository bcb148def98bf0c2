// CCorvDatMab: the edits of the pages and the libraries. An edit over the selection runs the
// operation of each position in it; a position's operation takes the word's limits and runs the
// word edit of the class (here those of the plain map; richness and injection maps have theirs).
#include "dataitems/map_edits.h"

#include "dataitems/display_formats.h"
#include "dataitems/map_item.h"
#include "dataitems/map_windows.h"

#include <algorithm>
#include <cmath>
#include <string_view>

using namespace ItemState;

namespace {
constexpr int64_t kRawMaximum = 0xFFFF;
constexpr int64_t kRawModulo = 0x10000;
constexpr double kNearInteger = 0.000001;
/// Far beyond any raw word, small enough for 64-bit integers.
constexpr double kConvertible = 1e15;

bool IsStepType(int type) {
    return type == ValueType::Phase || type == ValueType::Bool || type == ValueType::Flag;
}

// Centre of the factors of a display format; nullopt: the format refuses factors.
std::optional<double> FactorCentre(int format, std::span<const DisplayFunctionEntry> functions) {
    using namespace DisplayFormat;
    if (format == Sign || format == Phase || format == Dltrel || format == Tempsc ||
        (format >= Desig0 && format <= Desig5))
        return 32768.0;
    if (format == Tempec) return 273.0;
    if (format > Cosig0 && format <= CosigF) return static_cast<double>(int64_t{1} << (56 - format));
    if (format >= FirstFunction) {
        const auto index = static_cast<size_t>(format - FirstFunction);
        if (index < functions.size() && functions[index].Kind() >= 0) {
            // Only the signed formatters PISIG_1 to PISIG_8 are scaled, around 32768.
            const std::string& name = functions[index].exportName;
            const bool pisig =
                name.size() == 7 && name.starts_with("PISIG_") && name[6] >= '1' && name[6] <= '8';
            if (functions[index].Kind() == 1 && pisig) return 32768.0;
            return std::nullopt;
        }
    }
    return 0.0;
}

// The factor by which an offset typed in display units becomes raw units.
std::optional<double> OffsetScale(int format, std::span<const DisplayFunctionEntry> functions) {
    using namespace DisplayFormat;
    switch (format) {
        case Decim0 + 1:
        case Desig0 + 1:
            return 10.0;
        case Decim0 + 2:
        case Desig0 + 2:
        case DurationAngle:
            return 100.0;
        case Decim0 + 3:
        case Desig0 + 3:
            return 1000.0;
        case Decim0 + 4:
        case Desig0 + 4:
            return 10000.0;
        case Decim5:
        case Desig5:
            return 100000.0;
        default:
            break;
    }
    if (format >= FirstFunction) {
        const auto index = static_cast<size_t>(format - FirstFunction);
        if (index < functions.size() && functions[index].Kind() >= 0) return std::nullopt;
    }
    return 1.0;
}
}  // namespace

namespace MapArithmetic {
std::optional<int64_t> Truncate(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    value = std::clamp(value, -kConvertible, kConvertible);
    const double nearest = std::round(value);
    // A binary product such as 0.29 x 100 lands just below the integer it stands for.
    if (std::fabs(value - nearest) <= kNearInteger) return static_cast<int64_t>(nearest);
    return static_cast<int64_t>(std::trunc(value));
}

std::optional<int64_t> LimitedTruncate(double value, int32_t minimum, int32_t maximum) {
    if (!std::isfinite(value)) return std::nullopt;
    return Truncate(std::clamp(value, static_cast<double>(minimum), static_cast<double>(maximum)));
}

int64_t Wrap(int64_t raw) {
    return ((raw % kRawModulo) + kRawModulo) % kRawModulo;
}

bool WrapsRound(int type, int32_t minimum, int32_t maximum) {
    return type == ValueType::Flag && minimum == 0 && maximum == kRawMaximum;
}
}  // namespace MapArithmetic

// ---- Edits over the selection ----

bool CCorvDatMab::EditSelection(Edit edit, int level, double value) {
    if (edit == Edit::Factor && (m_valueType == ValueType::Bool || m_valueType == ValueType::Flag))
        return false;
    if (edit == Edit::Offset && m_valueType > ValueType::Flag) return false;
    if (!IsLevel3Reached()) {
        if (SetStatusWord(ItemStatus::LevelTooLow)) NotifyStatusChange(true);
        return false;
    }
    const bool statusChanged = SetStatusWord(IsValid() ? ChangeStatus(true) : ItemStatus::NotValidYet);
    level = std::clamp(level, ValueType::kLowestLevel, ValueType::kHighestLevel);
    if (!LinesAndColumns()) return false;
    const Words before = m_image;
    const CellRange s = m_shownRange;
    for (int line = s.firstRow; line <= s.lastRow; ++line) {
        for (int column = s.firstColumn; column <= s.lastColumn; ++column) {
            switch (edit) {
                case Edit::StepAdd:
                    StepAddAt(level, column, line);
                    break;
                case Edit::StepMultiply:
                    StepMultiplyAt(level, column, line);
                    break;
                case Edit::Factor:
                    FactorAt(value, column, line);
                    break;
                case Edit::Offset:
                    OffsetAt(value, column, line);
                    break;
            }
        }
    }
    const bool changed = m_image != before;
    m_changedRange = s;
    OnValueChanged(0);
    NotifyValue(changed);
    if (statusChanged) NotifyStatusChange(true);
    if (changed) {
        RefreshPageCells();
        Refresh3DView();
    }
    return changed;
}

bool CCorvDatMab::StepValueAdd(int level) {
    return EditSelection(Edit::StepAdd, level, 0);
}

bool CCorvDatMab::StepValueMultiply(int level) {
    return EditSelection(Edit::StepMultiply, level, 0);
}

bool CCorvDatMab::ApplyFactor(double factor) {
    return EditSelection(Edit::Factor, 0, factor);
}

bool CCorvDatMab::ApplyOffset(double offset) {
    return EditSelection(Edit::Offset, 0, offset);
}

// ---- One position ----

namespace {
// A scale entry of a variable shown reciprocal runs the other way while lambda display is on.
bool Reversed(bool reciprocalAxis, bool lambda, int column, int line) {
    return (column == -1 || line == -1) && reciprocalAxis && lambda;
}
}  // namespace

bool CCorvDatMab::StepAddAt(int level, int column, int line) {
    const WordLimits w = GetWordLimits(column, line);
    if (w.index < 0) return false;
    if (Reversed(ReciprocalAxis(column == -1), m_host.RichnessAsLambda(), column, line)) level = -level;
    return StepAddWord(w.index, w.type, w.minimum, w.maximum, level);
}

bool CCorvDatMab::StepMultiplyAt(int level, int column, int line) {
    const WordLimits w = GetWordLimits(column, line);
    if (w.index < 0) return false;
    if (Reversed(ReciprocalAxis(column == -1), m_host.RichnessAsLambda(), column, line)) level = -level;
    if (IsStepType(w.type)) return StepAddWord(w.index, w.type, w.minimum, w.maximum, level);
    return StepMultiplyWord(w.index, w.type, w.minimum, w.maximum, level);
}

bool CCorvDatMab::OffsetAt(double offset, int column, int line) {
    const WordLimits w = GetWordLimits(column, line);
    if (w.index < 0 || w.type > ValueType::Flag) return false;
    if (Reversed(ReciprocalAxis(column == -1), m_host.RichnessAsLambda(), column, line)) offset *= -1000.0;
    return OffsetWord(w.index, w.type, w.minimum, w.maximum, offset);
}

bool CCorvDatMab::FactorAt(double factor, int column, int line) {
    const WordLimits w = GetWordLimits(column, line);
    if (w.index < 0 || w.type == ValueType::Bool || w.type == ValueType::Flag) return false;
    if (Reversed(ReciprocalAxis(column == -1), m_host.RichnessAsLambda(), column, line))
        factor = 1.0 / factor;
    return FactorWord(w.index, w.type, w.minimum, w.maximum, factor);
}

// ---- The word edits of a plain map ----

bool CCorvDatMab::StepAddWord(int index, int type, int32_t minimum, int32_t maximum, int level) {
    return SetWord(index, ValueType::StepAdd(ImageWord(index), type, level, {minimum, maximum}));
}

bool CCorvDatMab::StepMultiplyWord(int index, int type, int32_t minimum, int32_t maximum, int level) {
    return SetWord(index, ValueType::StepMultiply(ImageWord(index), type, level, {minimum, maximum}));
}

bool CCorvDatMab::FactorWord(int index, int /*type*/, int32_t minimum, int32_t maximum, double factor) {
    if (MapImage::PlaceOf(m_image, index).part != MapImage::Place::Part::Cell) return false;
    const int format = GetDisplayFormat();
    const std::optional<double> centre = FactorCentre(format, m_host.DisplayFunctions());
    if (!centre) return false;
    const double raw = ImageWord(index);
    const std::optional<int64_t> scaled =
        MapArithmetic::LimitedTruncate(*centre + factor * (raw - *centre), minimum, maximum);
    if (!scaled) return false;
    int64_t result = *scaled;
    if (format == DisplayFormat::Phase || format == DisplayFormat::Phauns)
        result = PhaseRaw(PhaseAngle(result));
    return SetWord(index, std::clamp<int64_t>(result, minimum, maximum));
}

bool CCorvDatMab::OffsetWord(int index, int type, int32_t minimum, int32_t maximum, double offset) {
    if (MapImage::PlaceOf(m_image, index).part != MapImage::Place::Part::Cell) return false;
    const int64_t raw = ImageWord(index);
    if (type == ValueType::Phase) {
        const std::optional<int64_t> angle =
            MapArithmetic::Truncate(static_cast<double>(PhaseAngle(raw)) + 100.0 * offset);
        if (!angle) return false;
        return SetWord(index, std::clamp<int64_t>(PhaseRaw(*angle), minimum, maximum));
    }
    const std::optional<double> scale = OffsetScale(GetDisplayFormat(), m_host.DisplayFunctions());
    if (!scale) return false;
    const std::optional<int64_t> sum = MapArithmetic::Truncate(static_cast<double>(raw) + offset * *scale);
    if (!sum) return false;
    const int64_t result =
        MapArithmetic::WrapsRound(type, minimum, maximum) ? MapArithmetic::Wrap(*sum) : *sum;
    return SetWord(index, std::clamp<int64_t>(result, minimum, maximum));
}
