/*
 * Drives a real action library from a test and answers the prompts it raises. A test queues
 * answers, file names and dialog scripts, then calls Start, which marks the action as running in
 * the fake host and calls the library's export by name. The library's prompts come back to the
 * scripted object, which records them and takes the next queued reply or a default. Ends that the
 * host queues wait until DeliverEnds turns them into RST calls. Scripts must therefore be queued
 * before the call that uses them.
 */
#include "LibraryHarness.h"

#include <dlfcn.h>
#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>

#include <cstdlib>

// Text and style are recorded before a reply is chosen, so a box counts as shown whatever its
// answer. With no queued answer the style decides: YesNo with DefaultSecond gives No, without it
// Yes.
Answer ScriptedActionPrompts::Box(const QString& text, int style) {
    shown << text;
    styles.push_back(style);
    // Runs before the queue is read, so the callback can still influence the answer to this box.
    if (whileOpen) whileOpen();
    if (!answers.empty()) {
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    switch (style & Box::ButtonMask) {
        case Box::YesNo:
        case Box::YesNoCancel:
            return (style & Box::DefaultSecond) ? Answer::No : Answer::Yes;
        case Box::OkCancel:
            return (style & Box::DefaultSecond) ? Answer::Cancel : Answer::Ok;
        default:
            return Answer::Ok;
    }
}

// An empty queue gives an empty name, which the choosers pass on as a cancel.
static QString NextFile(std::deque<QString>& files) {
    if (files.empty()) return {};
    QString f = files.front();
    files.pop_front();
    return f;
}

QString ScriptedActionPrompts::OpenFile(const QString& title, const QString&, const QString&) {
    titles << title;
    return NextFile(files);
}
QString ScriptedActionPrompts::SaveFile(const QString& title, const QString&, const QString&, const QString&,
                                        bool confirmOverwrite) {
    titles << title;
    // As Qt's save chooser: when asked to, it confirms an existing file (default No) and a No
    // leaves it open for the next name.
    for (;;) {
        // Each pass consumes one name, so the loop ends at the latest when the queue is empty.
        // With {a, b}, where a exists and is answered No, b is tried next.
        QString file = NextFile(files);
        if (file.isEmpty() || !confirmOverwrite || !QFileInfo::exists(file)) return file;
        if (Box(QStringLiteral("%1 already exists.\nDo you want to replace it?")
                    .arg(QFileInfo(file).fileName()),
                Box::YesNo | Box::IconWarning | Box::DefaultSecond) == Answer::Yes)
            return file;
    }
}
QString ScriptedActionPrompts::Folder(const QString& title, const QString&) {
    titles << title;
    return NextFile(files);
}

int ScriptedActionPrompts::RunModal(QDialog& dialog) {
    // Rejected is set first, so a script that neither accepts nor rejects the dialog counts as a
    // cancel.
    dialog.setResult(QDialog::Rejected);
    if (dialogs.empty()) return QDialog::Rejected;
    // The script leaves the queue before it runs, so it can queue further scripts or cause another
    // RunModal without being run twice.
    auto script = std::move(dialogs.front());
    dialogs.pop_front();
    script(dialog);
    return dialog.result();
}

static std::string BinPath(const std::string& fileTitle) {
    const char* bin = std::getenv("CORVANE_BIN_DIR");
    return std::string(bin ? bin : ".") + "/" + fileTitle + ".so";
}

LoadedLibrary::LoadedLibrary(const std::string& fileTitle) : LoadedLibrary(BinPath(fileTitle), fileTitle) {}

LoadedLibrary::LoadedLibrary(const std::string& path, const std::string& fileTitle) {
    // RTLD_NODELETE keeps the module and its static data in the process, and RTLD_NOW makes
    // unresolved functions fail here and not in the middle of a test.
    m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    // The failure does not stop construction. The handle stays null, and Symbol then answers null
    // for any name.
    if (!m_handle) ADD_FAILURE() << "cannot load " << path << ": " << dlerror();
    for (char c : fileTitle)
        m_prefix.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
}

void* LoadedLibrary::Symbol(const std::string& name) const {
    return m_handle ? dlsym(m_handle, name.c_str()) : nullptr;
}

// The assertion leaves just this function, so a test goes on after a missing export with its
// failure recorded.
void LoadedLibrary::Call(const std::string& exportName, uint32_t slot, const std::string& name) const {
    auto proc = reinterpret_cast<ActionProc>(Symbol(exportName));
    ASSERT_NE(proc, nullptr) << exportName << " is not exported";
    proc(slot, name.c_str());
}

std::pair<int32_t, int32_t> LoadedLibrary::Handshake(uint32_t slot) const {
    auto proc = reinterpret_cast<HandshakeProc>(Symbol(m_prefix + "100"));
    if (!proc) return {-1, -1};
    auto* input = static_cast<int32_t*>(CorvValueAlloc(sizeof(int32_t)));
    *input = static_cast<int32_t>(slot);
    // The slot goes in with size -1. An answer counts when the size has become 8, which is two
    // 32-bit words.
    ValueBuffer buffer{-1, input};
    proc(&buffer);
    std::pair<int32_t, int32_t> answer{-1, -1};
    if (buffer.size == 8 && buffer.data) {
        const auto* words = static_cast<const int32_t*>(buffer.data);
        answer = {words[0], words[1]};
    }
    // The library may leave the input pointer in place or put its own block there; comparing them
    // avoids freeing the input twice.
    if (buffer.data != input) CorvValueFree(buffer.data);
    CorvValueFree(input);
    return answer;
}

LibraryTest::LibraryTest(const std::string& fileTitle, std::string libSuffix)
    : library(fileTitle), suffix(std::move(libSuffix)) {
    NewMachine();
    SetActionPrompts(&prompts);
    host.levels.fill(3);
}

// Pending ends are delivered first because their RST calls may still raise boxes, which need the
// prompts that are detached last.
LibraryTest::~LibraryTest() {
    DeliverEnds();
    FlushDeletes();
    // Windows of actions a test left running must not be found by the next test.
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    SetActionPrompts(nullptr);
}

void LibraryTest::NewMachine() {
    static uint32_t nextSlot = 0;
    // The counter is shared by all fixtures in the process and wraps, so the 1025th call gets slot
    // 0 again.
    kSlot = nextSlot++ % 1024;
    host.locked = false;
}

void LibraryTest::Start(const std::string& exportName, const std::string& actionName) {
    // The name must be registered before the call: an action can end inside its own start, and
    // DeliverEnds drops ends of names that are not running.
    host.running.insert(actionName);
    library.Call(exportName, kSlot, actionName);
}

void LibraryTest::Event(const std::string& prefix, const std::string& name) {
    library.Call(prefix + suffix, kSlot, name);
}

void LibraryTest::DeliverEnds() {
    // The queue is read again on each pass, since an RST call may add further ends.
    while (!host.pendingEnds.empty()) {
        const std::string name = host.pendingEnds.front();
        host.pendingEnds.erase(host.pendingEnds.begin());
        if (!host.running.erase(name)) continue;  // a second end finds the object stopped
        Event("RST", name);
    }
}

void FlushDeletes() {
    // No event loop runs in the tests, so objects given to deleteLater stay until their deletion
    // events are sent here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget* Window(const char* className) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && std::string(w->metaObject()->className()) == className) return w;
    return nullptr;
}

void Click(QWidget& parent, const char* objectName) {
    auto* button = parent.findChild<QAbstractButton*>(objectName);
    ASSERT_NE(button, nullptr) << objectName;
    button->click();
}

void SetEditText(QWidget& parent, const char* objectName, const QString& text) {
    auto* edit = parent.findChild<QLineEdit*>(objectName);
    ASSERT_NE(edit, nullptr) << objectName;
    edit->setText(text);
}
