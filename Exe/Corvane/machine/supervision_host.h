#pragma once
/// What the functions, supervision objects and dialog descriptors of a machine need of the
/// machine that owns them. The machine implements it; the tests use a fake. These objects hold
/// ids of one another, never pointers, and look each other up here at every use, since a callback
/// may delete or replace what it reaches. UI thread only.

#include "Interfaces/ActionLibrary.h"

#include <cstdint>
#include <optional>
#include <string>

class CCorvFncFnc;
class CCorvSupSup;
class CCorvDlgDlg;

class SupervisionHost {
public:
    virtual ~SupervisionHost() = default;

    /// The machine's slot, passed to every action.
    [[nodiscard]] virtual uint32_t Slot() const = 0;
    /// The machine's level for a right 0 to 28; -1 while not known.
    [[nodiscard]] virtual int AccessLevel(int right) const = 0;
    /// Calls an action export with the machine's slot and a narrow name; 0 when the action left
    /// the level of right 3 unknown (a rights mismatch stopped the data), which ends a callback
    /// list at once, else 1.
    virtual int CallAction(ActionProc action, const char* name) = 0;

    [[nodiscard]] virtual CCorvFncFnc* FindFnc(int id) const = 0;
    [[nodiscard]] virtual CCorvSupSup* FindSup(int id) const = 0;
    [[nodiscard]] virtual CCorvDlgDlg* FindDlg(int id) const = 0;
    /// The narrow name of the data item of that id; nothing when the machine holds none.
    [[nodiscard]] virtual std::optional<std::string> ItemName(uint32_t dataId) const = 0;
    /// Whether the data item exists and its shown flag is set.
    [[nodiscard]] virtual bool IsItemShown(uint32_t dataId) const = 0;
    /// Whether the data item may become the current item of a list: it exists, is shown and
    /// editable, its value is valid and its modification level passes.
    [[nodiscard]] virtual bool IsItemSelectable(uint32_t dataId) const = 0;
    /// The kind of the data item; nothing when the machine holds none.
    [[nodiscard]] virtual std::optional<int> KindOfItem(uint32_t dataId) const = 0;

    // The tab view: a page supervision object's page.
    virtual void OpenPage(int supervisionId) = 0;
    virtual void ClosePage(int supervisionId) = 0;
    virtual void RefreshPage(int supervisionId) = 0;
    // The tree.
    /// A page became usable or not: its entry under its function's page group follows.
    virtual void PageAvailabilityChanged(int functionId, int supervisionId, bool available) = 0;
    /// A function of the application kind shows or removes its own entry.
    virtual void ShowFunctionEntry(int functionId, bool shown) = 0;
};
