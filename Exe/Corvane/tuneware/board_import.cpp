// CCorvTwr: the dashboard of another package, read against this machine's items and languages,
// for the dashboard import and the upgrade.
#include <QFileInfo>

#include "Platform/Prompts.h"
#include "Platform/StringTable.h"
#include "tuneware/corv_twr.h"
#include "tuneware/tuneware_texts.h"

namespace {

/// For every language here, the index of the source's text it takes: the same language, else
/// English, else the source's first.
std::vector<qsizetype> BoardLanguageSources(const std::vector<uint32_t>& here,
                                            const std::vector<uint32_t>& there) {
    const auto indexIn = [&](uint32_t language) -> qsizetype {
        for (size_t i = 0; i < there.size(); ++i)
            if (there[i] == language) return static_cast<qsizetype>(i);
        return -1;
    };
    const qsizetype english = indexIn(kEnglish);
    std::vector<qsizetype> from;
    for (uint32_t language : here) {
        const qsizetype same = indexIn(language);
        // With French and German here and German and English there, the result is {1, 0}: French
        // takes the English text, German its own. Without English there, French would take index
        // 0.
        from.push_back(same >= 0 ? same : (english >= 0 ? english : 0));
    }
    return from;
}

/// One block of per-language texts (count texts from first) in this package's language order.
QStringList MapTexts(const QStringList& texts, qsizetype first, qsizetype count,
                     const std::vector<qsizetype>& from) {
    QStringList mapped;
    for (qsizetype source : from) {
        const qsizetype at = first + source;
        // An index outside the block or the list gives an empty text, so the result has one entry
        // per language here even when the source has too few.
        mapped.push_back(source < count && at < texts.size() ? texts[at] : QString());
    }
    return mapped;
}

}  // namespace

std::optional<BoardDefinition> CCorvTwr::ReadBoardOf(const Source& source) {
    RegisterError error;
    const auto syntax = ParseRegisterSyntax(source.file.registerText, error);
    if (!syntax) {
        Fail(error);
        return std::nullopt;
    }
    // Names are looked up in this package and this machine, not in the source, so the source's
    // board is judged by what can be shown here.
    const auto displayable = [this](std::string_view name) {
        const ItemInfo* info = FindItem(name);
        return info && m_machine.IsDisplayableItem(info->dataId);
    };
    const auto sourceLanguages = static_cast<qsizetype>(source.access.languages.size());
    auto read = ReadBoard(*syntax, static_cast<int>(sourceLanguages), displayable, error);
    if (!read) {
        Fail(error);
        return std::nullopt;
    }
    const std::vector<qsizetype> from = BoardLanguageSources(m_access.languages, source.access.languages);
    for (DEVBOARD& gauge : read->definition.gauges) {
        gauge.names = MapTexts(gauge.names, 0, sourceLanguages, from);
        // No units stay no units; mapping an empty list would turn it into one blank text per
        // language.
        gauge.units = gauge.units.isEmpty() ? gauge.units : MapTexts(gauge.units, 0, sourceLanguages, from);
        QStringList titles;
        // Titles lie channel by channel with the languages inside. With two source languages,
        // channel 1 starts at index 2. They are gathered in a new list because the old one is
        // still being read.
        for (size_t channel = 0; channel < gauge.variables.size(); ++channel)
            titles.append(MapTexts(gauge.titles, static_cast<qsizetype>(channel) * sourceLanguages,
                                   sourceLanguages, from));
        gauge.titles = std::move(titles);
    }
    return std::move(read->definition);
}

int CCorvTwr::ImportBoard(int replace) {
    if (!m_open || !m_boardLoaded) return 0;
    const auto source = AskSource();
    if (!source) return 0;
    auto board = ReadBoardOf(*source);
    if (!board) return 0;
    // Only the machine's live board changes here. The register text follows when a save with
    // TwrSave::Board runs RewriteBoard.
    if (replace != 0)
        m_machine.LoadBoardDefinition(*board);
    else
        m_machine.AppendBoardDefinition(board->gauges);
    return 1;
}
