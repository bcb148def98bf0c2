#pragma once
/// What the library tests share: a real action library loaded with dlopen as the program loads
/// it, prompts that answer from a script and record every box, and a fixture that joins them
/// to a fake host. Time is the fake machine's clock; nothing sleeps.

#include <gtest/gtest.h>

#include <QDialog>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "ActionUi.h"
#include "FakeHost.h"

/// Readable failures.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << "{";
    for (const QString& t : list) *os << " \"" << t.toStdString() << "\"";
    *os << " }";
}

class ScriptedActionPrompts final : public ActionPrompts {
public:
    std::deque<Answer> answers;  ///< for boxes with a choice; empty: the default button
    std::deque<QString> files;   ///< for the choosers; empty: cancelled (SaveFile confirms as Qt does)
    std::deque<std::function<void(QDialog&)>> dialogs;  ///< for RunModal; empty: cancelled
    QStringList shown;                                  ///< every box text, in order
    std::vector<int> styles;
    QStringList titles;               ///< chooser titles, in order
    std::function<void()> whileOpen;  ///< runs inside every box, as the program's ticks would

    Answer Box(const QString& text, int style) override;
    QString OpenFile(const QString& title, const QString& initial, const QString& filter) override;
    QString SaveFile(const QString& title, const QString& initial, const QString& filter,
                     const QString& defaultSuffix, bool confirmOverwrite) override;
    QString Folder(const QString& title, const QString& initial) override;
    int RunModal(QDialog& dialog) override;
};

/// A library loaded from the build's bin folder the way the program loads it.
class LoadedLibrary {
public:
    explicit LoadedLibrary(const std::string& fileTitle);
    /// A library at another path (a copy with its own satellite beside it).
    LoadedLibrary(const std::string& path, const std::string& fileTitle);
    [[nodiscard]] void* Symbol(const std::string& name) const;
    /// Calls an action export (start or event).
    void Call(const std::string& exportName, uint32_t slot, const std::string& name) const;
    /// Calls the handshake export <TITLE>100 and answers {version, language}, or {-1, -1}.
    std::pair<int32_t, int32_t> Handshake(uint32_t slot) const;

private:
    void* m_handle;
    std::string m_prefix;  ///< CORVDIA
};

/// A test with a fake host (machine "SIM4", connected) and one library. A library stays loaded
/// for the whole run, as in the program, so every test (or NewMachine) takes a machine slot no
/// earlier test used.
class LibraryTest : public ::testing::Test {
protected:
    explicit LibraryTest(const std::string& fileTitle, std::string suffix);
    ~LibraryTest() override;

    /// Moves to a fresh machine slot, as if another machine were addressed.
    void NewMachine();
    /// Starts an action as a supervision object of that name would.
    void Start(const std::string& exportName, const std::string& actionName);
    /// An event export, e.g. Event("FEM", "VSYS_DOMAINE") calls FEMDOM.
    void Event(const std::string& prefix, const std::string& name);
    /// Delivers the queued ends: the action stops and the library's RST export runs.
    void DeliverEnds();

    uint32_t kSlot;
    FakeHost host;
    ScriptedActionPrompts prompts;
    LoadedLibrary library;
    std::string suffix;  ///< "DOM"
};

/// Lets Qt delete the windows the library closed.
void FlushDeletes();
/// The library's visible top-level window of that class (by metaobject name), or null.
QWidget* Window(const char* className);

/// Finds a child by object name and clicks it / fills it.
void Click(QWidget& parent, const char* objectName);
void SetEditText(QWidget& parent, const char* objectName, const QString& text);
