#include "ActionUi.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace {

/// Qt's own dialogs, as the program shows them.
class QtActionPrompts final : public ActionPrompts {
public:
    Answer Box(const QString& text, int style) override {
        QMessageBox box(IconOf(style), QApplication::applicationDisplayName(), text, ButtonsOf(style),
                        QApplication::activeWindow());
        switch (box.exec()) {
            case QMessageBox::Cancel: return Answer::Cancel;
            case QMessageBox::Abort: return Answer::Abort;
            case QMessageBox::Retry: return Answer::Retry;
            case QMessageBox::Ignore: return Answer::Ignore;
            case QMessageBox::Yes: return Answer::Yes;
            case QMessageBox::No: return Answer::No;
            default: return Answer::Ok;
        }
    }
    QString OpenFile(const QString& title, const QString& initial, const QString& filter) override {
        return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, initial, filter);
    }
    QString SaveFile(const QString& title, const QString& initial, const QString& filter,
                     const QString& defaultSuffix, bool confirmOverwrite) override {
        QFileDialog dialog(QApplication::activeWindow(), title, initial, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(defaultSuffix);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !confirmOverwrite);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
        return dialog.selectedFiles().front();
    }
    QString Folder(const QString& title, const QString& initial) override {
        return QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, initial);
    }
    int RunModal(QDialog& dialog) override { return dialog.exec(); }

private:
    static QMessageBox::Icon IconOf(int style) {
        switch (style & Box::IconMask) {
            case Box::IconError: return QMessageBox::Critical;
            case Box::IconQuestion: return QMessageBox::Question;
            case Box::IconWarning: return QMessageBox::Warning;
            case Box::IconInformation: return QMessageBox::Information;
            default: return QMessageBox::NoIcon;
        }
    }
    static QMessageBox::StandardButtons ButtonsOf(int style) {
        switch (style & Box::ButtonMask) {
            case Box::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
            case Box::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
            case Box::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
            case Box::YesNo: return QMessageBox::Yes | QMessageBox::No;
            case Box::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
            default: return QMessageBox::Ok;
        }
    }
};

QtActionPrompts g_qtPrompts;
ActionPrompts* g_prompts = &g_qtPrompts;

}  // namespace

ActionPrompts& GetActionPrompts() { return *g_prompts; }
void SetActionPrompts(ActionPrompts* prompts) { g_prompts = prompts ? prompts : &g_qtPrompts; }
