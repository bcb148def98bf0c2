#include "dashboards/gauge_menu.h"

#include "Platform/Prompts.h"
#include "Platform/StringTable.h"
#include "dashboards/board.h"
#include "dashboards/dashboards_texts.h"
#include "dashboards/export_graph_dialog.h"
#include "dashboards/gauge_kinds.h"
#include "dashboards/gauge_window.h"
#include "machine/machine.h"
#include "tuneware/corv_twr.h"

#include <algorithm>
#include <array>

namespace {

/// The board of a machine still there after a modal step (ticks may have closed it).
bool StillThere(const CCorvBoard* board) {
    return IsLiveBoard(board);
}

/// Texts of one language order rebuilt in another: each target language takes the source's text
/// of the same language id, else the source's text in its current language.
QStringList InLanguages(const QStringList& texts, int groups, const std::vector<uint32_t>& from,
                        const std::vector<uint32_t>& to, int fromCurrent) {
    const int fromCount = std::max<int>(1, static_cast<int>(from.size()));
    const int toCount = std::max<int>(1, static_cast<int>(to.size()));
    QStringList result;
    for (int g = 0; g < groups; ++g) {
        for (int l = 0; l < toCount; ++l) {
            int source = fromCurrent;
            if (l < static_cast<int>(to.size())) {
                const auto same = std::find(from.begin(), from.end(), to[static_cast<size_t>(l)]);
                if (same != from.end()) source = static_cast<int>(same - from.begin());
            }
            const int at = g * fromCount + std::clamp(source, 0, fromCount - 1);
            result.push_back(at < texts.size() ? texts[at] : QString());
        }
    }
    return result;
}

std::vector<uint32_t> LanguagesOf(const CCorvBoard& board) {
    const CCorvTwr* tuneware = board.Machine().Tuneware();
    return tuneware != nullptr ? tuneware->Languages() : std::vector<uint32_t>{};
}

}  // namespace

bool ExportGauge(CCorvBoard& board, int element, const std::vector<CCorvBoard*>& online) {
    const std::optional<GroupPosition> place = board.FindGroupPosition(element);
    if (!place) return false;
    std::unique_ptr<DEVBOARD> clone = board.CloneElementDefinition(place->position, place->kind);
    if (!clone) return false;
    CCorvBoard* target = &board;
    if (online.size() >= 2) {
        std::vector<const CCorvMac*> candidates;
        candidates.reserve(online.size());
        for (const CCorvBoard* b : online) candidates.push_back(&b->Machine());
        CCorvExpgrpDialog dialog(board.Host().MainWindow(), board.Machine(), candidates);
        const bool chosen = dialog.exec() == QDialog::Accepted;
        if (!chosen || !StillThere(&board)) return false;
        const auto found = std::find_if(online.begin(), online.end(), [&](const CCorvBoard* b) {
            return StillThere(b) && b->Machine().Slot() == dialog.ChosenSlot();
        });
        if (found == online.end()) return false;
        target = *found;
    }
    if (target != &board) {
        const std::vector<uint32_t> from = LanguagesOf(board), to = LanguagesOf(*target);
        const int current = board.LanguageIndex();
        const int channels = std::max<int>(1, static_cast<int>(clone->variables.size()));
        clone->names = InLanguages(clone->names, 1, from, to, current);
        clone->units = InLanguages(clone->units, 1, from, to, current);
        clone->titles = InLanguages(clone->titles, channels, from, to, current);
    }
    const AddResult result = target->AddElementByEditor(*clone);
    if (result == AddResult::Pending && StillThere(target)) {
        ShowBox(target->Machine().GetName() + QStringLiteral("\n\n") +
                    LoadResString(BoardText::GraphBudgetExceeded),
                Box::IconWarning);
    }
    return result != AddResult::Refused;
}

void RunGaugeMenu(CCorvBoard& board, int element, const std::vector<CCorvBoard*>& online) {
    const std::optional<GroupPosition> place = board.FindGroupPosition(element);
    if (!place) return;
    const BoardElement* record = board.GetElement(element);
    GaugeEditors* editors = board.Host().Editors();
    std::vector<MenuChoice> entries = {{GaugeMenu::kReset, LoadResString(BoardText::ResetPosition)}};
    if (editors != nullptr && record != nullptr && editors->HasEditor(record->type))
        entries.push_back({GaugeMenu::kModify, LoadResString(BoardText::ModifyGraph)});
    entries.push_back({GaugeMenu::kExport, LoadResString(BoardText::ExportGraph)});
    entries.push_back({GaugeMenu::kDelete, LoadResString(BoardText::DeleteTheGraph)});
    ScopeWindowFactory* scopes = board.Host().ScopeWindows();
    const bool scope = scopes != nullptr && place->kind == static_cast<int>(GroupKind::Scopes);
    const bool local = board.Machine().IsGeneric();
    if (scope) {
        for (const int text : local
                                  ? std::array{BoardText::LoadScopeHistory, BoardText::LoadAllScopesHistory}
                                  : std::array{BoardText::SaveScopeHistory, BoardText::SaveAllScopesHistory})
            entries.push_back({text, LoadResString(text)});
    }
    const int chosen = GetPrompts().Menu(entries);
    if (!StillThere(&board)) return;
    const std::optional<GroupPosition> now = board.FindGroupPosition(element);
    if (!now) return;
    switch (chosen) {
        case GaugeMenu::kReset:
            board.ResetElementPosition(now->kind, now->position);
            break;
        case GaugeMenu::kModify:
            board.EditElement(now->kind, now->position);
            break;
        case GaugeMenu::kExport:
            ExportGauge(board, element, online);
            break;
        case GaugeMenu::kDelete: {
            const Answer answer = ShowBox(LoadResString(BoardText::DeleteGraph),
                                          Box::YesNo | Box::IconQuestion | Box::DefaultSecond);
            if (answer != Answer::Yes || !StillThere(&board)) return;
            if (const std::optional<GroupPosition> still = board.FindGroupPosition(element))
                board.DeleteElement(still->position, still->kind);
            break;
        }
        case BoardText::SaveScopeHistory:
        case BoardText::SaveAllScopesHistory:
            if (scope && !local)
                scopes->SaveHistory(board, chosen == BoardText::SaveScopeHistory ? now->position : -1);
            break;
        case BoardText::LoadScopeHistory:
        case BoardText::LoadAllScopesHistory:
            if (scope && local)
                scopes->LoadHistory(board, chosen == BoardText::LoadScopeHistory ? now->position : -1);
            break;
        default:
            break;
    }
}
