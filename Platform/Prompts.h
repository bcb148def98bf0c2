#pragma once
/// Prompts: every question or message that logic code puts to the user goes through here, so
/// the whole protocol runs in a test without a window. The program installs Qt's own dialogs;
/// tests install a ScriptedPrompts that answers from a queue and records what was asked.
///
/// Box styles and answers keep the classic message-box numbers because stored tables and
/// action libraries pass them: style = buttons | icon | default button.

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace Box {
// Buttons
inline constexpr int Ok = 0x0;
inline constexpr int OkCancel = 0x1;
inline constexpr int AbortRetryIgnore = 0x2;
inline constexpr int YesNoCancel = 0x3;
inline constexpr int YesNo = 0x4;
inline constexpr int RetryCancel = 0x5;
inline constexpr int ButtonMask = 0xF;
// Icons
inline constexpr int IconError = 0x10;
inline constexpr int IconQuestion = 0x20;
inline constexpr int IconWarning = 0x30;
inline constexpr int IconInformation = 0x40;
inline constexpr int IconMask = 0xF0;
// Default button
inline constexpr int DefaultSecond = 0x100;
inline constexpr int DefaultThird = 0x200;
}  // namespace Box

enum class Answer : int { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

/// One pop-up menu entry as the prompts see it.
struct MenuChoice {
    int command = 0;  ///< returned when chosen; 0 for a separator
    QString text;
    bool enabled = true;
    bool checked = false;
    std::vector<MenuChoice> submenu;
};

class Prompts {
public:
    virtual ~Prompts() = default;
    /// A modal message box; ticks go on while it is open.
    virtual Answer Box(const QString& text, int style, const QString& title = {}) = 0;
    /// File choosers: filter in Qt's form ("TuneWare (*.CrvTwr)") or the string tables' pair form
    /// ("Data (*.x)|*.x|All Files (*.*)|*.*||", see QtFileFilter); empty result = cancelled.
    virtual QString OpenFile(const QString& title, const QString& folder, const QString& filter) = 0;
    /// A default suffix ("TAG.Map", a leading '.' is dropped) is appended to a name typed without
    /// any '.' before the chooser asks about replacing a file, so the question names the file
    /// that will be written; the answer carries it.
    virtual QString SaveFile(const QString& title, const QString& suggested, const QString& filter,
                             const QString& defaultSuffix = {}) = 0;
    virtual QString Folder(const QString& title, const QString& initial) = 0;
    /// A pop-up menu at the cursor; answers the chosen command or 0.
    virtual int Menu(const std::vector<MenuChoice>& entries) = 0;
};

/// The prompts in force. Never null: before SetPrompts a scripted instance that answers the
/// default button is in force.
Prompts& GetPrompts();
/// Installs prompts (not owned); nullptr restores the default.
void SetPrompts(Prompts* prompts);

/// A file filter in Qt's form. The string tables hold filters as pairs of a label and its
/// patterns, each followed by '|', the list closed by "||": "Data (*.x)|*.x|All Files (*.*)|*.*||"
/// becomes "Data (*.x);;All Files (*.*)". A label that does not show its patterns gets them
/// appended in brackets, as Qt takes the patterns from the label. Text without '|' is returned
/// as it is.
QString QtFileFilter(const QString& filter);

/// The name a save chooser answers for a typed name, as Qt's does with a default suffix: the
/// suffix (without its leading '.') is appended when the file name holds no '.' at all.
QString WithDefaultSuffix(const QString& typed, const QString& defaultSuffix);

/// Shorthand for the common case.
inline Answer ShowBox(const QString& text, int style = Box::IconWarning, const QString& title = {}) {
    return GetPrompts().Box(text, style, title);
}

/// Prompts for tests: answers from queues, records every box text.
/// An empty queue answers the box's default button and cancels choosers and menus. SaveFile asks
/// before an existing file is replaced, as the real chooser does: the default suffix is added
/// first, the question is shown and answered like a box (default No), and a No takes the next file.
class ScriptedPrompts final : public Prompts {
public:
    std::deque<Answer> answers;
    std::deque<QString> files;  ///< answers of OpenFile, SaveFile and Folder, in order
    std::deque<int> menuChoices;
    QStringList shown;  ///< every box text, in order
    std::vector<std::vector<MenuChoice>> menusShown;
    std::function<void()> whileOpen;  ///< run inside every box, as ticks would

    Answer Box(const QString& text, int style, const QString& title = {}) override;
    QString OpenFile(const QString& title, const QString& folder, const QString& filter) override;
    QString SaveFile(const QString& title, const QString& suggested, const QString& filter,
                     const QString& defaultSuffix = {}) override;
    QString Folder(const QString& title, const QString& initial) override;
    int Menu(const std::vector<MenuChoice>& entries) override;

    /// Installs itself for the lifetime of the guard.
    struct Scope {
        explicit Scope(ScriptedPrompts& p) { SetPrompts(&p); }
        ~Scope() { SetPrompts(nullptr); }
    };
};
