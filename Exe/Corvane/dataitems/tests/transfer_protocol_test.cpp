// The rules every kind shares: request frames, time-outs, failure counting and reports.
#include "item_fixtures.h"

#include <gtest/gtest.h>

namespace {
using namespace ItemState;

struct RequestCase {
    const char* what;
    uint32_t dataId;
    int mode;
    int port;
    MachineRequestFrame expected;
};

MachineRequestFrame Frame(uint16_t station, uint16_t object, uint16_t type, uint16_t flags,
                          std::initializer_list<uint8_t> data, int length = -1) {
    MachineRequestFrame f = Reply(data);
    f.station = station;
    f.object = object;
    f.type = type;
    f.flags = flags;
    if (length >= 0) f.length = static_cast<uint16_t>(length);
    return f;
}

void ExpectFrame(const MachineRequestFrame& actual, const MachineRequestFrame& expected) {
    EXPECT_EQ(actual.station, expected.station);
    EXPECT_EQ(actual.object, expected.object);
    EXPECT_EQ(actual.type, expected.type);
    EXPECT_EQ(actual.flags, expected.flags);
    EXPECT_EQ(actual.length, expected.length);
    EXPECT_EQ(DataOf(actual), DataOf(expected));
}

class ReadRequest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(ReadRequest, IsTheFrameOfItsOrigin) {
    const RequestCase& c = GetParam();
    FakeItemHost host;
    host.portType = c.port;
    auto item = MakeVariable(host, c.dataId, "ITEM");
    item->ResetCommState();
    item->RequestRead(c.mode);
    ASSERT_TRUE(item->NextRequest());
    ASSERT_EQ(host.sent.size(), 1u) << c.what;
    ExpectFrame(host.sent[0], c.expected);
    EXPECT_TRUE(item->State() & ReplyAwaited);
    EXPECT_FALSE(item->State() & SendReadBits);
}

INSTANTIATE_TEST_SUITE_P(
    ByOrigin, ReadRequest,
    ::testing::Values(RequestCase{"SYS, kind 1", 0x0100, 1, 1, Frame(33, 0x0100, 0, 3, {}, 1)},
                      RequestCase{"USR, kind 3 sends code 5", DataIdOf(Origin::Usr, 0x10), 3, 1,
                                  Frame(33, 0x10, 1, 3, {}, 5)},
                      RequestCase{"USR, kind 4 sends code 6", DataIdOf(Origin::Usr, 0x10), 4, 9,
                                  Frame(33, 0x10, 1, 3, {}, 6)},
                      RequestCase{"FNC on a serial port", DataIdOf(Origin::Fnc, 0x22), 2, 1,
                                  Frame(33, 0x22, 2, 3, {}, 2)},
                      RequestCase{"FNC on USB goes to all machines", DataIdOf(Origin::Fnc, 0x22), 2, 9,
                                  Frame(11, 0x22, 2, 3, {}, 2)},
                      RequestCase{"GRP asks the board word", DataIdOf(Origin::Grp, 0x10), 1, 1,
                                  Frame(33, 0x0ABC, 3, 2, {0x10, 0x00, 0x01})},
                      RequestCase{"GRP on USB", DataIdOf(Origin::Grp, 0x10), 3, 10,
                                  Frame(11, 0x0ABC, 3, 2, {0x10, 0x00, 0x05})}));

TEST(MirrorRequest, OpensOnTheMirrorObjectOfTheOrigin) {
    struct Case {
        uint32_t dataId;
        MachineRequestFrame expected;
    };
    // The fake machine lends 0xB400 first.
    const Case cases[] = {
        {64, Frame(33, 33, 0, 2, {0x00, 0xB4, 64, 0})},
        {DataIdOf(Origin::Usr, 0x1300), Frame(33, 35, 0, 2, {0x00, 0xB4, 0x00, 0x13})},
        {DataIdOf(Origin::Grp, 0x40), Frame(33, 39, 0, 2, {0x00, 0xB4, 0x40, 0x00, 0xBC, 0x0A})},
    };
    for (const Case& c : cases) {
        FakeItemHost host;
        auto item = MakeCommand(host, c.dataId);
        item->ResetCommState();
        item->RequestRead(1);
        ASSERT_TRUE(item->NextRequest());
        ASSERT_EQ(host.sent.size(), 1u);
        ExpectFrame(host.sent[0], c.expected);
        EXPECT_EQ(item->MirrorWord(), 0xB400);
    }
}

TEST(Request, ARefusedFrameStaysPendingForTheNextTurn) {
    FakeItemHost host;
    auto item = MakeVariable(host, DataIdOf(Origin::Usr, 1), "ITEM");
    item->ResetCommState();
    item->RequestRead(2);
    host.refuseNext = 1;
    EXPECT_FALSE(item->NextRequest());
    EXPECT_TRUE(item->State() & SendRead2);
    EXPECT_FALSE(item->State() & ReplyAwaited);
    EXPECT_TRUE(item->NextRequest());
    EXPECT_EQ(host.sent.size(), 1u);
}

TEST(Request, WithoutAFreeMirrorWordNothingIsSent) {
    FakeItemHost host;
    host.mirrorWordLimit = 0;
    auto item = MakeCommand(host, 64);
    item->ResetCommState();
    item->RequestRead(1);
    EXPECT_TRUE(item->NextRequest());
    EXPECT_TRUE(host.sent.empty());
    EXPECT_TRUE(item->State() & SendRead1);
}

TEST(Request, ARefusedMirrorRequestGivesItsWordBack) {
    FakeItemHost host;
    auto item = MakeCommand(host, 64);
    item->ResetCommState();
    item->RequestRead(1);
    host.refuseNext = 1;
    EXPECT_FALSE(item->NextRequest());
    EXPECT_TRUE(host.lent.empty());
    EXPECT_EQ(item->MirrorWord(), 0);
}

TEST(Request, AStopRequestAwaitsNoAnswer) {
    FakeItemHost host;
    auto item = MakeTestItem(host, DataIdOf(Origin::Usr, 7));
    item->ResetCommState();
    item->RequestRead(0);
    ASSERT_TRUE(item->NextRequest());
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].length, 0);
    EXPECT_FALSE(item->State() & Awaited);
    host.clock += 10000;
    item->CheckTimeout();
    EXPECT_EQ(item->LastStatus(), 0);
}

