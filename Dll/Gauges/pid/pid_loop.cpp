// PID controllers: definition, one control step, retuning, modes and the table's clean-up.

#include "pid/pid_loop.h"

#include "core/errors.h"
#include "datasets/data_set.h"

#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>

namespace dk {
namespace {

// Keeps up to 127 PID controllers per library extension and runs their control steps on demand.
// WRDefinePID fills the first free slot and ties it to a process and an output data set; WRCalcPID
// then filters the value, computes and limits the output and writes both sets. The other calls
// find the controller by id and edit its stored state, which takes effect at the next step. Where
// gains or bias change in automatic mode, Rebalance refits the integral sum so that the output
// does not jump.
constexpr std::uint32_t kAutoBit = 0;
constexpr std::uint32_t kManualBit = 1;
constexpr int kNameLength = 41;

using PidTable = std::array<std::unique_ptr<PidLoop>, kMaxPidLoops + 1>;

std::map<const RTExtension*, PidTable>& Tables() {
    static std::map<const RTExtension*, PidTable> tables;
    return tables;
}

// The first use by an extension creates its empty table; the result is null only when there is no
// extension.
PidTable* Table() {
    RTExtension* extension = Ext();
    return extension != nullptr ? &Tables()[extension] : nullptr;
}

// The library's clean-up frees every controller of the context (its sets go with the rest).
void rtFreePIDLoops(RTExtension& extension) {
    // Without this, an extension later created at the same address would find the old controllers.
    Tables().erase(&extension);
}
// The initialiser runs when the library loads, which registers the step before a controller can be
// defined.
const bool kRegistered = [] {
    RegisterCleanupStep(&rtFreePIDLoops);
    return true;
}();

DynDataSet* ProcessSet(const PidLoop& loop) {
    return FindDataSet(loop.processId, loop.processSerial);
}
DynDataSet* OutputSet(const PidLoop& loop) {
    return FindDataSet(loop.outputId, loop.outputSerial);
}

// Lowers a set's channel count; its history ring is laid out for the new count from empty.
void LimitChannels(DynDataSet& set, int channels) {
    // A set is only ever narrowed; one with fewer channels stays as it is.
    if (set.channels <= channels) {
        return;
    }
    set.channels = channels;
    if (set.HasHistory()) {
        set.history.assign((static_cast<std::size_t>(set.length) + 1) * static_cast<std::size_t>(channels),
                           0.0f);
        // The old write position belonged to the old row width, so the ring restarts as empty.
        set.write = 0;
        set.wrapped = 0;
    }
}

// The derivative of the present error history (the step's newest error first).
float Derivative(const PidLoop& loop) {
    // WRCalcPID does not shift the history while this gain is 0, so the stored errors may be old.
    // The result is per step, not per second: SetConstants has already divided the gain by the
    // sample time.
    if (loop.derivativeGain == 0) {
        return 0;
    }
    const float e = loop.history[0], previous = loop.history[1], beforeThat = loop.history[2];
    return (3 * (e - previous) + e - beforeThat) / 6;
}

}  // namespace

// Inverts SetConstants. With a gain of 0 the constant cannot be recovered, and 0 is returned
// instead of dividing by zero.
float PidLoop::IntegralConstant() const {
    return gain != 0 ? integralGain / (sampleTime * gain) : 0;
}
float PidLoop::DerivativeConstant() const {
    return gain != 0 ? derivativeGain * sampleTime / gain : 0;
}

// Needs a positive sampleTime already in place. Gain 2, sample time 0.5 and constants 0.1 and 3
// give an integral gain of 0.1 and a derivative gain of 12.
void PidLoop::SetConstants(float newGain, float integralConstant, float derivativeConstant) {
    gain = newGain;
    integralGain = gain * sampleTime * integralConstant;
    derivativeGain = gain * derivativeConstant / sampleTime;
}

// Solves the output equation of WRCalcPID for the sum, using the last step's error and history.
// Call it after the new gains and bias are stored; with no integral gain there is nothing to solve
// for.
void PidLoop::Rebalance() {
    if (automatic == 0 || integralGain == 0) {
        return;
    }
    integral = (output - gain * error - derivativeGain * Derivative(*this) - bias) / integralGain;
}

// The table keeps ownership: the pointer is valid until WRDeletePID or the clean-up frees the
// slot.
PidLoop* FindPid(int id) {
    PidTable* table = Table();
    if (table == nullptr || id < 1 || id > kMaxPidLoops) {
        return nullptr;
    }
    return (*table)[static_cast<std::size_t>(id)].get();
}

void ApplyPidCopy(PidLoop& loop, const PidLoop& copy) {
    // The integral term keeps its value when the integral gain changes.
    if (copy.integralGain != 0) {
        // Must run before the new gain is stored. A sum of 40 at gain 0.5 becomes 80 at 0.25, and
        // both contribute 20.
        loop.integral *= loop.integralGain / copy.integralGain;
    }
    loop.gain = copy.gain;
    loop.integralGain = copy.integralGain;
    loop.derivativeGain = copy.derivativeGain;
    loop.automatic = copy.automatic;
    loop.limitHigh = copy.limitHigh;
    loop.limitLow = copy.limitLow;
    if (copy.automatic == 0) {
        loop.output = copy.output;
    }
    loop.setpoint = copy.setpoint;
    loop.rateLimit = copy.rateLimit;
    loop.filter = copy.filter;
    loop.bias = copy.bias;
    loop.Rebalance();
}

}  // namespace dk

