#include "shell/updates/update_dialog.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTranslator>
#include <cstdlib>

#include "Tests/support/clipped_texts.h"

namespace {
UpdatePackage Package(int language, const char* file, const char* comment = "") {
    return {language, QString::fromLatin1(file), {}, QString::fromLatin1(comment)};
}

UpdateOffer Offer(std::vector<UpdateRecord> records, int programLanguage = 1033) {
    return {std::move(records), *UpdateSite::FromAddress(QStringLiteral("https://updates.halver.example")),
            QStringLiteral("/corvane/"), programLanguage};
}

UpdateRecord Record(const char* title, std::vector<UpdatePackage> packages) {
    return {QString::fromLatin1(title), QStringLiteral("5.0.0.0"), QStringLiteral("9.0.0.0"),
            std::move(packages)};
}

/// A dialog whose browser records the addresses it is asked to open.
struct Dialog {
    explicit Dialog(UpdateOffer offer)
        : window(std::move(offer), [this](const QUrl& url) { opened.push_back(url); }) {}
    std::vector<QUrl> opened;
    CCorvUpdateDialog window;
};

QStringList Items(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
}

TEST(UpdateDialog, OneTabPerUpdateNamedAfterItsMachine) {
    Dialog dialog(Offer({Record("", {Package(1033, "a")}), Record("GX & 200", {Package(1033, "b")})}));
    EXPECT_EQ(dialog.window.windowTitle(), QStringLiteral("CORVANE UPDATES FOUND"));
    ASSERT_EQ(dialog.window.Tabs()->count(), 2);
    EXPECT_EQ(dialog.window.Tabs()->tabText(0), QStringLiteral("Corvane"));
    EXPECT_EQ(dialog.window.Tabs()->tabText(1), QStringLiteral("GX && 200"));
    EXPECT_EQ(dialog.window.Tabs()->currentIndex(), 0);
}

TEST(UpdateDialog, TheLastPackageInTheProgramLanguageIsShownFirst) {
    Dialog dialog(
        Offer({Record("", {Package(1033, "en.exe", "English notes"), Package(1036, "fr1.exe", "Notes 1"),
                           Package(1036, "fr2.exe", "Notes 2"), Package(7, "x.exe")})},
              1036));
    const auto& w = dialog.window;
    EXPECT_EQ(Items(w.Languages()), (QStringList{"English", "French", "French", ""}));
    EXPECT_EQ(w.Languages()->currentIndex(), 2);
    EXPECT_EQ(w.Comment()->toPlainText(), QStringLiteral("Notes 2"));
    EXPECT_EQ(w.FileName()->text(), QStringLiteral("fr2.exe"));

    Dialog english(Offer({Record("", {Package(1036, "fr.exe"), Package(1031, "de.exe")})}, 1033));
    EXPECT_EQ(english.window.Languages()->currentIndex(), 0);
    EXPECT_EQ(Items(english.window.Languages()), (QStringList{"French", "Deutch"}));
}

TEST(UpdateDialog, ChoiceAndDownloadAreEnabledByThePackagesThereAre) {
    const struct {
        const char* what;
        std::vector<UpdatePackage> packages;
        bool choice;
        bool download;
        const char* comment;
    } cases[] = {
        {"one with a file", {Package(1033, "a.exe", "A")}, false, true, "A"},
        {"one without a file", {Package(1033, "", "A")}, false, false, "A"},
        {"two, the current without a file",
         {Package(1033, "", "A"), Package(1036, "b.exe", "B")},
         true,
         false,
         "A"},
        {"two with files", {Package(1033, "a.exe", "A"), Package(1036, "b.exe", "B")}, true, true, "A"},
        {"none", {}, false, false, "No comment found for this Update"},
    };
    for (const auto& c : cases) {
        Dialog dialog(Offer({Record("", c.packages)}));
        const auto& w = dialog.window;
        EXPECT_EQ(w.Languages()->isEnabled(), c.choice) << c.what;
        EXPECT_EQ(w.DownloadButton()->isEnabled(), c.download) << c.what;
        EXPECT_EQ(w.Comment()->toPlainText(), QString::fromLatin1(c.comment)) << c.what;
        EXPECT_FALSE(w.ExitToInstallButton()->isEnabled()) << c.what;
        EXPECT_EQ(w.Languages()->count(), static_cast<int>(c.packages.size())) << c.what;
    }
}

TEST(UpdateDialog, ChoosingALanguageShowsItsPackageAndWhetherItHasAFile) {
    Dialog dialog(Offer({Record("", {Package(1033, "", "No file"), Package(1036, "fr.exe", "Fichier")})}));
    auto& w = dialog.window;
    ASSERT_FALSE(w.DownloadButton()->isEnabled());

    w.OnPackageSelected(1);
    EXPECT_TRUE(w.DownloadButton()->isEnabled());
    EXPECT_EQ(w.Comment()->toPlainText(), QStringLiteral("Fichier"));
    EXPECT_EQ(w.FileName()->text(), QStringLiteral("fr.exe"));

    w.OnPackageSelected(0);
    EXPECT_FALSE(w.DownloadButton()->isEnabled());
    EXPECT_EQ(w.FileName()->text(), QString());
}

TEST(UpdateDialog, DownloadHandsTheSiteAddressToTheBrowserAndAllowsExitToInstall) {
    Dialog dialog(Offer({Record("", {Package(1033, "files/Corvane 9.exe")})}));
    auto& w = dialog.window;
    EXPECT_FALSE(w.ExitToInstallButton()->isEnabled());

    w.DownloadButton()->click();
    ASSERT_EQ(dialog.opened.size(), 1u);
    EXPECT_EQ(QString::fromLatin1(dialog.opened[0].toEncoded()),
              QStringLiteral("https://updates.halver.example/corvane/files/Corvane%209.exe"));
    ASSERT_TRUE(w.ExitToInstallButton()->isEnabled());

    w.ExitToInstallButton()->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST(UpdateDialog, WithoutAFileNothingIsOpenedAndInstallStaysOff) {
    Dialog dialog(Offer({Record("", {Package(1033, ""), Package(1036, "")})}));
    auto& w = dialog.window;
    w.OnPackageSelected(1);
    w.OnDownload();
    EXPECT_TRUE(dialog.opened.empty());
    EXPECT_FALSE(w.ExitToInstallButton()->isEnabled());
    w.ExitToCorvaneButton()->click();
    EXPECT_EQ(w.result(), QDialog::Rejected);
}

TEST(UpdateDialog, AnotherTabFillsTheChoiceAgain) {
    Dialog dialog(Offer({Record("", {Package(1033, "a.exe", "A"), Package(1036, "b.exe", "B")}),
                         Record("GX", {Package(1036, "", "G")})}));
    auto& w = dialog.window;
    w.Tabs()->setCurrentIndex(1);
    EXPECT_EQ(Items(w.Languages()), QStringList{"French"});
    EXPECT_FALSE(w.Languages()->isEnabled());
    EXPECT_FALSE(w.DownloadButton()->isEnabled());
    EXPECT_EQ(w.Comment()->toPlainText(), QStringLiteral("G"));

    w.Tabs()->setCurrentIndex(0);
    EXPECT_TRUE(w.Languages()->isEnabled());
    EXPECT_TRUE(w.DownloadButton()->isEnabled());
    EXPECT_EQ(w.FileName()->text(), QStringLiteral("a.exe"));
}

TEST(UpdateDialog, TheChoiceShowsTheCurrentPackageOnceItsListCloses) {
    Dialog dialog(Offer({Record("", {Package(1033, "en.exe"), Package(1036, "fr.exe")})}, 1036));
    auto& w = dialog.window;
    QComboBox* combo = w.Languages();
    ASSERT_EQ(combo->currentIndex(), 1);
    combo->setCurrentIndex(0);  // shown, never chosen
    w.OnPackageCloseUp();
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(w.FileName()->text(), QStringLiteral("fr.exe"));

    // A choice that closes the list stays.
    w.show();
    combo->showPopup();
    w.OnPackageSelected(0);
    combo->hidePopup();
    QCoreApplication::processEvents();
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(w.FileName()->text(), QStringLiteral("en.exe"));
}

TEST(UpdateDialog, HelpIsThatOfTheControlUnderTheMouseElseOfTheFocusedOne) {
    Dialog dialog(Offer({Record("", {Package(1033, "en.exe"), Package(1036, "fr.exe")})}));
    auto& w = dialog.window;
    w.show();
    w.activateWindow();
    QCoreApplication::processEvents();
    const auto centreOf = [&w](const QWidget* control) {
        return control->mapTo(&w, control->rect().center());
    };
    const QString languageHelp = QStringLiteral(
        "Select the localization  (language) for the update file.\nNote that the localization is for "
        "documentation included in the installation.\nWhen only one localization is allowed, the selection "
        "is grayed.");
    const QLabel* languageLabel = nullptr;
    const QLabel* warning = nullptr;
    for (const QLabel* label : w.findChildren<QLabel*>()) {
        if (label->text() == QStringLiteral("Select updates documentations language")) languageLabel = label;
        if (label->text().startsWith(QStringLiteral("WARNING"))) warning = label;
    }
    ASSERT_NE(languageLabel, nullptr);
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(w.HelpAt(centreOf(languageLabel)), languageHelp);
    EXPECT_TRUE(w.HelpAt(centreOf(w.FileName())).startsWith(QStringLiteral("This is the name of the file")));
    w.DownloadButton()->setFocus();
    EXPECT_TRUE(w.HelpAt(centreOf(warning)).startsWith(QStringLiteral("Lauches the download")))
        << "the warning has none: the focused button's";
}

TEST(UpdateDialog, RunsOnlyWithSomethingToShow) {
    EXPECT_FALSE(RunUpdateDialog(Offer({})));
}
// The French catalogue beside the program translates the whole dialog, and no text is cut.
TEST(UpdateDialog, InFrenchEveryTextIsShownWhole) {
    const char* bin = std::getenv("CORVANE_BIN_DIR");
    QTranslator french;
    ASSERT_TRUE(french.load(QString::fromLocal8Bit(bin ? bin : ".") + QStringLiteral("/CorvaneFRA.qm")));
    QCoreApplication::installTranslator(&french);
    QStringList texts, clipped;
    {
        Dialog dialog(
            Offer({Record("", {Package(1036, "corvane-9.exe", "Notes"), Package(1033, "en.exe")})}, 1036));
        texts = WindowTexts(dialog.window);
        clipped = ClippedTexts(dialog.window);
    }
    QCoreApplication::removeTranslator(&french);
    EXPECT_EQ(texts.first(), QStringLiteral("MISES A JOUR DE CORVANE TROUVEES"));
    EXPECT_TRUE(texts.contains(QStringLiteral("Quitter pour installer"))) << texts.join('|').toStdString();
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join('|').toStdString();
}

}  // namespace
