// The rights a machine computes while it connects.
#include "machine/access_checks.h"
#include "machine/state_bits.h"
#include "machine/system_objects.h"

#include <gtest/gtest.h>

#include <map>

namespace {
constexpr uint32_t kAllConfirmed = 0x1FFFF;
constexpr uint32_t kFirmware = 0x00A10001;
constexpr uint32_t kSoftware = 0x00510203;
constexpr uint32_t kGroup = 0x0042;

struct FakeFacts final : AccessFacts {
    uint32_t state = MachineStateFlags::PageObjectsOnline | MachineStateFlags::NibbleOwned;
    uint32_t confirmations = kAllConfirmed;
    bool generic = false;
    TunewareIdentity identity{kFirmware, kSoftware, kGroup, "HALVER:DEMO"};
    std::map<uint32_t, std::vector<uint32_t>> lists{
        {SystemObject::SystemFirmwareId, {kFirmware}},
        {SystemObject::ApplicationFirmwareId, {kFirmware}},
        {SystemObject::ApplicationSoftwareId, {0x00510201}},
        {SystemObject::ApplicationGroupId, {kGroup}},
    };
    std::string domain = "HALVER:DEMO:V8:042";
    int mismatches = 0;
    int systemDone = 0;
    int allPassed = 0;

    uint32_t StateWord() const override { return state; }
    uint32_t Confirmations() const override { return confirmations; }
    bool IsGeneric() const override { return generic; }
    TunewareIdentity Identity() const override { return identity; }
    std::vector<uint32_t> IdentifierList(uint32_t id) const override {
        auto it = lists.find(id);
        return it == lists.end() ? std::vector<uint32_t>{} : it->second;
    }
    std::string DomainText() const override { return domain; }
    void OnRightsMismatch() override { ++mismatches; }
    void OnSystemChecksDone() override { ++systemDone; }
    void OnAllChecksPassed() override { ++allPassed; }
};

class Checks : public ::testing::Test {
protected:
    void SetUp() override {
        // The TuneWare checks give rights 3, 8, 9 and 15 when the TuneWare is taken.
        for (int right : {Right::Tuneware, Right::Checked8, Right::Checked9, Right::Checked15}) {
            levels.SetCurrent(right, Level::All);
        }
    }
    AccessLevels levels;
    FakeFacts facts;
};
}  // namespace

TEST(AccessLevels, RightZeroPassesAndAnUnknownCurrentLevelAnswersTheFixedOne) {
    AccessLevels levels;
    EXPECT_EQ(levels.Level(Right::User), 0);
    EXPECT_EQ(levels.Level(Right::Firmware), Level::Unknown);
    levels.SetCurrent(Right::Firmware, 7);
    ASSERT_TRUE(levels.Commit(Right::Firmware));
    levels.SetCurrent(Right::Firmware, Level::Unknown);
    EXPECT_EQ(levels.Level(Right::Firmware), 7);
    levels.SetCurrent(Right::Firmware, 0);
    EXPECT_FALSE(levels.Commit(Right::Firmware)) << "a fixed level must be found again";
    EXPECT_EQ(levels.Fixed(Right::Firmware), 7);
}

TEST(AccessLevels, AReconnectionKeepsOnlyTheLevelsOfTheTunewareChecks) {
    AccessLevels levels;
    for (int right = 1; right <= Right::Last; ++right) levels.SetCurrent(right, 2);
    levels.MarkDone(AccessCheck::AllPassed | AccessCheck::DomainDone | 0x40);
    levels.ResetForConnection();
    for (int right = 1; right <= Right::Last; ++right) {
        const bool kept = right == 3 || right == 8 || right == 9 || right == 15;
        EXPECT_EQ(levels.Current(right), kept ? 2 : Level::Unknown) << "right " << right;
    }
    EXPECT_EQ(levels.CheckWord(), 0x40u);
    levels.ResetAll();
    EXPECT_EQ(levels.Current(3), Level::Unknown);
}

TEST(AccessLevels, AnUnknownRequiredLevelPassesNothing) {
    EXPECT_TRUE(LevelPasses(3, 3));
    EXPECT_TRUE(LevelPasses(7, 0));
    EXPECT_FALSE(LevelPasses(2, 3));
    EXPECT_FALSE(LevelPasses(7, Level::Unknown));
    EXPECT_FALSE(LevelPasses(0, Level::Unknown));
}

TEST_F(Checks, AFittingTunewarePassesEveryCheckInOneStep) {
    StepAccessChecks(levels, facts);
    EXPECT_EQ(facts.systemDone, 1);
    EXPECT_EQ(facts.allPassed, 1);
    EXPECT_EQ(facts.mismatches, 0);
    for (int right = 1; right <= Right::Last; ++right) EXPECT_EQ(levels.Level(right), 0) << "right " << right;
    StepAccessChecks(levels, facts);
    EXPECT_EQ(facts.allPassed, 1) << "nothing runs once all passed";
}

