// Graph files: the graph's own settings and axes, and one record per gauge object written and
// read by the registered save and restore procedures. Every record starts with two
// little-endian words: its length (counting these two words) and its type; length 0 ends the file.

#include "internal.h"

#include <QDataStream>
#include <QIODevice>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>

namespace {

// Stored little-endian, so the file's first four bytes read C, K, G, F in that order.
// CkRestoreGraph refuses a file whose magic or version differs from these constants.
constexpr quint32 kFileMagic = 0x46474B43;  // "CKGF"
constexpr quint32 kFileVersion = 1;
// The two leading words, the subtype, five doubles and eight 32-bit fields: 8 + 4 + 40 + 32 = 84
// bytes. With the 18 words of the look it comes to 84 + 72 = 156. The reader tells the two forms
// apart by these lengths, so a field added to the writer must be added here and in the reader too.
constexpr quint32 kAxisRecordLength = 8 + 4 + 8 * 5 + 4 * 8;
/// The axis record with its pens, labels and font after the fields above.
constexpr quint32 kAxisLookLength = kAxisRecordLength + 4 * 9 + 4 * 3 + 4 * 6;
// Bounds the payload that a length word from a file can make the reader allocate: 1,048,576 bytes.
constexpr quint32 kMaxRecordLength = 1u << 20;

// One pair of procedures serves all graphs; a later registration replaces it.
CkSaveProc g_save = nullptr;
CkRestoreProc g_restore = nullptr;
// Set only between BeginSaving and EndSaving; saved numbers and positions are answered for this
// graph alone, so saves cannot nest.
const CkGraph* g_saving = nullptr;
// Maps a graph and the number an object had in the file to the id it got on restore, since the new
// ids need not match the old ones.
std::map<std::pair<const CkGraph*, int>, int> g_restored;

void WriteWord(QIODevice* file, quint32 value) {
    // Written byte by byte, so the order does not depend on the machine: 156 (0x9C) becomes 9C 00
    // 00 00.
    const char bytes[4] = {char(value & 0xFF), char((value >> 8) & 0xFF), char((value >> 16) & 0xFF),
                           char((value >> 24) & 0xFF)};
    file->write(bytes, 4);
}

/// Numbers a file gives for a range, a step or a position: no infinity, no NaN.
bool AllFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

/// A part of the graph's size: the plot area lies within the graph.
bool IsFraction(double value) {
    // NaN fails both comparisons and is refused without a check of its own.
    return value >= 0.0 && value <= 1.0;
}

// Returns false and leaves the value untouched when fewer than four bytes remain. Each byte passes
// through quint8 first, because a signed char of 0x9C would otherwise spread its sign over the
// higher bytes.
bool ReadWord(QIODevice* file, quint32* value) {
    char bytes[4];
    if (file->read(bytes, 4) != 4) {
        return false;
    }
    *value = quint32(quint8(bytes[0])) | (quint32(quint8(bytes[1])) << 8) |
             (quint32(quint8(bytes[2])) << 16) | (quint32(quint8(bytes[3])) << 24);
    return true;
}

}  // namespace

namespace ck {
void BeginSaving(const CkGraph* graph) {
    g_saving = graph;
}
void EndSaving() {
    g_saving = nullptr;
}
}  // namespace ck

int CkRegisterPersistence(CkSaveProc save, CkRestoreProc restore) {
    g_save = save;
    g_restore = restore;
    return 1;
}

// The saved number is simply the object's current id; 0 stands for no object, another graph, or a
// call outside a save.
int CkSavedNumber(const CkGraph* graph, const CkObject* object) {
    return graph != nullptr && graph == g_saving && object != nullptr ? object->id : 0;
}

// Answers only while this graph is being saved; on false the four outputs keep their old values.
bool CkSavedPosition(const CkGraph* graph, int savedNumber, float* x1, float* y1, float* x2, float* y2) {
    const CkObject* object = graph == g_saving ? CkObjectById(graph, savedNumber) : nullptr;
    if (object == nullptr) {
        return false;
    }
    // Fractions that convert back to the same device rectangle (conversions truncate).
    const QSize size = CkGraphSize(graph);
    // At least 1, so a graph that has no size yet does not divide by zero. The half added below
    // keeps truncation on the same pixel: left 10 in a width of 200 gives 10.5 / 200 = 0.0525, and
    // 0.0525 * 200 = 10.5 truncates to 10.
    const double w = std::max(1, size.width()), h = std::max(1, size.height());
    *x1 = static_cast<float>((object->rect.left() + 0.5) / w);
    *y1 = static_cast<float>((object->rect.top() + 0.5) / h);
    *x2 = static_cast<float>((object->rect.right() + 0.5) / w);
    *y2 = static_cast<float>((object->rect.bottom() + 0.5) / h);
    return true;
}

