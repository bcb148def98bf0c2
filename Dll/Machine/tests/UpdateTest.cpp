// CorvMaj and CorvDus: sequences that run through machine restarts.
#include <QProgressBar>

#include "Interfaces/ActionRequests.h"
#include "LibraryHarness.h"

namespace {

using Transfers = std::vector<std::pair<std::string, int32_t>>;

// Byte i is seed + i cut to eight bits, so a pattern repeats every 256 bytes and wraps through
// zero: with seed 1, byte 255 is 0. Different seeds give the parts different contents, and a
// shorter image equals the start of a longer one with the same seed.
std::vector<uint8_t> Image(size_t size, uint8_t seed) {
    std::vector<uint8_t> image(size);
    for (size_t i = 0; i < size; ++i) image[i] = static_cast<uint8_t>(seed + i);
    return image;
}

// Marks the item as a block as well as filling it, replacing the earlier bytes whole. A value may
// be shorter than four bytes, which the selective update test uses.
void SetWord(FakeHost& host, const std::string& item, std::vector<uint8_t> bytes) {
    FakeItem& it = host.Item(item);
    it.isBlock = true;
    it.bytes = std::move(bytes);
}

// Gives -1 when no progress window is open, a value distinct from an untouched bar at 0. An open
// window must contain a bar named "progress", since the lookup result is used unchecked.
int ProgressPosition() {
    QWidget* w = Window("ProgressDialog");
    return w ? w->findChild<QProgressBar*>("progress")->value() : -1;
}

// Starts each test with a machine that already matches the images on offer: the identity words
// hold the same numbers as host.identities, and the level in levels[4] is known. A test then
// changes just the condition it is about.
class Update : public LibraryTest {
protected:
    Update() : LibraryTest("CorvMaj", "MAJ") {
        host.Text("VSYS_DOMAINE", "DEMO:SIM4:0000000001");
        for (const char* item : {"VSYS_PRGBOOT", "VSYS_PRGUSER", "VSYS_DATUSER"}) host.Item(item).isBlock = true;
        host.parts = {Image(1024, 1), Image(2048, 2), Image(1536, 3)};
        host.identities = {0x01020304, 7, 8, 0x0103};
        // Identity words are stored low byte first, so {4, 3, 2, 1} is 0x01020304, the first entry
        // of host.identities; likewise {3, 1, 0, 0} below is 0x0103.
        SetWord(host, "VSYS_IDVSYST", {4, 3, 2, 1});
        SetWord(host, "VSYS_IDFPUSR", {7, 0, 0, 0});
        SetWord(host, "VSYS_IDGPUSR", {8, 0, 0, 0});
        SetWord(host, "VSYS_IDSPUSR", {3, 1, 0, 0});
        host.levels[4] = 3;
    }
    /// The machine takes the part, restarts and comes back.
    void PartDoneAndRestart(const char* item) {
        // The order matters: FEM for the item marks the part as taken, and a CON without it is
        // treated as a switch-off. The item changes with each part, while DEC and CON go to the
        // action's own name.
        Event("FEM", item);
        Event("DEC", "MajSup");
        Event("CON", "MajSup");
    }
    // Mode -1 marks a write and mode 1 a read. The names keep the order of the transfers, so
    // comparing the list also checks the sequence of parts.
    [[nodiscard]] std::vector<std::string> Written() const {
        std::vector<std::string> names;
        for (const auto& [name, mode] : host.transfers)
            if (mode == -1) names.push_back(name);
        return names;
    }
};

TEST_F(Update, FullUpdateWritesThreePartsThroughThreeRestarts) {
    // With the level at -1 the first TIM must start nothing; the same event starts the first part
    // once the level reads 3.
    host.levels[4] = -1;
    Start("DEBMAJ", "MajSup");
    EXPECT_EQ(host.lockValues, std::vector<int32_t>{3});
    Event("TIM", "MajSup");
    EXPECT_TRUE(host.transfers.empty()) << "the level is not known yet";
    host.levels[4] = 3;
    Event("TIM", "MajSup");

    QWidget* progress = Window("ProgressDialog");
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->windowTitle(), "Writing machine system software SIM4");
    // 512 of the part's 1024 bytes is one half, and the bar counts in ten-thousandths, hence 5000.
    host.Item("VSYS_PRGBOOT").transferPosition = 512;
    Event("EMI", "VSYS_PRGBOOT");
    EXPECT_EQ(ProgressPosition(), 5000);

