#include "register/paragraph_reading.h"

#include <algorithm>
#include <cctype>

#include "register/register_texts.h"

namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    return (c | 0x20) - 'a' + 10;
}

constexpr std::string_view kTrue = "TRUE";
constexpr std::string_view kFalse = "FALSE";
constexpr std::string_view kHexPrefix = "0x";

}  // namespace

void AtomReader::Fail(int reason, const RegisterAtom& at) const {
    Fail(reason, at.Token(), at.line);
}

void AtomReader::Fail(int reason, std::string token, int line) const {
    throw ReadFault{RegisterError{m_area, reason, std::move(token), line, {}}};
}

bool AtomReader::IsName(std::string_view text) {
    if (text.empty() || !(IsLetter(text[0]) || text[0] == '_')) return false;
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return IsLetter(c) || IsDigit(c) || c == '_'; });
}

uint32_t AtomReader::Number(const RegisterAtom& atom, uint32_t maximum) const {
    if (atom.quoted || atom.text.empty()) Fail(RegisterText::NumberExpected, atom);
    uint32_t result = 0;
    std::string_view rest = atom.text;
    for (;;) {
        const size_t bar = rest.find('|');
        const std::string_view part = rest.substr(0, bar);
        uint64_t value = 0;
        if (part.empty()) Fail(RegisterText::NumberExpected, atom);
        if (IsDigit(part[0])) {
            if (part.size() > 2 && part.substr(0, 2) == kHexPrefix) {
                for (char c : part.substr(2)) {
                    if (!IsHexDigit(c)) Fail(RegisterText::NumberExpected, atom);
                    value = value * 16 + static_cast<uint64_t>(HexValue(c));
                    if (value > 0xFFFFFFFFu) Fail(RegisterText::NumberOutOfRange, atom);
                }
            } else {
                for (char c : part) {
                    if (!IsDigit(c)) Fail(RegisterText::NumberExpected, atom);
                    value = value * 10 + static_cast<uint64_t>(c - '0');
                    if (value > 0xFFFFFFFFu) Fail(RegisterText::NumberOutOfRange, atom);
                }
            }
        } else {
            if (!IsName(part)) Fail(RegisterText::NumberExpected, atom);
            const auto found = m_constants ? m_constants->find(part) : ConstantTable::const_iterator{};
            if (!m_constants || found == m_constants->end()) Fail(RegisterText::UndeclaredName, atom);
            value = found->second;
        }
        result |= static_cast<uint32_t>(value);
        if (bar == std::string_view::npos) break;
        rest = rest.substr(bar + 1);
    }
    if (result > maximum) Fail(RegisterText::NumberOutOfRange, atom);
    return result;
}

std::string AtomReader::Name(const RegisterAtom& atom) const {
    if (atom.quoted || !IsName(atom.text)) Fail(RegisterText::NameExpected, atom);
    return std::string(atom.text);
}

bool AtomReader::Flag(const RegisterAtom& atom) const {
    if (!atom.quoted && atom.text == kTrue) return true;
    if (!atom.quoted && atom.text == kFalse) return false;
    Fail(RegisterText::FlagExpected, atom);
}

std::string AtomReader::String(const RegisterAtom& atom) const {
    if (!atom.quoted) Fail(RegisterText::TextExpected, atom);
    return atom.Decoded();
}

RegisterTexts AtomReader::Texts(const RegisterArgument& argument) const {
    if (static_cast<int>(argument.values.size()) > m_languageCount)
        Fail(RegisterText::TooManyTexts, argument.values[static_cast<size_t>(m_languageCount)]);
    RegisterTexts texts;
    for (const auto& atom : argument.values) texts.push_back(QString::fromUtf8(String(atom)));
    while (texts.size() < m_languageCount) texts.push_back(texts.front());
    return texts;
}

