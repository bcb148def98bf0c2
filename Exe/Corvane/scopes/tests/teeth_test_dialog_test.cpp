// The teeth-test board and its dialog: the library's requests, the texts the callback hears and
// the scope the statuses feed.
#include "Interfaces/ActionRequests.h"
#include "machine/action_dll.h"
#include "machine_fixture.h"
#include "scopes/teeth_board.h"
#include "scopes/teeth_dialog.h"
#include "scopes/teeth_scope.h"
#include "scopes/teeth_scope_editor.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// The callback is a plain function and cannot hold state, so what it hears is gathered in this one
// list. It outlives a test, which is why SetUp clears it.
Texts& Heard() {
    static Texts texts;
    return texts;
}
void Record(uint32_t /*slot*/, const char* text) {
    Heard().emplace_back(text);
}

// The board takes status words for the item it was told to watch, and SetUp names this one.
constexpr uint32_t kStatusItem = 0x00010111;

// The words as they arrive from the machine. They still have to pass FromImage, so a test can also
// hand in flags that the dialog must drop.
std::vector<uint16_t> Image(uint32_t counter, uint16_t flags) {
    return {8, static_cast<uint16_t>(counter), static_cast<uint16_t>(counter >> 16), flags};
}

/// The machine's host: no bus, no document; each machine gets its teeth-test board, as the
/// program gives it.
class TeethHost final : public MachineHost {
public:
    // The span points into m_register, so it is good only as long as this host lives and the
    // string is not changed.
    std::span<const uint8_t> SystemRegister() const override {
        return {reinterpret_cast<const uint8_t*>(m_register.data()), m_register.size()};
    }
    QString MachineStateText(int, int) const override { return {}; }
    void PostMachineState(int, StateArgument) override {}
    bool SendFrame(const MachineRequestFrame&) override { return false; }
    void MachineAdded(const CCorvMac&) override {}
    void MachineStatusChanged(const CCorvMac&) override {}
    int OwnStation() const override { return 13; }
    int PortCode() const override { return 9; }
    MirrorWordPool& MirrorWords() override { return m_pool; }
    MachineSettings GetMachineSettings() const override { return {}; }
    QString GetDataStatusText(int) const override { return {}; }
    const QString& GetDocumentsDir() const override { return m_folder; }
    const QString& GetTunewareDir() const override { return m_folder; }
    int ProgramLanguage() const override { return 1033; }
    QString GetDefaultTwr(int) const override { return {}; }
    void SetDefaultTwr(int, const QString&) override {}
    MachineParts CreateParts(CCorvMac& machine) override {
        MachineParts parts;
        // The machine owns the board through these parts. The fixture gets it back from
        // TeethTest() and holds only a reference.
        parts.teethTest = std::make_unique<CTdntBoard>(machine, nullptr);
        return parts;
    }

private:
    std::string m_register = kStandInMachineRegister;
    MirrorWordPool m_pool;
    QString m_folder = QStringLiteral("/nonexistent");
};

class TeethTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The machine was set up while the members were being initialised, where a test cannot be
        // stopped, so a failure is caught here before the board is used.
        ASSERT_TRUE(initialised);
        Heard().clear();
        board.SetCallback(&Record);
        board.SetRequestValue(static_cast<int32_t>(kStatusItem));
    }
    // The prompts are a member of the fixture and die with it, so the program must let go of the
    // pointer first.
    void TearDown() override { SetPrompts(nullptr); }
    /// The request as a library sends it: the int is the library's block, freed when consumed.
    int32_t OpenClose(int32_t wish) {
        // The block comes from CorvValueAlloc because the board frees it once it has consumed the
        // request; memory from elsewhere could not be handed over.
        auto* value = static_cast<int32_t*>(CorvValueAlloc(sizeof(int32_t)));
        *value = wish;
        ValueBuffer buffer{VALUEBUFFER_INT, value};
        const int32_t result = board.OpenClose(buffer);
        // A consumed request has had its pointer cleared. A block still in the buffer was refused
        // and belongs to the caller, so it is freed here and not twice.
        if (buffer.data != nullptr) CorvValueFree(buffer.data);
        return result;
    }
    /// A dialog as the open request makes it, without its modal run.
    std::unique_ptr<CSisCalTdnDialog> Dialog(int state = 0) {
        // State 0 makes a dialog that has yet to wait for the machine's reconfiguration; with 1
        // the machine is already in the test configuration and the first status opens the scope.
        // The dialog is not known to the board as open, so a test calls it directly.
        auto dialog = std::make_unique<CSisCalTdnDialog>(nullptr, board, QStringLiteral("Teeth"), state,
                                                         board.Status());
        dialog->Start();
        return dialog;
    }

    machinetest::TestPrompts prompts;
    // Members are initialised in the order they are declared, so the prompts are in place before
    // the machine is made and no real message box can come up. The comma gives the member its
    // value once the call is done.
    bool promptsSet = (SetPrompts(&prompts), true);
    TeethHost host;
    CCorvMac machine{33, 8, host};
    // The comma runs the registration before Initialize. Moving this member above the machine, or
    // the machine above the host, would use an object that does not exist yet.
    bool initialised = (RegisterStandInItems(), machine.Initialize() == 1);
    CTdntBoard& board = *dynamic_cast<CTdntBoard*>(machine.TeethTest());
};

