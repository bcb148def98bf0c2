// Binding a context to the library, its extension block and its clean-up; the degree tables.

#include "core/library.h"

#include "core/dyn_object.h"
#include "core/errors.h"
#include "core/timers.h"
#include "datasets/data_set.h"

#include <cmath>
#include <vector>

namespace dk {
namespace {

// Ties the library to a Chartkit context and takes it off again. InitRTDll makes the context
// current and has InitRTTop hang an extension block on it if there is none; Context and Ext then
// serve callers from that one pointer. RTCleanup undoes this in a fixed order and clears the
// extension, so that a later InitRTDll builds a new one. Separately, two tables give the sines and
// cosines of whole degrees.
constexpr int kOldestMajor = 2;
constexpr int kOldestMinorTenths = 5;  // 2.50

RTContext* g_context = nullptr;

int SaveProc(QIODevice* file, CkGraph* graph, CkObject* object) {
    return SaveDynObject(file, graph, object);
}
int RestoreProc(QIODevice* file, CkGraph* graph, CkPage* page, int type, int length) {
    return RestoreDynObject(file, graph, page, type, length);
}

// The vector is a local static so that it exists when a static initialiser in another file
// registers a step; a global here might not be constructed yet.
std::vector<CleanupStep>& CleanupSteps() {
    static std::vector<CleanupStep> steps;
    return steps;
}

void rtDefaultAlarmProc(int, int, int, float, int) {}
intptr_t rtDefaultDdeProc(unsigned, unsigned, void*, void*, void*, void*, uintptr_t, uintptr_t) {
    return 0;
}

struct DegreeTables {
    float sine[91];
    float cosine[91];
    DegreeTables() {
        constexpr double kPi = 3.141592653589793;
        // The ends of both tables are set by hand because the cosine of a rounded pi / 2 comes out
        // as a tiny number, not zero.
        sine[0] = 0.0f;
        cosine[0] = 1.0f;
        for (int d = 1; d < 90; ++d) {
            sine[d] = static_cast<float>(std::sin(d * kPi / 180.0));
            cosine[d] = static_cast<float>(std::cos(d * kPi / 180.0));
        }
        sine[90] = 1.0f;
        cosine[90] = 0.0f;
    }
};
const DegreeTables kTables;

// Brings an angle into 0..360, leaving 360 itself alone: 400 gives 40, -30 gives 330 and -400
// gives 320.
int Reduce(int d) {
    if (d >= 361) {
        return d - 360 * (d / 360);
    }
    if (d < 0) {
        return d + 360 - 360 * (d / 360);
    }
    return d;
}

// Every object of the context loses its data set, so that nothing reads a freed set.
void DetachObjects(RTContext* context) {
    for (CkPage* page : context->pages) {
        if (page == nullptr) {
            continue;
        }
        for (auto& graph : page->graphs) {
            if (!graph) {
                continue;
            }
            for (auto& object : graph->objects) {
                // The type is checked before the cast, since the table also holds Chartkit's own
                // objects, which are not DynObjects.
                if (object && object->type >= kFirstDynType) {
                    static_cast<DynObject*>(object.get())->DetachDataSet();
                }
            }
        }
    }
}

}  // namespace

RTExtension::RTExtension() : alarm(rtDefaultAlarmProc), dde(rtDefaultDdeProc) {}
RTExtension::~RTExtension() = default;

RTContext* Context() {
    return g_context;
}

RTExtension* Ext() {
    return g_context != nullptr ? static_cast<RTExtension*>(g_context->extension) : nullptr;
}

void RegisterCleanupStep(CleanupStep step) {
    CleanupSteps().push_back(step);
}

// Folds the angle onto the 0..90 table: 300 lies above 270, so the result is minus the cosine of
// 30.
float rtSinDeg(int degrees) {
    const int d = Reduce(degrees);
    if (d <= 90) return kTables.sine[d];
    if (d <= 180) return kTables.cosine[d - 90];
    if (d <= 270) return -kTables.sine[d - 180];
    return -kTables.cosine[d - 270];
}

float rtCosDeg(int degrees) {
    const int d = Reduce(degrees);
    if (d <= 90) return kTables.cosine[d];
    if (d <= 180) return -kTables.sine[d - 90];
    if (d <= 270) return -kTables.cosine[d - 180];
    return kTables.sine[d - 270];
}

}  // namespace dk

using namespace dk;

extern "C" DK_API int InitRTTop(RTContext* context) {
    if (context == nullptr) {
        return 0;
    }
    int minor = 0;
    const int major = CkVersion(&minor);
    // A minor of 45 gives 4 and fails against 5, 50 passes, and major 3 passes whatever its minor.
    if (!(major > kOldestMajor || (major == kOldestMajor && minor / 10 >= kOldestMinorTenths))) {
        rtReportError(kErrOldChartkit, kPlain, nullptr);
        return 0;
    }
    context->extension = new RTExtension;  // released by RTCleanup
    context->rescaleHook = [](CkGraph* graph, CkObject* object, int axisIndex) {
        RescaleDynObj(graph, object, axisIndex);
    };
    return 1;
}

extern "C" DK_API int InitRTDll(RTContext* context) {
    if (context == nullptr) {
        return 0;
    }
    g_context = context;
    CkMakeCurrent(context);
    if (context->extension == nullptr && InitRTTop(context) == 0) {
        CkStartupFailure();
    }
    return CkRegisterPersistence(SaveProc, RestoreProc);
}

extern "C" DK_API void RTCleanup(RTContext* context) {
    if (CkValidContext(context) == 0) {
        Report(kErrRange, kTextAfter, "WRCleanup");
        return;
    }
    // Made current first, so that Ext() returns this context's extension while the steps run.
    g_context = context;
    auto* extension = static_cast<RTExtension*>(context->extension);
    if (extension == nullptr) {
        return;
    }
    rtRemoveTimedObjectsOf(context->timerKey);
    // Objects must drop their set pointers before rtFreeDataSets, and the registered steps run
    // while the sets still exist.
    DetachObjects(context);
    for (CleanupStep step : CleanupSteps()) {
        step(*extension);
    }
    rtFreeDataSets(*extension);
    delete extension;
    context->extension = nullptr;
}
