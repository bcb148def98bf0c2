// The Preferences commands, the tree root's menu and the TuneWare job of a running document.
#include "shell/preferences.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include "Platform/Prompts.h"
#include "Tests/support/fake_bus.h"
#include "machine/machine.h"
#include "shell/document.h"
#include "shell/driver_binding.h"
#include "shell/frame_messages.h"
#include "shell/preferences_texts.h"
#include "shell/shell_texts.h"
#include "support/cipher_key.h"
#include "support/whole_file.h"
#include "tuneware/corv_twr.h"
#include "tuneware/package_builder.h"

#include <gtest/gtest.h>

namespace {

using namespace PrefText;

// A temporary folder with copies of the files the document starts from, so that a test can change
// them without touching the data folder. The folder lives as long as this object.
class StartFiles {
public:
    StartFiles() {
        for (const char* name : {"Corvane.CrvSys", "Corvane.CrvCrm", "Halver.CrvMpu", "Corvane.CrvWeb"})
            QFile::copy(QStringLiteral(CORVANE_DATA_DIR "/") + name, dir.filePath(name));
    }
    QString Path() const { return dir.path(); }

private:
    QTemporaryDir dir;
};

// A running document on the fake driver, with scripted prompts and hooks that record calls instead
// of opening dialogs. The members depend on each other in the order of their declaration: the
// document uses the folder, the preferences use the document, and destruction runs the other way
// round.
class Preferences : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bus.Loaded());
        ASSERT_TRUE(driver.ChangePort(PortType::UsbCan));
        doc.Attach(&driver, nullptr, nullptr);
        ASSERT_TRUE(doc.OnNewDocument());
        // One tick at time 0, which leaves now at 5 for the tests.
        Tick(0);
    }
    // Sends ticks up to an absolute time, that time included, and leaves now at the next tick to
    // send. A time already passed sends nothing.
    void Tick(uint32_t until) {
        for (; now <= until; now += 5) doc.HandleFrameMessage({UM_TICK, 0, static_cast<intptr_t>(now)});
    }
    // The hooks capture the fixture and read its members when they are called, so a test can set
    // chosenColour after the preferences were built.
    CorvPreferences::Hooks Hooks() {
        CorvPreferences::Hooks hooks;
        hooks.choosePort = [this] { ++portDialogs; };
        hooks.chooseColour = [this](int) { return chosenColour; };
        hooks.applyColours = [this](int engine, int modification) { applied = {engine, modification}; };
        return hooks;
    }

    ScriptedPrompts prompts;
    ScriptedPrompts::Scope scope{prompts};
    StartFiles files;
    CommDriverBinding driver{FAKE_DRIVER_DIR};
    FakeBus bus{FAKE_DRIVER_DIR "/CorvLwcl.so"};
    CCorvDoc doc{files.Path()};
    uint32_t now = 0;
    int portDialogs = 0;
    // The answer of the colour dialog; without a value the dialog counts as cancelled.
    std::optional<int> chosenColour;
    // The engine and modification colours last handed to the view; -1 shows that nothing was
    // handed over.
    std::pair<int, int> applied{-1, -1};
    CorvPreferences preferences{doc, Hooks()};
};