// A second call for the same saved number replaces the first id.
void CkSetRestoredId(CkGraph* graph, int savedNumber, int id) {
    g_restored[{graph, savedNumber}] = id;
}

// Gives 0 for a number not restored so far, so a record can only look up objects whose records
// came before it.
int CkRestoredId(const CkGraph* graph, int savedNumber) {
    const auto found = g_restored.find({graph, savedNumber});
    return found != g_restored.end() ? found->second : 0;
}

bool CkSaveGraph(CkGraph* graph, QIODevice* file) {
    if (graph == nullptr || file == nullptr || !file->isWritable()) {
        return false;
    }
    QDataStream header(file);
    header.setByteOrder(QDataStream::LittleEndian);
    // CkRestoreGraph reads these fields in the same order and widths; the plot area goes out as
    // left, top, width and height, not as corners.
    header << kFileMagic << kFileVersion << graph->x1 << graph->x2 << graph->y1 << graph->y2
           << quint32(graph->background) << graph->plotFraction.left() << graph->plotFraction.top()
           << graph->plotFraction.width() << graph->plotFraction.height();
    ck::BeginSaving(graph);
    bool ok = header.status() == QDataStream::Ok;
    // Ids run from 1 and may have gaps. Writing in id order also fixes the order in which objects
    // are created again.
    for (int id = 1; id <= graph->objectCount && ok; ++id) {
        CkObject* object = CkObjectById(graph, id);
        if (object == nullptr || object->tag != 0) {
            continue;
        }
        // The save procedure writes the whole record, its length and type words included; without
        // a registered procedure the object is left out of the file.
        if (object->HostSaved()) {
            if (g_save != nullptr) {
                g_save(file, graph, object);
            }
        } else if (object->type == kCkKindAxis) {
            const auto* axis = static_cast<const CkAxis*>(object);
            // WriteWord and the stream share one device, and QDataStream keeps no buffer of its
            // own, so the two words land ahead of the fields.
            WriteWord(file, kAxisLookLength);
            WriteWord(file, kCkKindAxis);
            QDataStream out(file);
            out.setByteOrder(QDataStream::LittleEndian);
            // The id comes last in this part; on restore it becomes the saved number under which
            // the new axis is found.
            out << qint32(axis->subtype) << axis->minimum << axis->maximum << axis->intercept << axis->step
                << axis->firstTick << qint32(axis->horizontal) << qint32(axis->minorTicks)
                << qint32(axis->tickPosition) << qint32(axis->logarithmic) << qint32(axis->timeUnits)
                << qint32(axis->majorGrid) << qint32(axis->minorGrid) << qint32(id);
            // Nine words in the order pen, majorPen, minorPen, which the reader takes back as v[0]
            // to v[8].
            for (const CkLine& line : {axis->pen, axis->majorPen, axis->minorPen}) {
                out << qint32(line.style) << qint32(line.width) << qint32(line.colourIndex);
            }
            out << qint32(axis->labelsShown) << qint32(axis->labelPrecision) << qint32(axis->scaleMode);
            out << qint32(axis->font.points) << qint32(axis->font.weight) << qint32(axis->font.italic)
                << qint32(axis->font.underline) << qint32(axis->font.colourIndex) << qint32(axis->tickCount);
            ok = out.status() == QDataStream::Ok;
        } else {
            QByteArray payload;
            // False means a kind without a record; the object is skipped and the save goes on.
            if (ck::SaveOwnObject(*graph, *object, &payload)) {
                // The length counts its own two words: a payload of 20 bytes is written as 28.
                WriteWord(file, static_cast<quint32>(payload.size() + 8));
                WriteWord(file, static_cast<quint32>(object->type));
                ok = file->write(payload) == payload.size();
            }
        }
    }
    // Reached also when the loop stopped early, so saved numbers do not stay available after a
    // failed save.
    ck::EndSaving();
    WriteWord(file, 0);
    return ok;
}

