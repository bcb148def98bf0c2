#pragma once
/// The records that the document keeps of its start-up tables.
///   ERRMPU: numbered machine error texts, one table per internal processor name.
///   CORTWR: per machine name, the records of the TuneWare-to-machine table; each holds a set of
///           software numbers and texts by key.
/// Plain values: copying copies everything.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class ERRMPU {
public:
    /// Adds an empty table; an existing one stays as it is.
    void AddTable(const QString& name);
    /// Stores text under (table, number); the table is added when new.
    void SetText(const QString& table, uint32_t number, const QString& text);
    /// The text, or empty when the table or the number is not there.
    [[nodiscard]] QString GetText(const QString& table, uint32_t number) const;
    [[nodiscard]] bool HasTable(const QString& name) const { return m_tables.count(name) != 0; }

private:
    std::map<QString, std::map<uint32_t, QString>> m_tables;
};

struct CORMAC {
    std::set<uint32_t> numbers;                ///< software numbers
    std::map<std::string, std::string> texts;  ///< key -> text, single-byte
};

class CORTWR {
public:
    /// The records of a machine name, created empty when new.
    std::vector<CORMAC>& Section(const std::string& machine) { return m_sections[machine]; }
    [[nodiscard]] const std::vector<CORMAC>* Find(const std::string& machine) const;
    /// The text of key in the first record of machine that holds number; empty when none.
    [[nodiscard]] std::string Lookup(const std::string& machine, uint32_t number,
                                     const std::string& key) const;

private:
    std::map<std::string, std::vector<CORMAC>> m_sections;
};
