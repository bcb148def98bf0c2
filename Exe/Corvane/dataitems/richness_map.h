#pragma once
/// CCorvDatMal (register keyword MAL): a map of richness values. While the document shows
/// richness as lambda ("LamDispTyp"), its cells are shown in the reciprocal formats and edited
/// the other way round: steps go down, a factor divides, an offset is typed in thousandths of
/// lambda. User-interface thread only; owned by the machine.

#include "dataitems/map_item.h"

class CCorvDatMal : public CCorvDatMab {
public:
    using CCorvDatMab::CCorvDatMab;

    [[nodiscard]] bool IsRichnessMap() const override { return true; }
    [[nodiscard]] int GetWordFormat(int column, int line) const override;
    /// The pages and the 3D view show the cells in the new display.
    void OnRichnessDisplayChanged(int setting) override;

protected:
    [[nodiscard]] QString CornerText() const override;
    bool StepAddWord(int index, int type, int32_t minimum, int32_t maximum, int level) override;
    bool StepMultiplyWord(int index, int type, int32_t minimum, int32_t maximum, int level) override;
    bool FactorWord(int index, int type, int32_t minimum, int32_t maximum, double factor) override;
    bool OffsetWord(int index, int type, int32_t minimum, int32_t maximum, double offset) override;

private:
    [[nodiscard]] bool IsCell(int index) const;
    [[nodiscard]] bool Lambda() const { return m_host.RichnessAsLambda(); }
};
