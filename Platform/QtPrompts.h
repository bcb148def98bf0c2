#pragma once
/// The program's prompts: Qt's message box, file and folder dialogs and pop-up menu, parented to
/// the active window. Box texts are shown as plain text, never as markup, because they may carry
/// names and texts that come from machines and files. UI thread only; every call runs a modal
/// loop, so posted ticks go on while it is open.

#include "Platform/Prompts.h"

class QWidget;

class QtPrompts final : public Prompts {
public:
    /// The title of a box given none.
    explicit QtPrompts(QString defaultTitle) : m_defaultTitle(std::move(defaultTitle)) {}

    Answer Box(const QString& text, int style, const QString& title = {}) override;
    QString OpenFile(const QString& title, const QString& folder, const QString& filter) override;
    QString SaveFile(const QString& title, const QString& suggested, const QString& filter,
                     const QString& defaultSuffix = {}) override;
    QString Folder(const QString& title, const QString& initial) override;
    int Menu(const std::vector<MenuChoice>& entries) override;

private:
    QString m_defaultTitle;
};

/// Where a chooser opens: a folder that does not exist (yet) opens its nearest existing parent,
/// since Qt's dialog would otherwise offer the missing folder's name as the file's name. A file
/// name given with the folder is kept. An empty path stays empty (the current folder).
[[nodiscard]] QString ChooserFolder(const QString& folder);
[[nodiscard]] QString ChooserFile(const QString& suggested);

/// What a file chooser is asked for. The filter is in Qt's form (see QtFileFilter).
struct ChooserRequest {
    enum class Kind { Open, Save, Folder };
    Kind kind = Kind::Open;
    QString title;
    QString start;                 ///< the folder, or the suggested file, it opens at
    QString filter;                ///< Qt form; unused for a folder
    QString defaultSuffix;         ///< save: appended to a name typed without any '.'
    bool confirmOverwrite = true;  ///< save: ask before replacing an existing file
};

/// Runs Qt's own file chooser (a desktop's native one may ask about replacing the name as typed
/// rather than the file written), with its detail columns fitted to what they show. Answers the
/// chosen path, empty when cancelled. UI thread; modal.
[[nodiscard]] QString RunChooser(QWidget* parent, const ChooserRequest& request);
