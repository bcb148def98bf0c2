#pragma once
/// CCorvFncFnc: a machine function, a named feature of one machine that the register declares and
/// the user or an action library switches on and off. It groups supervision objects: it is
/// available while one of them asks to run, and switching it stops those that run. Its class
/// tells its kind; the application kind (CCorvFncApp) also shows or hides its own entry in the
/// machine's tree.
///
/// The machine owns its functions (by id, with a name map and an ordered id list); the TuneWare's
/// register reader creates them. A function holds its members by id and looks them up in the
/// machine at every use, skipping those that no longer exist. UI thread only.

#include "machine/supervision_host.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace FunctionType {
inline constexpr int Mac = 0;
inline constexpr int Sys = 1;
inline constexpr int Twr = 2;
inline constexpr int Imp = 3;
inline constexpr int Sup = 4;
inline constexpr int Pag = 5;
inline constexpr int Dlg = 6;
inline constexpr int Dat = 7;
inline constexpr int App = 16;
inline constexpr int Vrt = 256;
}  // namespace FunctionType

/// The three levels of an access attribute (its octal digits) and the right they are tested
/// against; shared by functions, supervision objects and dialog descriptors.
struct AccessAttribute {
    std::array<int, 3> levels{0, 0, 0};  ///< A, B, C
    int right = 5;

    /// True when level A, B or C (which 0 to 2) passes the machine's level for the right.
    [[nodiscard]] bool Passes(int which, const SupervisionHost& host) const;
};

class CCorvFncFnc {
public:
    CCorvFncFnc(int id, std::string name, SupervisionHost& host);
    virtual ~CCorvFncFnc() = default;
    CCorvFncFnc(const CCorvFncFnc&) = delete;
    CCorvFncFnc& operator=(const CCorvFncFnc&) = delete;

    [[nodiscard]] virtual int GetType() const = 0;
    /// Switches the function; switching in either direction stops the members that run.
    virtual void SetState(bool on);
    /// Computes the availability again; a fall to unavailable stops the members.
    virtual void UpdateAvailability();
    /// Every member refreshes itself.
    virtual void NotifyMembers();
    /// The availability as computed now: some member asks to run.
    [[nodiscard]] virtual bool IsAvailable() const;

    /// Switched on and available (as last computed).
    [[nodiscard]] bool IsActive() const { return m_state && m_available; }
    [[nodiscard]] int Id() const { return m_id; }
    [[nodiscard]] const std::string& GetName() const { return m_name; }
    [[nodiscard]] bool State() const { return m_state; }
    [[nodiscard]] bool Availability() const { return m_available; }
    [[nodiscard]] bool Changed() const { return m_changed; }
    void ClearChanged() { m_changed = false; }
    [[nodiscard]] const QString& GetLabel() const { return m_label; }
    [[nodiscard]] const QString& GetHelp() const { return m_help; }
    void SetLabel(QString label) { m_label = std::move(label); }
    void SetHelp(QString help) { m_help = std::move(help); }
    [[nodiscard]] const AccessAttribute& Access() const { return m_access; }
    void SetAccess(const AccessAttribute& access) { m_access = access; }
    /// Level A, B or C (0 to 2) passes the machine's level for the function's right.
    [[nodiscard]] bool IsLevelOk(int which) const { return m_access.Passes(which, m_host); }

    [[nodiscard]] const std::vector<int>& Members() const { return m_members; }
    void AddMember(int supervisionId) { m_members.push_back(supervisionId); }

protected:
    [[nodiscard]] SupervisionHost& Host() const { return m_host; }
    /// Stores a new state; false when it was already so.
    bool StoreState(bool on);
    /// Stores a newly computed availability; false when it did not change.
    bool StoreAvailability();
    void DeactivateMembers();

private:
    const int m_id;
    SupervisionHost& m_host;
    const std::string m_name;
    bool m_changed = true;
    bool m_state = true;
    bool m_available = true;
    QString m_label;
    QString m_help;
    AccessAttribute m_access;
    std::vector<int> m_members;
};

/// The kinds that take the base behaviour and differ only in their type code.
template <int Type>
class CCorvFncKind final : public CCorvFncFnc {
public:
    using CCorvFncFnc::CCorvFncFnc;
    [[nodiscard]] int GetType() const override { return Type; }
};
using CCorvFncMac = CCorvFncKind<FunctionType::Mac>;
using CCorvFncSys = CCorvFncKind<FunctionType::Sys>;
using CCorvFncTwr = CCorvFncKind<FunctionType::Twr>;
using CCorvFncImp = CCorvFncKind<FunctionType::Imp>;
using CCorvFncSup = CCorvFncKind<FunctionType::Sup>;
using CCorvFncPag = CCorvFncKind<FunctionType::Pag>;
using CCorvFncDlg = CCorvFncKind<FunctionType::Dlg>;
using CCorvFncDat = CCorvFncKind<FunctionType::Dat>;
using CCorvFncVrt = CCorvFncKind<FunctionType::Vrt>;

/// The application kind: available while one of its pages can be shown, and it keeps its own
/// entry in the machine's tree.
class CCorvFncApp final : public CCorvFncFnc {
public:
    using CCorvFncFnc::CCorvFncFnc;
    [[nodiscard]] int GetType() const override { return FunctionType::App; }
    void SetState(bool on) override;
    void UpdateAvailability() override;
    [[nodiscard]] bool IsAvailable() const override;
};

/// Makes a function of a type code; null for a code that names no kind.
[[nodiscard]] std::unique_ptr<CCorvFncFnc> MakeFunction(int type, int id, std::string name,
                                                        SupervisionHost& host);