TEST_F(Preferences, EachSwitchSetsItsSettingAndTheCheckMarkFollows) {
    struct Case {
        int command;
        int DocumentSettings::*setting;
        int value;
        int checkedAfter, uncheckedAfter;
    };
    // The two commands of a pair follow each other and set 0, then 1, so the second one has a real
    // change to make whatever the setting was at the start.
    const Case cases[] = {
        {DoNothing, &DocumentSettings::openLastTuneware, 0, DoNothing, OpenLastTuneware},
        {OpenLastTuneware, &DocumentSettings::openLastTuneware, 1, OpenLastTuneware, DoNothing},
        {NeverShowUpdates, &DocumentSettings::testUpdate, 0, NeverShowUpdates, ShowUpdates},
        {ShowUpdates, &DocumentSettings::testUpdate, 1, ShowUpdates, NeverShowUpdates},
        {HideSecurity, &DocumentSettings::showSecure, 0, HideSecurity, ShowSecurity},
        {ShowSecurity, &DocumentSettings::showSecure, 1, ShowSecurity, HideSecurity},
        {DontCreateGraphs, &DocumentSettings::createGraph, 0, DontCreateGraphs, CreateGraphs},
        {CreateGraphs, &DocumentSettings::createGraph, 1, CreateGraphs, DontCreateGraphs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        ASSERT_TRUE(preferences.Run(c.command));
        EXPECT_EQ(doc.Settings().*c.setting, c.value);
        EXPECT_TRUE(preferences.IsChecked(c.checkedAfter));
        EXPECT_FALSE(preferences.IsChecked(c.uncheckedAfter));
    }
    EXPECT_TRUE(prompts.shown.isEmpty());
    // A command that is not one of the preferences is answered with false, which leaves it to the
    // caller.
    EXPECT_FALSE(preferences.Run(12345));
}

TEST_F(Preferences, TheLanguageChangesForTheNextStartAndOnlyAChangeIsAnnounced) {
    // 1031 already shows the mark on French, but choosing French still changes the number to 1036
    // and so brings a message.
    doc.Settings().language = 1031;  // set elsewhere
    EXPECT_TRUE(preferences.IsChecked(ShellText::MenuFrench));
    preferences.Run(ShellText::MenuFrench);
    EXPECT_EQ(doc.Settings().language, 1036);
    EXPECT_EQ(prompts.shown.size(), 1);
    preferences.Run(ShellText::MenuFrench);
    EXPECT_EQ(prompts.shown.size(), 1) << "the language already set shows no message";
    preferences.Run(ShellText::MenuEnglish);
    EXPECT_EQ(doc.Settings().language, 1033);
    EXPECT_TRUE(preferences.IsChecked(ShellText::MenuEnglish));
    EXPECT_EQ(prompts.shown.size(), 2);
}

TEST_F(Preferences, ColoursAreChosenOrResetAndReachTheView) {
    chosenColour = 0x123456;
    preferences.Run(EngineNewColour);
    EXPECT_EQ(doc.Settings().engineCursorColour, 0x123456);
    // The view gets both colours at once: the new engine colour and 0xF0FF, the modification
    // colour that was not touched.
    EXPECT_EQ(applied, (std::pair<int, int>{0x123456, 0xF0FF}));
    chosenColour.reset();  // cancelled: nothing changes
    applied = {-1, -1};
    preferences.Run(ModificationNewColour);
    EXPECT_EQ(applied, (std::pair<int, int>{-1, -1}));
    // chosenColour is still empty here, so a reset that asked for a colour would change nothing;
    // it has to bring its own value.
    preferences.Run(EngineResetColour);
    EXPECT_EQ(doc.Settings().engineCursorColour, 0x2000F0);
    EXPECT_EQ(applied, (std::pair<int, int>{0x2000F0, 0xF0FF}));
}

TEST_F(Preferences, TheDocumentsFolderChangesOnlyAfterTheWarning) {
    QTemporaryDir other;
    // With No the folder must stay, even though a new one is ready to be picked.
    prompts.answers = {Answer::No};
    prompts.files = {other.path()};
    preferences.Run(DocumentsDir);
    EXPECT_NE(doc.GetDocumentsDir(), other.path());
    prompts.answers = {Answer::Yes};
    preferences.Run(DocumentsDir);
    // Only the start is compared, so the document may add to the folder's path, such as a closing
    // slash.
    EXPECT_TRUE(doc.GetDocumentsDir().startsWith(other.path()));
}

TEST_F(Preferences, ThePortIsRefusedWhileABusMachineIsKnownFromBothMenus) {
    prompts.menuChoices = {ChangeChannel};
    EXPECT_EQ(preferences.TrackRootMenu(), 1);
    preferences.Run(CommunicationPort);
    // Both ways lead to the same hook, once from the root menu and once from the Preferences
    // command.
    EXPECT_EQ(portDialogs, 2);
    // A second generic machine does not count as a connection.
    ASSERT_EQ(doc.AddMachine(1), 1);
    prompts.menuChoices = {ChangeChannel};
    preferences.TrackRootMenu();
    EXPECT_EQ(portDialogs, 3);
    ASSERT_EQ(doc.AddMachine(20), 1);
    prompts.menuChoices = {ChangeChannel};
    preferences.TrackRootMenu();
    preferences.Run(CommunicationPort);
    EXPECT_EQ(portDialogs, 3);
    // One message for each of the two refused attempts, while the dialog count stays at 3.
    EXPECT_EQ(prompts.shown.size(), 2);
}

TEST_F(Preferences, TheRootMenuOffersGenericMachinesUpToEightAndTheFrameRate) {
    // The document starts with one generic machine, so the first choice makes two and seven rounds
    // fill all eight generic slots.
    for (int expected = 2; expected <= 8; ++expected) {
        prompts.menuChoices = {AnotherGeneric};
        EXPECT_EQ(preferences.TrackRootMenu(), 1);
        EXPECT_EQ(doc.Machines().GenericCount(), expected);
    }
    prompts.menuChoices = {ShowFrameRate};
    preferences.TrackRootMenu();
    EXPECT_TRUE(doc.FrameRateShown());
    // The entries are checked before the next TrackRootMenu, which records another menu and may
    // leave this reference invalid.
    const std::vector<MenuChoice>& last = prompts.menusShown.back();
    // With eight generic machines that entry is gone, which leaves two entries, the frame rate as
    // the second.
    ASSERT_EQ(last.size(), 2) << "no ninth generic machine";
    EXPECT_EQ(last[1].command, ShowFrameRate);
    prompts.menuChoices = {HideFrameRate};
    preferences.TrackRootMenu();
    EXPECT_FALSE(doc.FrameRateShown());
}

TEST_F(Preferences, TheMenuHoldsEveryCommandUnderItsPopupWithItsCheckMark) {
    QMenu menu;
    preferences.FillMenu(menu);
    QStringList top;
    for (QAction* action : menu.actions()) top << action->text();
    EXPECT_EQ(top, (QStringList{"Corvane documents directory", "Communication port", "On machine opening",
                                "Updates management", "Security management", "Language", "Dashboard",
                                "Colors selection"}));
    // The setting is changed behind the menu's back, so the marks are right only if they are read
    // anew when the menu opens.
    doc.Settings().testUpdate = 0;
    // No menu is opened in this part, so the signal is sent by hand, here for the whole menu and
    // below for the popup.
    emit menu.aboutToShow();
    QMenu* updates = menu.actions()[3]->menu();
    ASSERT_NE(updates, nullptr);
    emit updates->aboutToShow();
    // The first entry shows updates and the second never does; with testUpdate at 0 the mark
    // belongs to the second.
    EXPECT_FALSE(updates->actions()[0]->isChecked());
    EXPECT_TRUE(updates->actions()[1]->isChecked());
    updates->actions()[0]->trigger();
    EXPECT_EQ(doc.Settings().testUpdate, 1);
    // Pictures of the menus are saved only when this variable names a folder; the checks above do
    // not depend on it.
    const QByteArray gallery = qgetenv("CORVANE_GALLERY");
    if (!gallery.isEmpty()) {
        menu.popup(QPoint(0, 0));
        // popup() returns at once, so the events must run before the menu is grabbed.
        QApplication::processEvents();
        menu.grab().save(QString::fromLocal8Bit(gallery) + "/preferences_menu.png");
        QMenu* colours = menu.actions()[7]->menu();
        colours->popup(QPoint(0, 0));
        QApplication::processEvents();
        colours->grab().save(QString::fromLocal8Bit(gallery) + "/preferences_colours.png");
    }
}

// The folder conversion paced by the document tick, around a damaged package.
TEST_F(Preferences, TheTunewareJobConvertsAFolderAroundADamagedPackageOnePerPeriod) {
    QTemporaryDir folder;
    const std::string text =
        "{ACCESS}\nIDENT(FRM=0x100,SFT=0x10103,GRP=0x21)\nVARIANT(HRD=0x1001,SYS=0x10200,LMD=4096)\n"
        "{DATA}\nVAR(LIMIT,USR=1,MIN=100,MAX=9000,INI=7000,EME=TRUE,RCE=TRUE,SAV=TRUE)\n";
    RegisterError error;
    const auto package =
        BuildPackage(PackageParts{text, {{0x10001, DataRecord{DataRecord::Raw, {1, 2}}}}, {}, "", ""}, error);
    ASSERT_TRUE(package) << error.reason;
    for (const char* name : {"A.CrvTwr", "C.CrvTwr"})
        ASSERT_TRUE(WriteWholeFile(folder.filePath(name), *package->Encipher(), false));
    // B lies between two good packages by name, so finding C converted shows that the job went on
    // past the damaged one.
    ASSERT_TRUE(WriteWholeFile(folder.filePath("B.CrvTwr"), ByteBuffer(100, 7), false));

    CCorvMac* machine = doc.GetMachine(0);
    ASSERT_NE(machine, nullptr);
    // The folder must be set before the Start message, which begins the job on it.
    machine->Tuneware()->jobFolder = folder.path();
    doc.HandleFrameMessage({UM_PERIODIC_A, 0, TwrJob::Start});
    ASSERT_TRUE(doc.TunewareJob().IsRunning());
    EXPECT_EQ(machine->GetStatusText(), QStringLiteral("Tunewares structure conversion running"));
    doc.HandleFrameMessage({UM_PERIODIC_A, 0, TwrJob::Pace});
    EXPECT_EQ(doc.TunewareJob().Period(), 100u);

    // now is 5 after SetUp, so the first call ticks from 5 to 105: one period of 100 and one
    // package, A.
    const uint32_t start = now;
    Tick(start + 100);  // one period: one package
    EXPECT_TRUE(QFile::exists(folder.filePath("Converted/A.CrvTwr")));
    EXPECT_FALSE(QFile::exists(folder.filePath("Converted/C.CrvTwr")));
    // B has not had its turn yet, so no message may have come.
    EXPECT_TRUE(prompts.shown.isEmpty());
    // The ticks go on to 405, which leaves time for B to fail and for C to follow in later
    // periods.
    Tick(start + 400);
    EXPECT_TRUE(QFile::exists(folder.filePath("Converted/C.CrvTwr")));
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_TRUE(prompts.shown[0].contains("B.CrvTwr"));
    // A package that fails leaves no file in the Converted folder.
    EXPECT_FALSE(QFile::exists(folder.filePath("Converted/B.CrvTwr")));

    // The job is ended by its own message, after which the machine must no longer show the
    // conversion as its status.
    doc.HandleFrameMessage({UM_PERIODIC_A, 0, TwrJob::End});
    EXPECT_FALSE(doc.TunewareJob().IsRunning());
    EXPECT_NE(machine->GetStatusText(), QStringLiteral("Tunewares structure conversion running"));
}

TEST_F(Preferences, AJobThatCannotStartLeavesTheMachineAsItWas) {
    // A folder without packages is what keeps the job from starting.
    QTemporaryDir empty;
    CCorvMac* machine = doc.GetMachine(0);
    // Kept from before the attempt, since a failed start must not leave the conversion text on the
    // machine.
    const QString status = machine->GetStatusText();
    machine->Tuneware()->jobFolder = empty.path();
    doc.HandleFrameMessage({UM_PERIODIC_A, 0, TwrJob::Start});
    EXPECT_FALSE(doc.TunewareJob().IsRunning());
    EXPECT_EQ(machine->GetStatusText(), status);
    // The machine must also still be bound to its system register, or the failed start would have
    // cost it its normal work.
    EXPECT_TRUE(machine->Has(MachineStateFlags::SystemRegisterBound));
    EXPECT_EQ(prompts.shown.size(), 1);  // "No Tuneware was found"
}

}  // namespace
