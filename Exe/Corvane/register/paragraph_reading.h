#pragma once
/// Helpers shared by the paragraph readers (inside the register folder only): reading numbers,
/// names, flags and texts from atoms, and walking the keyed arguments of an entry. A reader
/// throws ReadFault at the first error; each public reader turns it into a RegisterError.

#include <initializer_list>
#include <string_view>
#include <vector>

#include "register/declarations.h"
#include "register/register_syntax.h"

struct ReadFault {
    RegisterError error;
};

/// Reads the atoms of one paragraph, in the area its errors are reported under.
class AtomReader {
public:
    AtomReader(int area, const ConstantTable* constants, int languageCount)
        : m_area(area), m_constants(constants), m_languageCount(languageCount) {}

    [[noreturn]] void Fail(int reason, const RegisterAtom& at) const;
    [[noreturn]] void Fail(int reason, std::string token, int line) const;

    /// An unsigned 32-bit number: decimal, 0x hexadecimal or a constant, OR-ed by '|'.
    [[nodiscard]] uint32_t Number(const RegisterAtom& atom, uint32_t maximum = 0xFFFFFFFFu) const;
    /// A name: a letter or '_', then letters, digits and '_'.
    [[nodiscard]] std::string Name(const RegisterAtom& atom) const;
    /// TRUE or FALSE.
    [[nodiscard]] bool Flag(const RegisterAtom& atom) const;
    /// A quoted string, escapes resolved.
    [[nodiscard]] std::string String(const RegisterAtom& atom) const;
    /// One text per language (UTF-8); missing ones take the first, more than the languages fail.
    [[nodiscard]] RegisterTexts Texts(const struct RegisterArgument& argument) const;
    /// ACC: exactly three octal digits.
    [[nodiscard]] std::array<uint8_t, 3> Levels(const RegisterAtom& atom) const;

    [[nodiscard]] int LanguageCount() const { return m_languageCount; }
    [[nodiscard]] DeclPlace PlaceOf(const RegisterAtom& atom) const { return {atom.line, atom.Token()}; }

    static bool IsName(std::string_view text);

private:
    int m_area;
    const ConstantTable* m_constants;
    int m_languageCount;
};

/// The arguments of one entry: positional atoms first (a name, a library file), then keys, then
/// nested entries, in any order after the positional ones. Every key may come once unless listed
/// as repeatable; Finish() refuses the first key that nobody asked for.
class EntryFields {
public:
    EntryFields(const AtomReader& reader, const RegisterEntry& entry,
                std::initializer_list<std::string_view> repeatable = {});

    /// The positional atom at index, required.
    [[nodiscard]] const RegisterAtom& Positional(size_t index) const;
    [[nodiscard]] size_t PositionalCount() const { return m_positional.size(); }
    /// The first keyed argument whatever its key (DLL("file"=version)), or null; marks it known.
    const RegisterArgument* FirstKeyed();
    /// The keyed argument, or null; marks the key as known.
    const RegisterArgument* Key(std::string_view key);
    /// The keyed argument; missing fails.
    const RegisterArgument& Required(std::string_view key);
    /// The single atom of a key (a list fails).
    [[nodiscard]] const RegisterAtom& Single(const RegisterArgument& argument) const;
    /// Every argument of a repeatable key, in order.
    std::vector<const RegisterArgument*> All(std::string_view key);
    /// The nested entries, in order.
    [[nodiscard]] const std::vector<const RegisterEntry*>& Nested() const { return m_nested; }
    /// Fails on the first key not asked for; nested entries are checked by their caller.
    void Finish() const;

    // Shorthands for optional keys with a default.
    uint32_t Number(std::string_view key, uint32_t fallback, uint32_t maximum = 0xFFFFFFFFu);
    bool Flag(std::string_view key, bool fallback);

private:
    const AtomReader& m_reader;
    const RegisterEntry& m_entry;
    std::vector<const RegisterAtom*> m_positional;
    std::vector<const RegisterArgument*> m_keyed;
    std::vector<bool> m_used;
    std::vector<const RegisterEntry*> m_nested;
};