    PartDoneAndRestart("VSYS_PRGBOOT");
    // Deferred deletions run before the lookup by name, so that the window found belongs to the
    // second part.
    FlushDeletes();
    EXPECT_EQ(Window("ProgressDialog")->windowTitle(), "Writing machine application software SIM4");
    PartDoneAndRestart("VSYS_PRGUSER");
    PartDoneAndRestart("VSYS_DATUSER");
    EXPECT_EQ(Written(), (std::vector<std::string>{"VSYS_PRGBOOT", "VSYS_PRGUSER", "VSYS_DATUSER"}));
    EXPECT_EQ(host.Item("VSYS_PRGBOOT").bytes, host.parts[0]);
    EXPECT_EQ(host.Item("VSYS_PRGUSER").bytes, host.parts[1]);
    EXPECT_EQ(host.Item("VSYS_DATUSER").bytes, host.parts[2]);
    // The end is requested as soon as the last part is through; the lock and the window are
    // checked after that end has been delivered.
    EXPECT_EQ(host.ended, std::vector<std::string>{"MajSup"});
    DeliverEnds();
    FlushDeletes();
    EXPECT_FALSE(host.locked);
    EXPECT_EQ(Window("ProgressDialog"), nullptr);
    EXPECT_TRUE(prompts.shown.isEmpty());
}

// In the first row all four identity words match and VSYS_DATUSER is still written. The short word
// in the second row counts as a difference, which adds VSYS_PRGBOOT ahead of it.
TEST_F(Update, SelectiveUpdateWritesOnlyWhatDiffers) {
    struct Row {
        std::vector<uint8_t> machineSystemId;
        std::vector<std::string> written;
    };
    const Row rows[] = {
        {{4, 3, 2, 1}, {"VSYS_DATUSER"}},
        {{4, 3, 2}, {"VSYS_PRGBOOT", "VSYS_DATUSER"}},  // three bytes count as -1
    };
    for (const Row& row : rows) {
        NewMachine();
        // Written() reads the whole transfer list, so writes left from the previous row would
        // break the comparison.
        host.transfers.clear();
        SetWord(host, "VSYS_IDVSYST", row.machineSystemId);
        Start("DEBSEL", "SelSup");
        Event("TIM", "SelSup");
        // Each expected part needs its own FEM and CON before the next one can start; the second
        // row therefore goes through two restarts.
        for (size_t i = 0; i < row.written.size(); ++i) {
            Event("FEM", row.written[i]);
            Event("CON", "SelSup");
        }
        EXPECT_EQ(Written(), row.written);
        EXPECT_EQ(host.ended, std::vector<std::string>{"SelSup"});
        DeliverEnds();
        host.ended.clear();
    }
}

// The last field of VSYS_DOMAINE changes between FEM and CON, so the reconnection comes from a
// different machine. The first part is already written, and no second one may follow.
TEST_F(Update, AnotherMachineAfterARestartStopsTheUpdate) {
    Start("DEBMAJ", "MajSup");
    Event("TIM", "MajSup");
    Event("FEM", "VSYS_PRGBOOT");
    host.SetText("VSYS_DOMAINE", "DEMO:SIM4:0000000002");
    Event("CON", "MajSup");
    EXPECT_EQ(prompts.shown, QStringList{"SIM4\nMachine exchanged during update\nAction aborted"});
    EXPECT_EQ(Written(), std::vector<std::string>{"VSYS_PRGBOOT"});
    DeliverEnds();
    EXPECT_FALSE(host.locked);
}

