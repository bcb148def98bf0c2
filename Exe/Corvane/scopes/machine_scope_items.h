#pragma once
/// The scopes' view of a machine's data items: a scope channel shows a variable (item kind 0),
/// read through the machine's maps by name and by data id. A channel is available while the
/// board could show its item at all (kind, rights, storage class, texts, a raw range); its
/// value may still be missing for a moment, which the scope draws as a gap. UI thread only.

#include "scopes/scope_items.h"

class CCorvBoard;
class CCorvDatVar;

class MachineScopeItems final : public ScopeItems {
public:
    explicit MachineScopeItems(const CCorvBoard& board) : m_board(board) {}

    [[nodiscard]] std::optional<uint32_t> FindByName(const std::string& name) const override;
    [[nodiscard]] bool Exists(uint32_t id) const override;
    [[nodiscard]] bool IsShown(uint32_t id) const override;
    [[nodiscard]] bool IsAvailable(uint32_t id) const override;
    [[nodiscard]] std::optional<uint16_t> RawValue(uint32_t id) const override;
    [[nodiscard]] std::string Name(uint32_t id) const override;
    [[nodiscard]] QString NameText(uint32_t id, int language) const override;
    [[nodiscard]] RawLimits Limits(uint32_t id) const override;
    [[nodiscard]] QString DisplayText(uint32_t id, uint16_t raw) const override;

private:
    [[nodiscard]] CCorvDatVar* Variable(uint32_t id) const;

    const CCorvBoard& m_board;
};
