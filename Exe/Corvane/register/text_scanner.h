#pragma once
/// CTextScanner: the tokenizer of register texts, the start-up tables and the update manifest.
///
/// It walks one byte buffer that it does not own (the buffer must outlive the scanner and the
/// tokens it hands out) and yields, one at a time:
///   - quoted strings: the bytes between two double quotes, taken as they stand (no escapes);
///   - the single characters ( ) , = [ ] { };
///   - words: runs of ASCII letters, digits, '&', '_' and '|'.
/// Every other byte separates tokens. Each token also carries its byte span in the buffer
/// (quotes included), the line on which it starts (the first line is 1) and whether it was quoted,
/// so a reader can name the place of an error and an editor can replace exactly that span.
///
/// Any thread, one scanner per thread. Scanning never fails: a string whose closing quote is
/// missing runs to the end of the buffer and is marked unclosed, for the reader to refuse.

#include <cstddef>
#include <string>
#include <string_view>

struct TextToken {
    enum class Kind : unsigned char { Word, String, Char };

    Kind kind = Kind::Word;
    std::string_view text;  ///< the value; for a string, the bytes between the quotes
    size_t begin = 0;       ///< first byte of the token in the buffer (the opening quote of a string)
    size_t end = 0;         ///< one past its last byte (past the closing quote)
    int line = 1;           ///< line of the first byte, from 1
    bool closed = true;     ///< false for a string that reached the end of the buffer unclosed

    [[nodiscard]] bool IsQuoted() const { return kind == Kind::String; }
    [[nodiscard]] bool IsWord() const { return kind == Kind::Word; }
    /// True for the single character c (never for a quoted string that happens to hold it).
    [[nodiscard]] bool Is(char c) const { return kind == Kind::Char && text.size() == 1 && text[0] == c; }
    /// True for the unquoted word w.
    [[nodiscard]] bool IsWord(std::string_view w) const { return kind == Kind::Word && text == w; }
    /// The value as a narrow string of its own.
    [[nodiscard]] std::string Value() const { return std::string(text); }
};

class CTextScanner {
public:
    CTextScanner() = default;
    explicit CTextScanner(std::string_view text) { Attach(text); }
    CTextScanner(const char* data, size_t length) { Attach(data, length); }

    /// Points the scanner at a new buffer and rewinds it.
    void Attach(std::string_view text);
    void Attach(const char* data, size_t length) { Attach(std::string_view(data, length)); }
    /// Goes back before the first token.
    void Rewind();

    /// Rewinds and reads the first token; null when the text holds none.
    const TextToken* FirstToken();
    /// Reads the token after the current one; null (and AtEnd()) when the text is exhausted.
    const TextToken* NextToken();

    /// The token last read. Valid only after a read that did not answer null.
    [[nodiscard]] const TextToken& Token() const { return m_token; }
    /// Set once a read found no further token; cleared by Rewind and Attach.
    [[nodiscard]] bool AtEnd() const { return m_atEnd; }
    /// Index of the token last read, from 0; -1 before the first read.
    [[nodiscard]] int TokenIndex() const { return m_index; }
    /// Offset just past the token last read (0 before the first).
    [[nodiscard]] size_t Position() const { return m_pos; }
    /// The whole buffer.
    [[nodiscard]] std::string_view Text() const { return m_text; }

    /// True for the bytes that make up words.
    static bool IsWordByte(unsigned char c);
    /// True for the bytes that stand alone as tokens.
    static bool IsSingleByte(unsigned char c);

private:
    std::string_view m_text;
    size_t m_pos = 0;
    int m_line = 1;
    int m_index = -1;
    bool m_atEnd = false;
    TextToken m_token;
};
