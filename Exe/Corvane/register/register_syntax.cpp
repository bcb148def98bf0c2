#include "register/register_syntax.h"

#include <array>

#include "register/register_texts.h"
#include "register/text_scanner.h"

namespace {

constexpr int kMaxDepth = 4;
constexpr char kEscape = '\\';

constexpr std::array<std::string_view, 7> kParagraphs = {
    Paragraph::Access, Paragraph::Const,     Paragraph::Data,  Paragraph::Display,
    Paragraph::Extend, Paragraph::Interface, Paragraph::Board,
};

/// The one escape table, shared by the reader and the writer.
struct Escape {
    char letter;
    char value;
};
constexpr Escape kEscapes[] = {{'q', '"'}, {'n', '\n'}, {'r', '\r'}, {'t', '\t'}, {'\\', '\\'}};

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

struct SyntaxFault {
    int reason;
    std::string token;
    int line;
};

[[noreturn]] void Fail(int reason, std::string token, int line) {
    throw SyntaxFault{reason, std::move(token), line};
}
[[noreturn]] void Fail(int reason, const TextToken& t) {
    Fail(reason, t.Value(), t.line);
}

/// The tokens of the text without comments, one at a time, each checked for what the register
/// allows. Reading on demand keeps memory small whatever the size of the register.
class CheckedTokens {
public:
    explicit CheckedTokens(std::string_view text) : m_text(text), m_scanner(text) {}

    /// The next token, or false at the end of the text.
    bool Next(TextToken& out) {
        for (const TextToken* t = m_first ? m_scanner.FirstToken() : m_scanner.NextToken(); t;
             t = m_scanner.NextToken()) {
            m_first = false;
            if (t->IsQuoted() && !t->closed) Fail(RegisterText::StringNotClosed, *t);
            if (m_inComment) {
                if (t->Is(']')) {
                    m_inComment = false;
                    m_gapBegin = t->end;
                }
                continue;
            }
            CheckGap(t->begin, t->line);
            m_gapBegin = t->end;
            if (t->Is('[')) {
                m_comment = *t;
                m_inComment = true;
                continue;
            }
            if (t->Is(']')) Fail(RegisterText::UnexpectedToken, *t);
            if (t->IsQuoted()) CheckString(*t);
            out = *t;
            return true;
        }
        m_first = false;
        if (m_inComment) Fail(RegisterText::CommentNotClosed, m_comment);
        CheckGap(m_text.size(), LineAt(m_text.size()));
        return false;
    }

private:
    [[nodiscard]] int LineAt(size_t offset) const {
        int line = 1;
        for (size_t j = 0; j < offset; ++j)
            if (m_text[j] == '\n') ++line;
        return line;
    }

    /// Only white space may stand between two tokens.
    void CheckGap(size_t end, int lineAtEnd) const {
        for (size_t i = m_gapBegin; i < end; ++i) {
            if (IsBlank(m_text[i])) continue;
            int line = lineAtEnd;
            for (size_t j = i; j < end; ++j)
                if (m_text[j] == '\n') --line;
            Fail(RegisterText::CharacterNotAllowed, std::string(1, m_text[i]), line);
        }
    }

    static void CheckString(const TextToken& t) {
        for (size_t i = 0; i < t.text.size(); ++i) {
            const char c = t.text[i];
            if (c == '\n' || c == '\r') Fail(RegisterText::StringNotClosed, t);
            if (c != kEscape) continue;
            const char next = i + 1 < t.text.size() ? t.text[i + 1] : '\0';
            bool known = false;
            for (const auto& e : kEscapes) known = known || e.letter == next;
            if (!known) Fail(RegisterText::UnknownEscape, t);
            ++i;
        }
    }

    std::string_view m_text;
    CTextScanner m_scanner;
    bool m_first = true;
    bool m_inComment = false;
    size_t m_gapBegin = 0;
    TextToken m_comment;
};

RegisterAtom AtomOf(const TextToken& t) {
    return RegisterAtom{t.text, t.IsQuoted(), t.line, t.begin, t.end};
}

class Parser {
public:
    explicit Parser(std::string_view text) : m_tokens(text), m_textSize(text.size()) {}

