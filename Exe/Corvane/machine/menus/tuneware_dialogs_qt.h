#pragma once
/// The package operations' questions as the program's dialogs: the characteristics dialog and
/// the language import dialog. The shell installs one at start-up (SetTunewareDialogs).

#include "tuneware/tuneware_dialogs.h"

class QWidget;

class QtTunewareDialogs final : public TunewareDialogs {
public:
    /// parent: the main window (not owned; may be null).
    explicit QtTunewareDialogs(QWidget* parent) : m_parent(parent) {}
    bool EditCharacteristics(const QString& name, std::string& domain, std::string& possessor) override;
    int SelectLanguageMode(int allowed, bool currentIsFirst) override;

private:
    QWidget* m_parent;
};