/// The program as the library's requests reach it: the one machine in its slot.
class OneMachineProgram final : public ActionProgram {
public:
    // The requests find their machine through the one registered program, so this object registers
    // itself for its lifetime. The destructor takes it out again, or later requests would reach a
    // dead object.
    explicit OneMachineProgram(CCorvMac& machine) : m_machine(machine) { SetActionProgram(this); }
    ~OneMachineProgram() override { SetActionProgram(nullptr); }
    // A slot other than the machine's own gives null, the answer for an empty slot.
    CCorvMac* MachineInSlot(uint32_t slot) const override {
        return static_cast<int>(slot) == m_machine.Slot() ? &m_machine : nullptr;
    }
    void PostActionEnd(int, int) override {}
    QString StartFolder() const override { return {}; }
    QString SystemFileName() const override { return {}; }
    uint32_t ProgramVersion() const override { return 0x50000; }
    int SystemVersionCode() const override { return 5; }
    std::string UserPossessor() const override { return {}; }

private:
    CCorvMac& m_machine;
};

// The block passes to whoever consumes the buffer. If a request refuses it, the caller has to free
// it.
ValueBuffer IntBuffer(int32_t value) {
    auto* block = static_cast<int32_t*>(CorvValueAlloc(sizeof(int32_t)));
    *block = value;
    return {VALUEBUFFER_INT, block};
}

TEST_F(TeethTest, TheLibrarysRequestsReachTheBoard) {
    OneMachineProgram program(machine);
    const uint32_t slot = static_cast<uint32_t>(machine.Slot());
    ValueBuffer empty{0, nullptr};
    // A request without a value is refused by its shape before anything is set.
    EXPECT_EQ(ServeActionCall(slot, REQ_TDN_SET_VALUE, "", &empty), ACT_WRONG_SHAPE);
    ValueBuffer item = IntBuffer(0x10111);
    EXPECT_EQ(ServeActionCall(slot, REQ_TDN_SET_VALUE, "", &item), ACT_DONE);
    // Size and pointer are both cleared on success, which tells the library that the block is gone
    // and must not be freed again.
    EXPECT_EQ(item.size, 0);
    EXPECT_EQ(item.data, nullptr);
    EXPECT_EQ(board.Parameter(), 0x10111);
    ValueBuffer three = IntBuffer(3);
    EXPECT_EQ(ServeActionCall(slot, REQ_TDN_TRY_RESULT, "", &three), ACT_DONE);
    EXPECT_TRUE(board.TrialState()) << "bit 0 of 3";
    ValueBuffer state{0, nullptr};
    ASSERT_EQ(ServeActionCall(slot, REQ_TDN_GET_STATE, "", &state), ACT_DONE);
    ASSERT_EQ(state.size, VALUEBUFFER_INT);
    // The state comes back in a block made for the answer, and the caller frees it.
    EXPECT_EQ(*static_cast<int32_t*>(state.data), 1);
    CorvValueFree(state.data);
    ValueBuffer two = IntBuffer(2);
    // Only bit 0 counts: 2 is not zero, yet its bit 0 is clear, so the trial state becomes false.
    EXPECT_EQ(ServeActionCall(slot, REQ_TDN_TRY_RESULT, "", &two), ACT_DONE);
    EXPECT_FALSE(board.TrialState());
}

