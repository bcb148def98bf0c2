#pragma once
/// The variables with a second display.
///
/// CCorvDatVai (VAI): a duration that names the engine-speed variable, so that it can be shown
/// as the crank angle it lasts ("TIDispTyp" on) instead of a time.
/// CCorvDatVal (VAL): a richness that can be shown as its reciprocal, the lambda ("LamDispTyp"
/// on); its steps then go the other way round.
/// Both read the document's setting whenever they format, and end their loading only when
/// shown as one cell.

#include "dataitems/variable_item.h"

class CCorvDatVai : public CCorvDatVar {
public:
    using CCorvDatVar::CCorvDatVar;

    /// The register's name of the speed variable.
    void SetLinkedItemName(std::string name) { m_linkedName = std::move(name); }
    [[nodiscard]] int32_t GetLinkedItemId() const override { return m_linkedId; }
    [[nodiscard]] bool HasLinkedItem() const override { return m_linkedId != -1; }
    [[nodiscard]] int GetDisplayFormat() const override;
    /// The title followed by " (Time)" or " (-°)".
    [[nodiscard]] QString GetDisplayTitle() const;
    void OnInjectionDisplayChanged(int setting) override;

protected:
    bool FinishLoad() override;

private:
    std::string m_linkedName;
    int32_t m_linkedId = -1;
    bool m_resolved = false;
};

class CCorvDatVal : public CCorvDatVar {
public:
    using CCorvDatVar::CCorvDatVar;

    [[nodiscard]] bool HasReciprocalDisplay() const override { return true; }
    [[nodiscard]] int GetDisplayFormat() const override;
    /// The title followed by " (Rich)" or " (Lambda)".
    [[nodiscard]] QString GetDisplayTitle() const;
    void OnRichnessDisplayChanged(int setting) override;

protected:
    bool FinishLoad() override;

private:
    bool m_reciprocalReady = false;
};
