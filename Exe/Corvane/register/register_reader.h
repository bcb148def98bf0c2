#pragma once
/// The paragraph readers: from a register's syntax tree to its declarations. Each checks its
/// paragraph completely (unknown, misplaced, repeated or missing keywords and keys, undeclared
/// names within the register, duplicate names and ids, numbers out of range) and stops at the
/// first error, which it reports with its area, line and token. No reader needs a machine;
/// what lives in the other register (system items, machine-register actions) is the loader's
/// to check.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "register/declarations.h"
#include "register/register_syntax.h"

/// Which of the two registers is being read: the machine's (system file) or a TuneWare's.
enum class RegisterRole : uint8_t { Machine, TuneWare };

/// What the readers after {ACCESS} need to know of the register.
struct RegisterContext {
    RegisterRole role = RegisterRole::TuneWare;
    const ConstantTable* constants = nullptr;  ///< the register's {CONST}, or null
    int languageCount = 1;                     ///< the length of its LOC list
};

/// {ACCESS}: one IDENT (FRM, SFT and GRP required in a TuneWare), one VARIANT or more in a
/// TuneWare and none in the machine register. The paragraph is required.
std::optional<AccessDecl> ReadAccess(const RegisterSyntax& syntax, RegisterRole role, RegisterError& error);

/// {CONST}: CONST(name=number, ...); a constant may use earlier ones. A missing paragraph gives
/// an empty table; the machine register may not have one.
std::optional<ConstantTable> ReadConstants(const RegisterSyntax& syntax, RegisterRole role,
                                           RegisterError& error);

/// {EXTEND}: DLL("file"=version, ACT=..., AFF=..., AFX=..., AFS=...). Optional.
std::optional<std::vector<LibraryDecl>> ReadExtend(const RegisterSyntax& syntax,
                                                   const RegisterContext& context, RegisterError& error);

/// {DATA} with {DISPLAY} merged into each item: every item in text order with all its
/// attributes, defaults filled in. An item without {DISPLAY} entry has display.declared false.
std::optional<std::vector<ItemDecl>> ReadData(const RegisterSyntax& syntax, const RegisterContext& context,
                                              RegisterError& error);

/// {INTERFACE}: functions, their supervision objects, lists and bindings. actions are the ACT
/// exports of this register's {EXTEND}; a binding to any other action is refused. A missing
/// paragraph fails with "No menu found".
std::optional<InterfaceDecl> ReadInterface(const RegisterSyntax& syntax, const RegisterContext& context,
                                           const std::set<std::string, std::less<>>& actions,
                                           RegisterError& error);

/// The ACT export names of a register's libraries.
std::set<std::string, std::less<>> ActionNames(const std::vector<LibraryDecl>& libraries);
