// PID controllers: a closed loop over a first-order plant, outputs worked out by hand, modes,
// limits, retuning, sets freed under a controller, and the faceplate.

#include "fixture.h"

#include <cmath>

namespace {

// Gives each test two fresh data sets and no controller. The process set needs two channels
// because a controller writes the measured value and the setpoint into it, while the output set
// takes one.
class Pid : public GaugeTest {
protected:
    void SetUp() override {
        GaugeTest::SetUp();
        process = WRDefineDynDataSet("PV", 2, "%", nullptr, 50, nullptr);
        output = WRDefineDynDataSet("OUT", 1, "%", nullptr, 50, nullptr);
    }
    // Process and output ranges 0..100, sample time 1 s, no filter.
    int Define(float setpoint, float gain, float integral, float bias, float rate, int reverse = 0,
               float limitHigh = 100, float limitLow = 0) {
        return WRDefinePID(process, output, "Loop", setpoint, gain, integral, 0, bias, 100, 0, 0, 100,
                           limitHigh, limitLow, rate, 1, 0, reverse);
    }
    // Runs one sample. A refused call is recorded as a failure but does not stop the test, and u
    // starts at -1, a value no test here expects as an output.
    float Step(int id, float value) {
        float u = -1;
        EXPECT_EQ(WRCalcPID(id, value, &u), 1);
        return u;
    }
    int process = 0;
    int output = 0;
};

}  // namespace

TEST_F(Pid, ALoopOverAFirstOrderPlantSettlesOnItsSetpoint) {
    // Gain 2, integral gain 2 x 1 x 0.5 = 1. The plant moves a fifth of the way to the output.
    const int id = Define(50, 2, 0.5f, 0, 1000);
    ASSERT_NE(id, 0);
    float y = 0;
    // Step 1: e = 50, u = 100 + 50 = 150, held at the limit 100 (the sum stays 0).
    // Step 2: y = 20, e = 30, u = 60 + 30 = 90. Step 3: y = 34, e = 16, u = 32 + 46 = 78.
    const float expected[] = {100, 90, 78};
    for (float u : expected) {
        const float out = Step(id, y);
        EXPECT_FLOAT_EQ(out, u);
        // The plant moves only after the output is checked, so each output belongs to the y before
        // it: 0 gives 100 and y = 20, then 90 and 34, then 78 and 42.8.
        y += 0.2f * (out - y);
    }
    for (int k = 0; k < 300; ++k) {
        y += 0.2f * (Step(id, y) - y);
    }
    // Only the integral sum can bring y to 50: at rest the error is 0 and the sum supplies the
    // whole output. Gain 2 alone would rest where y = 2 x (50 - y), about 33.3.
    EXPECT_NEAR(y, 50, 0.01);
    float last[2] = {};
    WRGetLastData(process, last, nullptr);
    EXPECT_FLOAT_EQ(last[1], 50) << "the process set shows the setpoint as its second channel";
    EXPECT_EQ(WRGetBinData(output), 1u) << "bit 0: automatic";
}

TEST_F(Pid, ManualHoldsTheOutputAndAutomaticRestartsTheSum) {
    // Gain 2, integral gain 0.5, bias 10, error 5.
    const int id = Define(55, 2, 0.25f, 10, 1000);
    ASSERT_EQ(WRChangePIDAutoState(id, 0), 1);
    ASSERT_EQ(WRChangePIDOut(id, 40), 1);
    EXPECT_FLOAT_EQ(Step(id, 50), 40);
    EXPECT_EQ(WRGetBinData(output), 2u) << "bit 1: manual";
    ASSERT_EQ(WRChangePIDAutoState(id, 1), 1);
    // Had the manual step added its error of 5, the sum would now be 10 and the output 25.
    EXPECT_FLOAT_EQ(Step(id, 50), 22.5f) << "10 + 0.5 x (0 + 5) + 10: the sum started from 0";
    EXPECT_EQ(WRChangePIDOut(id, 30), 0) << "the output is set in manual only";
}

TEST_F(Pid, LimitsRatesReversalAndTheSetpointsRange) {
    struct Case {
        const char* what;
        float setpoint, gain, bias, rate;
        int reverse;
        float limitHigh, limitLow;
        float process, expected;
    };
    // The integral is 0 throughout, so a first step gives gain x error + bias within the limits.
    // The first case would reach 2 x 30 + 10 = 70, but stays at the bias, where the output starts.
    // The last would give 60 if the setpoint stayed at 150.
    const Case cases[] = {
        {"a rate limit of 0 holds the output", 50, 2, 10, 0, 0, 100, 0, 20, 10},
        {"reverse: a value above the setpoint raises the output", 50, 1, 10, 1000, 1, 100, 0, 70, 30},
        {"a limit above the range is narrowed to it", 50, 10, 0, 1000, 0, 500, -500, 0, 100},
        {"a limit below the range is narrowed to it", 50, 10, 0, 1000, 0, 500, -500, 100, 0},
        {"a setpoint of 150 is kept at 100", 150, 1, 0, 1000, 0, 100, 0, 90, 10},
    };
    for (const Case& c : cases) {
        const int id = Define(c.setpoint, c.gain, 0, c.bias, c.rate, c.reverse, c.limitHigh, c.limitLow);
        ASSERT_NE(id, 0) << c.what;
        EXPECT_FLOAT_EQ(Step(id, c.process), c.expected) << c.what;
        WRDeletePID(id, 0);
    }
}

