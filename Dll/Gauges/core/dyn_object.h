#pragma once
/// The dynamic object: everything the library draws inside a Chartkit graph. The common head
/// is here, with the creation steps that every creator runs and the deletion that runs once
/// however the object goes (its own deletion, its graph's or its page's).
///
/// Kinds: each type (100..111) is a class derived from DynObject. Painting is Chartkit's Paint,
/// called in id order from the object's state; Update brings the state up to date after a data
/// set changed and only invalidates what must be painted again.

#include "core/library.h"

#include <QPointer>
#include <memory>

namespace dk {

struct DynDataSet;

constexpr int kFirstDynType = 100;
constexpr int kLastDynType = 111;

struct KindInfo {
    int type;
    int size;  ///< record size of the type's saved form (WRGetDynTypeSize)
    const char* name;
};
/// The object kinds; other types are Chartkit's own.
extern const KindInfo kKinds[12];
int SizeOfType(int type);

class DynObject : public CkObject {
public:
    DynObject(int type, int subtype);

    /// Brings the object up to date with its data set; invalidates what changed.
    virtual void Update(CkGraph& graph) { (void)graph; }
    /// Deletion, in order: timed entry, the type's own resources, the data set's count, and the
    /// references that other objects of the graph hold to this one.
    void Release(CkGraph& graph) final;
    /// Another object of the graph is going: drop any reference to its id.
    virtual void Forget(int id) { (void)id; }
    /// The data set is being freed under the object (library clean-up): it draws nothing after.
    virtual void DetachDataSet() { dataSet = nullptr; }
    /// The limits or the setpoint of the bound data set changed.
    virtual void AlarmsChanged(CkGraph& graph) { (void)graph; }
    /// An axis of the object changed its range.
    virtual void Rescale(CkGraph& graph, const CkAxis& axis) { (void)graph, (void)axis; }
    /// Rebinding to another data set: 1 rebound, 0 refused (type not bindable: -1).
    virtual int Rebind(CkGraph& graph, DynDataSet* set);
    /// Hit tests of the two passes of rtObjFind; the rectangle to flash is written on a hit.
    virtual bool HitFirstPass(CkGraph& graph, QPoint point, QRect* flash) {
        (void)graph, (void)point, (void)flash;
        return false;
    }
    virtual bool HitSecondPass(CkGraph& graph, QPoint point, QRect* flash);
    [[nodiscard]] bool IsDataObject() const;
    /// The colour in which the object shows a channel (its trace, bar or needle); texts linked
    /// to the object take it. False when the object shows no such channel.
    virtual bool ChannelColour(int channel, CkColour* colour) const {
        (void)channel, (void)colour;
        return false;
    }

    int xAxisId = 0;
    int yAxisId = 0;
    CkLine scaling;  ///< the graph's current line attributes at creation
    QPointer<QWidget> window;
    std::uint32_t lastUpdate = 0;
    std::uint16_t period = 0;
    int enabled = 1;
    DynDataSet* dataSet = nullptr;  ///< the bound set, for the types that bind one

protected:
    /// Frees what the type allocated (buffers, windows) at deletion.
    virtual void ReleaseOwn(CkGraph& graph) { (void)graph; }
};

/// Creation steps 1, 2 and 4: the graph is open for drawing, the context's abort flag is clear,
/// the type has a size. Reports as the steps say; false means nothing may be created.
bool MayCreate(CkGraph* graph, int type);
/// Makes an object of T with its head filled (type, subtype, scaling, window, tag, sequence).
template <class T, class... Args>
std::unique_ptr<T> MakeObject(CkGraph* graph, Args&&... args) {
    auto object = std::make_unique<T>(std::forward<Args>(args)...);
    if (!MayCreate(graph, object->type)) {
        return nullptr;
    }
    object->scaling = CkCurrent() != nullptr ? CkCurrent()->line : CkLine{};
    object->window = graph->window;
    object->sequence = CkNextSequence();
    return object;
}
/// Puts a made object into the graph's table: it takes the next id, enters the timers when it
/// has a period, raises its data set's count, counts among the data objects when it is one, and
/// marks its page for the data-set updates. Returns the id.
int Adopt(CkGraph* graph, std::unique_ptr<DynObject> object);
/// The dynamic object of an id, null for free ids and Chartkit's own objects.
DynObject* FindDyn(const CkGraph* graph, int id);
template <class T>
T* FindAs(const CkGraph* graph, int id, int type) {
    DynObject* object = FindDyn(graph, id);
    return object != nullptr && object->type == type ? static_cast<T*>(object) : nullptr;
}
/// Marks the graph's page: data-set updates visit its graphs.
void MarkActive(CkGraph* graph);
/// The graph's device rectangle.
QRect GraphRect(const CkGraph* graph);

/// The parameter dialogs: runners by template name, registered by the code that builds them.
using DialogRunner = int (*)(CkGraph* graph, DynObject* object, QWidget* owner);
void RegisterDialog(const char* templateName, DialogRunner runner);

}  // namespace dk