using namespace dk;

extern "C" DK_API int WRDefinePID(int processSet, int outputSet, const char* name, float setpoint, float gain,
                                  float integral, float derivative, float bias, float processHigh,
                                  float processLow, float outputRangeA, float outputRangeB,
                                  float outputLimitHigh, float outputLimitLow, float rateLimit,
                                  float sampleTime, float filter, int reverse) {
    PidTable* table = Table();
    // The negated test also turns away a NaN sample time.
    if (table == nullptr || !(sampleTime > 0)) {
        return 0;  // a sample time of 0 or less would divide by zero
    }
    int id = 0;
    // Stops at the first free slot. Slot 0 is never used, so 0 can mean failure.
    for (int i = 1; i <= kMaxPidLoops && id == 0; ++i) {
        id = (*table)[static_cast<std::size_t>(i)] ? 0 : i;
    }
    if (id == 0) {
        return 0;
    }
    auto loop = std::make_unique<PidLoop>();
    // A set that is not found leaves the id at 0, and the controller is still defined.
    if (DynDataSet* set = processSet != 0 ? FindDataSet(processSet) : nullptr) {
        loop->processId = processSet;
        loop->processSerial = set->serial;
        LimitChannels(*set, 2);
    }
    if (DynDataSet* set = outputSet != 0 ? FindDataSet(outputSet) : nullptr) {
        loop->outputId = outputSet;
        loop->outputSerial = set->serial;
        LimitChannels(*set, 1);
        // Starts in automatic: the manual bit is cleared, the automatic bit set and the other bits
        // kept.
        set->bits = (set->bits & ~(1u << kManualBit)) | (1u << kAutoBit);
    }
    loop->processHigh = processHigh;
    loop->processLow = processLow;
    // Clamped reads the process range, so the range has to be stored first.
    loop->setpoint = loop->Clamped(setpoint);
    loop->sampleTime = sampleTime;
    loop->SetConstants(gain, integral, derivative);
    char cut[kNameLength + 1] = {};
    if (name != nullptr) {
        // The buffer is one longer than the copy and zeroed, because strncpy adds no terminator to
        // a name that fills it.
        std::strncpy(cut, name, kNameLength);
    }
    CopyText(loop->name, cut);
    loop->rangeHigh = std::max(outputRangeA, outputRangeB);
    loop->rangeLow = std::min(outputRangeA, outputRangeB);
    // Limits cannot reach beyond the output range: 120 and -5 on a range of 0 to 100 become 100
    // and 0.
    loop->limitHigh = std::min(outputLimitHigh, loop->rangeHigh);
    loop->limitLow = std::max(outputLimitLow, loop->rangeLow);
    loop->reverse = reverse;
    loop->rateLimit = rateLimit;
    loop->filter = filter;
    loop->automatic = 1;
    // An empty process range has no scale: the error is then taken as it stands.
    loop->errorScale =
        processHigh != processLow ? (loop->rangeHigh - loop->rangeLow) / (processHigh - processLow) : 1.0f;
    // The first step's rate limit is measured from this value.
    loop->output = bias;
    loop->bias = bias;
    (*table)[static_cast<std::size_t>(id)] = std::move(loop);
    return id;
}

