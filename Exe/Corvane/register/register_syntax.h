#pragma once
/// The register text as a plain tree: paragraphs of entries, entries of arguments. It needs no
/// machine, so a closed package can be inspected and a writer can find the byte span of every
/// paragraph, entry, key and value.
///
///     register = { "{" WORD "}" { entry } }
///     entry    = WORD "(" [ argument { "," argument } ] ")"
///     argument = entry | atom [ "=" value ]
///     value    = atom | "(" atom { "," atom } ")"
///     atom     = WORD | STRING
///
/// Outside strings and comments only white space separates; a comment runs from "[" to the next
/// unquoted "]"; strings stay on one line and know the escapes \q \n \r \t \\. Entries nest four
/// deep at most. The tree points into the text it was parsed from: keep that text alive.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "register/register_error.h"

/// A word or a string as written. Strings keep their escapes until Decoded().
struct RegisterAtom {
    std::string_view text;  ///< a word, or a string's bytes between its quotes
    bool quoted = false;
    int line = 0;
    size_t begin = 0;  ///< span in the text, quotes included
    size_t end = 0;

    /// The string's value with its escapes resolved (a word as it stands).
    [[nodiscard]] std::string Decoded() const;
    /// The token as an error names it.
    [[nodiscard]] std::string Token() const { return std::string(text); }
};

struct RegisterEntry;

/// One argument of an entry: a nested entry, or an atom with an optional value.
struct RegisterArgument {
    std::unique_ptr<RegisterEntry> entry;  ///< set for a nested entry
    RegisterAtom atom;                     ///< the key, or the lone atom
    bool hasValue = false;                 ///< "atom = value"
    bool valueIsList = false;              ///< the value was written in parentheses
    std::vector<RegisterAtom> values;      ///< the value's atoms (a lone atom is a list of one)
    size_t begin = 0;                      ///< span of the whole argument
    size_t end = 0;
    size_t valueBegin = 0;  ///< span of the value, parentheses included
    size_t valueEnd = 0;

    [[nodiscard]] bool IsEntry() const { return entry != nullptr; }
};

struct RegisterEntry {
    RegisterAtom keyword;
    std::vector<RegisterArgument> arguments;
    size_t begin = 0;       ///< the keyword's first byte
    size_t closeParen = 0;  ///< offset of the closing ")"
    size_t end = 0;         ///< one past the ")"
};

struct RegisterParagraph {
    RegisterAtom name;        ///< the word between the braces
    size_t begin = 0;         ///< offset of "{"
    size_t bodyBegin = 0;     ///< one past "}"
    size_t end = 0;           ///< start of the next paragraph, or the end of the text
    size_t lastEntryEnd = 0;  ///< one past the last entry's ")", or bodyBegin
    std::vector<RegisterEntry> entries;
};

struct RegisterSyntax {
    std::vector<RegisterParagraph> paragraphs;

    /// The paragraph of that name, or null.
    [[nodiscard]] const RegisterParagraph* Find(std::string_view name) const;
};

/// Parses a whole register text. The paragraph names are checked against the seven known ones
/// and must not repeat. On failure answers nothing and fills error (area syntax).
std::optional<RegisterSyntax> ParseRegisterSyntax(std::string_view text, RegisterError& error);

/// Writes a text as a register string body (without quotes), escaping what the reader decodes.
std::string EncodeRegisterString(std::string_view value);

/// The seven paragraph names.
namespace Paragraph {
inline constexpr std::string_view Access = "ACCESS";
inline constexpr std::string_view Const = "CONST";
inline constexpr std::string_view Data = "DATA";
inline constexpr std::string_view Display = "DISPLAY";
inline constexpr std::string_view Extend = "EXTEND";
inline constexpr std::string_view Interface = "INTERFACE";
inline constexpr std::string_view Board = "BOARD";
}  // namespace Paragraph