TEST_F(Checks, IdentifiersTheMachineDoesNotListGiveLevelSeven) {
    facts.lists[SystemObject::ApplicationFirmwareId] = {kFirmware + 1};
    facts.lists[SystemObject::ApplicationGroupId] = {};
    StepAccessChecks(levels, facts);
    EXPECT_EQ(levels.Level(Right::Firmware), 7);
    EXPECT_EQ(levels.Level(Right::Software), 0);
    EXPECT_EQ(levels.Level(Right::Group), 7);
    EXPECT_EQ(levels.Level(Right::Data), 7);
    EXPECT_EQ(levels.Level(Right::Release), 7);
    EXPECT_EQ(facts.allPassed, 1);
}

TEST_F(Checks, TheStepsWaitForTheirAnswersAndForTheTuneware) {
    facts.confirmations = SystemObject::DomainBit;
    facts.state = MachineStateFlags::PageObjectsOnline;
    StepAccessChecks(levels, facts);
    EXPECT_EQ(levels.Level(Right::Domain), 0);
    EXPECT_EQ(levels.Level(Right::Possessor), Level::Unknown);
    EXPECT_EQ(facts.systemDone, 0);
    facts.confirmations |= SystemObject::PossessorBit;
    StepAccessChecks(levels, facts);
    EXPECT_EQ(facts.systemDone, 1);
    EXPECT_EQ(levels.Level(Right::Firmware), Level::Unknown) << "no TuneWare taken yet";
    facts.state |= MachineStateFlags::NibbleOwned;
    facts.confirmations = kAllConfirmed;
    StepAccessChecks(levels, facts);
    EXPECT_EQ(facts.systemDone, 1);
    EXPECT_EQ(facts.allPassed, 1);
}

TEST_F(Checks, ADifferentAnswerAtTheNextConnectionIsAMismatch) {
    StepAccessChecks(levels, facts);
    levels.ResetForConnection();
    facts.lists[SystemObject::ApplicationFirmwareId] = {};
    StepAccessChecks(levels, facts);
    EXPECT_EQ(facts.mismatches, 1);
    EXPECT_EQ(facts.allPassed, 1);
}

TEST_F(Checks, AMachineHeldByALibraryStopsAfterRightFour) {
    facts.state |= MachineStateFlags::HeldByLibrary;
    StepAccessChecks(levels, facts);
    EXPECT_EQ(levels.Level(Right::Derived4), 0);
    EXPECT_EQ(levels.Level(Right::Data), Level::Unknown);
    EXPECT_EQ(facts.allPassed, 0);
}

TEST_F(Checks, TheDomainDecidesRightTenOnBusMachinesOnly) {
    facts.domain = "OTHER:V8";
    StepAccessChecks(levels, facts);
    EXPECT_EQ(levels.Level(Right::TunewareDomain), 7);

    AccessLevels genericLevels;
    for (int right : {3, 8, 9, 15}) genericLevels.SetCurrent(right, 0);
    FakeFacts generic;
    generic.generic = true;
    generic.domain = "";
    StepAccessChecks(genericLevels, generic);
    EXPECT_EQ(genericLevels.Level(Right::TunewareDomain), 0);
    EXPECT_EQ(genericLevels.Level(Right::DomainBase), 0);
    EXPECT_EQ(genericLevels.Level(Right::PossessorBase), 0);
}

TEST(DomainMatch, TheMachineDomainMustLieInTheExpandedTunewareDomain) {
    struct Case {
        const char* tuneware;
        const char* machine;
        bool matches;
    };
    const Case cases[] = {
        {"HALVER:DEMO", "HALVER:DEMO", true},
        {"HALVER:DEMO", "HALVER:DEMO:V8:042", true},
        {"HALVER:(TEST|DEMO)", "HALVER:DEMO:V8:042", true},
        {"HALVER:(TEST|DEMO)", "HALVER:PROD:V8", false},
        {"HALVER:DEMO", "HALVER:DEMOX", false},
        {"HALVER:DEMO", "", false},
        {"", "ANY:MACHINE", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DomainMatches(c.tuneware, c.machine), c.matches) << c.tuneware << " / " << c.machine;
    }
}

TEST(SoftwareFit, SameFamilyAndARevisionNotAboveTheTunewares) {
    struct Case {
        uint32_t entry;
        bool fits;
    };
    const Case cases[] = {
        {0x00510203, true}, {0x00510200, true}, {0x00510204, false}, {0x00510303, false}, {0x00520203, false},
    };
    for (const Case& c : cases) EXPECT_EQ(SoftwareFits({c.entry}, 0x00510203), c.fits) << std::hex << c.entry;
    EXPECT_FALSE(SoftwareFits({}, 0x00510203));
}
