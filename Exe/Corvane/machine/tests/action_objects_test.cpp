// ACTIONDLL's supervision, function, dialog and data item requests, the end of an action, the
// save veto and the three kinds of value formatters of a library.
#include "machine/tests/action_fixture.h"

#include "machine/state_bits.h"

#include <algorithm>

using namespace actiontest;

namespace {
// One "EXPORT OBJECT" entry for each recorded call, in call order. It is filled by the hooks the
// tests install and outlives a test, so SetUp clears it.
std::vector<std::string> g_calls;
}  // namespace

// Starts each test with the probe's package open on the generic machine in slot 0 and no
// supervision object started by the test yet.
class Online : public ActionFixture {
protected:
    void SetUp() override {
        ActionFixture::SetUp();
        g_calls.clear();
        // No hook is set yet, so actions run by the open are not recorded. A fatal failure in here
        // also keeps the test body from running, as it happens within SetUp.
        OpenGeneric();
    }
    // Looks the object up at each call and dereferences it unchecked, so the package must declare
    // RUNNER.
    CCorvSupSup& Runner() { return *machine->FindSup(machine->GetSupId("RUNNER")); }
};

// Follows one end through its stages: refused while the object is stopped, accepted and queued
// from inside the start action, carried out by PumpEnds, then refused again.
TEST_F(Online, TheEndOfAnActionIsPostedAndTheObjectStopsAfterwards) {
    int32_t result = 0;
    Ask(REQ_END_OF_ACTION, "RUNNER", &result);
    EXPECT_EQ(result, ACT_NOT_NOW) << "not running";
    // The action ends itself from inside its own start, as the libraries do.
    ProbeHook() = [this](const std::string& exportName, uint32_t, const std::string& name) {
        g_calls.push_back(exportName + " " + name);
        if (exportName == "RUNPRB") {
            Buffer end;
            // Re-enters the program while Activate is still on the stack, with the object name the
            // export was given.
            EXPECT_EQ(Send(REQ_END_OF_ACTION, name, end), ACT_DONE);
            EXPECT_TRUE(Runner().IsRunning()) << "nothing stops inside the call";
        }
    };
    Runner().Activate();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"RUNPRB RUNNER"}));
    ASSERT_EQ(program.ends.size(), 1u);
    // Slot 0 is the generic machine's; the id is what PumpEnds uses to find the object.
    EXPECT_EQ(program.ends.front(), std::make_pair(0, Runner().Id()));
    // Deactivate runs the ONCLOSE list, which adds the RSTPRB call to the record.
    PumpEnds();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"RUNPRB RUNNER", "RSTPRB RUNNER"}));
    EXPECT_FALSE(Runner().IsRunning());
    Ask(REQ_END_OF_ACTION, "RUNNER", &result);
    EXPECT_EQ(result, ACT_NOT_NOW) << "a second end finds the object stopped";
    // A refused end posts nothing.
    EXPECT_TRUE(program.ends.empty());
}

// Hands the event straight to ProcessState, so the result depends only on which objects run and
// not on whether a tick would have posted it.
TEST_F(Online, TheTimerEventRunsTheListsOfTheObjectsRunningNow) {
    ProbeHook() = [](const std::string& exportName, uint32_t, const std::string& name) {
        g_calls.push_back(exportName + " " + name);
    };
    CCorvSupSup& ticker = *machine->FindSup(machine->GetSupId("TICKER"));
    const auto timerCalls = [&] {
        // Also drops the RUNPRB entry that Runner().Activate() leaves behind before the last
        // check.
        g_calls.clear();
        machine->ProcessState(StateArgument::EveryTick);
        return g_calls;
    };
    using Calls = std::vector<std::string>;
    EXPECT_EQ(timerCalls(), Calls{}) << "not started";
    ticker.Activate();
    EXPECT_EQ(timerCalls(), Calls{"TIMPRB TICKER"});
    EXPECT_EQ(timerCalls(), Calls{"TIMPRB TICKER"}) << "at every tick";
    ticker.Deactivate();
    EXPECT_EQ(timerCalls(), Calls{}) << "stopped";
    // Borrows the action bound to TICKER. The export is later given the name of the object whose
    // list runs, hence "TIMPRB RUNNER" and not TICKER.
    Runner().AddCallback(SupList::Timer, ticker.Callbacks(SupList::Timer).front().action);
    EXPECT_EQ(timerCalls(), Calls{}) << "a callback of an object that does not run";
    Runner().Activate();
    EXPECT_EQ(timerCalls(), Calls{"TIMPRB RUNNER"}) << "a callback added later";
}

