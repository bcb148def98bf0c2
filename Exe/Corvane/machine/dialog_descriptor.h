#pragma once
/// CCorvDlgDlg: a data dialog descriptor, the description of one list control of a page. It
/// belongs to one page supervision object and lists data items by id, in register order, each at
/// most once. It keeps the index of its current item (the one the keyboard starts from; -1 for
/// none), decides which items may become current, and walks among them.
///
/// The class tells the kind of list: variables (CCorvDlgVar), a buffer (CCorvDlgBuf), a map
/// (CCorvDlgMap), status texts (CCorvDlgSta), a list of values (CCorvDlgLov). The machine owns its
/// descriptors (by id, with a name map); the register creates them; the page views reach them
/// through the machine by id. UI thread only.

#include "machine/machine_function.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// The kinds of lists, as the list controls number them.
namespace DialogKind {
inline constexpr int Variables = 0;
inline constexpr int Buffers = 1;
inline constexpr int Maps = 2;
inline constexpr int Status = 3;
inline constexpr int ListsOfValues = 4;
}  // namespace DialogKind

class CCorvDlgDlg {
public:
    CCorvDlgDlg(int id, std::string name, int supervisionId, SupervisionHost& host);
    virtual ~CCorvDlgDlg() = default;
    CCorvDlgDlg(const CCorvDlgDlg&) = delete;
    CCorvDlgDlg& operator=(const CCorvDlgDlg&) = delete;

    /// The list kind (DialogKind).
    [[nodiscard]] virtual int TypeCode() const = 0;
    /// Whether the item list suits the kind; the register refuses a descriptor that does not.
    [[nodiscard]] virtual bool IsConsistent() const = 0;
    /// Chooses the current item afresh (after a level or item change): the item the user chose
    /// stays current while it may be, else the first item that may becomes current.
    virtual void ResetCurrent();
    /// The current item, revalidated; -1 when none may be current.
    virtual int Current();

    [[nodiscard]] int Id() const { return m_id; }
    [[nodiscard]] const std::string& GetName() const { return m_name; }
    /// The page supervision object that owns the descriptor.
    [[nodiscard]] int SupervisionId() const { return m_supervisionId; }
    [[nodiscard]] const QString& GetLabel() const { return m_label; }
    [[nodiscard]] const QString& GetHelp() const { return m_help; }
    void SetLabel(QString label) { m_label = std::move(label); }
    void SetHelp(QString help) { m_help = std::move(help); }
    [[nodiscard]] const AccessAttribute& Access() const { return m_access; }
    void SetAccess(const AccessAttribute& access) { m_access = access; }
    [[nodiscard]] int ControlId() const { return m_controlId; }
    void SetControlId(int id) { m_controlId = id; }
    [[nodiscard]] bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    /// Whether the page shows the whole list (expanded) or only its first line (reduced).
    [[nodiscard]] bool IsExpanded() const { return m_expanded; }
    void SetExpanded(bool expanded) { m_expanded = expanded; }

    /// Level n (1 to 3) of the descriptor passes the machine's level for its right, and the
    /// owning supervision object passes its own level n.
    [[nodiscard]] int CanUseLevel1() const { return CanUseLevel(1) ? 1 : 0; }
    [[nodiscard]] int CanUseLevel2() const { return CanUseLevel(2) ? 1 : 0; }
    [[nodiscard]] int CanUseLevel3() const { return CanUseLevel(3) ? 1 : 0; }

    [[nodiscard]] const std::vector<uint32_t>& Items() const { return m_items; }
    [[nodiscard]] bool HasItem(uint32_t dataId) const;
    /// Adds an item at the end once; false when it is listed already.
    bool AddItem(uint32_t dataId);
    /// Inserts an item at a position (clamped to the list); nothing when it is listed already.
    void InsertItem(size_t position, uint32_t dataId);
    /// Removes an item; false when it was not listed.
    bool RemoveItem(uint32_t dataId);
    /// Some listed item exists and its shown flag is set.
    [[nodiscard]] bool HasShownItem() const;
    /// The current index as it stands, without revalidation.
    [[nodiscard]] int CurrentIndex() const { return m_current; }

    // Navigation, the user's choice; each answers the new current index or -1.
    int SelectNextItem();
    int SelectPreviousItem();
    int SelectFirstItem();
    int SelectLastItem();
    int SelectItem(int index);
    /// The list's own choice: the first selectable item from start, wrapping once.
    int FindSelectableItemFrom(int start);
    /// The user's choice is forgotten: the next reset makes the first item current.
    void ForgetChoice() { m_chosen = false; }

protected:
    [[nodiscard]] SupervisionHost& Host() const { return m_host; }
    /// Every listed item exists and its kind is one of kinds; at most maxItems of them.
    [[nodiscard]] bool ItemsOfKinds(std::initializer_list<int> kinds, size_t maxItems) const;
    void ClearCurrent() { m_current = -1; }

private:
    [[nodiscard]] bool CanUseLevel(int n) const;
    [[nodiscard]] bool IsSelectable(int index) const;
    /// Makes the item at index current as the user's choice.
    int Choose(int index);

    const int m_id;
    const std::string m_name;
    const int m_supervisionId;
    SupervisionHost& m_host;
    QString m_label;
    QString m_help;
    bool m_enabled = true;
    bool m_expanded = true;
    int m_current = -1;
    bool m_chosen = false;  ///< the current item is one the user chose, not the list's first
    int m_controlId = -1;
    AccessAttribute m_access;
    std::vector<uint32_t> m_items;
};

class CCorvDlgVar final : public CCorvDlgDlg {
public:
    using CCorvDlgDlg::CCorvDlgDlg;
    [[nodiscard]] int TypeCode() const override { return DialogKind::Variables; }
    [[nodiscard]] bool IsConsistent() const override;
};

class CCorvDlgBuf final : public CCorvDlgDlg {
public:
    using CCorvDlgDlg::CCorvDlgDlg;
    [[nodiscard]] int TypeCode() const override { return DialogKind::Buffers; }
    [[nodiscard]] bool IsConsistent() const override;
};

class CCorvDlgMap final : public CCorvDlgDlg {
public:
    using CCorvDlgDlg::CCorvDlgDlg;
    [[nodiscard]] int TypeCode() const override { return DialogKind::Maps; }
    [[nodiscard]] bool IsConsistent() const override;
};

/// Status texts are shown, never selected.
class CCorvDlgSta final : public CCorvDlgDlg {
public:
    using CCorvDlgDlg::CCorvDlgDlg;
    [[nodiscard]] int TypeCode() const override { return DialogKind::Status; }
    [[nodiscard]] bool IsConsistent() const override { return Items().size() < 2; }
    void ResetCurrent() override { ClearCurrent(); }
    int Current() override { return -1; }
};

class CCorvDlgLov final : public CCorvDlgDlg {
public:
    using CCorvDlgDlg::CCorvDlgDlg;
    [[nodiscard]] int TypeCode() const override { return DialogKind::ListsOfValues; }
    [[nodiscard]] bool IsConsistent() const override;
};

/// Makes a descriptor of a list kind; null for a kind that names none.
[[nodiscard]] std::unique_ptr<CCorvDlgDlg> MakeDialog(int kind, int id, std::string name, int supervisionId,
                                                      SupervisionHost& host);
