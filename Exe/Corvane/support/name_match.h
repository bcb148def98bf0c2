#pragma once
/// Hierarchical names ("ENGINE:INJECTION") and lists of them (names separated by "\n"), in
/// single-byte text compared byte by byte, case-sensitive. A name matches another that goes on
/// after a ':' where it ends: "A" matches "A:B"; "AB" does not match "A".

#include <string>
#include <string_view>

/// True when either name is empty, both are equal, or one continues the other after a ':'.
bool MatchNamePart(std::string_view a, std::string_view b);
/// True when some name of first matches some name of second: the first-list name is empty,
/// they are equal, or either continues the other after a ':'.
bool MatchNameLists(std::string_view first, std::string_view second);
/// The same, but only the second-list name may continue after the ':'.
bool MatchNameListsPrefix(std::string_view first, std::string_view second);

/// Expands the groups "(a|b|...)" of a pattern, nested to any depth, into its alternatives
/// separated by "\n": "X(A|B)" gives "XA\nXB", "(A|B(C|D))" gives "A\nBC\nBD", a pattern
/// without groups gives itself. Text after a closing ')' is not distributed over the group: it
/// continues the level's own prefix, so "(A|B)C" gives "A\nBC"; patterns do not use it.
std::string ExpandAlternatives(std::string_view pattern);

/// False when text is exactly the one character c (the token test of the text readers).
bool DiffersFromChar(std::string_view text, char c);
