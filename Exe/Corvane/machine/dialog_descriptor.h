#pragma once
/// CCorvDlgDlg: a data dialog descriptor, one list control of a page. It belongs to one page
/// supervision object and lists data items by id, in register order; the page shows them in a
/// grid. The descriptor keeps a current item (the one the page's selection starts from): -1 when
/// none of its items may be used, which makes the whole list unusable for the page's selection.
///
/// The machine owns its descriptors (by id, with a name map); the TuneWare's register reader
/// creates them. The page views read them through the machine by id. UI thread only.

#include "machine/machine_function.h"

#include <QString>
#include <cstdint>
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
    CCorvDlgDlg(int id, std::string name, int kind, int supervisionId, SupervisionHost& host);
    virtual ~CCorvDlgDlg() = default;
    CCorvDlgDlg(const CCorvDlgDlg&) = delete;
    CCorvDlgDlg& operator=(const CCorvDlgDlg&) = delete;

    [[nodiscard]] int Id() const { return m_id; }
    [[nodiscard]] const std::string& GetName() const { return m_name; }
    /// The list kind (DialogKind).
    [[nodiscard]] int GetType() const { return m_kind; }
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

    /// Each level passes the machine's level for the descriptor's right.
    [[nodiscard]] int CanUseLevel1() const { return m_access.Passes(0, m_host) ? 1 : 0; }
    [[nodiscard]] int CanUseLevel2() const { return m_access.Passes(1, m_host) ? 1 : 0; }
    [[nodiscard]] int CanUseLevel3() const { return m_access.Passes(2, m_host) ? 1 : 0; }

    [[nodiscard]] const std::vector<uint32_t>& Items() const { return m_items; }
    [[nodiscard]] bool HasItem(uint32_t dataId) const;
    /// Inserts an item at a position (clamped to the list); nothing when it is listed already.
    void InsertItem(size_t position, uint32_t dataId);
    /// Removes an item; false when it was not listed.
    bool RemoveItem(uint32_t dataId);
    /// True when some listed item exists and is shown.
    [[nodiscard]] bool ShowsAnyItem() const;

    /// The index of the current item in the list, -1 when none may be used.
    [[nodiscard]] int CurrentItem() const { return m_current; }
    /// Usable for the page's selection: it has a current item.
    [[nodiscard]] bool IsUsable() const { return m_current >= 0; }
    /// Re-evaluates the descriptor after a level or item change: the current item stays while it
    /// is shown, else the first shown item becomes current; none while level 1 falls short.
    virtual void Refresh();

protected:
    [[nodiscard]] SupervisionHost& Host() const { return m_host; }

private:
    const int m_id;
    const std::string m_name;
    const int m_kind;
    const int m_supervisionId;
    SupervisionHost& m_host;
    QString m_label;
    QString m_help;
    AccessAttribute m_access;
    int m_controlId = -1;
    std::vector<uint32_t> m_items;
    int m_current = -1;
};
