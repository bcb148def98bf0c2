// Qt's own dialogs behind the prompts.
#include "Platform/QtPrompts.h"

#include "Platform/BoxStyle.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTreeView>

namespace {
/// Room for a chooser's file names beside their size, kind and date.
constexpr QSize kChooserSize{820, 480};

struct ButtonMapping {
    Answer answer;
    QMessageBox::StandardButton button;
};

constexpr ButtonMapping kButtons[] = {
    {Answer::Ok, QMessageBox::Ok},         {Answer::Cancel, QMessageBox::Cancel},
    {Answer::Abort, QMessageBox::Abort},   {Answer::Retry, QMessageBox::Retry},
    {Answer::Ignore, QMessageBox::Ignore}, {Answer::Yes, QMessageBox::Yes},
    {Answer::No, QMessageBox::No},
};

QMessageBox::StandardButton ButtonOf(Answer answer) {
    for (const auto& m : kButtons) {
        if (m.answer == answer) return m.button;
    }
    return QMessageBox::Ok;
}

Answer AnswerOf(int button) {
    for (const auto& m : kButtons) {
        if (m.button == button) return m.answer;
    }
    return Answer::Cancel;
}

QMessageBox::Icon IconOf(int style) {
    switch (style & Box::IconMask) {
        case Box::IconError:
            return QMessageBox::Critical;
        case Box::IconQuestion:
            return QMessageBox::Question;
        case Box::IconWarning:
            return QMessageBox::Warning;
        case Box::IconInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

QWidget* Parent() {
    return QApplication::activeWindow();
}

void AddEntries(QMenu& menu, const std::vector<MenuChoice>& entries) {
    for (const MenuChoice& entry : entries) {
        if (!entry.submenu.empty()) {
            QMenu* sub = menu.addMenu(entry.text);
            sub->setEnabled(entry.enabled);
            AddEntries(*sub, entry.submenu);
        } else if (entry.command == 0) {
            menu.addSeparator();
        } else {
            QAction* action = menu.addAction(entry.text);
            action->setData(entry.command);
            action->setEnabled(entry.enabled);
            action->setCheckable(entry.checked);
            action->setChecked(entry.checked);
        }
    }
}
}  // namespace

Answer QtPrompts::Box(const QString& text, int style, const QString& title) {
    QMessageBox box(IconOf(style), title.isEmpty() ? m_defaultTitle : title, text, QMessageBox::NoButton,
                    Parent());
    box.setTextFormat(Qt::PlainText);
    for (Answer answer : BoxButtons(style)) box.addButton(ButtonOf(answer));
    box.setDefaultButton(ButtonOf(DefaultAnswer(style)));
    Answer escape{};
    if (EscapeAnswer(style, &escape)) box.setEscapeButton(ButtonOf(escape));
    const int result = box.exec();
    if (result == QMessageBox::NoButton || box.clickedButton() == nullptr)
        return escape == Answer{} ? Answer::Cancel : escape;
    return AnswerOf(result);
}

QString ChooserFolder(const QString& folder) {
    if (folder.isEmpty()) return folder;
    QString existing = QFileInfo(folder).absoluteFilePath();
    while (!QFileInfo::exists(existing)) {
        const QString parent = QFileInfo(existing).absolutePath();
        if (parent == existing) break;
        existing = parent;
    }
    return existing;
}

QString ChooserFile(const QString& suggested) {
    const QFileInfo file(suggested);
    if (suggested.isEmpty() || file.exists() || file.dir().exists()) return suggested;
    return QDir(ChooserFolder(file.absolutePath())).filePath(file.fileName());
}

QString RunChooser(QWidget* parent, const ChooserRequest& request) {
    using Kind = ChooserRequest::Kind;
    QFileDialog dialog(parent, request.title, request.start, request.filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    switch (request.kind) {
        case Kind::Open:
            dialog.setFileMode(QFileDialog::ExistingFile);
            break;
        case Kind::Save:
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setDefaultSuffix(request.defaultSuffix);
            dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
            break;
        case Kind::Folder:
            dialog.setFileMode(QFileDialog::Directory);
            dialog.setOption(QFileDialog::ShowDirsOnly);
            break;
    }
    // The name column takes the room the size, kind and date leave, so that they read whole.
    if (auto* details = dialog.findChild<QTreeView*>()) {
        QHeaderView* header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    dialog.resize(dialog.sizeHint().expandedTo(kChooserSize));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

QString QtPrompts::OpenFile(const QString& title, const QString& folder, const QString& filter) {
    return RunChooser(Parent(), {.kind = ChooserRequest::Kind::Open,
                                 .title = title,
                                 .start = ChooserFolder(folder),
                                 .filter = QtFileFilter(filter)});
}

QString QtPrompts::SaveFile(const QString& title, const QString& suggested, const QString& filter,
                            const QString& defaultSuffix) {
    return RunChooser(Parent(), {.kind = ChooserRequest::Kind::Save,
                                 .title = title,
                                 .start = ChooserFile(suggested),
                                 .filter = QtFileFilter(filter),
                                 .defaultSuffix = defaultSuffix});
}

QString QtPrompts::Folder(const QString& title, const QString& initial) {
    return RunChooser(
        Parent(), {.kind = ChooserRequest::Kind::Folder, .title = title, .start = ChooserFolder(initial)});
}

int QtPrompts::Menu(const std::vector<MenuChoice>& entries) {
    QMenu menu(Parent());
    AddEntries(menu, entries);
    QAction* chosen = menu.exec(QCursor::pos());
    return chosen != nullptr ? chosen->data().toInt() : 0;
}
