#pragma once
/// The action libraries' window to the user: every message box, file or folder chooser and
/// modal dialog of the seven libraries goes through the ActionPrompts in force, so that a test
/// runs the libraries without a screen. This one small shared library (CorvActionUi) holds the
/// hook for all seven modules and for whoever installs scripted prompts.
///
/// Box styles and answers are those of Platform/Prompts.h (buttons | icon).
/// UI thread only. Ticks go on inside every call: callers clear their step bits first.

#include <QString>

#include "Platform/Prompts.h"

class QDialog;
class QWidget;

#if defined(__GNUC__)
#define CORV_ACTION_UI __attribute__((visibility("default")))
#else
#define CORV_ACTION_UI
#endif

class CORV_ACTION_UI ActionPrompts {
public:
    virtual ~ActionPrompts() = default;
    /// A modal message box; answers the button pressed.
    virtual Answer Box(const QString& text, int style) = 0;
    /// Choosers: filter in Qt's form; an empty result means cancelled.
    virtual QString OpenFile(const QString& title, const QString& initial, const QString& filter) = 0;
    /// With confirmOverwrite the chooser asks before naming an existing file.
    virtual QString SaveFile(const QString& title, const QString& initial, const QString& filter,
                             const QString& defaultSuffix, bool confirmOverwrite) = 0;
    virtual QString Folder(const QString& title, const QString& initial) = 0;
    /// Runs a dialog modally and answers its result (QDialog::Accepted or Rejected). The dialog
    /// may be ended from inside by events of the library (connection lost, abort).
    virtual int RunModal(QDialog& dialog) = 0;
};

/// Widens a window (never narrows it) so that a title bar can show its caption whole: the
/// libraries' small dialogs are captioned with the machine's name, which their controls alone
/// would cut. The title bar's font is the window system's; the window's own font in bold, with room
/// for the bar's buttons, stands for it. Every dialog of the libraries calls it once captioned.
CORV_ACTION_UI void FitCaption(QWidget& window);

/// The prompts in force: Qt's own unless others were installed. Never null.
CORV_ACTION_UI ActionPrompts& GetActionPrompts();
/// Installs prompts (not owned); nullptr restores Qt's own.
CORV_ACTION_UI void SetActionPrompts(ActionPrompts* prompts);
