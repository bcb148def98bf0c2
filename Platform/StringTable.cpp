// The program's string tables: one map from id to English text, filled before main by the
// folders' static registrations, translated through the installed Qt catalogue.
#include "Platform/StringTable.h"

#include "Platform/Text.h"

#include <QCoreApplication>
#include <cassert>
#include <unordered_map>

namespace {
// A function-local static, so registrations from any translation unit find it constructed.
std::unordered_map<int, const char*>& Table() {
    static std::unordered_map<int, const char*> table;
    return table;
}

const char* Find(int id) {
    const auto& table = Table();
    auto it = table.find(id);
    return it == table.end() ? nullptr : it->second;
}

QString Translate(const char* english) {
    if (QCoreApplication::instance() == nullptr) return QString::fromUtf8(english);
    return QCoreApplication::translate("Corvane", english);
}
}  // namespace

void RegisterStringTable(std::span<const StringEntry> table) {
    auto& all = Table();
    for (const StringEntry& entry : table) {
        [[maybe_unused]] bool inserted = all.emplace(entry.id, entry.english).second;
        assert(inserted && "string id registered twice");
    }
}

QString LoadResString(int id, int argId) {
    const char* english = Find(id);
    if (english == nullptr) return {};
    QString text = Translate(english);
    if (argId != 0) text.replace(QLatin1String("%1"), LoadResString(argId));
    return text;
}

QString FormatResString(int id, const QString& text) {
    QString format = LoadResString(id);
    format.replace(QLatin1String("%1"), text);
    return format;
}

std::string LoadResStringA(int id) {
    return ToCp1252(LoadResString(id));
}

bool HasResString(int id) {
    return Find(id) != nullptr;
}