// The CON event is the same as after a normal restart; what differs is that no FEM for the part
// came before it.
TEST_F(Update, AReconnectionBeforeThePartWasTakenIsASwitchOff) {
    Start("DEBMAJ", "MajSup");
    Event("TIM", "MajSup");
    Event("CON", "MajSup");
    EXPECT_EQ(prompts.shown, QStringList{"SIM4\nMachine swith off during update\nAction aborted"});
}

TEST_F(Update, AnEmptyPartIsAnInternalError) {
    // The part is emptied before the start, yet the error appears at TIM, when the part would be
    // sent, and no transfer is recorded.
    host.parts[0].clear();
    Start("DEBMAJ", "MajSup");
    Event("TIM", "MajSup");
    EXPECT_EQ(prompts.shown, QStringList{"SIM4\nAction canceled\nCorvane internal error"});
    EXPECT_TRUE(Written().empty());
}

TEST_F(Update, ProgressIsIgnoredBetweenPartsAndDoesNotWrapOnLargeImages) {
    host.parts[0] = Image(600000, 0);
    Start("DEBMAJ", "MajSup");
    // No part is under way before the first TIM, so this EMI must not even ask the host for a
    // transfer position.
    Event("EMI", "VSYS_PRGBOOT");
    EXPECT_EQ(host.CountCalls(REQ_DAT_TRANSFER_POSITION), 0u);
    Event("TIM", "MajSup");
    // 500000 * 10000 is 5000000000, beyond 32 bits, so the product needs a wider type. Divided by
    // 600000 it gives 8333.
    host.Item("VSYS_PRGBOOT").transferPosition = 500000;
    Event("EMI", "VSYS_PRGBOOT");
    EXPECT_EQ(ProgressPosition(), 8333);
}

TEST_F(Update, ARefusedPartShowsTheMachinesErrorAndEnds) {
    Start("DEBMAJ", "MajSup");
    Event("TIM", "MajSup");
    // The item's own status text becomes the third line of the prompt, so it has to be set before
    // ERR arrives.
    host.Item("VSYS_PRGBOOT").commError = 0x0203;
    host.Item("VSYS_PRGBOOT").statusText = "Machine programing failed";
    Event("ERR", "VSYS_PRGBOOT");
    EXPECT_EQ(prompts.shown, QStringList{"SIM4\nFinal transmission error\nMachine programing failed\nAction aborted"});
    EXPECT_EQ(host.ended, std::vector<std::string>{"MajSup"});
}

TEST_F(Update, RightsTooLowForTheImagesEndTheUpdate) {
    // This refusal holds for both rows; the owner level in levels[2] alone decides which text is
    // shown, 7 for missing rights and 6 for a Tuneware that does not match.
    host.Item("VSYS_PRGUSER").level2 = false;
    const std::pair<int32_t, const char*> rows[] = {
        {7, "SIM4\nYour acces rights are too low to execute the machine update\nYou first have to own the machine\n"
            "Execute System function 'owning the machine'"},
        {6, "SIM4\nThe Tuneware you have choosen does not match with the machine\nAction aborted"},
    };
    for (const auto& [ownerLevel, text] : rows) {
        NewMachine();
        prompts.shown.clear();
        host.levels[2] = ownerLevel;
        Start("DEBMAJ", "MajSup");
        Event("TIM", "MajSup");
        EXPECT_EQ(prompts.shown, QStringList{text});
        EXPECT_TRUE(Written().empty());
        DeliverEnds();
    }
}

// Prepares a machine with 200 bytes of user data and a restart item, with the level already known.
class DataUser : public LibraryTest {
protected:
    DataUser() : LibraryTest("CorvDus", "DUS") {
        host.Text("VSYS_DOMAINE", "DEMO:SIM4:0000000001");
        host.Item("VSYS_RSTMAC");
        FakeItem& data = host.Item("VSYS_DATUSER");
        data.isBlock = true;
        data.bytes = Image(200, 9);
        host.levels[4] = 3;
    }
};

