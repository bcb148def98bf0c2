// The TuneWare characteristics and language import dialogs; with CORVANE_GALLERY set to a folder
// their pictures are written there.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QTimer>

#include "machine/menus/characteristics_dialog.h"
#include "machine/menus/language_dialog.h"
#include "machine/menus/tuneware_dialogs_qt.h"
#include "tuneware/tuneware_dialogs.h"

#include <gtest/gtest.h>

namespace {

void Picture(QWidget& widget, const char* name) {
    const QByteArray folder = qgetenv("CORVANE_GALLERY");
    if (folder.isEmpty()) return;
    widget.show();
    QApplication::processEvents();
    widget.grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(name));
}

QStringList Items(const QComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
    return items;
}

TEST(CharacteristicsDialog, TheDomainListStartsWithTheDomainAsStoredThenItsVariants) {
    CCorvSisRegDialog dialog("Engine", "HALVER:(V8|V12)", "Workshop");
    EXPECT_EQ(Items(*dialog.DomainBox()), (QStringList{"HALVER:(V8|V12)", "HALVER:V8", "HALVER:V12"}));
    EXPECT_EQ(dialog.DomainBox()->currentIndex(), 0);
    EXPECT_EQ(CCorvSisRegDialog::DomainChoices("PLAIN"), QStringList{"PLAIN"});
    Picture(dialog, "characteristics_dialog.png");
}

TEST(CharacteristicsDialog, ATypedDomainRebuildsTheListWhenItDropsDownAndOkTakesBoth) {
    CCorvSisRegDialog dialog("Engine", "HALVER", "Workshop");
    dialog.DomainBox()->setEditText("OTHER:(A|B)");
    dialog.DomainBox()->showPopup();
    dialog.DomainBox()->hidePopup();
    EXPECT_EQ(Items(*dialog.DomainBox()), (QStringList{"OTHER:(A|B)", "OTHER:A", "OTHER:B"}));
    dialog.DomainBox()->setCurrentIndex(2);
    dialog.PossessorEdit()->setText("Track");
    dialog.accept();
    EXPECT_EQ(dialog.Domain(), "OTHER:B");
    EXPECT_EQ(dialog.Possessor(), "Track");
}

TEST(CharacteristicsDialog, ChoosingAListedDomainKeepsTheAlternatives) {
    CCorvSisRegDialog dialog("Engine", "HALVER:(V8|V12)", "Workshop");
    dialog.DomainBox()->setCurrentIndex(2);
    emit dialog.DomainBox()->activated(2);
    EXPECT_EQ(Items(*dialog.DomainBox()), (QStringList{"HALVER:(V8|V12)", "HALVER:V8", "HALVER:V12"}));
    dialog.accept();
    EXPECT_EQ(dialog.Domain(), "HALVER:V12");
}

TEST(CharacteristicsDialog, CancelKeepsTheTexts) {
    CCorvSisRegDialog dialog("Engine", "HALVER", "Workshop");
    dialog.PossessorEdit()->setText("Other");
    dialog.reject();
    EXPECT_EQ(dialog.Possessor(), "Workshop");
}

TEST(LanguageDialog, TheChoiceOfferedFollowsTheAllowedModes) {
    using namespace LanguageMode;
    struct Case {
        int allowed;
        bool currentIsFirst;
        int selected;
        std::vector<int> enabled;
    };
    const Case cases[] = {
        {Current | Matching, false, Matching, {Matching}},
        {Current | Matching | None, false, Matching, {Matching, None}},
        {Current, false, Current, {English, Current}},
        {English, false, English, {English}},
        {None, true, English, {English, None}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.allowed);
        CCorvSisLocDialog dialog(c.allowed, c.currentIsFirst);
        EXPECT_EQ(dialog.Mode(), c.selected);
        EXPECT_TRUE(dialog.Radio(c.selected)->isChecked());
        for (int mode : {English, Current, Matching, None}) {
            const bool offered = std::find(c.enabled.begin(), c.enabled.end(), mode) != c.enabled.end();
            EXPECT_EQ(dialog.Radio(mode)->isEnabled(), offered) << mode;
        }
        EXPECT_EQ(dialog.Radio(Current)->isHidden(), c.currentIsFirst);
    }
}

TEST(LanguageDialog, AClickedRadioIsTheAnswer) {
    CCorvSisLocDialog dialog(LanguageMode::Current | LanguageMode::None, false);
    Picture(dialog, "language_dialog.png");
    dialog.Radio(LanguageMode::None)->click();
    EXPECT_EQ(dialog.Mode(), LanguageMode::None);
}

TEST(LanguageDialog, OnlyOkTakesTheClickedChoice) {
    QtTunewareDialogs dialogs(nullptr);
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        QTimer::singleShot(0, [ok] {
            auto* dialog = qobject_cast<CCorvSisLocDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->Radio(LanguageMode::None)->click();
            ok ? dialog->accept() : dialog->reject();
        });
        EXPECT_EQ(dialogs.SelectLanguageMode(LanguageMode::Current | LanguageMode::None, false),
                  ok ? LanguageMode::None : LanguageMode::Current);
    }
}

}  // namespace