TEST_F(TeethTest, ABindNeedsATerminatedBlockNamingALoadedLibrary) {
    struct Case {
        std::string bytes;
        int32_t result;
    };
    // The name and the function each end with a zero: 11 + 1 + 6 + 1 = 19 bytes. The lengths are
    // given because a string made from the literal alone would stop at the first zero. With 18 the
    // last zero is missing.
    const Case cases[] = {
        {std::string("CorvTdt.dll\0TDNTDT\0", 19), ACT_NOT_ACCEPTABLE},  // not loaded by this machine
        {std::string("CorvTdt.dll\0TDNTDT", 18), ACT_NOT_ACCEPTABLE},    // last byte not zero
    };
    for (const Case& c : cases) {
        std::string bytes = c.bytes;
        ValueBuffer buffer{static_cast<int32_t>(bytes.size()), bytes.data()};
        EXPECT_EQ(board.BindCallback(buffer), c.result);
        // The bytes belong to a std::string, so a refused bind must neither free them nor clear
        // the pointer.
        EXPECT_EQ(buffer.data, bytes.data()) << "left untouched";
    }
    ValueBuffer empty{0, nullptr};
    EXPECT_EQ(board.BindCallback(empty), ACT_WRONG_SHAPE);
}

TEST_F(TeethTest, OpenAndCloseAnswerFiveWhenThereIsNothingToDo) {
    EXPECT_EQ(OpenClose(0), ACT_NOT_NOW) << "close while closed";
    // The size is 4, as long as an int, but it is not the VALUEBUFFER_INT mark, so the text is not
    // read as a number.
    ValueBuffer text{4, const_cast<char*>("abc")};
    EXPECT_EQ(board.OpenClose(text), ACT_WRONG_SHAPE);
    board.SetCallback(nullptr);
    EXPECT_EQ(OpenClose(1), ACT_NOT_NOW) << "no callback";
    EXPECT_TRUE(Heard().empty());
}

TEST_F(TeethTest, AnOpenRunsTheDialogUntilACloseRequestEndsIt) {
    // A value that no answer is expected to have, so that a timer that did not run shows up in the
    // check below.
    int32_t reopen = -2;
    // The open request does not return until its dialog ends. The timer is set before it and fires
    // inside the dialog's event loop, which is the only place from which this test can send
    // requests to an open dialog.
    QTimer::singleShot(0, [&] {
        reopen = OpenClose(1);
        EXPECT_EQ(OpenClose(0), ACT_DONE);
    });
    EXPECT_EQ(OpenClose(1), ACT_DONE);
    EXPECT_EQ(reopen, ACT_NOT_NOW) << "open while open";
    EXPECT_EQ(Heard(), (Texts{"TDNTOPEN", "TRYCALTDN", "TDNTCLOSE", "TDNTCLOSE"}));
    EXPECT_EQ(board.Dialog(), nullptr);
    // A close request sends no SETCALTDN and the state is still 1, whereas leaving through the
    // dialog brings it to 0.
    EXPECT_EQ(board.State(), 1);
}

TEST_F(TeethTest, ClosingTheTuneWareEndsTheTestAndTheLibraryHearsNoMore) {
    // Forgetting the callback while the dialog is open has to end its run too, or the request
    // below would not return. With the callback gone, no TDNTCLOSE can be heard.
    QTimer::singleShot(0, [&] { board.ForgetCallback(); });
    EXPECT_EQ(OpenClose(1), ACT_DONE);
    EXPECT_EQ(Heard(), (Texts{"TDNTOPEN", "TRYCALTDN"}));
    EXPECT_FALSE(board.HasCallback());
}

TEST_F(TeethTest, TrialAnswersRepeatTheTrialUntilTheMachineAgrees) {
    auto dialog = Dialog();
    // Start has already sent the first TRYCALTDN. The answer 0 brings the second, and the answer 1
    // brings none, so two are heard in all.
    dialog->OnTryResult(0);  // the machine stayed normal: try again
    dialog->OnTryResult(1);
    EXPECT_EQ(Heard(), (Texts{"TRYCALTDN", "TRYCALTDN"}));
    EXPECT_FALSE(dialog->Ended());
}