TEST_F(Pid, RetuningContinuesFromThePresentOutput) {
    const int id = Define(60, 2, 0.5f, 5, 1000);
    const float before = Step(id, 50);
    ASSERT_EQ(WRChangePIDConstants(id, 4, 0.25f, 0), 1);
    float gain = 0, integral = 0, derivative = -1;
    WRGetPIDConstants(id, &gain, &integral, &derivative);
    EXPECT_FLOAT_EQ(gain, 4);
    EXPECT_FLOAT_EQ(integral, 0.25f);
    EXPECT_FLOAT_EQ(derivative, 0);
    // Rebalanced: the sum now gives the same output for the same error.
    const float sumNow = (before - 4 * 10 - 5) / (4 * 0.25f);
    EXPECT_FLOAT_EQ(Step(id, 50), 4 * 10 + 1 * (sumNow + 10) + 5);
}

TEST_F(Pid, UnsoundDefinitionsAndUnknownIdsAreRefused) {
    EXPECT_EQ(WRDefinePID(process, output, "x", 0, 1, 1, 0, 0, 100, 0, 0, 100, 100, 0, 10, 0, 0, 0), 0)
        << "a sample time of 0 would divide by zero";
    EXPECT_EQ(WRDefinePID(process, output, "x", 0, 1, 1, 0, 0, 100, 0, 0, 100, 100, 0, 10, -1, 0, 0), 0);
    const int flat = WRDefinePID(process, output, "x", 0, 0, 1, 1, 0, 100, 0, 0, 100, 100, 0, 10, 1, 0, 0);
    // Starting from -1 shows that the zeros below were really written.
    float gain = -1, integral = -1, derivative = -1;
    ASSERT_EQ(WRGetPIDConstants(flat, &gain, &integral, &derivative), 1);
    EXPECT_EQ(integral, 0) << "gain 0: no NaN";
    EXPECT_EQ(derivative, 0);
    for (int id : {0, -1, 128, 300}) {
        float u = 0;
        EXPECT_EQ(WRCalcPID(id, 1, &u), 0) << id;
        EXPECT_EQ(WRChangePIDSetp(id, 1), 0) << id;
        EXPECT_EQ(WRGetPIDAutoState(id), 0) << id;
    }
    // Counts from 2 because the controller with gain 0 holds one place and the two refused
    // definitions took none.
    for (int i = 2; i <= 127; ++i) {
        ASSERT_NE(Define(10, 1, 0, 0, 100), 0) << i;
    }
    EXPECT_EQ(Define(10, 1, 0, 0, 100), 0) << "127 controllers at most";
}

TEST_F(Pid, ASetFreedUnderAControllerCountsAsNone) {
    const int id = Define(50, 1, 0, 0, 1000);
    // A controller does not keep its set from being freed, so the id alone cannot tell it whether
    // the set is still its own.
    ASSERT_EQ(WRFreeDynDataSet(process), 1);
    const int newcomer = WRDefineDynDataSet("Other", 2, "", nullptr, 0, nullptr);
    ASSERT_EQ(newcomer, process) << "the id is taken again";
    Step(id, 10);
    // Feeding the new set would leave 10 and the setpoint 50 here. Step also checks that the
    // controller still calculates without its process set.
    float last[2] = {-1, -1};
    WRGetLastData(newcomer, last, nullptr);
    EXPECT_EQ(last[0], 0) << "the new set is not fed";
    EXPECT_EQ(last[1], 0);
}

TEST_F(Pid, TheFaceplateNeedsAControllerWithBothSets) {
    const int id = Define(50, 2, 0.5f, 0, 1000);
    EXPECT_EQ(WRSetPIDBargraph(graph, 99, 0, 1, 0, 1, 0, "AUTO", "MANUAL", -1, 0), 0);
    const int lonely = WRDefinePID(process, 0, "x", 0, 1, 1, 0, 0, 100, 0, 0, 100, 100, 0, 10, 1, 0, 0);
    EXPECT_EQ(WRSetPIDBargraph(graph, lonely, 0, 1, 0, 1, 0, "AUTO", "MANUAL", -1, 0), 0);
    ASSERT_NE(WRSetPIDBargraph(graph, id, 0, 1, 0, 1, 0, "AUTO", "MANUAL", -1, 0), 0);
    EXPECT_EQ(context.objectTag, 0) << "the composite tag is cleared at the end";
    for (int i = 1; i <= graph->objectCount; ++i) {
        // Ids without an object are skipped. An object left behind by the two refused calls would
        // also be met here and raise the counts below.
        if (const CkObject* object = CkObjectById(graph, i)) {
            EXPECT_EQ(object->tag, 1) << i;
        }
    }
    int onProcess = 0, onOutput = 0;
    for (int i = 1; i <= graph->objectCount; ++i) {
        onProcess += WRGetDynDataSet(graph, i) == process ? 1 : 0;
        onOutput += WRGetDynDataSet(graph, i) == output ? 1 : 0;
    }
    EXPECT_EQ(onProcess, 3) << "bars, values and alarm text";
    EXPECT_EQ(onOutput, 3) << "bar, value and mode message";
}

TEST_F(Pid, CleanupFreesTheControllers) {
    const int id = Define(50, 1, 0, 0, 1000);
    RTCleanup(&context);
    InitRTDll(&context);
    // A controller starts in automatic, so the 0 means an unknown id, not manual mode.
    EXPECT_EQ(WRGetPIDAutoState(id), 0);
}