// The counterpart of the test before: here the machine's own ticks must decide whether to post the
// event. A post without a listener would show as a first count above zero.
TEST_F(Online, TheTickPostsTheTimerEventOnlyWhileARunningObjectListens) {
    ProbeHook() = [](const std::string& exportName, uint32_t, const std::string& name) {
        g_calls.push_back(exportName + " " + name);
    };
    CCorvSupSup& ticker = *machine->FindSup(machine->GetSupId("TICKER"));
    // Posted timer events and the calls they made over ten ticks.
    const auto overTenTicks = [&] {
        g_calls.clear();
        // The host's count runs on through the whole test, so only the difference belongs to these
        // ticks.
        const int before = host.postedCount(StateArgument::EveryTick);
        // Ten ticks take 50 ms, 5 ms each; a result of 10 and 10 means one post and one call at
        // each tick.
        RunFor(50);
        // Counts TIMPRB alone, so calls of other exports do not blur the result.
        const auto heard = std::count_if(g_calls.begin(), g_calls.end(),
                                         [](const std::string& call) { return call.starts_with("TIMPRB"); });
        return std::make_pair(host.postedCount(StateArgument::EveryTick) - before, heard);
    };
    using Counts = std::pair<int, std::ptrdiff_t>;
    EXPECT_EQ(overTenTicks(), (Counts{0, 0})) << "nobody listens";
    ticker.Activate();
    EXPECT_EQ(overTenTicks(), (Counts{10, 10})) << "the listener hears every tick";
    ticker.Deactivate();
    EXPECT_EQ(overTenTicks(), (Counts{0, 0})) << "stopped";
    Runner().Activate();
    EXPECT_EQ(overTenTicks(), (Counts{0, 0})) << "running, but bound to nothing";
    // RUNNER is already running here, so the new callback must take effect without a restart.
    Runner().AddCallback(SupList::Timer, ticker.Callbacks(SupList::Timer).front().action);
    EXPECT_EQ(overTenTicks(), (Counts{10, 10})) << "a callback added to a running object";
}

TEST_F(Online, SupervisionAndFunctionFacts) {
    // The answer includes its closing NUL: six letters and the NUL make 7. The length is given
    // because a string built from the literal alone would stop before the NUL.
    EXPECT_EQ(Ask(REQ_SUP_GET_LABEL, "RUNNER").Text(), std::string("Runner\0", 7));
    EXPECT_EQ(Ask(REQ_SUP_GET_HELP, "RUNNER").Text(), std::string("Runs\0", 5));
    // The function's name, TOOLS, and not its label, Tools.
    EXPECT_EQ(Ask(REQ_SUP_FUNCTION_NAME, "RUNNER").Text(), std::string("TOOLS\0", 6));
    EXPECT_EQ(Ask(REQ_FNC_GET_LABEL, "TOOLS").Text(), std::string("Tools\0", 6));
    EXPECT_EQ(Ask(REQ_DIALOG_SUPERVISOR_NAME, "VARS").Text(), std::string("PAGE\0", 5));
    // REQ_SUP_IS_ACTIVE answers 1 although RUNNER has not been started: being active is not the
    // same as running, and an end of action would still be refused here.
    for (uint32_t code : {REQ_SUP_LEVEL_A_OK, REQ_SUP_LEVEL_B_OK, REQ_SUP_LEVEL_C_OK, REQ_SUP_IS_ACTIVE})
        EXPECT_EQ(Ask(code, "RUNNER").Int(), 1) << std::hex << code;
    for (uint32_t code : {REQ_FNC_LEVEL_A_OK, REQ_FNC_LEVEL_C_OK, REQ_FNC_IS_ACTIVE})
        EXPECT_EQ(Ask(code, "TOOLS").Int(), 1) << std::hex << code;
    for (uint32_t code : {REQ_DLG_LEVEL1_OK, REQ_DLG_LEVEL2_OK, REQ_DLG_LEVEL3_OK})
        EXPECT_EQ(Ask(code, "VARS").Int(), 1) << std::hex << code;
    int32_t result = 0;
    // RUNNER exists, but function requests look only among functions, so a name of another kind
    // counts as missing.
    Ask(REQ_FNC_GET_LABEL, "RUNNER", &result);
    EXPECT_EQ(result, ACT_NO_OBJECT) << "a supervision object is no function";
}

