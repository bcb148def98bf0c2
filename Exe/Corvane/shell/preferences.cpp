// The Preferences commands and the tree root's menu.
#include "shell/preferences.h"

#include <QMenu>

#include "Platform/Prompts.h"
#include "Platform/StringTable.h"
#include "shell/document.h"
#include "shell/language.h"
#include "shell/preferences_texts.h"
#include "shell/shell_texts.h"

namespace {

using namespace PrefText;
using P = CorvPreferences;

constexpr int kEngineCursorDefault = 0x2000F0;
constexpr int kModificationCursorDefault = 0xF0FF;
constexpr int kDangerStyle = Box::YesNo | Box::IconWarning | Box::DefaultSecond;

}  // namespace

CorvPreferences::CorvPreferences(CCorvDoc& document, Hooks hooks)
    : m_document(document), m_hooks(std::move(hooks)) {}

const std::vector<CorvPreferences::Entry>& CorvPreferences::Entries() {
    static const std::vector<Entry> entries = {
        {DocumentsDir, 0, 0, &P::OnDocumentsDir, nullptr},
        {CommunicationPort, 0, 0, &P::OnCommunicationPort, nullptr},
        {OpenLastTuneware, OnMachineOpening, 0, &P::SetOpenLast, &P::OpenLastOn},
        {DoNothing, OnMachineOpening, 0, &P::SetDoNothing, &P::OpenLastOff},
        {ShowUpdates, UpdatesManagement, 0, &P::SetShowUpdates, &P::UpdatesOn},
        {NeverShowUpdates, UpdatesManagement, 0, &P::SetNeverUpdates, &P::UpdatesOff},
        {ShowSecurity, SecurityManagement, 0, &P::ApplyShowSecure, &P::SecurityOn},
        {HideSecurity, SecurityManagement, 0, &P::OnHideSecurityWarnings, &P::SecurityOff},
        {ShellText::MenuEnglish, ShellText::MenuLanguage, 0, &P::SetEnglish, &P::EnglishOn},
        {ShellText::MenuFrench, ShellText::MenuLanguage, 0, &P::SetFrench, &P::FrenchOn},
        {CreateGraphs, Dashboard, 0, &P::SetCreateGraphs, &P::GraphsOn},
        {DontCreateGraphs, Dashboard, 0, &P::SetNoGraphs, &P::GraphsOff},
        {EngineNewColour, EngineCursor, ColorsSelection, &P::OnEngineCursorColour, nullptr},
        {EngineResetColour, EngineCursor, ColorsSelection, &P::OnEngineCursorColourReset, nullptr},
        {ModificationNewColour, ModificationCursor, ColorsSelection, &P::OnModCursorColour, nullptr},
        {ModificationResetColour, ModificationCursor, ColorsSelection, &P::OnModCursorColourReset, nullptr},
    };
    return entries;
}

DocumentSettings& CorvPreferences::Settings() const {
    return m_document.Settings();
}

bool CorvPreferences::Run(int id) {
    for (const Entry& entry : Entries()) {
        if (entry.id != id) continue;
        (this->*entry.run)();
        return true;
    }
    return false;
}

bool CorvPreferences::IsChecked(int id) const {
    for (const Entry& entry : Entries())
        if (entry.id == id) return entry.checked != nullptr && (this->*entry.checked)();
    return false;
}

void CorvPreferences::FillMenu(QMenu& menu) {
    std::map<int, QMenu*> popups;
    const auto popupOf = [&](int id, int parent) -> QMenu* {
        if (id == 0) return &menu;
        QMenu*& popup = popups[id];
        if (popup == nullptr) {
            QMenu* holder = parent == 0 ? &menu : popups[parent];
            if (holder == nullptr) holder = popups[parent] = menu.addMenu(LoadResString(parent));
            popup = holder->addMenu(LoadResString(id));
        }
        return popup;
    };
    for (const Entry& entry : Entries()) {
        const QString text = entry.id == CommunicationPort ? LoadResString(ShellText::MenuCommunicationPort)
                                                           : LoadResString(entry.id);
        QAction* action = popupOf(entry.popup, entry.parent)->addAction(text);
        const int id = entry.id;
        QObject::connect(action, &QAction::triggered, &menu, [this, id] { Run(id); });
        if (entry.checked != nullptr) {
            action->setCheckable(true);
            QObject::connect(&menu, &QMenu::aboutToShow, action,
                             [this, action, id] { action->setChecked(IsChecked(id)); });
            // Pop-ups open on their own: their entries follow when they show too.
            QMenu* holder = qobject_cast<QMenu*>(action->parent());
            if (holder != nullptr && holder != &menu)
                QObject::connect(holder, &QMenu::aboutToShow, action,
                                 [this, action, id] { action->setChecked(IsChecked(id)); });
        }
    }
}

