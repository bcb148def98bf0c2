#pragma once
/// The board's scope history files: "Save history of all the scopes of this machine" and "of
/// this scope" put every scope into History and write what they hold; "Load history ..." reads
/// such a file back into the scopes, which then show it in History.
///
/// A file is refused with its message before any scope changes: a load applies nothing until
/// every record has been read and matched with its scope. Saving checks that every channel's
/// item exists and that every scope did enter History. Questions and messages go through the
/// prompts; files through the whole-file functions, which report their own errors. UI thread.

class CCorvBoard;

/// What an operation came to.
enum class HistoryFileResult {
    Done,       ///< written, or loaded into the scopes
    Cancelled,  ///< the file chooser was cancelled
    Refused,    ///< a check failed and its message was shown; nothing was changed
    Failed,     ///< reading or writing the file failed (reported by the file functions)
};

/// Saves the history of every scope of the board into one file.
HistoryFileResult SaveScopesHistory(CCorvBoard& board);
/// Saves the history of the scope at `position` of the board's scope group.
HistoryFileResult SaveScopeHistory(CCorvBoard& board, int position);
/// Loads a file of every scope's history into the board's scopes.
HistoryFileResult OpenScopesHistory(CCorvBoard& board);
/// Loads a file of one scope's history into the scope at `position` of the scope group.
HistoryFileResult OpenScopeHistory(CCorvBoard& board, int position);
