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
#include <iterator>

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

bool ExportGauge(CCorvBoard& board, int element, const std::vector<CCorvBoard*>& listed) {
    // The list was made before the menu opened: a machine may have gone under it.
    std::vector<CCorvBoard*> online;
    std::copy_if(listed.begin(), listed.end(), std::back_inserter(online), StillThere);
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

namespace {

/// The element's place in its group, while its board and its window are still there.
std::optional<GroupPosition> PlaceNow(const CCorvBoard* board, int element) {
    return StillThere(board) ? board->FindGroupPosition(element) : std::nullopt;
}

}  // namespace

std::vector<MenuEntry> GaugeMenuEntries(CCorvBoard& board, int element,
                                        const std::vector<CCorvBoard*>& online) {
    const std::optional<GroupPosition> place = board.FindGroupPosition(element);
    if (!place) return {};
    CCorvBoard* b = &board;
    const BoardElement* record = board.GetElement(element);
    GaugeEditors* editors = board.Host().Editors();
    const bool editable = editors != nullptr && record != nullptr && editors->HasEditor(record->type);
    std::vector<MenuEntry> entries;
    entries.push_back({BoardText::ResetPosition,
                       nullptr,
                       nullptr,
                       [b, element](CCorvMac&) {
                           if (const auto now = PlaceNow(b, element))
                               b->ResetElementPosition(now->kind, now->position);
                       },
                       {},
                       {},
                       GaugeMenu::kReset});
    if (editable) {
        entries.push_back({BoardText::ModifyGraph,
                           nullptr,
                           nullptr,
                           [b, element](CCorvMac&) {
                               if (const auto now = PlaceNow(b, element))
                                   b->EditElement(now->kind, now->position);
                           },
                           {},
                           {},
                           GaugeMenu::kModify});
    }
    entries.push_back({BoardText::ExportGraph,
                       nullptr,
                       nullptr,
                       [b, element, online](CCorvMac&) {
                           if (PlaceNow(b, element)) ExportGauge(*b, element, online);
                       },
                       {},
                       {},
                       GaugeMenu::kExport});
    entries.push_back({BoardText::DeleteTheGraph,
                       nullptr,
                       nullptr,
                       [b, element](CCorvMac&) {
                           if (!PlaceNow(b, element)) return;
                           const Answer answer = ShowBox(LoadResString(BoardText::DeleteGraph),
                                                         Box::YesNo | Box::IconQuestion | Box::DefaultSecond);
                           if (answer != Answer::Yes) return;
                           if (const auto still = PlaceNow(b, element))
                               b->DeleteElement(still->position, still->kind);
                       },
                       {},
                       {},
                       GaugeMenu::kDelete});
    if (place->kind == static_cast<int>(GroupKind::Scopes) && board.Host().ScopeWindows() != nullptr) {
        // A local machine loads histories, a bus station saves them.
        const bool local = board.Machine().IsGeneric();
        const auto history = [b, element, local](bool all) {
            return [b, element, local, all](CCorvMac&) {
                const auto now = PlaceNow(b, element);
                ScopeWindowFactory* scopes = now ? b->Host().ScopeWindows() : nullptr;
                if (scopes == nullptr) return;
                const int position = all ? -1 : now->position;
                if (local) {
                    scopes->LoadHistory(*b, position);
                } else {
                    scopes->SaveHistory(*b, position);
                }
            };
        };
        const int one = local ? BoardText::LoadScopeHistory : BoardText::SaveScopeHistory;
        const int all = local ? BoardText::LoadAllScopesHistory : BoardText::SaveAllScopesHistory;
        entries.push_back({one, nullptr, nullptr, history(false)});
        entries.push_back({all, nullptr, nullptr, history(true)});
    }
    return entries;
}

void RunGaugeMenu(CCorvBoard& board, int element, const std::vector<CCorvBoard*>& online) {
    TrackMenu(GaugeMenuEntries(board, element, online), board.Machine());
}
