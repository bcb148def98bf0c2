/*
 * Cuts a borrowed byte buffer into tokens in a single forward pass. Attach and Rewind reset the
 * reading state, and each NextToken skips separators, classifies the first byte it stops at and
 * moves the position past that token. The position, line and index advance together, so callers
 * must read in order or rewind. Every successful read overwrites the same stored token, so a
 * caller that needs an earlier one must copy it.
 */
#include "register/text_scanner.h"

namespace {
constexpr char kQuote = '"';
constexpr char kNewLine = '\n';
}  // namespace

// Taking an unsigned byte keeps values above 0x7F out of all the ranges, and the plain comparisons
// do not depend on the locale.
bool CTextScanner::IsWordByte(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '&' ||
           c == '_' || c == '|';
}

bool CTextScanner::IsSingleByte(unsigned char c) {
    switch (c) {
        case '(':
        case ')':
        case ',':
        case '=':
        case '[':
        case ']':
        case '{':
        case '}':
            return true;
        default:
            return false;
    }
}

void CTextScanner::Attach(std::string_view text) {
    m_text = text;
    Rewind();
}

// Clearing the stored token as well keeps it from pointing into a buffer that Attach has just
// replaced.
void CTextScanner::Rewind() {
    m_pos = 0;
    m_line = 1;
    m_index = -1;
    m_atEnd = false;
    m_token = TextToken{};
}

const TextToken* CTextScanner::FirstToken() {
    Rewind();
    return NextToken();
}

const TextToken* CTextScanner::NextToken() {
    const size_t size = m_text.size();
    // Skip separators, counting the lines they hold.
    while (m_pos < size) {
        const auto c = static_cast<unsigned char>(m_text[m_pos]);
        if (c == kQuote || IsSingleByte(c) || IsWordByte(c)) break;
        if (c == kNewLine) ++m_line;
        ++m_pos;
    }
    // The stored token and the index are left alone, so after the end they still describe the last
    // token found.
    if (m_pos >= size) {
        m_atEnd = true;
        return nullptr;
    }

    TextToken token;
    token.begin = m_pos;
    // Taken before the string branch runs, because that branch advances m_line over line breaks
    // inside the quotes.
    token.line = m_line;
    const auto first = static_cast<unsigned char>(m_text[m_pos]);
    if (first == kQuote) {
        token.kind = TextToken::Kind::String;
        size_t close = m_pos + 1;
        while (close < size && m_text[close] != kQuote) {
            if (m_text[close] == kNewLine) ++m_line;
            ++close;
        }
        // For the 7-byte text A "open the search stops at close = 7, which equals size. The token
        // is then unclosed, its text is the 4 bytes from offset 3, and the position goes to 7
        // instead of one beyond the buffer.
        token.closed = close < size;
        token.text = m_text.substr(m_pos + 1, close - m_pos - 1);
        m_pos = token.closed ? close + 1 : size;
    } else if (IsSingleByte(first)) {
        token.kind = TextToken::Kind::Char;
        token.text = m_text.substr(m_pos, 1);
        ++m_pos;
    } else {
        token.kind = TextToken::Kind::Word;
        // The skip loop stopped at a byte that is neither a quote nor a single character, so it is
        // a word byte. The word therefore has at least one byte and the position moves forward.
        size_t stop = m_pos;
        while (stop < size && IsWordByte(static_cast<unsigned char>(m_text[stop]))) ++stop;
        token.text = m_text.substr(m_pos, stop - m_pos);
        m_pos = stop;
    }
    token.end = m_pos;
    m_token = token;
    ++m_index;
    return &m_token;
}
