#pragma once
/// PID controllers (ids 1..127 of a context): a position-form PID between two data sets. The
/// process-value set receives the process value and the setpoint at each step, the output set
/// the output, with automatic shown by bit 0 and manual by bit 1 of its bit word. The host calls
/// WRCalcPID once per sample time.
///
/// A controller refers to its sets by id and serial number: a set freed under it counts as none.

#include "core/library.h"

#include <cstdint>

namespace dk {

constexpr int kMaxPidLoops = 127;

struct PidLoop {
    char name[64] = {};
    int processId = 0;
    int outputId = 0;
    std::uint64_t processSerial = 0;
    std::uint64_t outputSerial = 0;
    float sampleTime = 1;
    float rangeHigh = 100, rangeLow = 0;  ///< the output scale
    float limitHigh = 100, limitLow = 0;  ///< the output is held within these
    float output = 0;
    float process = 0;
    float setpoint = 0;
    float bias = 0;
    float processHigh = 100, processLow = 0;
    float error = 0;
    float integralError = 0;
    float history[3] = {};  ///< errors of the last three steps, newest first
    float integral = 0;
    float rateLimit = 0;  ///< largest output change per second
    float filtered = 0;
    float filter = 0;  ///< weight of the previous filtered value
    float errorScale = 1;
    float gain = 1;
    float integralGain = 0;
    float derivativeGain = 0;
    int reverse = 0;
    int automatic = 1;

    /// The setpoint kept within the process range.
    [[nodiscard]] float Clamped(float value) const {
        return value > processHigh ? processHigh : (value < processLow ? processLow : value);
    }
    [[nodiscard]] float IntegralConstant() const;
    [[nodiscard]] float DerivativeConstant() const;
    /// Integral and derivative gains from the gain and the two constants.
    void SetConstants(float newGain, float integralConstant, float derivativeConstant);
    /// The integral sum that continues from the present output (automatic mode only).
    void Rebalance();
};

/// The controller of an id of the current context, null for ids outside 1..127 and free ones.
PidLoop* FindPid(int id);
/// Applies a working copy edited by the PID dialog (its constants, limits, mode and setpoint).
void ApplyPidCopy(PidLoop& loop, const PidLoop& copy);

}  // namespace dk