std::array<uint8_t, 3> AtomReader::Levels(const RegisterAtom& atom) const {
    constexpr size_t kDigits = 3;
    if (atom.quoted || atom.text.size() != kDigits) Fail(RegisterText::NumberExpected, atom);
    std::array<uint8_t, 3> levels{};
    for (size_t i = 0; i < kDigits; ++i) {
        const char c = atom.text[i];
        if (c < '0' || c > '7') Fail(RegisterText::NumberExpected, atom);
        levels[i] = static_cast<uint8_t>(c - '0');
    }
    return levels;
}

EntryFields::EntryFields(const AtomReader& reader, const RegisterEntry& entry,
                         std::initializer_list<std::string_view> repeatable)
    : m_reader(reader), m_entry(entry) {
    for (const auto& argument : entry.arguments) {
        if (argument.IsEntry()) {
            m_nested.push_back(argument.entry.get());
        } else if (!argument.hasValue) {
            if (!m_keyed.empty() || !m_nested.empty())
                reader.Fail(RegisterText::UnexpectedToken, argument.atom);
            m_positional.push_back(&argument.atom);
        } else {
            if (argument.atom.quoted && !m_keyed.empty())
                reader.Fail(RegisterText::UnexpectedToken, argument.atom);
            const bool repeats =
                std::find(repeatable.begin(), repeatable.end(), argument.atom.text) != repeatable.end();
            if (!repeats) {
                for (const auto* seen : m_keyed)
                    if (seen->atom.text == argument.atom.text && !seen->atom.quoted)
                        reader.Fail(RegisterText::RepeatedKey, argument.atom);
            }
            m_keyed.push_back(&argument);
        }
    }
    m_used.assign(m_keyed.size(), false);
}

const RegisterAtom& EntryFields::Positional(size_t index) const {
    if (index >= m_positional.size()) {
        m_reader.Fail(RegisterText::NameExpected, m_entry.keyword);
    }
    return *m_positional[index];
}

const RegisterArgument* EntryFields::FirstKeyed() {
    if (m_keyed.empty()) return nullptr;
    m_used[0] = true;
    return m_keyed[0];
}

const RegisterArgument* EntryFields::Key(std::string_view key) {
    for (size_t i = 0; i < m_keyed.size(); ++i) {
        if (!m_keyed[i]->atom.quoted && m_keyed[i]->atom.text == key) {
            m_used[i] = true;
            return m_keyed[i];
        }
    }
    return nullptr;
}

const RegisterArgument& EntryFields::Required(std::string_view key) {
    const RegisterArgument* argument = Key(key);
    if (!argument) m_reader.Fail(RegisterText::MissingKey, std::string(key), m_entry.keyword.line);
    return *argument;
}

const RegisterAtom& EntryFields::Single(const RegisterArgument& argument) const {
    if (argument.valueIsList) m_reader.Fail(RegisterText::ListNotAllowed, argument.atom);
    return argument.values.front();
}

std::vector<const RegisterArgument*> EntryFields::All(std::string_view key) {
    std::vector<const RegisterArgument*> all;
    for (size_t i = 0; i < m_keyed.size(); ++i) {
        if (!m_keyed[i]->atom.quoted && m_keyed[i]->atom.text == key) {
            m_used[i] = true;
            all.push_back(m_keyed[i]);
        }
    }
    return all;
}

void EntryFields::Finish() const {
    for (size_t i = 0; i < m_keyed.size(); ++i)
        if (!m_used[i]) m_reader.Fail(RegisterText::UnknownKey, m_keyed[i]->atom);
}

uint32_t EntryFields::Number(std::string_view key, uint32_t fallback, uint32_t maximum) {
    const RegisterArgument* argument = Key(key);
    return argument ? m_reader.Number(Single(*argument), maximum) : fallback;
}

bool EntryFields::Flag(std::string_view key, bool fallback) {
    const RegisterArgument* argument = Key(key);
    return argument ? m_reader.Flag(Single(*argument)) : fallback;
}
