// The document's records.
#include "shell/records.h"

void ERRMPU::AddTable(const QString& name) {
    m_tables.try_emplace(name);
}

void ERRMPU::SetText(const QString& table, uint32_t number, const QString& text) {
    m_tables[table][number] = text;
}

QString ERRMPU::GetText(const QString& table, uint32_t number) const {
    auto t = m_tables.find(table);
    if (t == m_tables.end()) return {};
    auto n = t->second.find(number);
    return n == t->second.end() ? QString() : n->second;
}

const std::vector<CORMAC>* CORTWR::Find(const std::string& machine) const {
    auto it = m_sections.find(machine);
    return it == m_sections.end() ? nullptr : &it->second;
}

std::string CORTWR::Lookup(const std::string& machine, uint32_t number, const std::string& key) const {
    const std::vector<CORMAC>* records = Find(machine);
    if (records == nullptr) return {};
    for (const CORMAC& record : *records) {
        if (record.numbers.count(number) == 0) continue;
        auto text = record.texts.find(key);
        return text == record.texts.end() ? std::string() : text->second;
    }
    return {};
}
