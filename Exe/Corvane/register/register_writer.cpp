/*
 * Turns item changes and a new gauge body into edits on an existing register text. RewriteDisplay
 * and ReplaceBoardBody parse the text, take byte offsets from the parsed syntax and queue
 * replacements in a TextEdits. The offsets refer to the unedited text, so nothing is applied until
 * the last edit is queued. The new text goes through the parser once more; a failure of either
 * parse yields no text and leaves the reason in the caller's error.
 */
#include "register/register_writer.h"

#include <algorithm>

namespace {

using namespace std::string_view_literals;

// One digit per level, so {1, 2, 3} becomes "123". The mask keeps each digit within 0 to 7.
std::string Levels(const std::array<uint8_t, 3>& levels) {
    std::string out;
    for (uint8_t level : levels) out += static_cast<char>('0' + (level & 7));
    return out;
}

/// The keys a change writes, in a fixed order, with their new values.
std::vector<std::pair<std::string_view, std::string>> KeysOf(const DisplayChange& change) {
    std::vector<std::pair<std::string_view, std::string>> keys;
    if (change.flags & DisplayChange::Title) keys.emplace_back("TITLE", WriteTexts(change.titles));
    if (change.flags & DisplayChange::Help) keys.emplace_back("HELP", WriteTexts(change.helps));
    if (change.flags & DisplayChange::Levels) keys.emplace_back("ACC", Levels(change.levels));
    if (change.flags & DisplayChange::Filter) keys.emplace_back("FLT", std::to_string(change.filter));
    if (change.flags & DisplayChange::UserFlag) keys.emplace_back("REC", change.userFlag ? "TRUE" : "FALSE");
    return keys;
}

// The name must be the first argument and a bare atom, not a nested entry or a key with a value.
// The first match wins; null makes RewriteDisplay write a new entry.
const RegisterEntry* FindItem(const RegisterParagraph& paragraph, std::string_view name) {
    for (const auto& entry : paragraph.entries) {
        if (entry.keyword.text != "ITEM"sv || entry.arguments.empty()) continue;
        const RegisterArgument& first = entry.arguments.front();
        if (!first.IsEntry() && !first.hasValue && first.atom.text == name) return &entry;
    }
    return nullptr;
}

// A quoted atom is never taken for a key, even when its text matches.
const RegisterArgument* FindKey(const RegisterEntry& entry, std::string_view key) {
    for (const auto& argument : entry.arguments)
        if (!argument.IsEntry() && argument.hasValue && !argument.atom.quoted && argument.atom.text == key)
            return &argument;
    return nullptr;
}

// For the name A with only the filter flagged at 100 this gives "\nITEM(A,FLT=100)".
std::string NewEntry(const DisplayChange& change) {
    std::string out = "\nITEM(" + change.name;
    for (const auto& [key, value] : KeysOf(change)) out += "," + std::string(key) + "=" + value;
    return out + ")";
}

std::optional<std::string> Checked(std::string text, RegisterError& error) {
    if (!ParseRegisterSyntax(text, error)) return std::nullopt;
    return text;
}

}  // namespace

void TextEdits::Replace(size_t begin, size_t end, std::string text) {
    // The size before the insertion serves as the running number that Apply uses to break ties.
    m_edits.push_back({begin, end, std::move(text), m_edits.size()});
}

std::string TextEdits::Apply(std::string_view text) const {
    std::vector<const Edit*> sorted;
    for (const auto& e : m_edits) sorted.push_back(&e);
    // Insertions at one place keep the order in which they were made.
    std::sort(sorted.begin(), sorted.end(), [](const Edit* a, const Edit* b) {
        return a->begin != b->begin ? a->begin < b->begin : a->order < b->order;
    });
    std::string out;
    out.reserve(text.size() + 256);
    size_t at = 0;
    for (const Edit* e : sorted) {
        // Copies the untouched bytes since the previous edit. This relies on spans that don't
        // overlap: begin must not lie before at, as the subtraction is unsigned.
        out.append(text.substr(at, e->begin - at));
        out += e->text;
        at = std::max(at, e->end);
    }
    out.append(text.substr(at));
    return out;
}

std::string WriteTexts(const QStringList& texts) {
    std::string out;
    // An empty list also takes the parentheses and comes out as (""), so the key still has a
    // value.
    const bool list = texts.size() != 1;
    if (list) out += '(';
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i) out += ',';
        // Named so that the bytes outlive the string_view taken from them.
        const QByteArray utf8 = texts[i].toUtf8();
        out += '"' +
               EncodeRegisterString(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size()))) +
               '"';
    }
    if (texts.isEmpty()) out += "\"\"";
    if (list) out += ')';
    return out;
}

std::optional<std::string> RewriteDisplay(std::string_view text, std::span<const DisplayChange> changes,
                                          RegisterError& error) {
    auto syntax = ParseRegisterSyntax(text, error);
    if (!syntax) return std::nullopt;
    const RegisterParagraph* display = syntax->Find("DISPLAY");
    TextEdits edits;
    std::string appended;  // new entries, and the paragraph itself when it is missing
    for (const auto& change : changes) {
        // Without this, a change with no known flag would add a bare ITEM(name) for an item that
        // has no entry yet.
        if (KeysOf(change).empty()) continue;
        const RegisterEntry* entry = display ? FindItem(*display, change.name) : nullptr;
        if (!entry) {
            appended += NewEntry(change);
            continue;
        }
        // Several missing keys are all inserted at the closing parenthesis and keep the order of
        // KeysOf.
        for (const auto& [key, value] : KeysOf(change)) {
            if (const RegisterArgument* argument = FindKey(*entry, key))
                edits.Replace(argument->valueBegin, argument->valueEnd, value);
            else
                edits.Replace(entry->closeParen, entry->closeParen, "," + std::string(key) + "=" + value);
        }
    }
    if (!appended.empty()) {
        if (display)
            edits.Replace(display->lastEntryEnd, display->lastEntryEnd, appended);
        else
            edits.Replace(text.size(), text.size(), "\n{DISPLAY}" + appended + "\n");
    }
    return Checked(edits.Apply(text), error);
}

std::optional<std::string> ReplaceBoardBody(std::string_view text, const std::string& body,
                                            RegisterError& error) {
    auto syntax = ParseRegisterSyntax(text, error);
    if (!syntax) return std::nullopt;
    TextEdits edits;
    // Everything from bodyBegin to the paragraph's end goes, comments included. No separator is
    // added, so body brings its own line breaks.
    if (const RegisterParagraph* board = syntax->Find("BOARD"))
        edits.Replace(board->bodyBegin, board->end, body);
    else
        edits.Replace(text.size(), text.size(), "\n{BOARD}" + body);
    return Checked(edits.Apply(text), error);
}
