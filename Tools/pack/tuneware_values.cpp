// Reading the values of a TuneWare's application data from text.
#include "tuneware_values.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <unordered_map>

#include "register/text_scanner.h"

namespace {

constexpr uint32_t kWordMaximum = 0xFFFF;
constexpr size_t kMaxImageBytes = 65520;
constexpr size_t kMinListOfValues = 2;
constexpr size_t kMaxListOfValues = 4;
constexpr uint32_t kMapFlagsMaximum = 0xFF;
constexpr uint16_t kLineTruncated = 0x01;
constexpr uint16_t kColumnTruncated = 0x02;
constexpr uint16_t kLineMajorated = 0x04;
constexpr uint16_t kColumnMajorated = 0x08;
constexpr uint16_t kEntryWords = 3;  // a configuration entry: its word, the id's low and high halves
constexpr uint16_t kEntriesAt = 2;   // image words before the offset table: length and count

/// The first error of a source, thrown to the reader's top.
struct Fault {
    int line;
    std::string message;
};

using Words = std::vector<uint16_t>;

bool NeedsRecord(const ItemDecl& item) {
    const bool exchanged =
        item.origin == Origin::Usr || item.origin == Origin::Fnc || item.origin == Origin::Grp;
    return exchanged && (IsTableKind(item.kind) || (item.kind == ItemKind::Variable && item.saved));
}

DataRecord RawRecord(uint16_t value) {
    return DataRecord{DataRecord::Raw, {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)}};
}

/// A word image of the data words, its byte length put in front.
DataRecord ImageRecord(const Words& data) {
    DataRecord record{DataRecord::WordImage, {}};
    const auto put = [&](uint16_t word) {
        record.bytes.push_back(static_cast<uint8_t>(word));
        record.bytes.push_back(static_cast<uint8_t>(word >> 8));
    };
    put(static_cast<uint16_t>(2 * (data.size() + 1)));
    for (uint16_t word : data) put(word);
    return record;
}

/// The tokens of one source, comments skipped. Outside comments only white space separates
/// tokens, so "-5" or "1.5" is refused rather than read as 5 or as 1 and 5.
class Tokens {
public:
    explicit Tokens(const std::string& text) : m_text(text), m_scanner(text) { Read(m_scanner.FirstToken()); }

    [[nodiscard]] bool AtEnd() const { return !m_has; }
    [[nodiscard]] const TextToken& Peek() const { return m_token; }
    [[nodiscard]] int Line() const { return m_has ? m_token.line : m_lastLine; }

    TextToken Take() {
        if (!m_has) throw Fault{m_lastLine, "the text ends too early"};
        TextToken token = m_token;
        m_lastLine = token.line;
        Read(m_scanner.NextToken());
        return token;
    }
    void Expect(char c) {
        const TextToken token = Take();
        if (!token.Is(c))
            throw Fault{token.line, std::string("'") + c + "' expected, not '" + token.Value() + "'"};
    }
    void ExpectWord(std::string_view word) {
        const TextToken token = Take();
        if (!token.IsWord(word))
            throw Fault{token.line, std::string(word) + " expected, not '" + token.Value() + "'"};
    }
    /// Takes the character when it comes next.
    bool Accept(char c) {
        if (!m_has || !m_token.Is(c)) return false;
        Take();
        return true;
    }

private:
    /// Refuses anything but white space between the last token and offset end.
    void CheckGap(size_t end) const {
        int line = m_lastLine;
        for (size_t i = m_gapBegin; i < end; ++i) {
            const char c = m_text[i];
            if (c == '\n') ++line;
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
                throw Fault{line, std::string("'") + c + "' does not belong here"};
        }
    }

    void Read(const TextToken* token) {
        // A comment runs to the next "]".
        while (token && token->Is('[')) {
            CheckGap(token->begin);
            const int opened = token->line;
            do {
                token = m_scanner.NextToken();
            } while (token && !token->Is(']'));
            if (!token) throw Fault{opened, "a comment is not closed"};
            m_gapBegin = token->end;
            m_lastLine = token->line;
            token = m_scanner.NextToken();
        }
        CheckGap(token ? token->begin : m_text.size());
        m_has = token != nullptr;
        if (token) {
            if (token->IsQuoted()) throw Fault{token->line, "no text is expected here"};
            m_token = *token;
            m_gapBegin = token->end;
        }
    }

    const std::string& m_text;
    CTextScanner m_scanner;
    TextToken m_token;
    bool m_has = false;
    int m_lastLine = 1;
    size_t m_gapBegin = 0;
};

