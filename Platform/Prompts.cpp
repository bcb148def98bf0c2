// The prompts in force, and the scripted prompts that tests (and a program without a window) use.
#include "Platform/Prompts.h"

#include "Platform/BoxStyle.h"

#include <QFileInfo>

namespace {
Prompts*& Installed() {
    static Prompts* installed = nullptr;
    return installed;
}

ScriptedPrompts& Fallback() {
    static ScriptedPrompts fallback;
    return fallback;
}

QString Next(std::deque<QString>& queue) {
    if (queue.empty()) return {};
    QString value = queue.front();
    queue.pop_front();
    return value;
}
}  // namespace

Prompts& GetPrompts() {
    Prompts* installed = Installed();
    return installed != nullptr ? *installed : Fallback();
}

void SetPrompts(Prompts* prompts) {
    Installed() = prompts;
}

Answer ScriptedPrompts::Box(const QString& text, int style, const QString& /*title*/) {
    shown.append(text);
    if (whileOpen) whileOpen();
    if (answers.empty()) return DefaultAnswer(style);
    Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

QString ScriptedPrompts::OpenFile(const QString&, const QString&, const QString&) {
    return Next(files);
}
QString ScriptedPrompts::SaveFile(const QString&, const QString&, const QString&,
                                  const QString& defaultSuffix) {
    // As Qt's save chooser: an existing file is replaced only after its own question, whose
    // default is No; a No leaves the chooser open for the next name.
    for (;;) {
        QString file = WithDefaultSuffix(Next(files), defaultSuffix);
        if (file.isEmpty() || !QFileInfo::exists(file)) return file;
        const QString question =
            QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(file).fileName());
        if (Box(question, Box::YesNo | Box::IconWarning | Box::DefaultSecond) == Answer::Yes) return file;
    }
}
QString ScriptedPrompts::Folder(const QString&, const QString&) {
    return Next(files);
}

int ScriptedPrompts::Menu(const std::vector<MenuChoice>& entries) {
    menusShown.push_back(entries);
    if (menuChoices.empty()) return 0;
    int choice = menuChoices.front();
    menuChoices.pop_front();
    return choice;
}

QString QtFileFilter(const QString& filter) {
    if (!filter.contains(u'|')) return filter;
    const QStringList parts = filter.split(u'|');
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& label = parts[i];
        const QString& patterns = parts[i + 1];
        if (label.isEmpty()) break;  // the closing "||"
        QString wanted = patterns;
        wanted.replace(u';', u' ');
        entries << (label.contains(u'(') ? label : label + QStringLiteral(" (") + wanted + u')');
    }
    return entries.join(u";;");
}

QString WithDefaultSuffix(const QString& typed, const QString& defaultSuffix) {
    QString suffix = defaultSuffix;
    if (suffix.startsWith(u'.')) suffix.remove(0, 1);
    if (typed.isEmpty() || suffix.isEmpty() || QFileInfo(typed).fileName().contains(u'.')) return typed;
    return typed + u'.' + suffix;
}
