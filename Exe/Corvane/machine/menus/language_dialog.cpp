// "Langages importation selection".
#include "machine/menus/language_dialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "Platform/StringTable.h"
#include "machine/menus/dialog_texts.h"
#include "tuneware/tuneware_dialogs.h"

namespace {
constexpr int kHelpWidth = 520;
}  // namespace

CCorvSisLocDialog::CCorvSisLocDialog(int allowed, bool currentIsFirst, QWidget* parent) : QDialog(parent) {
    setWindowTitle(LoadResString(DialogText::LanguageSelection));
    auto* layout = new QVBoxLayout(this);
    auto* helpGroup = new QGroupBox(LoadResString(DialogText::LanguageHelpGroup), this);
    auto* help = new QLabel(LoadResString(DialogText::LanguageHelp), helpGroup);
    help->setWordWrap(true);
    help->setFixedWidth(kHelpWidth);
    (new QVBoxLayout(helpGroup))->addWidget(help);
    layout->addWidget(helpGroup);

    auto* modeGroup = new QGroupBox(LoadResString(DialogText::LanguageModeGroup), this);
    auto* modes = new QVBoxLayout(modeGroup);
    m_choices = {Choice{LanguageMode::English, DialogText::ReplaceWithEnglish, nullptr},
                 Choice{LanguageMode::Current, DialogText::ReplaceWithCurrent, nullptr},
                 Choice{LanguageMode::Matching, DialogText::ImportMatching, nullptr},
                 Choice{LanguageMode::None, DialogText::DoNotImport, nullptr}};
    for (Choice& choice : m_choices) {
        choice.radio = new QRadioButton(LoadResString(choice.text), modeGroup);
        modes->addWidget(choice.radio);
        const int mode = choice.mode;
        connect(choice.radio, &QRadioButton::clicked, this, [this, mode] { m_mode = mode; });
    }
    layout->addWidget(modeGroup);

    if (allowed & LanguageMode::Matching) {
        Radio(LanguageMode::English)->setEnabled(false);
        Radio(LanguageMode::Current)->setEnabled(false);
    } else {
        Radio(LanguageMode::Matching)->setEnabled(false);
        if (!(allowed & LanguageMode::Current)) Radio(LanguageMode::Current)->setEnabled(false);
    }
    Radio(LanguageMode::None)->setEnabled((allowed & LanguageMode::None) != 0);
    if (currentIsFirst) Radio(LanguageMode::Current)->setVisible(false);
    m_mode = DefaultLanguageMode(allowed, currentIsFirst);
    Radio(m_mode)->setChecked(true);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(LoadResString(DialogText::Ok), QDialogButtonBox::AcceptRole)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QRadioButton* CCorvSisLocDialog::Radio(int mode) const {
    for (const Choice& choice : m_choices)
        if (choice.mode == mode) return choice.radio;
    return m_choices[0].radio;
}
