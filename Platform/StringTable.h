#pragma once
/// String tables: every folder keeps its own table of named ids (number and English text) and
/// registers it once at start-up (static registration). LoadResString finds a text by number in
/// whichever table holds it, translated through the loaded Qt Linguist catalogue when one is
/// installed (context "Corvane", source = the English text), English otherwise.
/// UI thread only after start-up; registration happens before main through static objects.

#include <QString>
#include <span>
#include <string>

struct StringEntry {
    int id;
    const char* english;  ///< UTF-8 source text, also the translation key
};

/// Adds a table. Ids must be unique across all tables (a duplicate is a programming error
/// and aborts in debug builds).
void RegisterStringTable(std::span<const StringEntry> table);

/// Registers a table from a static initialiser: `static StringTableRegistration reg{kTexts};`
struct StringTableRegistration {
    explicit StringTableRegistration(std::span<const StringEntry> table) { RegisterStringTable(table); }
};

/// Text of string id; with argId != 0, the text of id with "%1" replaced by the text of argId.
/// An unknown id gives an empty text.
QString LoadResString(int id, int argId = 0);
/// Text of string id with "%1" replaced by text.
QString FormatResString(int id, const QString& text);
/// Text of string id in Windows-1252.
std::string LoadResStringA(int id);
/// True when some table holds id.
bool HasResString(int id);
