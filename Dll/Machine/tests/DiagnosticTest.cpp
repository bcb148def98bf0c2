// CorvDia: the application diagnostic tree and the diagnostic resets.
#include <QLabel>
#include <QTreeWidget>

#include "Interfaces/ActionRequests.h"
#include "LibraryHarness.h"

namespace {

// One row the program gives for a list: the item's name, the number by which a list entry refers
// to it, and the text the tree shows.
struct Element {
    const char* name;
    int32_t number;
    const char* label;
};

class Diagnostic : public LibraryTest {
protected:
    // The system and group lists start empty; each test that opens the tree fills VSYS_DIAG_FNC
    // itself.
    Diagnostic() : LibraryTest("CorvDia", "DIA") {
        host.tunewareOpen = true;
        SetList("VSYS_DIAG_SYS", {}, {});
        SetList("VSYS_DIAG_GRP", {}, {});
    }
    /// The list's entries, and the rows the program gives it: one per entry naming an item.
    void SetList(const std::string& list, const std::vector<int32_t>& entries, std::vector<Element> rows) {
        FakeItem& item = host.Item(list);
        item.isBlock = true;
        item.bytes.clear();
        // Entries are four bytes, low byte first: 0x00010005 becomes 05 00 01 00.
        for (int32_t e : entries)
            for (int b = 0; b < 4; ++b) item.bytes.push_back(static_cast<uint8_t>(e >> (8 * b)));
        // Cells of an earlier call would otherwise remain as extra rows when the new list is
        // shorter.
        item.cells.clear();
        for (int32_t row = 0; row < static_cast<int32_t>(rows.size()); ++row) {
            const Element& e = rows[static_cast<size_t>(row)];
            // The item is registered with 0x20000 added to its number, so element 5 gets 0x20005,
            // while the list entry carries just the 5 in its low half.
            host.Scalar(e.name, 0x20000 | e.number, 0);
            // A cell's key has the column in the high half and the row in the low half: column 2
            // of row 1 is 0x20001. Columns 0 to 3 are label, item name and the two detail lines.
            item.cells[0 << 16 | row] = e.label;
            item.cells[1 << 16 | row] = e.name;
            item.cells[2 << 16 | row] = std::string(e.label) + " detail 1";
            item.cells[3 << 16 | row] = std::string(e.label) + " detail 2";
        }
    }
    /// Runs the reads of both lists as the machine answers them.
    void ReadBothLists() {
        // The same two events end a read or a write of the lists, so a test calls this once for
        // each round of transfers.
        Event("FRE", "VSYS_DIAG_FNC");
        Event("FRE", "VSYS_DIAG_GRP");
    }
    // Answers null while the window does not exist, so tests can assert on it before going on.
    static QTreeWidget* Tree() {
        QWidget* w = Window("CCorvDiagAppDialog");
        return w ? w->findChild<QTreeWidget*>("tree") : nullptr;
    }
    // The window must be open: its pointer is used unchecked.
    static QString Label(const char* name) {
        return Window("CCorvDiagAppDialog")->findChild<QLabel*>(name)->text();
    }
};

TEST_F(Diagnostic, AMemorisedFaultIsShownExpandedAndAResetClearsIt) {
    // The low half names the item and bit 16 marks the memorised fault: 0x00010005 is item 5 with
    // a fault, 0x00000006 is item 6 without one. Only the faulty element is expected to be
    // expanded.
    SetList("VSYS_DIAG_FNC", {0x00010005, 0x00000006},
            {{"INJECTION", 5, "Injection"}, {"IGNITION", 6, "Ignition"}});
    Start("AFFDIU", "DiaSup");
    ReadBothLists();
    QTreeWidget* tree = Tree();
    ASSERT_NE(tree, nullptr);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    EXPECT_EQ(root->text(0), "SIM4");
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->child(0)->text(0), "Injection");
    EXPECT_EQ(root->child(0)->child(1)->text(0), "Injection detail 2");
    EXPECT_TRUE(root->child(0)->isExpanded());
    EXPECT_FALSE(root->child(1)->isExpanded());
    EXPECT_EQ(Label("summary"), "Some functions have memorized errors");
    EXPECT_EQ(Label("validity"), "All functions are valid");

    // "Reset Diag": both lists are written, then read again; the tree is refreshed in place.
    QTreeWidgetItem* injection = root->child(0);
    // The click comes before the lists change, so the writes start from the faulty state and the
    // new contents are what the second read finds.
    Click(*Window("CCorvDiagAppDialog"), "reset");
    SetList("VSYS_DIAG_FNC", {0x00000005, 0x00000006},
            {{"INJECTION", 5, "Injection"}, {"IGNITION", 6, "Ignition"}});
    // Replaces column 2 of row 0, the first detail line of Injection, to show that the texts are
    // read again too.
    host.Item("VSYS_DIAG_FNC").cells[2 << 16 | 0] = "No fault";
    ReadBothLists();  // the writes end
    ReadBothLists();  // the reads end
    // 1 is a read and -1 a write. Both lists go through each round in the same order: first read,
    // reset, second read.
    EXPECT_EQ(host.transfers, (std::vector<std::pair<std::string, int32_t>>{{"VSYS_DIAG_FNC", 1},
                                                                            {"VSYS_DIAG_GRP", 1},
                                                                            {"VSYS_DIAG_FNC", -1},
                                                                            {"VSYS_DIAG_GRP", -1},
                                                                            {"VSYS_DIAG_FNC", 1},
                                                                            {"VSYS_DIAG_GRP", 1}}));
    EXPECT_EQ(Label("summary"), "No function has memorized an error");
    // The same item pointer proves that the tree was updated and not rebuilt; the checks below go
    // on using it.
    EXPECT_EQ(tree->topLevelItem(0)->child(0), injection);
    EXPECT_EQ(injection->child(0)->text(0), "No fault");
    EXPECT_FALSE(injection->isExpanded());
}

