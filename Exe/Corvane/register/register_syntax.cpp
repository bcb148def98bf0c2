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

/// The tokens of the text without comments, each checked for what the register allows.
std::vector<TextToken> Tokenize(std::string_view text) {
    std::vector<TextToken> tokens;
    tokens.reserve(text.size() / 4);
    CTextScanner scanner(text);
    size_t gapBegin = 0;
    const TextToken* commentStart = nullptr;
    TextToken openComment;
    for (const TextToken* t = scanner.FirstToken(); t; t = scanner.NextToken()) {
        if (t->IsQuoted() && !t->closed) Fail(RegisterText::StringNotClosed, *t);
        if (commentStart) {
            if (t->Is(']')) {
                commentStart = nullptr;
                gapBegin = t->end;
            }
            continue;
        }
        for (size_t i = gapBegin; i < t->begin; ++i) {
            if (!IsBlank(text[i])) {
                int line = t->line;
                for (size_t j = i; j < t->begin; ++j)
                    if (text[j] == '\n') --line;
                Fail(RegisterText::CharacterNotAllowed, std::string(1, text[i]), line);
            }
        }
        gapBegin = t->end;
        if (t->Is('[')) {
            openComment = *t;
            commentStart = &openComment;
            continue;
        }
        if (t->Is(']')) Fail(RegisterText::UnexpectedToken, *t);
        if (t->IsQuoted()) {
            for (size_t i = 0; i < t->text.size(); ++i) {
                const char c = t->text[i];
                if (c == '\n' || c == '\r') Fail(RegisterText::StringNotClosed, *t);
                if (c != kEscape) continue;
                const char next = i + 1 < t->text.size() ? t->text[i + 1] : '\0';
                bool known = false;
                for (const auto& e : kEscapes) known = known || e.letter == next;
                if (!known) Fail(RegisterText::UnknownEscape, *t);
                ++i;
            }
        }
        tokens.push_back(*t);
    }
    if (commentStart) Fail(RegisterText::CommentNotClosed, openComment);
    for (size_t i = gapBegin; i < text.size(); ++i) {
        if (!IsBlank(text[i])) {
            int line = 1;
            for (size_t j = 0; j < i; ++j)
                if (text[j] == '\n') ++line;
            Fail(RegisterText::CharacterNotAllowed, std::string(1, text[i]), line);
        }
    }
    return tokens;
}

RegisterAtom AtomOf(const TextToken& t) {
    return RegisterAtom{t.text, t.IsQuoted(), t.line, t.begin, t.end};
}

class Parser {
public:
    explicit Parser(std::vector<TextToken> tokens, size_t textSize)
        : m_tokens(std::move(tokens)), m_textSize(textSize) {}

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
    [[nodiscard]] bool AtEnd() const { return m_next >= m_tokens.size(); }
    [[nodiscard]] const TextToken& Peek(size_t ahead = 0) const {
        if (m_next + ahead >= m_tokens.size()) FailAtEnd();
        return m_tokens[m_next + ahead];
    }
    const TextToken& Take() {
        const TextToken& t = Peek();
        ++m_next;
        return t;
    }
    const TextToken& Expect(TextToken::Kind kind) {
        const TextToken& t = Take();
        if (t.kind != kind) Fail(RegisterText::UnexpectedToken, t);
        return t;
    }
    [[noreturn]] void FailAtEnd() const {
        const TextToken* last = m_tokens.empty() ? nullptr : &m_tokens.back();
        Fail(RegisterText::UnexpectedEnd, last ? last->Value() : std::string(), last ? last->line : 1);
    }
    [[nodiscard]] bool StartsEntry() const {
        return Peek().IsWord() && m_next + 1 < m_tokens.size() && m_tokens[m_next + 1].Is('(');
    }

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

    const TextToken& TakeAtom() {
        const TextToken& t = Take();
        if (t.kind == TextToken::Kind::Char) Fail(RegisterText::UnexpectedToken, t);
        return t;
    }

    std::vector<TextToken> m_tokens;
    size_t m_textSize;
    size_t m_next = 0;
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
        Parser parser(Tokenize(text), text.size());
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
