#include "ActionUi.h"

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QFontMetrics>

#include "Platform/QtPrompts.h"

namespace {

/// Pixels a title bar adds to its font's height.
constexpr int kTitleBarPadding = 8;

/// Qt's own dialogs, as the program shows them: its boxes and choosers, with the save chooser's
/// default suffix and overwrite question on top.
class QtActionPrompts final : public ActionPrompts {
public:
    Answer Box(const QString& text, int style) override { return Program().Box(text, style); }
    QString OpenFile(const QString& title, const QString& initial, const QString& filter) override {
        return Program().OpenFile(title, initial, filter);
    }
    QString SaveFile(const QString& title, const QString& initial, const QString& filter,
                     const QString& defaultSuffix, bool confirmOverwrite) override {
        return RunChooser(QApplication::activeWindow(), {.kind = ChooserRequest::Kind::Save,
                                                         .title = title,
                                                         .start = initial,
                                                         .filter = QtFileFilter(filter),
                                                         .defaultSuffix = defaultSuffix,
                                                         .confirmOverwrite = confirmOverwrite});
    }
    QString Folder(const QString& title, const QString& initial) override {
        return Program().Folder(title, initial);
    }
    int RunModal(QDialog& dialog) override { return dialog.exec(); }

private:
    /// The program's prompts, titled as the program names itself when the box is shown.
    static QtPrompts Program() { return QtPrompts(QApplication::applicationDisplayName()); }
};

QtActionPrompts g_qtPrompts;
ActionPrompts* g_prompts = &g_qtPrompts;

}  // namespace

void FitCaption(QWidget& window) {
    QFont font = window.font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    // A title bar's icon and its buttons: about three squares of the bar's height.
    const int buttons = 3 * (metrics.height() + kTitleBarPadding);
    // Title bars often use a larger font than the window: a quarter more.
    const int wanted = metrics.horizontalAdvance(window.windowTitle()) * 5 / 4 + buttons;
    if (window.minimumWidth() < wanted) window.setMinimumWidth(wanted);
}

ActionPrompts& GetActionPrompts() {
    return *g_prompts;
}
void SetActionPrompts(ActionPrompts* prompts) {
    g_prompts = prompts ? prompts : &g_qtPrompts;
}