TEST_F(Online, LabelsTakeNulTerminatedTextOnly) {
    // Three characters with no NUL: the request is refused and the label read back is still the
    // old one.
    Buffer unterminated = Buffer::Bytes({'N', 'e', 'w'});
    EXPECT_EQ(Send(REQ_FNC_SET_LABEL, "TOOLS", unterminated), ACT_NOT_ACCEPTABLE);
    EXPECT_EQ(machine->FindFnc(machine->GetFncId("TOOLS"))->GetLabel(), QStringLiteral("Tools"));
    // The library's text has one byte per character: 0xE9 must come out as é, which the comparison
    // below takes from UTF-8.
    Buffer label = Buffer::Text("Outils \xE9t\xE9");
    ASSERT_EQ(Send(REQ_FNC_SET_LABEL, "TOOLS", label), ACT_DONE);
    // An accepted set request hands the buffer back empty.
    EXPECT_EQ(label.b.size, 0);
    EXPECT_EQ(machine->FindFnc(machine->GetFncId("TOOLS"))->GetLabel(), QString::fromUtf8("Outils été"));
    Buffer help = Buffer::Text("Aide");
    ASSERT_EQ(Send(REQ_SUP_SET_HELP, "RUNNER", help), ACT_DONE);
    EXPECT_EQ(Runner().GetHelp(), QStringLiteral("Aide"));
}

TEST_F(Online, RequestedStateAndFunctionStateAreNormalised) {
    // Any value but 0 should count as on; 7 shows that it is not only 1 that does.
    Buffer seven = Buffer::Int(7);
    ASSERT_EQ(Send(REQ_SUP_SET_REQUESTED, "RUNNER", seven), ACT_DONE);
    EXPECT_EQ(seven.b.size, 0);
    EXPECT_TRUE(Runner().RequestedState());
    Buffer zero = Buffer::Int(0);
    ASSERT_EQ(Send(REQ_SUP_SET_REQUESTED, "RUNNER", zero), ACT_DONE);
    EXPECT_FALSE(Runner().RequestedState());
    // Withdrawing the requested state is enough to make the object inactive, though it was never
    // started.
    EXPECT_EQ(Ask(REQ_SUP_IS_ACTIVE, "RUNNER").Int(), 0);
    Buffer off = Buffer::Int(0);
    ASSERT_EQ(Send(REQ_FNC_SET_STATE, "TOOLS", off), ACT_DONE);
    EXPECT_FALSE(machine->FindFnc(machine->GetFncId("TOOLS"))->State());
}

TEST_F(Online, ItemsInAndOutOfAPagesDialogs) {
    // The ids of the package's USR=16, USR=17 and GRP=5 variables.
    const uint32_t rpm = 0x10010, limit = 0x10011, pressure = 0x30005;
    const auto state = [&](const std::string& dialog, uint32_t id) {
        Buffer buffer = Buffer::Int(static_cast<int32_t>(id));
        // The buffer carries the item's id in and its state out.
        EXPECT_EQ(Send(REQ_DLG_ITEM_STATE, dialog, buffer), ACT_DONE);
        return buffer.Int();
    };
    EXPECT_EQ(state("VARS", pressure), -1) << "not listed";
    // RPM stands in both VARS and MORE of PAGE, whereas PRESSURE, in neither, gave -1.
    EXPECT_EQ(state("VARS", rpm), 0) << "two dialogs of the page list it";
    // An id that no item has. It is refused, which sets it apart from a known item that is merely
    // not listed.
    Buffer unknown = Buffer::Int(0x1FFFF);
    EXPECT_EQ(Send(REQ_DLG_ITEM_STATE, "VARS", unknown), ACT_NOT_ACCEPTABLE);

    // The pair is the item and its position; position 0 puts PRESSURE before RPM and LIMIT.
    Buffer add = Buffer::Pair(static_cast<int32_t>(pressure), 0);
    ASSERT_EQ(Send(REQ_DLG_ADD_ITEM, "VARS", add), ACT_DONE);
    // A reference to the machine's own dialog, so the later checks see each change without a new
    // lookup.
    const CCorvDlgDlg& vars = *machine->FindDlg(machine->GetDlgId("VARS"));
    EXPECT_EQ(vars.Items(), (std::vector<uint32_t>{pressure, rpm, limit}));
    Buffer missing = Buffer::Pair(0x1FFFF, 0);
    EXPECT_EQ(Send(REQ_DLG_ADD_ITEM, "VARS", missing), ACT_NOT_ACCEPTABLE);

    Buffer remove = Buffer::Int(static_cast<int32_t>(pressure));
    ASSERT_EQ(Send(REQ_DLG_REMOVE_ITEM, "VARS", remove), ACT_DONE);
    EXPECT_EQ(vars.Items(), (std::vector<uint32_t>{rpm, limit}));
    Buffer again = Buffer::Int(static_cast<int32_t>(pressure));
    EXPECT_EQ(Send(REQ_DLG_REMOVE_ITEM, "VARS", again), ACT_NOT_ACCEPTABLE) << "no longer listed";
    // LIMIT's ONRECEIVED watches it for RUNNER, not for the page: it may still leave its one dialog.
    Buffer limitOut = Buffer::Int(static_cast<int32_t>(limit));
    EXPECT_EQ(Send(REQ_DLG_REMOVE_ITEM, "VARS", limitOut), ACT_NOT_NOW);
}

