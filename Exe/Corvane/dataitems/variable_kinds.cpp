#include "dataitems/variable_kinds.h"

#include "Platform/StringTable.h"
#include "dataitems/display_formats.h"
#include "dataitems/item_strings.h"

namespace {
bool ShownAsOneCell(const CCorvDatDat& item) {
    return item.IsShown() && item.Rows() == 1 && item.Columns() == 1;
}
}  // namespace

// ---- VAI ----

int CCorvDatVai::GetDisplayFormat() const {
    const int own = CCorvDatVar::GetDisplayFormat();
    if (m_resolved && m_host.DurationAsAngle() && own < DisplayFormat::FirstFunction)
        return DisplayFormat::DurationAngle;
    return own;
}

QString CCorvDatVai::GetDisplayTitle() const {
    const int suffix = m_host.DurationAsAngle() ? ItemText::SuffixAngle : ItemText::SuffixTime;
    return GetTitleText(-1, TextPart::Full) + LoadResString(suffix);
}

void CCorvDatVai::OnInjectionDisplayChanged(int /*setting*/) {
    RefreshSecondDisplay();
}

bool CCorvDatVai::FinishLoad() {
    if (!ShownAsOneCell(*this)) return false;
    const auto id = m_host.FindItemId(m_linkedName);
    m_linkedId = id ? static_cast<int32_t>(*id) : -1;
    if (!HasLinkedItem()) return false;
    m_resolved = true;
    RebuildDisplayText();
    return CCorvDatVar::FinishLoad();
}

// ---- VAL ----

int CCorvDatVal::GetDisplayFormat() const {
    const int own = CCorvDatVar::GetDisplayFormat();
    if (!m_reciprocalReady || !m_host.RichnessAsLambda() || own >= DisplayFormat::FirstFunction) return own;
    if (m_valueType == ValueType::Sign) return DisplayFormat::ReciprocalSign;
    if (m_valueType >= ValueType::Coeff0 && m_valueType <= ValueType::CoeffF)
        return DisplayFormat::ReciprocalCoeff0 + (m_valueType - ValueType::Coeff0);
    if (m_valueType == ValueType::Dltrel) return DisplayFormat::ReciprocalDltrel;
    return DisplayFormat::Reciprocal;
}

QString CCorvDatVal::GetDisplayTitle() const {
    const int suffix = m_host.RichnessAsLambda() ? ItemText::SuffixLambda : ItemText::SuffixRich;
    return GetTitleText(-1, TextPart::Full) + LoadResString(suffix);
}

void CCorvDatVal::OnRichnessDisplayChanged(int /*setting*/) {
    RefreshSecondDisplay();
}

bool CCorvDatVal::FinishLoad() {
    if (!ShownAsOneCell(*this)) return false;
    m_reciprocalReady = true;
    RebuildDisplayText();
    return CCorvDatVar::FinishLoad();
}