TEST_F(TeethTest, LeavingWhileWaitingAsksAndNoKeepsTheTest) {
    auto dialog = Dialog();
    // The answers are used up in order, the No by the first Leave and the Yes by the second.
    prompts.answers = {Answer::No, Answer::Yes};
    dialog->Leave();
    EXPECT_FALSE(dialog->Ended());
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_TRUE(prompts.shown[0].contains(QStringLiteral("DO YOU STILL WANT TO LEAVE THE TEST FUNCTION ?")));
    dialog->Leave();
    EXPECT_TRUE(dialog->Ended());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // The No has sent nothing: SETCALTDN is heard once, after the Yes.
    EXPECT_EQ(Heard(), (Texts{"TRYCALTDN", "SETCALTDN"}));
    EXPECT_EQ(board.State(), 0);
}

TEST_F(TeethTest, EscapeAndClosingTheWindowActAsExitTests) {
    for (const bool escape : {true, false}) {
        // Both ways run in one test with one list, so the texts of the first round must go before
        // the second is checked.
        Heard().clear();
        auto dialog = Dialog();
        prompts.answers = {Answer::No};
        if (escape) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            // sendEvent delivers the key before it returns, so the result can be checked at once
            // without running the event loop.
            QCoreApplication::sendEvent(dialog.get(), &key);
        } else {
            dialog->close();
        }
        EXPECT_FALSE(dialog->Ended()) << "No keeps the test";
        prompts.answers = {Answer::Yes};
        if (escape) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(dialog.get(), &key);
        } else {
            dialog->close();
        }
        EXPECT_TRUE(dialog->Ended());
        EXPECT_EQ(dialog->result(), QDialog::Accepted) << "never the Cancel of a close request";
        EXPECT_EQ(Heard(), (Texts{"TRYCALTDN", "SETCALTDN"}));
    }
}

TEST_F(TeethTest, OnceTheDataAreBackTheWaitIsOverAndLeavingAsksNothing) {
    auto dialog = Dialog();
    EXPECT_TRUE(dialog->WaitingShown());
    // The wait has two parts, the reconfiguration and then the data coming back. Only after the
    // second is the waiting view gone.
    dialog->OnReconfigured();
    board.OnDataOnline();  // not open through the board: the dialog is told directly
    dialog->OnDataOnline();
    EXPECT_FALSE(dialog->WaitingShown());
    dialog->Leave();
    EXPECT_TRUE(prompts.shown.isEmpty());
    EXPECT_EQ(Heard(), (Texts{"TRYCALTDN", "SETCALTDN"}));
}

TEST_F(TeethTest, TheSecondLossOfTheConnectionIsTheReturnToNormal) {
    auto dialog = Dialog();
    // The first loss is the machine going into the test configuration, which the dialog waits for.
    // The same call again therefore means the way back and ends the test.
    dialog->OnReconfigured();
    EXPECT_FALSE(dialog->Ended());
    dialog->OnReconfigured();
    EXPECT_TRUE(dialog->Ended());
    EXPECT_EQ(Heard(), (Texts{"TRYCALTDN", "SETCALTDN"}));
}

TEST_F(TeethTest, TheFirstStatusAfterTheRestartOpensTheScopeWithFiveSecondsOfLevels) {
    auto dialog = Dialog();
    dialog->Refresh(TeethTestStatus::FromImage(Image(10000, 0x0105)));
    EXPECT_EQ(dialog->Scope(), nullptr) << "no scope before the reconfiguration";
    dialog->OnReconfigured();
    dialog->Refresh(TeethTestStatus::FromImage(Image(20000, 0x0105)));
    ASSERT_NE(dialog->Scope(), nullptr);
    EXPECT_EQ(dialog->Scope()->ChannelCount(), 2);
    // 250 fillers and the status's own sample make 251.
    EXPECT_EQ(dialog->Scope()->PushedSamples(), 251u);
    struct Step {
        uint32_t counter;
        uint16_t flags;
        uint64_t pushed;
    };
    // Dropped statuses must not move the clock. The last step shows it: 31000 is 2000 after 29000,
    // the last one taken, and adds one sample. Measured from the dropped 35000 it would be a step
    // back and add 30000 fillers.
    const Step steps[] = {
        {22000, 0x0005, 252},  // 2000 later: its own sample
        {29000, 0x0105, 255},  // 7000 later: two fillers and its own
        {31000, 0x0007, 255},  // another sensor set: dropped
        {33000, 0x0100, 255},  // no sensor tested: dropped
        {35000, 0x0025, 255},  // not to be shown: dropped
        {31000, 0x0105, 256},
    };
    for (const Step& s : steps) {
        dialog->Refresh(TeethTestStatus::FromImage(Image(s.counter, s.flags)));
        EXPECT_EQ(dialog->Scope()->PushedSamples(), s.pushed) << s.counter;
    }
}

