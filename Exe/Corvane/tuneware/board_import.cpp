// CCorvTwr: the dashboard of another package, for the board to replace its own or to add to it.
// Gauges whose items this machine does not have or cannot show are left out by the reader, as
// when the package's own {BOARD} is loaded.
#include <algorithm>

#include "register/board_paragraph.h"
#include "register/declarations.h"
#include "tuneware/corv_twr.h"

namespace {

int IndexOf(const std::vector<uint32_t>& languages, uint32_t id) {
    for (size_t i = 0; i < languages.size(); ++i)
        if (languages[i] == id) return static_cast<int>(i);
    return -1;
}

/// For every language here, the source's language its texts come from.
std::vector<int> SourceLanguages(const std::vector<uint32_t>& here, const std::vector<uint32_t>& there) {
    const int english = IndexOf(there, kEnglish);
    std::vector<int> from;
    for (const uint32_t language : here) {
        const int same = IndexOf(there, language);
        from.push_back(same >= 0 ? same : (english >= 0 ? english : 0));
    }
    return from;
}

/// Texts held as groups of one text per source language, rebuilt per language here.
QStringList Relanguaged(const QStringList& texts, int sourceCount, const std::vector<int>& from) {
    if (texts.isEmpty() || sourceCount <= 0) return texts;
    QStringList result;
    for (int group = 0; group * sourceCount < texts.size(); ++group) {
        for (const int language : from) {
            const int at = group * sourceCount + language;
            result.push_back(at < texts.size() ? texts[at] : QString());
        }
    }
    return result;
}

}  // namespace

std::optional<BoardDefinition> CCorvTwr::ImportBoard() {
    if (!m_open) return std::nullopt;
    const std::optional<Source> source = AskSource();
    if (!source) return std::nullopt;
    RegisterError error;
    const auto syntax = ParseRegisterSyntax(source->file.registerText, error);
    if (!syntax) {
        Fail(error);
        return std::nullopt;
    }
    const auto displayable = [this](std::string_view name) {
        const ItemInfo* info = FindItem(name);
        return info && m_machine.IsDisplayableItem(info->dataId);
    };
    const int sourceCount = std::max<int>(1, static_cast<int>(source->access.languages.size()));
    auto read = ReadBoard(*syntax, sourceCount, displayable, error);
    if (!read) {
        Fail(error);
        return std::nullopt;
    }
    std::vector<uint32_t> here = m_access.languages;
    if (here.empty()) here.push_back(kEnglish);
    const std::vector<int> from = SourceLanguages(here, source->access.languages);
    for (DEVBOARD& gauge : read->definition.gauges) {
        gauge.names = Relanguaged(gauge.names, sourceCount, from);
        gauge.units = Relanguaged(gauge.units, sourceCount, from);
        gauge.titles = Relanguaged(gauge.titles, sourceCount, from);
    }
    return std::move(read->definition);
}