TEST_F(Online, AnItemJoinsADialogWhereItIsToldAndOnlyOnce) {
    const uint32_t rpm = 0x10010, limit = 0x10011, pressure = 0x30005;
    const CCorvDlgDlg& vars = *machine->FindDlg(machine->GetDlgId("VARS"));
    struct Case {
        uint32_t item;
        int32_t position;
        std::vector<uint32_t> after;
    };
    const Case cases[] = {
        {pressure, 1, {rpm, pressure, limit}},
        {limit, 0, {rpm, pressure, limit}},  // listed already: left where it is
    };
    // The cases build on each other: the second expects the list the first one left. Position 1
    // puts PRESSURE between RPM and LIMIT; LIMIT asked to position 0 is accepted but stays last.
    for (const Case& c : cases) {
        Buffer add = Buffer::Pair(static_cast<int32_t>(c.item), c.position);
        EXPECT_EQ(Send(REQ_DLG_ADD_ITEM, "VARS", add), ACT_DONE);
        EXPECT_EQ(vars.Items(), c.after);
    }
    // Joining a dialog also enters the dialog's page in the item's own list of pages, and only
    // once.
    const auto& pages = machine->FindDat(pressure)->Supervisors(SupervisionList::Pages);
    EXPECT_EQ(pages, std::vector<int>{machine->GetSupId("PAGE")}) << "the page shows it now";
}

// When dialog and item are both unknown, the answer shows which was looked up first: ACT_NO_OBJECT
// means the dialog, as for the state request; ACT_NOT_ACCEPTABLE means the item, as for add and
// remove.
TEST_F(Online, DialogRequestsLookUpTheItemOrTheDescriptorFirstAsTheirCodeSays) {
    struct Case {
        uint32_t code;
        const char* dialog;
        uint32_t item;
        int32_t result;
    };
    const uint32_t unknown = 0x1FFFF, rpm = 0x10010;
    const Case cases[] = {
        {REQ_DLG_ITEM_STATE, "NOSUCH", unknown, ACT_NO_OBJECT},
        {REQ_DLG_ITEM_STATE, "VARS", unknown, ACT_NOT_ACCEPTABLE},
        {REQ_DLG_ADD_ITEM, "NOSUCH", unknown, ACT_NOT_ACCEPTABLE},
        {REQ_DLG_ADD_ITEM, "NOSUCH", rpm, ACT_NO_OBJECT},
        {REQ_DLG_REMOVE_ITEM, "NOSUCH", unknown, ACT_NOT_ACCEPTABLE},
        {REQ_DLG_REMOVE_ITEM, "NOSUCH", rpm, ACT_NO_OBJECT},
    };
    for (const Case& c : cases) {
        // Adding needs the item and a position; the other two requests take the item alone.
        Buffer buffer = c.code == REQ_DLG_ADD_ITEM ? Buffer::Pair(static_cast<int32_t>(c.item), 0)
                                                   : Buffer::Int(static_cast<int32_t>(c.item));
        // Kept before the send, because the request may change the size in place.
        const int32_t size = buffer.b.size;
        EXPECT_EQ(Send(c.code, c.dialog, buffer), c.result) << std::hex << c.code << " " << c.dialog;
        EXPECT_EQ(buffer.b.size, size) << "a refused request leaves the buffer as it was";
    }
}