// Returns true only on reaching the closing 0. Records are applied as they are read, so a false
// after the header leaves the new settings and the objects created so far in the graph.
bool CkRestoreGraph(CkGraph* graph, QIODevice* file) {
    if (graph == nullptr || file == nullptr || !file->isReadable()) {
        return false;
    }
    QDataStream in(file);
    in.setByteOrder(QDataStream::LittleEndian);
    quint32 magic = 0, version = 0, background = 0;
    double fl = 0, ft = 0, fw = 1, fh = 1;
    double x1 = 0, x2 = 1, y1 = 0, y2 = 1;
    in >> magic >> version >> x1 >> x2 >> y1 >> y2 >> background >> fl >> ft >> fw >> fh;
    if (in.status() != QDataStream::Ok || magic != kFileMagic || version != kFileVersion ||
        !AllFinite({x1, x2, y1, y2}) || !IsFraction(fl) || !IsFraction(ft) || !IsFraction(fw) ||
        !IsFraction(fh)) {
        return false;
    }
    // The header is taken only once it reads well: a refused one leaves the graph as it was.
    graph->x1 = x1;
    graph->x2 = x2;
    graph->y1 = y1;
    graph->y2 = y2;
    graph->background = background;
    CkSetPlotArea(graph, QRectF(fl, ft, fw, fh));
    // Numbers from an earlier restore into this graph would otherwise be mistaken for objects of
    // this file. Erasing returns the next iterator, so the loop advances by itself only past
    // entries it keeps.
    for (auto it = g_restored.begin(); it != g_restored.end();) {
        it = it->first.first == graph ? g_restored.erase(it) : std::next(it);
    }
    // A first call with a null file, type 0 and length 0 comes before any record; the procedure
    // must tell it from a real record and not read from the file.
    if (g_restore != nullptr) {
        g_restore(nullptr, graph, graph->page, 0, 0);
    }
    for (;;) {
        quint32 length = 0, type = 0;
        // A file ends with a length of 0; one that stops before it is cut short.
        if (!ReadWord(file, &length)) {
            return false;
        }
        if (length == 0) {
            return true;
        }
        // Below 8 the unsigned length - 8 further down would wrap: 5 - 8 gives 4294967293.
        if (length < 8 || length > kMaxRecordLength || !ReadWord(file, &type)) {
            return false;
        }
        // Both axis forms are read; the shorter one leaves the look as CkCreateAxis set it.
        if (type == kCkKindAxis && (length == kAxisRecordLength || length == kAxisLookLength)) {
            qint32 subtype = 0, horizontal = 0, minor = 0, position = 0, log = 0, units = 0, major = 0,
                   minorGrid = 0, saved = 0;
            double minimum = 0, maximum = 1, intercept = 0, step = 0.1, first = 0;
            in >> subtype >> minimum >> maximum >> intercept >> step >> first >> horizontal >> minor >>
                position >> log >> units >> major >> minorGrid >> saved;
            if (!AllFinite({minimum, maximum, intercept, step, first})) {
                return false;
            }
            // The step comes before the intercept here, the reverse of their order in the file.
            const int id = CkCreateAxis(graph, horizontal != 0, minimum, maximum, step, intercept);
            if (CkAxis* axis = CkAxisById(graph, id)) {
                axis->subtype = subtype;
                axis->firstTick = first;
                // A file's value is limited to the range the axis draws: 35 becomes 20.
                axis->minorTicks = std::clamp<int>(minor, 0, ck::kMostMinorTicks);
                axis->tickPosition = position;
                axis->logarithmic = log;
                axis->timeUnits = units;
                axis->majorGrid = major;
                axis->minorGrid = minorGrid;
                CkSetRestoredId(graph, saved, id);
            }
            if (length == kAxisLookLength) {
                // All 18 words are read before the axis is looked up, so the file stands at the
                // next record even if no axis was created.
                qint32 v[9 + 3 + 6] = {};
                for (qint32& word : v) {
                    in >> word;
                }
                if (CkAxis* axis = CkAxisById(graph, id)) {
                    axis->pen = {v[0], v[1], v[2]};
                    axis->majorPen = {v[3], v[4], v[5]};
                    axis->minorPen = {v[6], v[7], v[8]};
                    axis->labelsShown = v[9];
                    axis->labelPrecision = std::clamp<int>(v[10], 0, 12);
                    axis->scaleMode = v[11];
                    axis->font.points = std::clamp<int>(v[12], 1, 200);
                    axis->font.weight = v[13];
                    axis->font.italic = v[14] != 0 ? 1 : 0;
                    axis->font.underline = v[15] != 0 ? 1 : 0;
                    axis->font.colourIndex = v[16];
                    axis->tickCount = std::clamp<int>(v[17], 0, 2000);
                }
            }
        } else if (type >= 100 && g_restore != nullptr) {
            // The type and length words are already consumed, though the length still counts them.
            // The procedure must read exactly length - 8 bytes, since the next record is taken
            // from wherever it leaves the file.
            g_restore(file, graph, graph->page, static_cast<int>(type), static_cast<int>(length));
        } else if (type == kCkKindText || type == kCkKindTitle || type == kCkKindBox ||
                   type == kCkKindLegend || type == kCkKindMarker) {
            const QByteArray payload = file->read(length - 8);
            if (payload.size() != static_cast<qsizetype>(length - 8)) {
                return false;
            }
            // The result is not looked at: a payload that yields no object does not end the
            // restore.
            ck::RestoreOwnObject(graph, static_cast<int>(type), payload);
        } else if (!file->seek(file->pos() + length - 8)) {
            return false;
        }
        // The stream's status stays at its first error, so one check here covers all the axis
        // fields read above.
        if (in.status() != QDataStream::Ok) {
            return false;
        }
    }
}
