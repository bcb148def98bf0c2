#pragma once
/// The texts of one data item: per language of the register a title and a help text, each with
/// its original (as loaded) and a prefix, plus the 16 fault-state texts. Pure storage: the item
/// decides what a change notifies.
///
/// Text parts, the selector every getter and setter takes: -1 the prefix alone, 0 the prefix
/// followed by the text (read only), 1 the text alone; any other part reads empty and sets
/// nothing.

#include <QString>
#include <array>
#include <vector>

enum class TextKind { Title, Help };

namespace TextPart {
inline constexpr int Prefix = -1;
inline constexpr int Full = 0;
inline constexpr int Text = 1;
}  // namespace TextPart

/// The register's text presentation mode; bit 0 concerns titles, bit 1 help texts.
namespace TextMode {
inline constexpr int None = 0;   ///< FALSE
inline constexpr int Title = 1;  ///< TITLE
inline constexpr int Help = 2;   ///< HELP
inline constexpr int Both = 3;   ///< TRUE, the default
}  // namespace TextMode

inline constexpr int kFaultTextCount = 16;

class ItemTexts {
public:
    /// Takes the register's texts once; answers false (nothing changed) when already taken.
    /// The prefixes get one empty entry per language.
    bool Load(TextKind kind, const std::vector<QString>& texts);

    [[nodiscard]] int LanguageCount(TextKind kind) const;
    /// The text of one language (an index outside the array reads empty) and part.
    [[nodiscard]] QString Get(TextKind kind, int language, int part) const;
    /// Changes the text (part 1) or the prefix (part -1) of a language inside the array; false
    /// when the part cannot be set, the language is outside or the text is already that.
    bool Set(TextKind kind, int language, int part, const QString& text);
    /// A current text differs from its original.
    [[nodiscard]] bool IsModified(TextKind kind) const;
    /// The originals take the current texts.
    void AcceptCurrent();

    [[nodiscard]] const QString& Fault(int state) const { return m_faults.at(static_cast<size_t>(state)); }
    void SetFault(int state, const QString& text) { m_faults.at(static_cast<size_t>(state)) = text; }
    /// The string-table default of one fault state in the chosen set.
    static QString DefaultFault(int state, bool inputLossSet);

private:
    struct Texts {
        std::vector<QString> current;
        std::vector<QString> original;
        std::vector<QString> prefixes;
        bool loaded = false;
    };
    Texts& Of(TextKind kind) { return kind == TextKind::Title ? m_titles : m_helps; }
    [[nodiscard]] const Texts& Of(TextKind kind) const {
        return kind == TextKind::Title ? m_titles : m_helps;
    }

    Texts m_titles;
    Texts m_helps;
    std::array<QString, kFaultTextCount> m_faults;
};