TEST_F(Online, DataItemFacts) {
    EXPECT_EQ(Ask(REQ_DAT_ID, "LIMIT").Int(), 0x10011);
    EXPECT_EQ(Ask(REQ_DAT_KIND, "LIMIT").Int(), 0);
    EXPECT_EQ(Ask(REQ_DAT_ATTR_RCE, "LIMIT").Int(), 1);
    EXPECT_EQ(Ask(REQ_DAT_ATTR_RCE, "RPM").Int(), 0);
    EXPECT_EQ(Ask(REQ_DAT_ATTR_EME, "LIMIT").Int(), 1);
    EXPECT_EQ(Ask(REQ_DAT_ATTR_SAV, "LIMIT").Int(), 1);
    EXPECT_EQ(Ask(REQ_DAT_ATTR_SAV, "RPM").Int(), 0);
    EXPECT_EQ(Ask(REQ_DAT_ATTR_VUS, "LIMIT").Int(), 1) << "text mode TITLE";
    // RPM has no VUS setting in the package, so 3 is what an item without one answers.
    EXPECT_EQ(Ask(REQ_DAT_ATTR_VUS, "RPM").Int(), 3);
    EXPECT_EQ(Ask(REQ_DAT_VAR_WORD, "LIMIT").Int(), 7000) << "the initial value";
    EXPECT_EQ(Ask(REQ_DAT_IS_SHOWN, "LIMIT").Int(), 1);
    // Made unsigned because the top bit is among those reported and would turn the integer
    // negative.
    const uint32_t state = static_cast<uint32_t>(Ask(REQ_DAT_STATE, "LIMIT").Int());
    // Only the bits in 0xEE000000 may leave the program; the next check compares them with the
    // item's real state.
    EXPECT_EQ(state & ~0xEE000000u, 0u);
    EXPECT_EQ(state, machine->FindDatByName("LIMIT")->State() & 0xEE000000u);
    const Buffer range = Ask(REQ_DAT_RAW_RANGE, "LIMIT");
    ASSERT_EQ(range.b.size, 8);
    // Minimum, then maximum, each as four bytes with the low byte first: 100, then 9000, which is
    // 0x2328 and so 0x28, 0x23.
    EXPECT_EQ(range.Bytes(), (std::vector<uint8_t>{100, 0, 0, 0, 0x28, 0x23, 0, 0}));
    Buffer sized;
    // A buffer that already announces the 8 bytes of the answer is accepted like an empty one. RPM
    // declares no MIN, so its range starts at 0, and RPM_MAX gives the 9000.
    sized.b.size = 8;
    ASSERT_EQ(Send(REQ_DAT_RAW_RANGE, "RPM", sized), ACT_DONE);
    EXPECT_EQ(sized.Bytes(), (std::vector<uint8_t>{0, 0, 0, 0, 0x28, 0x23, 0, 0}));
    int32_t result = 0;
    // Exists in the machine without being declared by the package; it is the item's kind that
    // makes the request fail.
    Ask(REQ_DAT_RAW_RANGE, "VSYS_POSUNLOCK", &result);
    EXPECT_EQ(result, ACT_NO_OBJECT) << "a command has no raw range";
    Ask(REQ_MAP_GET_X_AXIS, "LIMIT", &result);
    EXPECT_EQ(result, ACT_NO_OBJECT) << "a variable is no map";
    Ask(REQ_DAT_VAR_WORD, "VSYS_POSUNLOCK", &result);
    EXPECT_EQ(result, ACT_NO_OBJECT);
}

// The name sent along plays no part; the id in the buffer picks the item. On failure the integer
// must survive, on success the text replaces it.
TEST_F(Online, ANameByIdFreesTheIntegerOnlyWhenTheItemExists) {
    Buffer unknown = Buffer::Int(0x1FFFF);
    EXPECT_EQ(Send(REQ_DAT_NAME, "ignored", unknown), ACT_NO_OBJECT);
    EXPECT_EQ(unknown.Int(), 0x1FFFF);
    Buffer known = Buffer::Int(0x10011);
    ASSERT_EQ(Send(REQ_DAT_NAME, "ignored", known), ACT_DONE);
    EXPECT_EQ(known.Text(), std::string("LIMIT\0", 6));
}

