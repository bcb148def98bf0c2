#pragma once
/// Saving and restoring gauge objects inside Chartkit's graph files: the record writers and
/// readers of each object type, and what a restore keeps while it reads one file.
///
/// A data-bound object is written after a record of its data set, so that restoring defines
/// the set first (once, however often it was written) and binds the object to it. Objects are
/// restored through the library's ordinary creators: a restored object is a new object with a
/// new id, told to Chartkit under the number it was saved with.

#include "core/dyn_object.h"
#include "persist/record.h"

#include <array>
#include <vector>

class QIODevice;

namespace dk {

struct DynDataSet;

/// The state of one restore: saved data-set ids to new ones, the set that objects bind to,
/// and time labels waiting for the scrolling graph they follow.
struct RestoreState {
    std::array<int, kMaxDataSets + 1> sets{};
    int current = 0;
    struct PendingLabels {
        int labelsId;
        int graphNumber;  ///< saved number of the scrolling graph
    };
    std::vector<PendingLabels> pendingLabels;
};
RestoreState& Restoring();
/// The data set that the objects being restored bind to (0: none).
int CurrentSet();

/// Makes a saved font the context's current one, which the text creators read.
void MakeFontCurrent(const CkFont& font);

/// Makes a saved pen the context's current line for the creators that read it, and gives the
/// context its own line back at the end of the scope.
class CurrentLine {
public:
    explicit CurrentLine(const CkLine& line);
    ~CurrentLine();
    CurrentLine(const CurrentLine&) = delete;
    CurrentLine& operator=(const CurrentLine&) = delete;

private:
    CkLine m_kept;
};

/// Keeps the context's current font across a restore that makes saved fonts current.
class KeptFont {
public:
    KeptFont();
    ~KeptFont();
    KeptFont(const KeptFont&) = delete;
    KeptFont& operator=(const KeptFont&) = delete;

private:
    CkFont m_kept;
};

/// The new id of an object saved under a number, 0 when there is none.
int RestoredObject(const CkGraph& graph, int savedNumber);

bool SaveDataSetRecord(QIODevice* file, const DynDataSet& set);
int RestoreDataSetRecord(QIODevice* file, int length);

/// Writers of the objects' own records (after the data-set record where there is one) and
/// the matching readers, which return the new object's id, or 0.
using SaveRecord = bool (*)(QIODevice* file, CkGraph& graph, DynObject& object);
using RestoreRecord = int (*)(QIODevice* file, CkGraph& graph, int length);

bool SaveAlarmLines(QIODevice*, CkGraph&, DynObject&);
int RestoreAlarmLines(QIODevice*, CkGraph&, int);
bool SaveAlarmMarks(QIODevice*, CkGraph&, DynObject&);
int RestoreAlarmMarks(QIODevice*, CkGraph&, int);
bool SaveDynGrid(QIODevice*, CkGraph&, DynObject&);
int RestoreDynGrid(QIODevice*, CkGraph&, int);
bool SaveTimeLabels(QIODevice*, CkGraph&, DynObject&);
int RestoreTimeLabels(QIODevice*, CkGraph&, int);
bool SaveScrollGraph(QIODevice*, CkGraph&, DynObject&);
int RestoreScrollGraph(QIODevice*, CkGraph&, int);
bool SaveXYGraph(QIODevice*, CkGraph&, DynObject&);
int RestoreXYGraph(QIODevice*, CkGraph&, int);
bool SaveBarGraph(QIODevice*, CkGraph&, DynObject&);
int RestoreBarGraph(QIODevice*, CkGraph&, int);
bool SaveDynText(QIODevice*, CkGraph&, DynObject&);
int RestoreDynText(QIODevice*, CkGraph&, int);
bool SaveMessage(QIODevice*, CkGraph&, DynObject&);
int RestoreMessage(QIODevice*, CkGraph&, int);
bool SaveAnnunciator(QIODevice*, CkGraph&, DynObject&);
int RestoreAnnunciator(QIODevice*, CkGraph&, int);
bool SaveMeter(QIODevice*, CkGraph&, DynObject&);
int RestoreMeter(QIODevice*, CkGraph&, int);
bool SaveLegend(QIODevice*, CkGraph&, CkObject&);
int RestoreLegend(QIODevice*, CkGraph&, int);

/// Tells Chartkit the new id of a restored object and starts its time-driven updates again.
int Restored(CkGraph& graph, int savedNumber, int id);

}  // namespace dk
