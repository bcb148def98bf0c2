#pragma once
/// The entries a menu takes from the register: for each function of the menu's place, in text
/// order, its supervision objects that may be used now. A function without a label puts them at
/// the top; one with a label gathers them in a pop-up, left out when empty. Their command ids
/// count from 8192 in each menu. Choosing one looks the object up again and activates it.
/// An import object is offered only where the menu carries imports out (the TuneWare menu):
/// there, choosing it needs an open TuneWare and runs the machine's import by support.

#include <functional>
#include <vector>

#include "machine/menus/menu_table.h"
#include "register/declarations.h"

class CCorvSupSup;

class FunctionEntries {
public:
    static constexpr int kFirstCommand = 8192;
    enum class Imports { Left, BySupport };
    explicit FunctionEntries(Imports imports = Imports::Left) : m_imports(imports) {}
    /// A test on a function's or object's name (the data item menu's rule); null: all pass.
    using NameTest = std::function<bool(const std::string&)>;

    /// Appends the entries of place to entries.
    void Append(std::vector<MenuEntry>& entries, CCorvMac& machine, FunctionKind place,
                const NameTest& names = {});

private:
    Imports m_imports;
    int m_next = kFirstCommand;
};