TEST_F(Online, AValueSetThenMarkedForWriting) {
    // Within LIMIT's range of 100 to 9000 and different from its initial 7000, so reading 8000
    // back proves the set.
    Buffer value = Buffer::Int(8000);
    ASSERT_EQ(Send(REQ_DAT_SET_VALUE, "LIMIT", value), ACT_DONE);
    value.Forget();
    EXPECT_EQ(Ask(REQ_DAT_GET_VALUE, "LIMIT").Int(), 8000);
    Buffer flag = Buffer::Int(1);
    ASSERT_EQ(Send(REQ_DAT_SET_USER_FLAG, "LIMIT", flag), ACT_DONE);
    flag.Forget();
    EXPECT_EQ(Ask(REQ_DAT_GET_USER_FLAG, "LIMIT").Int(), 1);
    EXPECT_EQ(Ask(REQ_DAT_GET_TITLE, "LIMIT").Text(), std::string("Limit\0", 6));
    EXPECT_EQ(Ask(REQ_DAT_TRANSFER_POSITION, "LIMIT").Int(), -1) << "a single-frame item";
}

TEST_F(Online, TheThreeKindsOfFormattersShowTheirTexts) {
    auto& aff = *machine->FindDatByName("SHOWN_AFF");
    auto& afx = *machine->FindDatByName("SHOWN_AFX");
    auto& afs = *machine->FindDatByName("SHOWN_AFS");
    Buffer v = Buffer::Int(12);
    ASSERT_EQ(Send(REQ_DAT_SET_VALUE, "SHOWN_AFF", v), ACT_DONE);
    v.Forget();
    // The cell's text is the library's: AFFPRB is bound to this item by the package's display
    // section and receives the 12 just set.
    EXPECT_EQ(aff.FormatCell(0, 0), QStringLiteral("aff 12"));
    // Checks the start alone, as SHOWN_AFX was given no value here.
    EXPECT_TRUE(afx.FormatCell(0, 0).startsWith(QStringLiteral("afx 0 ")));
    // Cuts the text to the 13 characters expected; what follows them is not tested.
    EXPECT_EQ(afs.FormatCell(0, 0).left(13), QStringLiteral("afs 0 50003 0"));
}

// The save runs GUARD's ONSAVETWR list, whose SAVPRB calls the hook, and the hook's request
// changes the module mask while the save steps are still under way.
TEST_F(Online, AControlObjectVetoesTheSave) {
    ProbeHook() = [this](const std::string& exportName, uint32_t, const std::string&) {
        if (exportName != "SAVPRB") return;
        Buffer none = Buffer::Int(0);
        // A failed ASSERT leaves only the hook; the test itself goes on to its last check.
        ASSERT_EQ(Send(REQ_MODULE_CLEAR_BITS, "CORVPRB", none), ACT_DONE);
        none.Forget();
    };
    // Set by hand, so that the zero found after the save steps can only come from the request made
    // in the hook.
    machine->Tuneware()->actionModuleMask = 2;
    machine->CallSaveSteps();
    EXPECT_EQ(machine->Tuneware()->actionModuleMask, 0u);
}

// Built on the plain fixture, since the bus machine has no TuneWare open.
TEST_F(ActionFixture, TheTeethTestFamilyNeedsABoard) {
    MakeBusMachine();
    for (uint32_t code :
         {REQ_TDN_BIND, REQ_TDN_OPEN_CLOSE, REQ_TDN_TRY_RESULT, REQ_TDN_SET_VALUE, REQ_TDN_GET_STATE}) {
        Buffer malformed = Buffer::Int(1);
        // Nine bytes fit no integer, yet the answer is ACT_NO_OBJECT: the missing board is noticed
        // before the buffer's size is judged.
        malformed.b.size = 9;
        EXPECT_EQ(Send(code, malformed), ACT_NO_OBJECT) << std::hex << code;
        // Puts the true size back, so the buffer again describes the one integer it holds.
        malformed.b.size = VALUEBUFFER_INT;
    }
}