TEST_F(Diagnostic, AnEntryNamingNoItemDoesNotShiftTheFaultsOntoAnother) {
    // Entry 0 (item 9, faulty) names no item, so the program's only row is item 6's.
    SetList("VSYS_DIAG_FNC", {0x00030009, 0x00000006}, {{"IGNITION", 6, "Ignition"}});
    // Matching rows to entries by position would give Ignition the flags of 0x00030009, and it
    // would be expanded and counted as faulty.
    Start("AFFDIU", "DiaSup");
    ReadBothLists();
    QTreeWidgetItem* root = Tree()->topLevelItem(0);
    ASSERT_EQ(root->childCount(), 1);
    EXPECT_EQ(root->child(0)->text(0), "Ignition");
    EXPECT_FALSE(root->child(0)->isExpanded());
    EXPECT_EQ(Label("summary"), "No function has memorized an error");
}

// Injection carries bit 16 but is not shown, and Ignition carries bit 24 but has level3 off.
// Neither may appear in the tree nor influence the two summary lines, so Pump alone decides them.
TEST_F(Diagnostic, HiddenOrUnreachableElementsAreLeftOut) {
    SetList("VSYS_DIAG_FNC", {0x00010005, 0x01000006, 0x00000007},
            {{"INJECTION", 5, "Injection"}, {"IGNITION", 6, "Ignition"}, {"PUMP", 7, "Pump"}});
    host.Item("INJECTION").shown = false;
    host.Item("IGNITION").level3 = false;
    Start("AFFDIU", "DiaSup");
    ReadBothLists();
    QTreeWidgetItem* root = Tree()->topLevelItem(0);
    ASSERT_EQ(root->childCount(), 1);
    EXPECT_EQ(root->child(0)->text(0), "Pump");
    EXPECT_EQ(Label("summary"), "No function has memorized an error");
    EXPECT_EQ(Label("validity"), "All functions are valid");
}

TEST_F(Diagnostic, BadListsEndTheAction) {
    struct Row {
        std::vector<uint8_t> bytes;
        const char* box;
    };
    // An empty block means there is nothing to diagnose, whereas six bytes are one entry and a
    // half, which makes the reply malformed.
    const Row rows[] = {
        {{}, "SIM4\nNo diagnostic to do\nAction aborted"},
        {{1, 0, 0, 0, 2, 0}, "SIM4\nAction canceled\nCorvane internal error"},
    };
    for (const Row& row : rows) {
        // Each row needs a fresh machine and emptied records, or the boxes and ends of the row
        // before would be compared again.
        NewMachine();
        prompts.shown.clear();
        host.ended.clear();
        SetList("VSYS_DIAG_FNC", {}, {});
        // The bytes are set directly because SetList can only build whole four-byte entries.
        host.Item("VSYS_DIAG_FNC").bytes = row.bytes;
        Start("AFFDIU", "DiaSup");
        ReadBothLists();
        EXPECT_EQ(prompts.shown, QStringList{row.box});
        EXPECT_EQ(host.ended, std::vector<std::string>{"DiaSup"});
        DeliverEnds();
        // Closed windows are deleted through deleteLater, so they are gone only after the pending
        // deletions have run.
        FlushDeletes();
        EXPECT_EQ(Window("CCorvDiagAppDialog"), nullptr);
    }
}

// The progress window is there after the REC event. The FRE event asks for the action's end, and
// the window must be gone once that end has been delivered.
TEST_F(Diagnostic, ResettingTheSystemDiagnosticClosesItsProgressAtTheEnd) {
    host.Item("VSYS_DIAG_SYS").transferPosition = 32768;
    Start("RAZDIS", "RazSup");
    EXPECT_EQ(host.transfers, (std::vector<std::pair<std::string, int32_t>>{{"VSYS_DIAG_SYS", -1}}));
    Event("REC", "VSYS_DIAG_SYS");
    ASSERT_NE(Window("ProgressDialog"), nullptr);
    Event("FRE", "VSYS_DIAG_SYS");
    EXPECT_EQ(host.ended, std::vector<std::string>{"RazSup"});
    DeliverEnds();
    FlushDeletes();
    EXPECT_EQ(Window("ProgressDialog"), nullptr);
}

// Exit reports the end to the host but leaves the window open; it goes only when the host delivers
// the end back to the library.
TEST_F(Diagnostic, ExitOnlyAsksForTheEnd) {
    SetList("VSYS_DIAG_FNC", {0x00000005}, {{"INJECTION", 5, "Injection"}});
    Start("AFFDIU", "DiaSup");
    ReadBothLists();
    Click(*Window("CCorvDiagAppDialog"), "exit");
    EXPECT_EQ(host.ended, std::vector<std::string>{"DiaSup"});
    EXPECT_NE(Window("CCorvDiagAppDialog"), nullptr) << "the window waits for the abort";
    DeliverEnds();
    FlushDeletes();
    EXPECT_EQ(Window("CCorvDiagAppDialog"), nullptr);
}

}  // namespace