extern "C" DK_API int WRCalcPID(int id, float processValue, float* output) {
    PidLoop* loop = FindPid(id);
    if (loop == nullptr) {
        return 0;
    }
    PidLoop& p = *loop;
    // With filter 0.75, a previous 40 and a new 60 give 45; filter 0 passes the value through. The
    // first step blends with 0.
    const float filtered = (1 - p.filter) * processValue + p.filter * p.filtered;
    // The scale turns process units into output units: with an output range of 100 over a process
    // range of 200, an error of 10 counts as 5.
    float e = (p.setpoint - filtered) * p.errorScale;
    if (p.reverse != 0) {
        e = -e;
    }
    p.error = e;
    p.integralError = e;
    float d = 0;
    if (p.derivativeGain != 0) {
        p.history[2] = p.history[1];
        p.history[1] = p.history[0];
        p.history[0] = e;
        d = Derivative(p);
    }
    // This sum is provisional. It is stored at the end only if neither a limit nor manual mode
    // intervened, so the integral does not wind up while the output is held back.
    const float sum = p.integral + p.integralError;
    bool integrate = true;
    float u = 0;
    if (p.automatic != 0) {
        u = p.gain * e + p.integralGain * sum + p.derivativeGain * d + p.bias;
        const float rate = (u - p.output) / p.sampleTime;
        // From an output of 50, a wanted 80 at sample time 0.5 is a rate of 60; a limit of 20
        // allows only 60 as the new output.
        if (p.rateLimit < std::fabs(rate)) {
            u = rate > 0 ? p.output + p.rateLimit * p.sampleTime : p.output - p.rateLimit * p.sampleTime;
            integrate = false;
        }
    } else {
        // Manual: the output is held and the sum follows it, so that automatic resumes from it.
        u = p.output;
        if (p.integralGain != 0) {
            // Output 30, gain 2, error 5, bias 10, no derivative and integral gain 0.5 give a sum
            // of 20.
            p.integral = (u - p.gain * e - p.derivativeGain * d - p.bias) / p.integralGain;
        }
        integrate = false;
    }
    // Checked after the rate limit, so these bounds win, and in manual mode too.
    if (u > p.limitHigh) {
        u = p.limitHigh;
        integrate = false;
    } else if (u < p.limitLow) {
        u = p.limitLow;
        integrate = false;
    }
    p.output = u;
    if (integrate) {
        p.integral = sum;
    }
    p.process = processValue;
    if (ProcessSet(p) != nullptr) {
        WRSetSetpoint(p.processId, p.setpoint);
        // The order matches the set's two channels: value first, setpoint second.
        float sample[2] = {processValue, p.setpoint};
        WRUpdateData(p.processId, sample, nullptr);
    }
    if (DynDataSet* set = OutputSet(p)) {
        float sample[1] = {u};
        WRUpdateData(p.outputId, sample, nullptr);
        const bool autoShown = (set->bits & (1u << kAutoBit)) != 0;
        // The bits are touched only when they disagree with the mode, not at each step.
        if (p.automatic != 0 && !autoShown) {
            WRSetBitExclusive(p.outputId, kAutoBit, nullptr);
        } else if (p.automatic == 0 && autoShown) {
            WRSetBitExclusive(p.outputId, kManualBit, nullptr);
        }
    }
    p.filtered = filtered;
    if (output != nullptr) {
        *output = u;
    }
    return 1;
}