TEST(Request, LocalMachinesAndLocalOriginsAreNeverAsked) {
    FakeItemHost host;
    auto dyn = MakeVariable(host, DataIdOf(Origin::Dyn, 3), "DYN", {.eme = 0, .rce = 0});
    auto vrt = MakeVariable(host, DataIdOf(Origin::Vrt, 3), "VRT", {.eme = 0, .rce = 0});
    for (int mode : {1, 2, 3, 4, -1}) {
        dyn->RequestRead(mode);
        vrt->RequestRead(mode);
    }
    EXPECT_FALSE(dyn->State() & (SendReadBits | SendWrite));
    EXPECT_FALSE(vrt->State() & (SendReadBits | SendWrite));

    FakeItemHost local;
    local.machineNumber = 3;
    auto item = MakeVariable(local, DataIdOf(Origin::Usr, 3), "LOCAL");
    item->RequestRead(1);
    EXPECT_FALSE(item->State() & SendReadBits);
}

// ---- Time-outs ----

TEST(Timeout, AnAnswerAwaitedWithReadKind1Has3000Ms) {
    for (int mode : {1, 2}) {
        FakeItemHost host;
        auto item = MakeVariable(host, DataIdOf(Origin::Usr, 1), "ITEM");
        item->ResetCommState();
        item->RequestRead(mode);
        item->NextRequest();
        const uint32_t limit = mode == 1 ? 3000 : 2000;
        host.clock += limit - 1;
        item->CheckTimeout();
        EXPECT_EQ(item->LastStatus(), 0) << "mode " << mode;
        host.clock += 1;
        item->CheckTimeout();
        EXPECT_EQ(item->LastStatus(), ItemStatus::ReceptionTimeout) << "mode " << mode;
        EXPECT_EQ(item->StatusWord(), ItemStatus::ReceptionTimeout);
        EXPECT_TRUE(item->State() & ItemState::kReadKinds[mode - 1].toSend) << "re-armed";
    }
}

