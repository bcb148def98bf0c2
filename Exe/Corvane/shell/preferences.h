#pragma once
/// The Preferences commands of the main menu and the menu of the tree's root node. Most commands
/// switch one document setting between two values, and the entry of the current value carries a
/// check mark; the settings go to the profile when the document goes, so a change lasts. A few
/// commands open a chooser: the documents folder, the port, the two cursor colours.
///
/// The commands are a table (id, pop-up, action, check); the main frame builds its Preferences
/// menu from it and the tests run it without a window. Choosers that are not prompts come as
/// hooks from the frame. UI thread only.

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "shell/document_settings.h"

class CCorvDoc;
class QMenu;

class CorvPreferences {
public:
    struct Hooks {
        /// The port dialog (run only when the port may be changed).
        std::function<void()> choosePort;
        /// A colour chooser started on a colour (0xBBGGRR); nothing when cancelled.
        std::function<std::optional<int>(int)> chooseColour;
        /// The page view takes the cursor colours and lays its page out again.
        std::function<void(int engine, int modification)> applyColours;
    };

    CorvPreferences(CCorvDoc& document, Hooks hooks);

    struct Entry {
        int id;      ///< text and command
        int popup;   ///< the pop-up that holds it; 0 at the top of Preferences
        int parent;  ///< the pop-up that holds that pop-up; 0 at the top
        void (CorvPreferences::*run)();
        bool (CorvPreferences::*checked)() const;  ///< null: no check mark
    };
    [[nodiscard]] static const std::vector<Entry>& Entries();
    /// Runs a Preferences command; false for an id that is none.
    bool Run(int id);
    [[nodiscard]] bool IsChecked(int id) const;
    /// Fills the Preferences menu; the check marks follow the settings each time it opens.
    void FillMenu(QMenu& menu);

    /// The tree root's menu (no machine in the slot): answers 1 when a command was chosen.
    int TrackRootMenu();

private:
    // commands
    void OnDocumentsDir();
    void OnCommunicationPort();
    void SetOpenLast() { Settings().openLastTuneware = 1; }
    void SetDoNothing() { Settings().openLastTuneware = 0; }
    void SetShowUpdates() { Settings().testUpdate = 1; }
    void SetNeverUpdates() { Settings().testUpdate = 0; }
    void ApplyShowSecure();
    void OnHideSecurityWarnings();
    void SetEnglish() { SetLanguage(kEnglish); }
    void SetFrench() { SetLanguage(kFrench); }
    void SetCreateGraphs() { Settings().createGraph = 1; }
    void SetNoGraphs() { Settings().createGraph = 0; }
    void OnEngineCursorColour();
    void OnEngineCursorColourReset();
    void OnModCursorColour();
    void OnModCursorColourReset();
    // checks
    [[nodiscard]] bool OpenLastOn() const;
    [[nodiscard]] bool OpenLastOff() const { return !OpenLastOn(); }
    [[nodiscard]] bool UpdatesOn() const;
    [[nodiscard]] bool UpdatesOff() const { return !UpdatesOn(); }
    [[nodiscard]] bool SecurityOn() const;
    [[nodiscard]] bool SecurityOff() const { return !SecurityOn(); }
    [[nodiscard]] bool EnglishOn() const;
    [[nodiscard]] bool FrenchOn() const { return !EnglishOn(); }
    [[nodiscard]] bool GraphsOn() const;
    [[nodiscard]] bool GraphsOff() const { return !GraphsOn(); }

    static constexpr int kEnglish = 1033;
    static constexpr int kFrench = 1036;

    [[nodiscard]] DocumentSettings& Settings() const;
    void SetLanguage(int language);
    void ApplyColours();

    CCorvDoc& m_document;
    Hooks m_hooks;
};
