// CorvPos: taking, releasing and editing a machine's possessor.
#include "Interfaces/ActionRequests.h"
#include "LibraryHarness.h"

namespace {

using Transfers = std::vector<std::pair<std::string, int32_t>>;

// Seeds a machine with a domain, an empty possessor and a system list that does not name object
// 80, so the plain path writes the possessor without an unlock.
class Possessor : public LibraryTest {
protected:
    Possessor() : LibraryTest("CorvPos", "POS") {
        host.Text("VSYS_DOMAINE", "DEMO:SIM4:0000000001");
        host.Text("VSYS_POSSESS", "");
        host.Text("VSYS_POSUNLOCK", "");
        SetSystemList({16, 0, 17, 0});
    }
    // Stores each word low byte first, so 80 becomes 0x50 0x00 and the default four words fill
    // eight bytes. The old bytes are cleared, which lets a test replace the list set by the
    // constructor.
    void SetSystemList(const std::vector<uint16_t>& words) {
        FakeItem& list = host.Item("VSYS_LSTSYS");
        list.isBlock = true;
        list.bytes.clear();
        for (uint16_t w : words) {
            list.bytes.push_back(static_cast<uint8_t>(w));
            list.bytes.push_back(static_cast<uint8_t>(w >> 8));
        }
    }
    /// Runs the write sequence to its end as the machine would answer it.
    void FinishWrites() {
        // Reports the system list as read, the point at which the library chooses between the
        // unlock and the possessor as its next write.
        Event("FRL", "VSYS_LSTSYS");
        // The unlock is confirmed just when it was the last transfer asked for, so the same helper
        // serves lists with and without object 80.
        if (!host.transfers.empty() && host.transfers.back().first == "VSYS_POSUNLOCK")
            Event("FEP", "VSYS_POSUNLOCK");
        // This event is sent even after a refused action, where nothing was written; the library
        // has to ignore it.
        Event("FEM", "VSYS_POSSESS");
        DeliverEnds();
    }
};

// One case: the action, the possessor in the machine, the user's own possessor, the boxes in order
// and the bytes that must reach the machine.
struct Row {
    const char* action;
    const char* machine;
    const char* user;
    std::vector<const char*> boxes;  ///< after "SIM4\n"
    const char* written;             ///< nullptr: nothing written
};

TEST_F(Possessor, TakeAndReleaseFollowThePossessorMatch) {
    // The rows show the match on the part before the colon. User ACME:PARIS takes an unowned
    // machine as ACME:PARIS and releases it as ACME. A machine that already holds ACME has nothing
    // to release. For user ACME, OTHER blocks a release, while a take goes on after one more
    // question. An empty user possessor cannot take at all.
    const Row rows[] = {
        {"INJPOS",
         "",
         "ACME:PARIS",
         {"This will forbid or restrict the machine acces to all other users\nPROCEED ?",
          "Machine Possessor injection succeeded\nYou are nom the machine owner"},
         "ACME:PARIS"},
        {"RELPOS",
         "",
         "ACME:PARIS",
         {"This will open the machine acces to all other users\nPROCEED ?",
          "Machine Possessor release succedeed\nYou are no more the only one machine owner"},
         "ACME"},
        {"RELPOS", "ACME", "ACME:PARIS", {"No Possessor modification to execute"}, nullptr},
        {"RELPOS",
         "OTHER",
         "ACME",
         {"You do not match with the actual machine Possessor\nThis operation cannot be executed "
          "directly,\nbut "
          "you can use the machine possession taking function"},
         nullptr},
        {"INJPOS",
         "OTHER",
         "ACME",
         {"You do not match with the actual machine Possessor\nAll machine application will be erased and "
          "will "
          "have to be reload\nPROCEED ?",
          "This will forbid or restrict the machine acces to all other users\nPROCEED ?",
          "Machine Possessor injection succeeded\nYou are nom the machine owner"},
         "ACME"},
        {"INJPOS",
         "ACME",
         "",
         {"The machine possessor cannot  be calculated from your Possessor\nYou may use the machine "
          "possession "
          "edition function"},
         nullptr},
    };
    for (const Row& row : rows) {
        // A fresh slot for each row keeps the state of an earlier action out of the next one.
        NewMachine();
        prompts.shown.clear();
        host.SetText("VSYS_POSSESS", row.machine);
        // Cleared after the text is set, so that the count below holds just what the library wrote
        // for this row.
        host.Item("VSYS_POSSESS").writes.clear();
        host.userPossessor = row.user;
        Start(row.action, "PosSup");
        FinishWrites();
        QStringList expected;
        for (const char* box : row.boxes) expected << QString("SIM4\n") + box;
        EXPECT_EQ(prompts.shown, expected) << row.action << " " << row.machine << " " << row.user;
        const auto& writes = host.Item("VSYS_POSSESS").writes;
        if (row.written) {
            ASSERT_EQ(writes.size(), 1u);
            // The count is asserted first because writes[0] would be out of range on an empty
            // list.
            EXPECT_EQ(writes[0], Bytes(row.written));
        } else {
            EXPECT_TRUE(writes.empty());
        }
        // Applies to refused rows too: whichever way an action ends, the machine must not stay
        // locked.
        EXPECT_FALSE(host.locked) << row.action;
    }
}

// The list is read, then the unlock is written, and the possessor follows once the unlock is
// confirmed. The expected transfers carry 1 for the list that is read and -1 for the two items
// that are written.
TEST_F(Possessor, ASystemListNamingObject80WritesTheUnlockFirst) {
    SetSystemList({16, 0, 80, 0, 17, 0});
    host.userPossessor = "ACME";
    Start("INJPOS", "PosSup");
    Event("FRL", "VSYS_LSTSYS");
    EXPECT_TRUE(host.Item("VSYS_POSSESS").writes.empty()) << "the possessor waits for the unlock";
    Event("FEP", "VSYS_POSUNLOCK");
    EXPECT_EQ(host.transfers, (Transfers{{"VSYS_LSTSYS", 1}, {"VSYS_POSUNLOCK", -1}, {"VSYS_POSSESS", -1}}));
}

TEST_F(Possessor, ASystemListOfWrongSizeIsAnInternalError) {
    // An empty list and one of three words are refused, whereas the lists of four and six words
    // elsewhere in these tests are accepted.
    for (const std::vector<uint16_t>& list : {std::vector<uint16_t>{}, std::vector<uint16_t>{16, 0, 80}}) {
        NewMachine();
        prompts.shown.clear();
        // The host is shared by both passes, and the comparison below expects exactly one ended
        // action.
        host.ended.clear();
        SetSystemList(list);
        host.userPossessor = "ACME";
        Start("INJPOS", "PosSup");
        Event("FRL", "VSYS_LSTSYS");
        EXPECT_EQ(prompts.shown.back(), "SIM4\nAction canceled\nCorvane internal error");
        EXPECT_EQ(host.ended, std::vector<std::string>{"PosSup"});
        EXPECT_TRUE(host.Item("VSYS_POSSESS").writes.empty());
    }
}

// TakeSup is still waiting for the system list when EditSup starts. The refusal must end EditSup
// alone and leave the first action able to finish its write.
TEST_F(Possessor, AnotherActionWhileOneRunsIsRefusedAndTheFirstGoesOn) {
    host.userPossessor = "ACME";
    Start("INJPOS", "TakeSup");
    // Drops the question that the first start raised, so the refusal is the one box compared.
    prompts.shown.clear();
    Start("SISPOS", "EditSup");
    EXPECT_EQ(
        prompts.shown,
        QStringList{"SIM4\nThis function can not be executed\nAn other action is running on this machine "
                    "Possessor update"});
    EXPECT_EQ(host.ended, std::vector<std::string>{"EditSup"});
    FinishWrites();
    EXPECT_EQ(host.Item("VSYS_POSSESS").writes.size(), 1u);
}

// The second start must not lock again, so the values stay at {1}; the end then adds a single 0.
TEST_F(Possessor, TheSameActionTwiceRestartsItAndKeepsTheLock) {
    host.userPossessor = "ACME";
    Start("INJPOS", "TakeSup");
    Start("INJPOS", "TakeSup");
    EXPECT_EQ(host.lockValues, std::vector<int32_t>{1});
    FinishWrites();
    EXPECT_EQ(host.lockValues, (std::vector<int32_t>{1, 0}));
    EXPECT_FALSE(host.locked);
}

TEST_F(Possessor, AnEditedPossessorIsWrittenAfterTheList) {
    host.SetText("VSYS_POSSESS", "OLD");
    // The script fills the field before it clicks ok, as the text is taken from the dialog on
    // acceptance.
    prompts.dialogs.push_back([](QDialog& d) {
        SetEditText(d, "edit", "NEW OWNER");
        Click(d, "ok");
    });
    // Answers the box that the blank in NEW OWNER raises. The bytes written below still contain
    // it.
    prompts.answers = {Answer::No};  // keep the blank
    Start("SISPOS", "EditSup");
    FinishWrites();
    ASSERT_EQ(host.Item("VSYS_POSSESS").writes.size(), 1u);
    EXPECT_EQ(host.Item("VSYS_POSSESS").writes[0], Bytes("NEW OWNER"));
}

TEST_F(Possessor, AMachineBackWithAnotherDomainEndsTheAction) {
    host.userPossessor = "ACME";
    Start("INJPOS", "TakeSup");
    // The domain changes between the start and the reconnection. On CON the library has to notice
    // the difference and abort, so that a possessor meant for one machine does not reach another.
    host.SetText("VSYS_DOMAINE", "DEMO:OTHER:0000000009");
    prompts.shown.clear();
    Event("CON", "TakeSup");
    EXPECT_EQ(prompts.shown, QStringList{"SIM4\nMachine exchanged during Domain update\nAction aborted"});
}

}  // namespace
