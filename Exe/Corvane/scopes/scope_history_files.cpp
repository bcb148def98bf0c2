// Saving and loading the history of a board's scopes.
#include "scopes/scope_history_files.h"

#include "Platform/Prompts.h"
#include "Platform/StringTable.h"
#include "dashboards/board.h"
#include "machine/machine.h"
#include "scopes/history_file.h"
#include "scopes/scope_texts.h"
#include "scopes/scope_window.h"
#include "support/enciphered_file.h"
#include "tuneware/corv_twr.h"

#include <QFileInfo>

namespace {

constexpr int kScopes = static_cast<int>(GroupKind::Scopes);
const QString kExtension = QStringLiteral("CrvScp");

/// The scope windows of the scope group, holes skipped, in group order.
std::vector<CCorvScopeWindow*> GroupScopes(const CCorvBoard& board) {
    std::vector<CCorvScopeWindow*> scopes;
    const std::vector<int>& group = board.GroupList(kScopes);
    for (int position = 0; position < static_cast<int>(group.size()); ++position) {
        if (auto* scope = dynamic_cast<CCorvScopeWindow*>(board.WindowAt(kScopes, position))) {
            scopes.push_back(scope);
        }
    }
    return scopes;
}

/// The scope windows of the board's elements, in element order: the order of a file's records.
std::vector<CCorvScopeWindow*> ElementScopes(const CCorvBoard& board) {
    std::vector<CCorvScopeWindow*> scopes;
    for (int index = 0; index < board.ElementCount(); ++index) {
        const BoardElement* element = board.GetElement(index);
        if (element != nullptr && IsScopeType(element->type)) {
            if (auto* scope = dynamic_cast<CCorvScopeWindow*>(element->window.data())) {
                scopes.push_back(scope);
            }
        }
    }
    return scopes;
}

void MachineMessage(const CCorvBoard& board, int text) {
    ShowBox(board.Machine().GetName() + QStringLiteral("\n\n") + LoadResString(text), Box::IconError);
}

/// The TuneWare's path with the history's extension in place of its own, in its folder.
QString SuggestedPath(const CCorvBoard& board) {
    const CCorvTwr* tuneware = board.Machine().Tuneware();
    const QString path = tuneware != nullptr ? tuneware->GetPathName() : QString();
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    QString name = dot >= 0 ? path.left(dot + 1) + kExtension : kExtension;
    if (QFileInfo(name).isAbsolute() || tuneware == nullptr) {
        return name;
    }
    return tuneware->GetFolderPath() + QLatin1Char('/') + name;
}

QString DialogTitle(const CCorvBoard& board, int text) {
    return board.Machine().GetName() + QStringLiteral(" - ") + LoadResString(text);
}

QString Filter() {
    return QStringLiteral("Corvane Scope History (*.CrvScp)|*.CrvScp|All Files (*.*)|*.*||");
}

bool AllPresent(const std::vector<CCorvScopeWindow*>& scopes) {
    return std::all_of(scopes.begin(), scopes.end(),
                       [](const CCorvScopeWindow* s) { return s->AllChannelsPresent(); });
}

/// Whether every scope on the screen shows its History. A scope that has never been on the screen
/// (hidden by its definition or its group) has no graph and recorded nothing: it has nothing to
/// freeze and its record holds no sample.
bool AllInHistory(const std::vector<CCorvScopeWindow*>& scopes) {
    return std::all_of(scopes.begin(), scopes.end(), [](const CCorvScopeWindow* s) {
        return s->HasGraph() ? s->ShowsHistory() : !s->isVisible();
    });
}

struct SaveTexts {
    int missingItems;
    int notInHistory;
};

HistoryFileResult Save(CCorvBoard& board, const std::vector<CCorvScopeWindow*>& checked,
                       const std::vector<CCorvScopeWindow*>& written, SaveTexts texts) {
    if (!AllPresent(checked)) {
        MachineMessage(board, texts.missingItems);
        return HistoryFileResult::Refused;
    }
    board.SetCursorLeader(true);
    // The board tick runs between the menus' operations: a scope may not have filled a screen yet.
    if (!AllInHistory(GroupScopes(board))) {
        MachineMessage(board, texts.notInHistory);
        return HistoryFileResult::Refused;
    }
    std::vector<ScopeHistoryRecord> records;
    records.reserve(written.size());
    for (const CCorvScopeWindow* scope : written) {
        records.push_back(scope->FrozenHistory());
    }
    const ByteBuffer plain = EncodeScopeHistoryFile(records);
    // The chooser adds the extension itself, so its question about replacing a file names this one.
    const QString path = GetPrompts().SaveFile(DialogTitle(board, ScopeText::SaveHistoryTitle),
                                               SuggestedPath(board), Filter(), kExtension);
    if (path.isEmpty()) {
        return HistoryFileResult::Cancelled;
    }
    return WriteEncipheredFile(path, plain, true, ProgramCipherKey(), FileAttribute::Normal)
               ? HistoryFileResult::Done
               : HistoryFileResult::Failed;
}

HistoryFileResult Open(CCorvBoard& board, const std::vector<CCorvScopeWindow*>& targets, HistoryFileUse use,
                       int missingItems) {
    if (!AllPresent(targets)) {
        MachineMessage(board, missingItems);
        return HistoryFileResult::Refused;
    }
    const QString path = GetPrompts().OpenFile(DialogTitle(board, ScopeText::LoadHistoryTitle),
                                               SuggestedPath(board), Filter());
    if (path.isEmpty()) {
        return HistoryFileResult::Cancelled;
    }
    std::optional<ByteBuffer> file = ReadWholeFile(path, true);
    if (!file) {
        return HistoryFileResult::Failed;
    }
    // Records go to the scopes that show something, in element order.
    std::vector<CCorvScopeWindow*> live;
    std::vector<std::vector<std::string>> expected;
    for (CCorvScopeWindow* scope : targets) {
        if (scope->IsLive()) {
            live.push_back(scope);
            expected.push_back(scope->ChannelNames());
        }
    }
    const HistoryFileReading reading =
        ReadScopeHistoryFile(std::move(*file), ProgramCipherKey(), expected, use);
    if (reading.refusal != 0) {
        ShowBox(LoadResString(reading.refusal), Box::IconError);
        return HistoryFileResult::Refused;
    }
    for (size_t i = 0; i < live.size(); ++i) {
        live[i]->LoadHistory(reading.scopes[i]);
    }
    board.SetCursorLeader(true);
    for (CCorvScopeWindow* scope : targets) {
        scope->RestartFeed();
    }
    return HistoryFileResult::Done;
}

CCorvScopeWindow* ScopeAt(const CCorvBoard& board, int position) {
    return dynamic_cast<CCorvScopeWindow*>(board.WindowAt(kScopes, position));
}

}  // namespace

HistoryFileResult SaveScopesHistory(CCorvBoard& board) {
    return Save(board, GroupScopes(board), ElementScopes(board),
                {ScopeText::SaveAllMissingItems, ScopeText::SaveAllNotInHistory});
}

HistoryFileResult SaveScopeHistory(CCorvBoard& board, int position) {
    CCorvScopeWindow* scope = ScopeAt(board, position);
    if (scope == nullptr) {
        return HistoryFileResult::Refused;
    }
    return Save(board, {scope}, {scope}, {ScopeText::SaveOneMissingItems, ScopeText::SaveOneNotInHistory});
}

HistoryFileResult OpenScopesHistory(CCorvBoard& board) {
    return Open(board, ElementScopes(board), HistoryFileUse::EveryScope, ScopeText::LoadAllMissingItems);
}

HistoryFileResult OpenScopeHistory(CCorvBoard& board, int position) {
    CCorvScopeWindow* scope = ScopeAt(board, position);
    if (scope == nullptr) {
        return HistoryFileResult::Refused;
    }
    return Open(board, {scope}, HistoryFileUse::OneScope, ScopeText::LoadOneMissingItems);
}