extern "C" DK_API int WRChangePIDSetp(int id, float setpoint) {
    PidLoop* loop = FindPid(id);
    if (loop == nullptr) {
        return 0;
    }
    loop->setpoint = loop->Clamped(setpoint);
    return 1;
}

extern "C" DK_API int WRGetPIDSetp(int id, float* setpoint) {
    PidLoop* loop = FindPid(id);
    if (loop == nullptr) {
        return 0;
    }
    if (setpoint != nullptr) {
        *setpoint = loop->setpoint;
    }
    return 1;
}

extern "C" DK_API int WRChangePIDSteadyState(int id, float bias) {
    PidLoop* loop = FindPid(id);
    if (loop == nullptr) {
        return 0;
    }
    loop->bias = bias;
    // In automatic mode the sum absorbs the change: raising the bias by 10 at integral gain 0.5
    // lowers the sum by 20.
    loop->Rebalance();
    return 1;
}

extern "C" DK_API int WRChangePIDConstants(int id, float gain, float integral, float derivative) {
    PidLoop* loop = FindPid(id);
    if (loop == nullptr) {
        return 0;
    }
    loop->SetConstants(gain, integral, derivative);
    loop->Rebalance();
    return 1;
}

extern "C" DK_API int WRGetPIDConstants(int id, float* gain, float* integral, float* derivative) {
    PidLoop* loop = FindPid(id);
    if (loop == nullptr) {
        return 0;
    }
    if (gain != nullptr) {
        *gain = loop->gain;
    }
    if (integral != nullptr) {
        *integral = loop->IntegralConstant();
    }
    if (derivative != nullptr) {
        *derivative = loop->DerivativeConstant();
    }
    return 1;
}

extern "C" DK_API int WRGetPIDAutoState(int id) {
    PidLoop* loop = FindPid(id);
    // Manual mode and an unknown id both give 0.
    return loop != nullptr ? loop->automatic : 0;
}

// The output set's mode bits are not changed here; they follow at the next WRCalcPID.
extern "C" DK_API int WRChangePIDAutoState(int id, int state) {
    PidLoop* loop = FindPid(id);
    if (loop == nullptr) {
        return 0;
    }
    if (loop->automatic == 0 && state != 0) {
        loop->integralError = 0;
        std::fill(std::begin(loop->history), std::end(loop->history), 0.0f);
        loop->integral = 0;
    }
    loop->automatic = state;
    return 1;
}

// Refused in automatic mode, where the next step would compute its own output. The value is stored
// unclamped and brought within the limits at the next step.
extern "C" DK_API int WRChangePIDOut(int id, float output) {
    PidLoop* loop = FindPid(id);
    if (loop == nullptr || loop->automatic != 0) {
        return 0;
    }
    loop->output = output;
    return 1;
}

extern "C" DK_API int WRDeletePID(int id, int freeSets) {
    PidLoop* loop = FindPid(id);
    if (loop == nullptr) {
        return 0;
    }
    // The ids are taken before the slot is reset, since loop dangles afterwards. A set that was
    // already freed gives 0, so another set reusing its id is not freed by mistake.
    const int processId = ProcessSet(*loop) != nullptr ? loop->processId : 0;
    const int outputId = OutputSet(*loop) != nullptr ? loop->outputId : 0;
    (*Table())[static_cast<std::size_t>(id)].reset();
    if (freeSets != 0) {
        if (processId != 0) {
            WRFreeDynDataSet(processId);
        }
        if (outputId != 0) {
            WRFreeDynDataSet(outputId);
        }
    }
    return 1;
}