TEST_F(DataUser, ReadsTheDataAfterARestartAndDropsTheTrailingSum) {
    host.levels[4] = -1;
    Start("DEBDUS", "DusSup");
    EXPECT_EQ(host.lockValues, std::vector<int32_t>{3});
    Event("TIM", "DusSup");
    EXPECT_TRUE(host.transfers.empty());
    host.levels[4] = 3;
    Event("TIM", "DusSup");
    // A further TIM while the restart is pending must not request it again: the list below holds
    // one entry.
    Event("TIM", "DusSup");
    EXPECT_EQ(host.transfers, (Transfers{{"VSYS_RSTMAC", -1}}));
    Event("FEM", "VSYS_RSTMAC");
    Event("DEC", "DusSup");
    Event("CON", "DusSup");
    // The read, mode 1, begins only after the machine has reconnected.
    EXPECT_EQ(host.transfers, (Transfers{{"VSYS_RSTMAC", -1}, {"VSYS_DATUSER", 1}}));
    Event("FRE", "VSYS_DATUSER");
    ASSERT_EQ(host.storedData.size(), 1u);
    // Of the 200 bytes read, the last four are the sum; the 196 before them are stored unchanged.
    EXPECT_EQ(host.storedData[0], Image(196, 9));
    EXPECT_EQ(host.ended, std::vector<std::string>{"DusSup"});
    DeliverEnds();
    EXPECT_FALSE(host.locked);
    EXPECT_TRUE(prompts.shown.isEmpty());
}

// The identity is compared on reconnection, before any data is stored, and the lock is still
// released on this path.
TEST_F(DataUser, AnotherMachineAfterTheRestartIsRefusedAndUnlocked) {
    Start("DEBDUS", "DusSup");
    Event("TIM", "DusSup");
    Event("FEM", "VSYS_RSTMAC");
    host.SetText("VSYS_DOMAINE", "DEMO:SIM4:0000000002");
    Event("CON", "DusSup");
    EXPECT_EQ(prompts.shown, QStringList{"SIM4\nMachine exchanged during action\nAction aborted"});
    DeliverEnds();
    EXPECT_FALSE(host.locked);
    EXPECT_TRUE(host.storedData.empty());
}

TEST_F(DataUser, DataOfAnotherTuneWareIsRefused) {
    // The host gives this answer when the data is stored, so the refusal comes only after the
    // restart and the complete read.
    host.storeAnswer = ACT_NOT_ACCEPTABLE;
    Start("DEBDUS", "DusSup");
    Event("TIM", "DusSup");
    Event("FEM", "VSYS_RSTMAC");
    Event("CON", "DusSup");
    Event("FRE", "VSYS_DATUSER");
    EXPECT_EQ(prompts.shown,
              QStringList{"SIM4\nThe Tuneware you have choosen does not match with the machine\nAction aborted"});
}

TEST_F(DataUser, ATuneWareOpenRefusesBeforeLockingAndASecondStartIsIgnored) {
    host.tunewareOpen = true;
    Start("DEBDUS", "DusSup");
    EXPECT_EQ(prompts.shown,
              QStringList{"SIM4\nA Tuneware is already opened for this machine, You first have to close this Tuneware"});
    EXPECT_TRUE(host.lockValues.empty());
    // The refused action has to finish first, or the next start could be ignored as a second one.
    DeliverEnds();

    host.tunewareOpen = false;
    Start("DEBDUS", "DusSup");
    // The call count is taken while the first action is still running; an ignored start makes no
    // host call at all.
    const size_t calls = host.calls.size();
    Start("DEBDUS", "DusSup");
    EXPECT_EQ(host.calls.size(), calls);
}

}  // namespace