uint16_t NumberOf(const TextToken& token) {
    std::string_view text = token.text;
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    uint32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (!token.IsWord() || text.empty() || ec != std::errc() || end != text.data() + text.size())
        throw Fault{token.line, "'" + token.Value() + "' is not a number"};
    if (value > kWordMaximum) throw Fault{token.line, token.Value() + " does not fit in 16 bits"};
    return static_cast<uint16_t>(value);
}

struct Limits {
    uint32_t minimum = 0;
    uint32_t maximum = kWordMaximum;
};

void CheckWithin(uint16_t value, const Limits& limits, int line, const std::string& what) {
    if (value < limits.minimum || value > limits.maximum)
        throw Fault{line, what + ": " + std::to_string(value) + " is outside " +
                              std::to_string(limits.minimum) + " to " + std::to_string(limits.maximum)};
}

class ValuesReader {
public:
    explicit ValuesReader(const std::vector<ItemDecl>& items) : m_items(items) {
        for (const ItemDecl& item : items) m_byName.emplace(item.name, &item);
    }

    void Read(const std::string& text) {
        Tokens tokens(text);
        while (!tokens.AtEnd()) ReadEntry(tokens);
    }

    /// The first item that needs a record and has none, or null.
    [[nodiscard]] const ItemDecl* FirstMissing() const {
        for (const ItemDecl& item : m_items)
            if (NeedsRecord(item) && !m_records.count(item.dataId)) return &item;
        return nullptr;
    }
    std::map<uint32_t, DataRecord>& Records() { return m_records; }

private:
    const ItemDecl& ItemNamed(const TextToken& token) const {
        const auto it = m_byName.find(token.Value());
        if (it == m_byName.end())
            throw Fault{token.line, "'" + token.Value() + "' is not an item of the register"};
        return *it->second;
    }

    void ReadEntry(Tokens& tokens) {
        const TextToken nameToken = tokens.Take();
        const ItemDecl& item = ItemNamed(nameToken);
        if (!NeedsRecord(item))
            throw Fault{nameToken.line,
                        item.name +
                            " is not kept in the TuneWare: only the tables and the SAV variables of "
                            "USR, FNC and GRP items are"};
        if (m_records.count(item.dataId)) throw Fault{nameToken.line, item.name + " has a value already"};
        tokens.Expect('=');
        const int line = tokens.Line();
        const Limits limits{item.minimum, item.maximum};
        switch (item.kind) {
            case ItemKind::Variable: {
                const uint16_t value = NumberOf(tokens.Take());
                CheckWithin(value, limits, line, item.name);
                m_records[item.dataId] = RawRecord(value);
                return;
            }
            case ItemKind::Buffer:
            case ItemKind::ListOfValues: {
                const Words words = List(tokens, limits, item.name);
                if (item.kind == ItemKind::ListOfValues &&
                    (words.size() < kMinListOfValues || words.size() > kMaxListOfValues))
                    throw Fault{line, item.name + " is a list of values: 2 to 4 words"};
                m_records[item.dataId] = Image(words, line, item.name);
                return;
            }
            case ItemKind::Configuration:
                m_records[item.dataId] = Image(Configuration(tokens), line, item.name);
                return;
            case ItemKind::Map:
                m_records[item.dataId] = Image(Map(tokens, item), line, item.name);
                return;
            default:
                throw Fault{nameToken.line, item.name + " takes no value"};
        }
    }

    static DataRecord Image(const Words& data, int line, const std::string& name) {
        if (2 * (data.size() + 1) > kMaxImageBytes) throw Fault{line, name + " is longer than 65520 bytes"};
        return ImageRecord(data);
    }

    static Words List(Tokens& tokens, const Limits& limits, const std::string& what) {
        Words words;
        tokens.Expect('(');
        if (tokens.Accept(')')) return words;
        do {
            const TextToken token = tokens.Take();
            const uint16_t value = NumberOf(token);
            CheckWithin(value, limits, token.line, what);
            words.push_back(value);
        } while (tokens.Accept(','));
        tokens.Expect(')');
        return words;
    }

    /// CNF(word = ITEM, ...): the count, the offset of each entry (an image word index), the entries.
    Words Configuration(Tokens& tokens) const {
        tokens.ExpectWord("CNF");
        tokens.Expect('(');
        std::vector<std::pair<uint16_t, uint32_t>> entries;
        if (!tokens.Accept(')')) {
            do {
                const uint16_t word = NumberOf(tokens.Take());
                tokens.Expect('=');
                entries.emplace_back(word, ItemNamed(tokens.Take()).dataId);
            } while (tokens.Accept(','));
            tokens.Expect(')');
        }
        const auto count = static_cast<uint16_t>(entries.size());
        Words data = {count};
        for (uint16_t i = 0; i < count; ++i)
            data.push_back(static_cast<uint16_t>(kEntriesAt + count + i * kEntryWords));
        for (const auto& [word, dataId] : entries) {
            data.push_back(word);
            data.push_back(static_cast<uint16_t>(dataId));
            data.push_back(static_cast<uint16_t>(dataId >> 16));
        }
        return data;
    }

