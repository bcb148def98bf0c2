// The package operations' dialogs.
#include "machine/menus/tuneware_dialogs_qt.h"

#include "Platform/Text.h"
#include "machine/menus/characteristics_dialog.h"
#include "machine/menus/language_dialog.h"

bool QtTunewareDialogs::EditCharacteristics(const QString& name, std::string& domain,
                                            std::string& possessor) {
    CCorvSisRegDialog dialog(name, FromCp1252(domain), FromCp1252(possessor), m_parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    domain = ToCp1252(dialog.Domain());
    possessor = ToCp1252(dialog.Possessor());
    return true;
}

int QtTunewareDialogs::SelectLanguageMode(int allowed, bool currentIsFirst) {
    CCorvSisLocDialog dialog(allowed, currentIsFirst, m_parent);
    // Only OK takes a choice; a dialog closed otherwise leaves the importer's own mode.
    if (dialog.exec() != QDialog::Accepted) return DefaultLanguageMode(allowed, currentIsFirst);
    return dialog.Mode();
}