TEST_F(TeethTest, TheScopeKeepsEveryStatusItWasFedForHistory) {
    auto dialog = Dialog(1);
    struct Step {
        uint32_t counter;
        uint16_t flags;
        int kept;
    };
    const Step steps[] = {
        {20000, 0x0101, 2},  // opens the scope, and is fed to it: kept twice, 0 units apart
        {22000, 0x4101, 3},  // a counter restart: no sample, but kept
        {24000, 0x0007, 3},  // another sensor set: dropped
        {26000, 0x0001, 4},
    };
    for (const Step& s : steps) {
        dialog->Refresh(TeethTestStatus::FromImage(Image(s.counter, s.flags)));
        ASSERT_NE(dialog->Scope(), nullptr);
        // The ring is far from its 3000 statuses, so its index is also the number kept.
        EXPECT_EQ(dialog->Scope()->Statuses().Index(), s.kept) << s.counter;
    }
}

TEST_F(TeethTest, AnEditedScopeIsRebuiltFromItsNewDefinition) {
    auto dialog = Dialog(1);  // already in the test configuration: the scope opens at once
    dialog->Refresh(TeethTestStatus::FromImage(Image(20000, 0x0103)));
    ASSERT_NE(dialog->Scope(), nullptr);
    // EditScope does not return until the editor is closed, so the change is queued first and runs
    // inside the editor's event loop. It is captured by value because it is called later, from the
    // timer. Each change has to accept or reject, or the test would hang.
    const auto edit = [&](const std::function<void(CSctmodDialog&)>& change) {
        QTimer::singleShot(0, [change] {
            if (auto* editor = qobject_cast<CSctmodDialog*>(QApplication::activeModalWidget()))
                change(*editor);
        });
        dialog->EditScope();
    };
    edit([](CSctmodDialog& editor) { editor.reject(); });
    EXPECT_EQ(dialog->Scope()->PushedSamples(), 251u) << "cancelled: the scope goes on";
    edit([](CSctmodDialog& editor) { editor.accept(); });
    EXPECT_EQ(dialog->Scope()->PushedSamples(), 251u) << "nothing changed: no rebuild";
    edit([](CSctmodDialog& editor) {
        // From the first span of 50 this gives 60, a real change, so accepting it rebuilds the
        // scope.
        editor.Step(10, true);
        editor.accept();
    });
    EXPECT_EQ(dialog->Scope()->Definition().timeScope, 60);
    // The new trace is empty. Its fillers come with the next status and not with the rebuild.
    EXPECT_EQ(dialog->Scope()->PushedSamples(), 0u) << "rebuilt";
    EXPECT_FALSE(dialog->Ended());
}

TEST_F(TeethTest, OnlyTheWatchedItemFeedsTheBoardAndABadImageIsKeptAsTheEmptyStatus) {
    // A good image, but for the neighbouring item: the board must stay at the empty status.
    board.SetStatusWords(kStatusItem + 1, Image(5000, 0x0101));
    EXPECT_EQ(board.Status(), TeethTestStatus{});
    board.SetStatusWords(kStatusItem, Image(5000, 0x0101));
    EXPECT_EQ(board.Status().Counter(), 5000u);
    const std::vector<uint16_t> sixBytes{6, 1, 0x0101};
    // The bad image replaces the status with counter 5000. Keeping the old one would show levels
    // that are no longer known.
    board.SetStatusWords(kStatusItem, sixBytes);
    EXPECT_EQ(board.Status(), TeethTestStatus{});
    // With -1 no item is watched. The status is already empty at this point, so it stays empty
    // only if the image with counter 7000 is ignored.
    board.SetRequestValue(-1);
    board.SetStatusWords(kStatusItem, Image(7000, 0x0101));
    EXPECT_EQ(board.Status(), TeethTestStatus{}) << "no item watched";
}

}  // namespace