    /// The limits of a scale: its axis variable's, else the whole word.
    [[nodiscard]] Limits AxisLimits(const std::string& axis) const {
        const auto it = m_byName.find(axis);
        if (axis.empty() || it == m_byName.end() || it->second->kind != ItemKind::Variable) return {};
        return {it->second->minimum, it->second->maximum};
    }

    static void CheckGrowing(const Words& scale, int line, const std::string& what) {
        for (size_t i = 1; i < scale.size(); ++i)
            if (scale[i] <= scale[i - 1])
                throw Fault{line, what + " must grow: " + std::to_string(scale[i]) + " follows " +
                                      std::to_string(scale[i - 1])};
    }

    /// MAP([FLAGS = n,] COLUMNS = (...), line = (cells), ...) as a map image's data words.
    Words Map(Tokens& tokens, const ItemDecl& item) const {
        tokens.ExpectWord("MAP");
        tokens.Expect('(');
        uint16_t flags = 0;
        if (tokens.Peek().IsWord("FLAGS")) {
            tokens.Take();
            tokens.Expect('=');
            const TextToken token = tokens.Take();
            flags = NumberOf(token);
            if (flags > kMapFlagsMaximum) throw Fault{token.line, item.name + ": the flags are one byte"};
            tokens.Expect(',');
        }
        tokens.ExpectWord("COLUMNS");
        tokens.Expect('=');
        const int columnsLine = tokens.Line();
        const Words columns = List(tokens, AxisLimits(item.yAxis), item.name + " column scale");
        if (columns.empty()) throw Fault{columnsLine, item.name + " needs one column at least"};
        if (!(flags & (kColumnTruncated | kColumnMajorated)))
            CheckGrowing(columns, columnsLine, item.name + " column scale");
        Words lines, cells;
        const Limits lineLimits = AxisLimits(item.xAxis);
        const int firstLine = tokens.Line();
        while (tokens.Accept(',')) {
            const TextToken lineToken = tokens.Take();
            const uint16_t scale = NumberOf(lineToken);
            CheckWithin(scale, lineLimits, lineToken.line, item.name + " line scale");
            tokens.Expect('=');
            const Words row = List(tokens, {item.minimum, item.maximum}, item.name);
            if (row.size() != columns.size())
                throw Fault{lineToken.line, item.name + " line " + lineToken.Value() + " has " +
                                                std::to_string(row.size()) + " cells for " +
                                                std::to_string(columns.size()) + " columns"};
            lines.push_back(scale);
            cells.insert(cells.end(), row.begin(), row.end());
        }
        tokens.Expect(')');
        if (lines.empty()) throw Fault{firstLine, item.name + " needs one line at least"};
        if (!(flags & (kLineTruncated | kLineMajorated)))
            CheckGrowing(lines, firstLine, item.name + " line scale");
        Words data = {
            static_cast<uint16_t>(lines.size()),       static_cast<uint16_t>(columns.size()),       flags, 0,
            static_cast<uint16_t>(item.lineScaleType), static_cast<uint16_t>(item.columnScaleType), 0,     0};
        data.insert(data.end(), lines.begin(), lines.end());
        data.insert(data.end(), columns.begin(), columns.end());
        data.insert(data.end(), cells.begin(), cells.end());
        return data;
    }

    const std::vector<ItemDecl>& m_items;
    std::unordered_map<std::string, const ItemDecl*> m_byName;
    std::map<uint32_t, DataRecord> m_records;
};

}  // namespace

std::optional<std::map<uint32_t, DataRecord>> ReadTunewareValues(std::span<const ValuesSource> sources,
                                                                 const std::vector<ItemDecl>& items,
                                                                 PackError& error) {
    ValuesReader reader(items);
    for (const ValuesSource& source : sources) {
        try {
            reader.Read(source.text);
        } catch (const Fault& fault) {
            error = PackError{source.file, fault.line, fault.message};
            return std::nullopt;
        }
    }
    if (const ItemDecl* missing = reader.FirstMissing()) {
        error = PackError{sources.empty() ? std::string() : sources.front().file, 0,
                          missing->name + " has no value, and the TuneWare keeps it"};
        return std::nullopt;
    }
    return std::move(reader.Records());
}
