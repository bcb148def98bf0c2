// First start of the program: the frame, the document and its start-up files.
#include "Platform/Profile.h"
#include "Platform/Prompts.h"
#include "Tests/support/qt_print.h"
#include "Tests/support/window_manager.h"
#include "dashboards/gauge_library.h"
#include "shell/document.h"
#include "shell/frame_messages.h"
#include "shell/main_frame.h"
#include "shell/views_seam.h"
#include "support/file_errors.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {
QString RootText(CMainFrame& frame) {
    auto* tree = qobject_cast<QTreeWidget*>(frame.Views().TreeWidget());
    return tree != nullptr && tree->topLevelItemCount() > 0 ? tree->topLevelItem(0)->text(0) : QString();
}

QStringList MachineNodes(CMainFrame& frame) {
    QStringList names;
    auto* tree = qobject_cast<QTreeWidget*>(frame.Views().TreeWidget());
    QTreeWidgetItem* root = tree->topLevelItem(0);
    for (int i = 0; i < root->childCount(); ++i) names.append(root->child(i)->text(0));
    return names;
}

TEST(FirstStart, NoPortMessageThenInactiveRootAndTheFirstGenericMachine) {
    Profile::Remove("Settings", "PortTrans");
    ScriptedPrompts prompts;
    ScriptedPrompts::Scope scope(prompts);
    CCorvDoc doc(CORVANE_DATA_DIR);
    CMainFrame frame(doc);
    EXPECT_EQ(prompts.shown, QStringList{"Connection opening impossible : no port defined\nChoose a Port"});
    ASSERT_TRUE(doc.OnNewDocument());
    doc.ShowPortStatus();
    EXPECT_EQ(RootText(frame), QStringLiteral("CORVNET (-Inactive) "));
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Corvane"));

    doc.HandleFrameMessage({UM_TICK, 0, 0});
    EXPECT_EQ(MachineNodes(frame), QStringList{"GENERIC MACHINE 1"});
    EXPECT_EQ(prompts.shown.size(), 1);
}

TEST(FirstStart, WithoutTheSystemFileAFileErrorAndNoStart) {
    ScriptedPrompts prompts;
    ScriptedPrompts::Scope scope(prompts);
    QTemporaryDir folder;
    for (const char* name : {"Corvane.CrvCrm", "Halver.CrvMpu", "Corvane.CrvWeb"}) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(CORVANE_DATA_DIR "/") + name, folder.filePath(name)));
    }
    CCorvDoc doc(folder.path());
    EXPECT_FALSE(doc.OnNewDocument());
    EXPECT_EQ(prompts.shown,
              QStringList{FileErrorText(FileError::NotFound, folder.filePath("Corvane.CrvSys"))});
    doc.HandleFrameMessage({UM_TICK, 0, 0});
    EXPECT_EQ(doc.GetMachine(0), nullptr) << "no tick runs without the start-up files";
}

// Run by shell_window_manager, on a display of its own under twm (Tests/support/under_twm.sh).
TEST(FirstStart, UnderAWindowManagerTheMainWindowsFrameTakesItsPlace) {
    ASSERT_TRUE(UnderWindowManager()) << "runs through Tests/support/under_twm.sh";
    ScriptedPrompts prompts;
    ScriptedPrompts::Scope scope(prompts);
    CCorvDoc doc(CORVANE_DATA_DIR);
    CMainFrame frame(doc);
    // The place of a 1920 x 1080 desktop's main window beside the gauges' column.
    const QRect place(0, 0, 1490, 1080);
    frame.PlaceByFrame(place);
    frame.show();
    ASSERT_TRUE(WaitUntilFramed({&frame})) << "the window manager framed no window";
    EXPECT_EQ(frame.frameGeometry(), place) << "title bar and borders on the desktop, none in the column";
}

TEST(Closing, DeletesTheMachinesAndKeepsThePort) {
    Profile::SetInt("Settings", "PortTrans", 0);
    ScriptedPrompts prompts;
    ScriptedPrompts::Scope scope(prompts);
    CCorvDoc doc(CORVANE_DATA_DIR);
    {
        CMainFrame frame(doc);
        ASSERT_TRUE(doc.OnNewDocument());
        doc.HandleFrameMessage({UM_TICK, 0, 0});
        ASSERT_NE(doc.GetMachine(0), nullptr);
        frame.close();
        EXPECT_EQ(doc.GetMachine(0), nullptr);
    }
    EXPECT_EQ(Profile::GetInt("Settings", "PortTrans", -1), 0);
}

TEST(Closing, TheGaugeLibraryIsReleasedAfterTheMachinesWhetherTheFrameClosedOrWasOnlyDestroyed) {
    for (const bool closed : {true, false}) {
        SCOPED_TRACE(closed ? "closed" : "destroyed");
        ScriptedPrompts prompts;
        ScriptedPrompts::Scope scope(prompts);
        CCorvDoc doc(CORVANE_DATA_DIR);
        {
            CMainFrame frame(doc);
            ASSERT_TRUE(doc.OnNewDocument());
            // As start-up's check of the charting library does.
            KpMakeContextCurrent();
            doc.HandleFrameMessage({UM_TICK, 0, 0});
            ASSERT_NE(doc.GetMachine(0), nullptr);
            ASSERT_TRUE(GaugeLibraryInUse());
            if (closed) frame.close();
        }
        EXPECT_EQ(doc.GetMachine(0), nullptr) << "the machines go with the frame, not after it";
        EXPECT_FALSE(GaugeLibraryInUse());
    }
}
}  // namespace
