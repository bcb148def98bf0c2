// The grammars of the TuneWare-to-machine table and of the machine error-text files.
#include "shell/startup_tables.h"

#include "Platform/ByteReader.h"
#include "Platform/Text.h"
#include "register/text_scanner.h"
#include "support/name_match.h"

#include <charconv>

namespace {
constexpr size_t kSmallestTable = 8;
constexpr char kNumberSeparator = '|';

// The version word that opens a table: true when the bytes hold one of at most 1.
bool VersionAccepted(std::span<const uint8_t> bytes) {
    if (bytes.size() < kSmallestTable) return false;
    ByteReader reader(bytes);
    return reader.I32() <= kLargestTableVersion;
}

std::string_view AsText(std::span<const uint8_t> bytes) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// The token tests of the readers go by text, as the tables were always read.
bool Is(const TextToken* token, char c) {
    return token != nullptr && !DiffersFromChar(token->text, c);
}
bool Is(const TextToken* token, std::string_view word) {
    return token != nullptr && token->text == word;
}

std::optional<std::set<uint32_t>> ParseNumberList(std::string_view text) {
    std::set<uint32_t> numbers;
    size_t start = 0;
    while (true) {
        size_t end = text.find(kNumberSeparator, start);
        auto number = ParseTableNumber(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (!number) return std::nullopt;
        numbers.insert(*number);
        if (end == std::string_view::npos) return numbers;
        start = end + 1;
    }
}

// One record's KEY = VALUE pairs; answers the token after them, or null at the end of the text
// (which is the table's only good end). Failure is reported through ok.
const TextToken* ParsePairs(CTextScanner& scanner, const TextToken* token, CORMAC& record, bool& ok) {
    while (token != nullptr && !Is(token, "SFT") && !Is(token, '[')) {
        std::string key = token->Value();
        if (!Is(scanner.NextToken(), '=')) return ok = false, nullptr;
        const TextToken* value = scanner.NextToken();
        if (value == nullptr) return ok = false, nullptr;
        record.texts[key] = value->Value();
        token = scanner.NextToken();
        if (token == nullptr) return ok = true, nullptr;
    }
    ok = token != nullptr;
    return token;
}
}  // namespace

std::optional<uint32_t> ParseTableNumber(std::string_view text) {
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    if (text.empty()) return std::nullopt;
    uint32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<CORTWR> ParseCorTwr(std::span<const uint8_t> bytes) {
    if (!VersionAccepted(bytes)) return std::nullopt;
    CTextScanner scanner(AsText(bytes));
    CORTWR table;
    const TextToken* token = scanner.FirstToken();
    if (token == nullptr) return table;

    while (true) {
        // A section: [ NAME ]
        if (!Is(token, '[')) return std::nullopt;
        const TextToken* name = scanner.NextToken();
        if (name == nullptr) return std::nullopt;
        std::vector<CORMAC>& records = table.Section(name->Value());
        if (!Is(scanner.NextToken(), ']')) return std::nullopt;
        token = scanner.NextToken();
        if (token == nullptr) return std::nullopt;

        // Its records: SFT = NUMBERS followed by pairs.
        while (Is(token, "SFT")) {
            if (!Is(scanner.NextToken(), '=')) return std::nullopt;
            const TextToken* numbers = scanner.NextToken();
            if (numbers == nullptr) return std::nullopt;
            auto parsed = ParseNumberList(numbers->text);
            if (!parsed) return std::nullopt;
            records.push_back(CORMAC{std::move(*parsed), {}});
            token = scanner.NextToken();
            if (token == nullptr) return std::nullopt;
            bool ok = false;
            token = ParsePairs(scanner, token, records.back(), ok);
            if (!ok) return std::nullopt;
            if (token == nullptr) return table;
        }
        if (!Is(token, '[')) return std::nullopt;
    }
}

bool ParseErrMpu(std::span<const uint8_t> bytes, int programLanguage, ERRMPU& tables) {
    if (!VersionAccepted(bytes)) return false;
    CTextScanner scanner(AsText(bytes));
    const TextToken* token = scanner.FirstToken();

    while (Is(token, '[')) {
        // The scanner hands out one token at a time: keep the name before reading on.
        const TextToken* name = scanner.NextToken();
        if (name == nullptr) return true;
        const QString table = FromCp1252(name->text);
        if (!Is(scanner.NextToken(), ']')) return true;
        tables.AddTable(table);
        token = scanner.NextToken();

        while (Is(token, "ERRMPU")) {
            if (!Is(scanner.NextToken(), '=')) return true;
            const TextToken* numberToken = scanner.NextToken();
            auto number = numberToken != nullptr ? ParseTableNumber(numberToken->text) : std::nullopt;
            if (!number) return true;
            token = scanner.NextToken();
            if (Is(token, ',')) token = scanner.NextToken();

            QString text;
            bool inProgramLanguage = false;
            // Pairs LANGUAGE [,] TEXT [,] up to the next entry, section or the end.
            while (token != nullptr && !Is(token, "ERRMPU") && !Is(token, '[')) {
                auto language = ParseTableNumber(token->text);
                if (!language) return true;
                token = scanner.NextToken();
                if (Is(token, ',')) token = scanner.NextToken();
                if (token == nullptr || token->kind == TextToken::Kind::Char) return true;
                if (static_cast<int>(*language) == programLanguage) {
                    text = FromCp1252(token->text);
                    inProgramLanguage = true;
                } else if (*language == kEnglishLanguage && !inProgramLanguage) {
                    text = FromCp1252(token->text);
                }
                token = scanner.NextToken();
                if (Is(token, ',')) token = scanner.NextToken();
            }
            if (!text.isEmpty()) tables.SetText(table, *number, text);
        }
    }
    return true;
}

QString ParseWebSite(std::span<const uint8_t> bytes) {
    std::string_view text = AsText(bytes);
    return FromCp1252(text.substr(0, text.find('\0')));
}