    RegisterSyntax Parse() {
        RegisterSyntax syntax;
        while (!AtEnd()) {
            const TextToken& open = Take();
            if (!open.Is('{')) Fail(RegisterText::UnexpectedToken, open);
            const TextToken& name = Expect(TextToken::Kind::Word);
            const TextToken& close = Take();
            if (!close.Is('}')) Fail(RegisterText::UnexpectedToken, close);
            bool known = false;
            for (auto p : kParagraphs) known = known || p == name.text;
            if (!known) Fail(RegisterText::UnknownParagraph, name);
            if (syntax.Find(name.text)) Fail(RegisterText::RepeatedParagraph, name);

            RegisterParagraph paragraph;
            paragraph.name = AtomOf(name);
            paragraph.begin = open.begin;
            paragraph.bodyBegin = close.end;
            paragraph.lastEntryEnd = close.end;
            while (!AtEnd() && !Peek().Is('{')) {
                paragraph.entries.push_back(ParseEntry(1));
                paragraph.lastEntryEnd = paragraph.entries.back().end;
            }
            paragraph.end = AtEnd() ? m_textSize : Peek().begin;
            syntax.paragraphs.push_back(std::move(paragraph));
        }
        return syntax;
    }

private:
    /// Fills the look-ahead with up to count tokens; answers whether it holds them.
    bool Fill(size_t count) {
        while (m_ahead < count && !m_exhausted) {
            if (m_tokens.Next(m_window[(m_head + m_ahead) % kWindow]))
                ++m_ahead;
            else
                m_exhausted = true;
        }
        return m_ahead >= count;
    }
    [[nodiscard]] bool AtEnd() { return !Fill(1); }
    const TextToken& Peek(size_t ahead = 0) {
        if (!Fill(ahead + 1)) FailAtEnd();
        return m_window[(m_head + ahead) % kWindow];
    }
    TextToken Take() {
        m_last = Peek();
        m_head = (m_head + 1) % kWindow;
        --m_ahead;
        return m_last;
    }
    TextToken Expect(TextToken::Kind kind) {
        TextToken t = Take();
        if (t.kind != kind) Fail(RegisterText::UnexpectedToken, t);
        return t;
    }
    [[noreturn]] void FailAtEnd() const { Fail(RegisterText::UnexpectedEnd, m_last.Value(), m_last.line); }
    [[nodiscard]] bool StartsEntry() { return Peek().IsWord() && Fill(2) && Peek(1).Is('('); }

    RegisterEntry ParseEntry(int depth) {
        const TextToken& keyword = Expect(TextToken::Kind::Word);
        if (depth > kMaxDepth) Fail(RegisterText::NestedTooDeep, keyword);
        const TextToken& open = Take();
        if (!open.Is('(')) Fail(RegisterText::UnexpectedToken, open);
        RegisterEntry entry;
        entry.keyword = AtomOf(keyword);
        entry.begin = keyword.begin;
        if (Peek().Is(')')) {
            entry.closeParen = Peek().begin;
            entry.end = Take().end;
            return entry;
        }
        for (;;) {
            entry.arguments.push_back(ParseArgument(depth));
            const TextToken& t = Take();
            if (t.Is(',')) continue;
            if (!t.Is(')')) Fail(RegisterText::UnexpectedToken, t);
            entry.closeParen = t.begin;
            entry.end = t.end;
            return entry;
        }
    }

    RegisterArgument ParseArgument(int depth) {
        RegisterArgument argument;
        if (StartsEntry()) {
            argument.entry = std::make_unique<RegisterEntry>(ParseEntry(depth + 1));
            argument.atom = argument.entry->keyword;
            argument.begin = argument.entry->begin;
            argument.end = argument.entry->end;
            return argument;
        }
        const TextToken& atom = TakeAtom();
        argument.atom = AtomOf(atom);
        argument.begin = atom.begin;
        argument.end = atom.end;
        if (!Peek().Is('=')) return argument;
        Take();
        argument.hasValue = true;
        if (Peek().Is('(')) {
            argument.valueIsList = true;
            argument.valueBegin = Take().begin;
            for (;;) {
                argument.values.push_back(AtomOf(TakeAtom()));
                const TextToken& t = Take();
                if (t.Is(',')) continue;
                if (!t.Is(')')) Fail(RegisterText::UnexpectedToken, t);
                argument.valueEnd = t.end;
                break;
            }
        } else {
            const TextToken& value = TakeAtom();
            argument.values.push_back(AtomOf(value));
            argument.valueBegin = value.begin;
            argument.valueEnd = value.end;
        }
        argument.end = argument.valueEnd;
        return argument;
    }

    TextToken TakeAtom() {
        TextToken t = Take();
        if (t.kind == TextToken::Kind::Char) Fail(RegisterText::UnexpectedToken, t);
        return t;
    }

    static constexpr size_t kWindow = 2;
    CheckedTokens m_tokens;
    size_t m_textSize;
    std::array<TextToken, kWindow> m_window{};
    size_t m_head = 0;
    size_t m_ahead = 0;
    bool m_exhausted = false;
    TextToken m_last;
};

}  // namespace

std::string RegisterAtom::Decoded() const {
    if (!quoted) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == kEscape && i + 1 < text.size()) {
            for (const auto& e : kEscapes) {
                if (e.letter == text[i + 1]) {
                    out.push_back(e.value);
                    break;
                }
            }
            ++i;
            continue;
        }
        out.push_back(text[i]);
    }
    return out;
}

const RegisterParagraph* RegisterSyntax::Find(std::string_view name) const {
    for (const auto& p : paragraphs)
        if (p.name.text == name) return &p;
    return nullptr;
}

std::optional<RegisterSyntax> ParseRegisterSyntax(std::string_view text, RegisterError& error) {
    try {
        Parser parser(text);
        return parser.Parse();
    } catch (const SyntaxFault& fault) {
        error = RegisterError{RegisterText::AreaSyntax, fault.reason, fault.token, fault.line, {}};
        return std::nullopt;
    }
}

std::string EncodeRegisterString(std::string_view value) {
    std::string out;
    out.reserve(value.size() + 2);
    for (char c : value) {
        bool escaped = false;
        for (const auto& e : kEscapes) {
            if (e.value == c) {
                out.push_back(kEscape);
                out.push_back(e.letter);
                escaped = true;
                break;
            }
        }
        if (!escaped) out.push_back(c);
    }
    return out;
}