// ---------------------------------------------------------------- commands

void CorvPreferences::OnDocumentsDir() {
    if (ShowBox(LoadResString(DangerousOperation), kDangerStyle) == Answer::No) return;
    const QString folder =
        GetPrompts().Folder(LoadResString(DocumentsDirTitle), m_document.GetDocumentsDir());
    if (!folder.isEmpty()) m_document.SetDocumentsDir(folder);
}

void CorvPreferences::OnCommunicationPort() {
    if (!m_document.MayChangePort()) {
        ShowBox(LoadResString(ShellText::PortChangeRefused), Box::IconError);
        return;
    }
    if (m_hooks.choosePort) m_hooks.choosePort();
}

void CorvPreferences::ApplyShowSecure() {
    // Even when they are on already, the checks run again.
    m_document.ApplyShowSecure(true, true);
}

void CorvPreferences::OnHideSecurityWarnings() {
    m_document.OnHideSecurityWarnings();
}

void CorvPreferences::SetLanguage(int language) {
    if (ChooseNextLanguage(Settings().language, language))
        ShowBox(LoadResString(ShellText::LanguageAtNextStart), Box::IconInformation);
}

void CorvPreferences::ApplyColours() {
    if (m_hooks.applyColours)
        m_hooks.applyColours(Settings().engineCursorColour, Settings().modificationCursorColour);
}

void CorvPreferences::OnEngineCursorColour() {
    if (!m_hooks.chooseColour) return;
    if (const auto colour = m_hooks.chooseColour(Settings().engineCursorColour)) {
        Settings().engineCursorColour = *colour;
        ApplyColours();
    }
}

void CorvPreferences::OnEngineCursorColourReset() {
    Settings().engineCursorColour = kEngineCursorDefault;
    ApplyColours();
}

void CorvPreferences::OnModCursorColour() {
    if (!m_hooks.chooseColour) return;
    if (const auto colour = m_hooks.chooseColour(Settings().modificationCursorColour)) {
        Settings().modificationCursorColour = *colour;
        ApplyColours();
    }
}

void CorvPreferences::OnModCursorColourReset() {
    Settings().modificationCursorColour = kModificationCursorDefault;
    ApplyColours();
}

// ---------------------------------------------------------------- checks

bool CorvPreferences::OpenLastOn() const {
    return Settings().openLastTuneware != 0;
}
bool CorvPreferences::UpdatesOn() const {
    return Settings().testUpdate != 0;
}
bool CorvPreferences::SecurityOn() const {
    return Settings().showSecure != 0;
}
bool CorvPreferences::EnglishOn() const {
    return IsLanguageChecked(kEnglish, Settings().language);
}
bool CorvPreferences::GraphsOn() const {
    return Settings().createGraph != 0;
}

// ---------------------------------------------------------------- the tree root's menu

int CorvPreferences::TrackRootMenu() {
    std::vector<MenuChoice> choices;
    choices.push_back({ChangeChannel, LoadResString(ChangeChannel)});
    if (m_document.Machines().GenericCount() < CCorvMac::kGenericCount)
        choices.push_back({AnotherGeneric, LoadResString(AnotherGeneric)});
    const int rate = m_document.FrameRateShown() ? HideFrameRate : ShowFrameRate;
    choices.push_back({rate, LoadResString(rate)});
    const int command = GetPrompts().Menu(choices);
    switch (command) {
        case ChangeChannel:
            // The same test as the port command: a bus machine known or another PC heard.
            OnCommunicationPort();
            return 1;
        case AnotherGeneric:
            if (m_document.Machines().GenericCount() < CCorvMac::kGenericCount)
                m_document.AddMachine(m_document.Machines().GenericCount());
            return 1;
        case ShowFrameRate:
            m_document.SetFrameRateShown(true);
            return 1;
        case HideFrameRate:
            m_document.SetFrameRateShown(false);
            m_document.ShowPortStatus();
            return 1;
        default:
            return 0;
    }
}
