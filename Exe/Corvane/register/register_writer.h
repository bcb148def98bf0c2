#pragma once
/// Writing back into a register text. The writer replaces byte spans and keeps every other byte,
/// comments included; what is missing (a key, an entry, a paragraph) is appended. The result is
/// parsed again before it is handed back, so a caller never stores a text it could not read.

#include <QStringList>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "register/register_syntax.h"

/// What changed in one item, by the item's change flags.
struct DisplayChange {
    enum Flag : uint32_t {
        Levels = 0x1,      ///< ACC
        Filter = 0x4,      ///< FLT
        Title = 0x8,       ///< TITLE
        Help = 0x10,       ///< HELP
        UserFlag = 0x800,  ///< REC
    };
    std::string name;
    uint32_t flags = 0;
    std::array<uint8_t, 3> levels{};
    uint32_t filter = 0;
    QStringList titles;  ///< without prefixes, one per language
    QStringList helps;
    bool userFlag = false;
};

/// Byte-span replacements over one text, applied together.
class TextEdits {
public:
    /// Replaces [begin, end) with text; an insertion has begin == end. Spans must not overlap.
    void Replace(size_t begin, size_t end, std::string text);
    [[nodiscard]] bool Empty() const { return m_edits.empty(); }
    /// The text with every edit applied.
    [[nodiscard]] std::string Apply(std::string_view text) const;

private:
    struct Edit {
        size_t begin;
        size_t end;
        std::string text;
        size_t order;
    };
    std::vector<Edit> m_edits;
};

/// Rewrites the {DISPLAY} entries of the changed items (only the flagged keys). Fails when the
/// new text does not parse.
std::optional<std::string> RewriteDisplay(std::string_view text, std::span<const DisplayChange> changes,
                                          RegisterError& error);

/// Replaces the body of {BOARD} with body, or appends the paragraph. Fails when the new text
/// does not parse.
std::optional<std::string> ReplaceBoardBody(std::string_view text, const std::string& body,
                                            RegisterError& error);

/// A register value for texts: "a" for one language, ("a","b") for more.
std::string WriteTexts(const QStringList& texts);