TEST(Timeout, AnUnansweredWriteExpiresAfter2000MsEvenUnderReadKind1AndGoesAgain) {
    FakeItemHost host;
    auto item = MakeVariable(host, DataIdOf(Origin::Usr, 1), "ITEM");
    item->ResetCommState();
    item->SetReadMode(1);
    item->SetReadMode(-1);
    ASSERT_TRUE(item->BuildRequest());
    ASSERT_TRUE(item->State() & Read1Selected);
    ASSERT_TRUE(item->State() & PhaseConfirm);
    host.clock += 1999;
    item->CheckTimeout();
    EXPECT_EQ(item->LastStatus(), 0);
    host.clock += 1;
    item->CheckTimeout();
    EXPECT_EQ(item->LastStatus(), ItemStatus::ValidationTimeout);
    EXPECT_TRUE(item->State() & SendWrite);
    EXPECT_FALSE(item->State() & TransferPhases);
}

TEST(Timeout, TheSixthSilenceOfAnFncReadSetsTheCommunicationError) {
    FakeItemHost host;
    auto item = MakeVariable(host, DataIdOf(Origin::Fnc, 0x30), "FNC_MEASURE", {.eme = 1, .rce = 0});
    item->AddSupervisor(SupervisionList::Error, 40);
    item->ResetCommState();
    item->RequestRead(2);
    std::vector<bool> errors;
    for (int i = 0; i < 8; ++i) {
        item->NextRequest();
        host.clock += 2000;
        item->CheckTimeout();
        errors.push_back(item->CommunicationError());
    }
    EXPECT_EQ(errors, (std::vector<bool>{false, false, false, false, false, true, true, true}));
    EXPECT_EQ(host.sent.size(), 6u) << "the reading stops after the sixth";
    EXPECT_EQ(host.Count(ItemEvent::Error), 6);
    EXPECT_EQ(item->LastStatus(), ItemStatus::ReceptionTimeout);
    EXPECT_TRUE(item->State() & Error) << "never received: damaged";
}

TEST(Timeout, SysAndUsrSilencesAreNotCounted) {
    FakeItemHost host;
    auto item = MakeVariable(host, DataIdOf(Origin::Usr, 0x30), "USR_MEASURE");
    item->ResetCommState();
    item->RequestRead(2);
    for (int i = 0; i < 8; ++i) {
        item->NextRequest();
        host.clock += 2000;
        item->CheckTimeout();
    }
    EXPECT_FALSE(item->CommunicationError());
    EXPECT_EQ(host.sent.size(), 8u);
}

// ---- Machine faults ----

TEST(Fault, BusyNeverSetsTheCommunicationError) {
    FakeItemHost host;
    auto item = MakeVariable(host, DataIdOf(Origin::Fnc, 0x30), "FNC_MEASURE", {.eme = 1, .rce = 0});
    item->ResetCommState();
    item->RequestRead(2);
    for (int i = 0; i < 5; ++i) {
        item->NextRequest();
        host.clock += 2000;
        item->CheckTimeout();
    }
    ASSERT_EQ(item->RetryCount(), 5u);
    item->NextRequest();
    item->OnReply(ItemStatus::MachineBusy, 0);
    EXPECT_FALSE(item->CommunicationError());
    EXPECT_EQ(item->StatusWord(), ItemStatus::MachineBusy);
    EXPECT_TRUE(item->State() & SendRead2) << "re-armed";
    item->NextRequest();
    item->OnReply(0x0301, 0);
    EXPECT_TRUE(item->CommunicationError()) << "a wrong-length fault counts";
}

TEST(Fault, ZeroStatusOnlyRenewsTheTimeOfARunningTransfer) {
    FakeItemHost host;
    auto item = MakeCommand(host, 64);
    item->ResetCommState();
    item->SetReadMode(-1);
    item->NextRequest();  // the opening
    host.clock += 1500;
    item->OnReply(0, 0);
    EXPECT_EQ(item->RequestTime(), host.clock);
    EXPECT_EQ(item->StatusWord(), 0);
}

TEST(Fault, DuringAWriteAFaultRepeatsTheWriteUntilTheErrorCount) {
    FakeItemHost host;
    auto item = MakeVariable(host, DataIdOf(Origin::Grp, 0x30), "GRP_SETTING");
    item->ResetCommState();
    item->SetReadMode(0);
    item->SetReadMode(-1);
    for (int i = 0; i < 5; ++i) {
        item->NextRequest();
        item->OnReply(0x0602, 1);
        EXPECT_TRUE(item->State() & SendWrite) << "fault " << i + 1;
    }
    item->NextRequest();
    item->OnReply(0x0602, 1);
    EXPECT_TRUE(item->CommunicationError());
    EXPECT_FALSE(item->State() & (SendWrite | WritePending)) << "the sixth gives up";
    EXPECT_EQ(item->StatusWord(), 0x0602);
}

TEST(Fault, TheSixthRefusedUnlockReadPassesTheUnlock) {
    FakeItemHost host;
    auto item = MakeCommand(host, kUnlockDataId, "VSYS_POSUNLOCK");
    item->ResetCommState();
    item->RequestRead(1);
    for (int i = 0; i < 6; ++i) {
        item->NextRequest();
        item->OnReply(0x0800, 0);
        EXPECT_EQ(host.unlockAccepted, i == 5 ? 1 : 0) << "fault " << i + 1;
    }
    EXPECT_TRUE(host.lent.empty());
}

TEST(Fault, BelowLevel3OnlyTheLastStatusChanges) {
    FakeItemHost host;
    host.requiredLevels[5] = 6;
    auto item = MakeVariable(host, DataIdOf(Origin::Usr, 1), "ITEM", {.level3 = 4});
    item->AddSupervisor(SupervisionList::Status, 41);
    item->OnReply(0x0501, 0);
    EXPECT_EQ(item->LastStatus(), 0x0501);
    EXPECT_EQ(item->StatusWord(), 0);
    EXPECT_TRUE(host.events.empty());
}

TEST(Fault, TheReportSetsTheStatusWordThenTellsErrorStatusAndPage) {
    FakeItemHost host;
    auto item = MakeVariable(host, DataIdOf(Origin::Usr, 1), "ITEM");
    item->AddSupervisor(SupervisionList::Pages, 10);
    item->AddSupervisor(SupervisionList::Error, 14);
    item->AddSupervisor(SupervisionList::Status, 15);
    item->OnReply(0x0501, 0);
    EXPECT_EQ(host.EventKinds(),
              (std::vector{ItemEvent::Error, ItemEvent::Status, ItemEvent::PageShowStatus}));
    host.ClearRecords();
    item->OnReply(0x0501, 0);
    EXPECT_EQ(host.EventKinds(), (std::vector{ItemEvent::Error, ItemEvent::Status})) << "status unchanged";
}

// ---- Connection ----

TEST(Connection, AResetPutsTheItemOnlineWithAClearExchange) {
    FakeItemHost host;
    auto item = MakeTestItem(host, DataIdOf(Origin::Usr, 9));
    item->RequestRead(2);
    item->NextRequest();
    item->OnReply(0x0301, 0);
    item->ResetCommState();
    EXPECT_EQ(item->State() & ExchangeBits, 0u);
    EXPECT_TRUE(item->State() & Online);
    EXPECT_EQ(item->LastStatus(), 0);
    EXPECT_EQ(item->RetryCount(), 0u);
    EXPECT_EQ(item->StatusWord(), 0x0301) << "kept for items of the machine";

    auto dyn = MakeTestItem(host, DataIdOf(Origin::Dyn, 9));
    dyn->AddSupervisor(SupervisionList::Status, 3);
    dyn->SetStatusWord(0x0301);
    dyn->ResetCommState();
    EXPECT_EQ(dyn->StatusWord(), 0);
    EXPECT_EQ(host.Count(ItemEvent::Status), 1);
}

}  // namespace
