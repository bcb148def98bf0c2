#pragma once
/// Chartkit: the charting layer under the gauge library and the dashboards.
///
/// It owns the chart context, pages 1..60 of up to 16 graphs each, every graph's object table,
/// axes, plain texts, boxes, legends and markers, the colour palette, the error report and the
/// graph files. Graphs are QWidgets that repaint from the state of their objects: an object that
/// changes invalidates its rectangle and the next paint draws every object that meets the dirty
/// region, in id order. One device unit is one (logical) pixel; painting is antialiased, so the
/// same state looks sharp on high-density screens.
///
/// Ownership: a page owns its graphs, a graph owns its objects. Contexts belong to the caller.
/// Thread: the user-interface thread only. Failures: lookups answer null, operations 0, and
/// errors are recorded by CkReportError (never thrown).

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QIODevice;
struct CkPage;
struct CkGraph;
class CkObject;

#if defined(CHARTKIT_LIBRARY)
#define CK_API __attribute__((visibility("default")))
#else
#define CK_API
#endif

// ---------------------------------------------------------------------------------------------
// Version, colours, fonts, line attributes

constexpr int kCkVersionMajor = 3;
constexpr int kCkVersionMinor = 0;

/// A colour value: 0x00BBGGRR. Where a "colour service" is named, a value below 0 means none and
/// 0..19 is a palette index (CkColourOfIndex resolves both).
using CkColour = std::uint32_t;
constexpr int kCkPaletteSize = 20;
constexpr CkColour kCkBlack = 0x000000;
constexpr CkColour kCkWhite = 0xFFFFFF;

struct CkFont {
    char face[36] = "DejaVu Sans";
    int points = 10;
    int weight = 400;  ///< 700 = bold
    int italic = 0;
    int underline = 0;
    int colourIndex = 0;  ///< palette index of the text, -1 = none
};

/// Line attributes: style (0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none),
/// width in device units, colour index (colour service).
struct CkLine {
    int style = 0;
    int width = 1;
    int colourIndex = 0;
};

enum CkTextAlign : int {  // the text-alignment flags the callers pass
    kCkAlignLeft = 0,
    kCkAlignRight = 2,
    kCkAlignCentre = 6,
    kCkAlignBaseline = 24,
};

// ---------------------------------------------------------------------------------------------
// The context

using CkRescaleHook = void (*)(CkGraph* graph, CkObject* object, int axisIndex);
using CkSaveProc = int (*)(QIODevice* file, CkGraph* graph, CkObject* object);
using CkRestoreProc = int (*)(QIODevice* file, CkGraph* graph, CkPage* page, int type, int length);
/// A graph's window procedure: the host sees the messages of the graph and of its child controls.
/// Mouse messages that a graph hands to its window procedure; lParam = (y << 16) | (x & 0xFFFF).
constexpr int kCkMsgMouseMove = 0x200;
constexpr int kCkMsgLeftDown = 0x201;
constexpr int kCkMsgLeftUp = 0x202;
constexpr int kCkMsgLeftDouble = 0x203;
constexpr int kCkMsgRightDown = 0x204;
constexpr int kCkMsgRightUp = 0x205;
using CkGraphProc = std::intptr_t (*)(QWidget* window, int message, std::intptr_t wParam,
                                      std::intptr_t lParam);

constexpr int kCkPageCount = 60;
constexpr int kCkGraphsPerPage = 16;

/// The chart context: one block per host, passed by address. The fields after `window` are what
/// the gauge library reads and writes; the rest is private to Chartkit.
struct RTContext {
    QWidget* window = nullptr;             ///< owner of dialogs and boxes
    CkPage* pages[kCkPageCount + 1] = {};  ///< pages 1..60 (entry 0 unused)
    int pageCount = 0;
    CkFont font;                 ///< current font of new texts
    CkLine line;                 ///< current line attributes
    std::uint32_t timerKey = 0;  ///< non-zero, unique per context
    int warnings = 0;            ///< 1: the gauge library shows its warning boxes
    int abort = 0;               ///< set when the user asked to stop; no object is created then
    CkRescaleHook rescaleHook = nullptr;
    int colourPrint = 1;
    int badData = 0;
    float validLow = -3e38f;
    float validHigh = 3e38f;
    float substitute = 1e20f;
    int numberingOff = 0;  ///< 1: new objects take no sequence number
    int objectTag = 0;     ///< copied into every new object (1 for members of a composite)
    int largeText = 0;
    void* extension = nullptr;  ///< the gauge library's block
    std::uint32_t magic = 0;    ///< set by CkInitContext
};

CK_API int CkVersion(int* minor);
/// Prepares a context block (timer key, defaults); a context must pass here before use.
CK_API void CkInitContext(RTContext* context);
CK_API int CkValidContext(const RTContext* context);
CK_API void CkMakeCurrent(RTContext* context);
CK_API RTContext* CkCurrent();
/// Start-up failure: ends the program through the failure hook.
CK_API void CkStartupFailure();

/// The program-wide object sequence: every object (Chartkit's and the gauge library's) takes
/// the next number unless the current context switches numbering off.
CK_API std::uint32_t CkNextSequence();

// ---------------------------------------------------------------------------------------------
// Replaceable hooks: boxes, waits, the clock, start-up failure.

/// Box styles, as the gauge library asks for them.
enum class CkBoxStyle { YesNoQuestion, OkExclamation, OkInformation };
enum class CkAnswer { Ok, Yes, No };
using CkBoxHook = CkAnswer (*)(const QString& caption, const QString& text, CkBoxStyle style);
using CkWaitHook = void (*)(int milliseconds);
using CkClockHook = std::uint32_t (*)();  ///< milliseconds since an arbitrary start
using CkFailureHook = void (*)();

CK_API CkBoxHook CkSetBoxHook(CkBoxHook hook);
CK_API CkWaitHook CkSetWaitHook(CkWaitHook hook);
CK_API CkClockHook CkSetClockHook(CkClockHook hook);
CK_API CkFailureHook CkSetFailureHook(CkFailureHook hook);
CK_API CkAnswer CkShowBox(const QString& caption, const QString& text, CkBoxStyle style);
CK_API void CkWait(int milliseconds);
CK_API std::uint32_t CkTickCount();

// ---------------------------------------------------------------------------------------------
// Error report: non-modal, it records what it is told.

struct CkErrorRecord {
    int code;
    int mode;  ///< 0 plain, 1 text first, 2 text after
    std::string text;
};
CK_API int CkReportError(int code, int mode, const char* text);
/// Reports code 30 for an object of the wrong type.
CK_API int CkWrongType(const CkObject* object);
CK_API const std::vector<CkErrorRecord>& CkErrors();
CK_API void CkClearErrors();
/// The text Chartkit shows for a report: its own message for the code, with the caller's text.
CK_API QString CkErrorText(const CkErrorRecord& record);

// ---------------------------------------------------------------------------------------------
// Palette

CK_API CkColour CkPaletteColour(int index);  ///< 0..19; others black
CK_API const char* CkPaletteName(int index);
CK_API int CkNearestIndex(CkColour colour);
/// The colour service: below 0 none (returns false), 0..19 palette, any other 0x00BBGGRR.
CK_API bool CkResolveColour(std::int64_t value, CkColour* out);
CK_API CkColour CkColourOfIndex(int value);  ///< as CkResolveColour, none gives black
CK_API QColor CkQColor(CkColour colour);
CK_API CkColour CkFromQColor(const QColor& colour);

/// Pens and brushes from line attributes and hatch styles (-1 solid, 0..5 hatches).
CK_API QPen CkPen(const CkLine& line);
CK_API QPen CkPenOf(CkColour colour, int width, int style = 0);
CK_API QBrush CkHatchBrush(int hatch, CkColour colour);
CK_API QFont CkQFont(const CkFont& font);
/// Device height of a point size (one device unit = one pixel at 96 dots per inch).
CK_API int CkPointsToHeight(int points);
CK_API int CkScreenDpi();

// ---------------------------------------------------------------------------------------------
// Objects

/// Chartkit's own object kinds (the gauge library uses 100 and above).
enum CkKind : int {
    kCkKindText = 2,
    kCkKindLegend = 3,
    kCkKindLine = 5,
    kCkKindMarker = 6,
    kCkKindAxis = 10,
    kCkKindTitle = 12,
    kCkKindBox = 25,
    /// The gauge library's objects have kinds from here on.
    kCkFirstGaugeKind = 100,
};

/// Base of every object in a graph's table. Chartkit paints it in id order and calls Release
/// exactly once before it is destroyed, however it goes (object, graph or page deletion).
class CK_API CkObject {
public:
    CkObject(int type, int subtype);
    virtual ~CkObject();
    CkObject(const CkObject&) = delete;
    CkObject& operator=(const CkObject&) = delete;

    virtual void Paint(CkGraph& graph, QPainter& painter);
    virtual void Release(CkGraph& graph);
    virtual bool Hit(const CkGraph& graph, QPoint point) const;
    /// The graph's plot rectangle changed (the graph was resized): device geometry that the
    /// object keeps is recomputed from its state before the next paint.
    virtual void PlotChanged(CkGraph& graph) { (void)graph; }
    /// The lowest device row the object draws on at the present plot, where it knows it better
    /// than the plot's foot (a dial whose scale leaves the bottom open): the plot is lifted over
    /// the graph's least bottom only as far as the objects that know their foot need. None:
    /// the object does not say; where no object says, the plot is lifted all the way.
    [[nodiscard]] virtual std::optional<int> Foot(const CkGraph& graph) const {
        (void)graph;
        return std::nullopt;
    }
    /// Text services of the kinds that carry one.
    virtual QString Text() const { return {}; }
    virtual void SetText(const QString&) {}
    virtual void SetColour(CkColour colour) { m_colour = colour; }
    virtual CkColour Colour() const { return m_colour; }
    /// Whether the graph file hands the object to the registered save procedure (the gauge
    /// library's objects) instead of writing it itself.
    virtual bool HostSaved() const { return type >= 100; }

    int type;
    int subtype;
    int id = 0;
    std::uint32_t sequence = 0;
    QRect rect;  ///< device units; what is invalidated when the object changes
    bool visible = true;
    int highlight = 0;  ///< set while the object is flashed or selected
    int tag = 0;        ///< the context's object tag at creation: 1 marks a member of a composite
    CkFont font;

protected:
    CkColour m_colour = kCkBlack;
};

// ---------------------------------------------------------------------------------------------
// Pages and graphs

/// A graph: a child window of its page with a world rectangle, a plot area and an object table.
struct CkGraph {
    int id = 0;  ///< page number x 16 + slot + 60
    CkPage* page = nullptr;
    QPointer<QWidget> window;
    QRectF placement;                       ///< fractions of the page
    QRectF plotFraction{0, 0, 1, 1};        ///< fractions of the graph
    int plotLeastTop = 0;                   ///< device units kept above the plot at least
    int plotLeastBottom = 0;                ///< device units kept below the plot at least
    /// What the plot's foot under the least bottom was last found for, and that foot: it is
    /// searched again only when one of them changes.
    struct PlotLift {
        QSize size;
        QRectF fraction;
        int leastTop = -1, leastBottom = -1;
        std::size_t objects = 0;
        bool operator==(const PlotLift&) const = default;
    } plotLiftFor;
    int plotLiftedBottom = 0;
    QRect plot;                             ///< device units, recomputed from the size
    double x1 = 0, x2 = 1, y1 = 0, y2 = 1;  ///< world ranges
    CkColour background = kCkWhite;
    int marginH = 1;
    int marginV = 1;
    int frameWidth = 1;
    int border = 0;
    std::vector<std::unique_ptr<CkObject>> objects;  ///< index id - 1; null = deleted
    int objectCount = 0;                             ///< highest id given
    int capacity = 20;
    int dataObjectCount = 0;
    CkObject* current = nullptr;
    int selected = 0;
    int selectedChannel = 0;
    CkGraphProc proc = nullptr;
    void* user = nullptr;
    QPainter* painter = nullptr;  ///< set while painting
    bool printing = false;
    bool copying = false;
    int noDraw = 0;
    int surface = 1;                ///< 0: not open for drawing
    QSize size{400, 300};           ///< device units of a graph without window
    QRegion dirty;                  ///< what has been invalidated since the last paint
    QRect flash;                    ///< the inverted overlay of a hit-test flash, empty when none
    double cursorPosition = -1e30;  ///< world position of the cursor line, -1e30 none
    int cursorVertical = 1;
    CkColour cursorColour = kCkBlack;
    QPoint lastMouse;
    /// The static layer of a gauge graph (CkKeepStaticLayer): background and leading objects.
    struct StaticLayer {
        bool kept = false;
        QImage image;     ///< device pixels at `ratio`; null until the first paint
        QRegion stale;    ///< what was invalidated by a change of the layer since it was painted
        int objects = 0;  ///< the table entries that it holds (ids 1..objects)
        qreal ratio = 0;
    } staticLayer;
};

/// A page: one window holding up to 16 graphs (overlapping graph widgets stack in slot order).
struct CkPage {
    int number = 0;
    QPointer<QWidget> window;
    RTContext* context = nullptr;
    QString name;
    CkColour background = kCkWhite;
    std::unique_ptr<CkGraph> graphs[kCkGraphsPerPage];
    int graphCount = 0;
    int selectedGraph = 0;  ///< graph id, 0 none
    int selectionShown = 0;
    int redraw = 0;  ///< set by every creator of a data-driven object; the updates visit such pages
    int built = 0;
    void* user = nullptr;                   ///< host's page object
    void (*build)(CkPage* page) = nullptr;  ///< builds the graphs on the first paint
    QPoint lastMouse;
};

CK_API CkPage* CkCreatePage(RTContext* context, int number, QWidget* parent, const QString& name,
                            CkColour background);
CK_API CkPage* CkPageByNumber(int number);  ///< current context
CK_API CkGraph* CkGraphOfPage(const CkPage* page, int slot);
/// Deletes the page with its graphs and their objects (each object's Release runs once).
CK_API void CkDeletePage(int number);
CK_API void CkResizePage(CkPage* page, QSize size);
/// Creates the graph in the first free slot (or the given slot 0..15) covering the fractions.
CK_API CkGraph* CkCreateGraph(CkPage* page, QRectF placement, int slot = -1);
CK_API void CkDeleteGraph(CkGraph* graph);
CK_API CkGraph* CkGraphOfWindow(const QWidget* window);
CK_API CkGraph* CkGraphById(int graphId);
CK_API void CkEndSelection(CkPage* page);
/// Background, world ranges and plot area.
CK_API void CkSetBackground(CkGraph* graph, CkColour colour);
CK_API void CkSetWorld(CkGraph* graph, double x1, double x2, double y1, double y2);
CK_API void CkSetPlotArea(CkGraph* graph, QRectF fractions);
/// The least room above the plot, in device units: in a small graph the plot's top moves down
/// to keep it (for a title above the scale), in a large one the fraction holds.
CK_API void CkSetPlotLeastTop(CkGraph* graph, int deviceUnits);
/// The least room below the plot, in device units (for a line of text at the graph's foot). The
/// plot is lifted only as far as its objects would otherwise reach into that room (see
/// CkObject::Foot): a text there never meets them, and they keep the size it leaves them.
CK_API void CkSetPlotLeastBottom(CkGraph* graph, int deviceUnits);
/// An object changed how far down it reaches (a new arc, scale or centre at the same plot): the
/// plot's lift over the least bottom is found again, and the graph is drawn anew when it moved.
CK_API void CkRefitPlot(CkGraph* graph);
CK_API QSize CkGraphSize(const CkGraph* graph);

/// Object table. Ids start at 1, are never reused and paint in id order.
CK_API CkObject* CkObjectById(const CkGraph* graph, int id);
CK_API int CkAddObject(CkGraph* graph, std::unique_ptr<CkObject> object);
CK_API void CkDeleteObject(CkGraph* graph, int id);
CK_API void CkShowObject(CkGraph* graph, int id, bool shown);
CK_API void CkSetObjectRect(CkGraph* graph, int id, QRect rect);
CK_API int CkObjectKind(const CkGraph* graph, int id);
/// The value-text identifier of an object (its sequence number) and the object of one.
CK_API std::uint32_t CkObjectIdentifier(const CkGraph* graph, int id);
CK_API CkObject* CkObjectOfIdentifier(std::uint32_t identifier, CkGraph** graph);
/// The id of the topmost object under a point, 0 none (Chartkit's own kinds only).
CK_API int CkHitTest(const CkGraph* graph, QPoint point);

/// Invalidation: the next paint redraws what meets these rectangles.
CK_API void CkInvalidate(CkGraph* graph, const QRect& rect);
CK_API void CkInvalidateAll(CkGraph* graph);
CK_API void CkRedrawObject(CkGraph* graph, int id);
/// The invalidation of a gauge object's new value: the next paint redraws what meets the
/// rectangle, but the graph's static layer stays as it was painted. Only for changes that
/// concern no object of the layer.
CK_API void CkInvalidateLive(CkGraph* graph, const QRect& rect);
/// Keeps (or drops) the graph's static layer: its background and the objects of Chartkit's own
/// kinds that stand before its first gauge object (kind 100 and above) in the table, painted
/// once into an image at the screen's pixel ratio. A paint then copies the layer's pixels and
/// draws only the gauge objects and what follows them anew. The layer is painted again where
/// CkInvalidate marked it, and whole when the graph's size, its pixel ratio or the number of
/// leading objects changed. Printing and rendering always paint every object.
CK_API void CkKeepStaticLayer(CkGraph* graph, bool keep);
/// Paints the whole graph (or only the region) into any painter. Printing draws no backgrounds
/// of objects that only fill, and leaves the flash overlay out.
CK_API void CkPaintGraph(CkGraph* graph, QPainter& painter, const QRegion& region, bool printing = false);
/// Renders the whole graph as a fresh image of its size at the given pixel ratio.
CK_API QImage CkRenderGraph(CkGraph* graph, qreal pixelRatio = 1.0);
/// The hit-test flash: inverts a rectangle as an overlay for the given time (through the wait
/// hook) and takes it away again.
CK_API void CkFlashRect(CkGraph* graph, QRect rect, int milliseconds);
/// Sends a message to the graph's window procedure (the host's, when registered).
CK_API std::intptr_t CkSendGraphMessage(CkGraph* graph, int message, std::intptr_t wParam,
                                        std::intptr_t lParam);
CK_API void CkSetGraphProc(CkGraph* graph, CkGraphProc proc);
CK_API QPoint CkLastMouse(const CkGraph* graph);
CK_API void CkSetLastMouse(CkGraph* graph, QPoint point);

/// Coordinates.
CK_API int CkWorldToDeviceX(const CkGraph* graph, double x);
CK_API int CkWorldToDeviceY(const CkGraph* graph, double y);
CK_API QPointF CkDeviceToWorld(const CkGraph* graph, QPoint point);
CK_API QPoint CkFractionToDevice(const CkGraph* graph, double fx, double fy);

// ---------------------------------------------------------------------------------------------
// Axes

/// An axis (kind 10; subtype 10 marks a time axis). Ranges and ticks in world units.
class CK_API CkAxis : public CkObject {
public:
    CkAxis() : CkObject(kCkKindAxis, 0) {}
    void Paint(CkGraph& graph, QPainter& painter) override;

    int horizontal = 1;
    double minimum = 0, maximum = 1;
    double intercept = 0;  ///< where it crosses the other axis, in the other axis' units
    double step = 0.1;     ///< major step
    double firstTick = 0;
    int tickCount = 11;
    int minorTicks = 0;
    int tickPosition = 0;  ///< 0 below/left, 4 above/right, 3 across
    int logarithmic = 0;
    int scaleMode = 1;
    int kind = 0;
    int linkedAxis = 0;  ///< next axis of the chain
    int timeUnits = 0;   ///< 0 s, 1 min, 2 h
    int timeLabels = 0;  ///< id of the time-labels object that labels it
    int labelsShown = 1;
    int labelPrecision = 1;
    std::vector<QString> labels;  ///< caller's texts in place of numbers, when given
    /// Id of an object beside the labels (a unit text) whose rectangle they leave free: a
    /// vertical axis' labels step their font down to fit between it and the axis, a horizontal
    /// axis' labels end before it. 0 none.
    int clearOf = 0;
    /// The boxes of the labels drawn at the last paint, device units.
    std::vector<QRect> labelBoxes;
    int gridPresent = 0;          ///< a dynamic grid draws over it
    int majorGrid = 0, minorGrid = 0;
    CkLine majorPen{0, 1, 8}, minorPen{2, 1, 7};
    CkLine pen;
    /// Tick positions along the axis in device units.
    std::vector<int> TickPositions(const CkGraph& graph, bool withMinor) const;
    void Recount();
};

CK_API int CkCreateAxis(CkGraph* graph, bool horizontal, double minimum, double maximum, double step,
                        double intercept);
CK_API CkAxis* CkAxisById(const CkGraph* graph, int id);
/// Sets an axis' range; ranges of the graph follow; every object hears of it through the context's
/// rescale hook. Answers 1.
CK_API int CkSetAxisRange(CkGraph* graph, int axisId, double minimum, double maximum, int redraw);
CK_API void CkGetAxisRange(const CkGraph* graph, int axisId, double* minimum, double* maximum);
/// Rounds a range for an extent in device units: nice limits and a major step.
CK_API void CkScaleRange(int extent, double minimum, double maximum, double* lo, double* hi, double* step);
CK_API void CkLogRange(double* lo, double* hi);
/// A cursor line across the plot at a world position (one per graph), -1e30 removes it.
CK_API void CkSetCursorLine(CkGraph* graph, bool vertical, double position, CkColour colour);

// ---------------------------------------------------------------------------------------------
// Texts, boxes, legends, markers

/// Frame styles of boxes and panels: 0 plain, 1 raised, 2 sunken, 3 raised lamp, 4 sunken lamp,
/// 5 double frame.
CK_API void CkDrawFrame(QPainter& painter, const QRect& rect, int style, CkColour fill, int width1 = 1,
                        int width2 = 1);
CK_API int CkCreateText(CkGraph* graph, double fx, double fy, const QString& text, int align, int angle = 0);
CK_API int CkCreateTitle(CkGraph* graph, const QString& text);
/// A box: fractions, frame colour index (-1 none), frame kind, frame width, fill colour, style.
CK_API int CkCreateBox(CkGraph* graph, QRectF fractions, int frameColour, int frameKind, int frameWidth,
                       CkColour fill, int style);
/// A legend: one entry per text, each a colour sample and the text. linked = id of a keyed object.
CK_API int CkCreateLegend(CkGraph* graph, QRectF fractions, const std::vector<QString>& texts,
                          const std::vector<CkColour>& colours, int background, int linked);
CK_API int CkCreateMarker(CkGraph* graph, double x, double y, int shape, int size, CkColour colour);
/// Marker shapes: 0 square, 1 circle, 2 triangle, 3 diamond, 4 cross, 5 plus; hollow when negative.
CK_API void CkDrawMarker(QPainter& painter, QPoint centre, int shape, int size, const QBrush& brush);

/// Numbers and texts.
CK_API QString CkNumberText(double value, int precision);
CK_API double CkTextNumber(const QString& text, bool* ok = nullptr);
/// Next token of text from *position on (separators: blank, tab, comma, CR, LF); empty at the end.
CK_API std::string CkNextToken(const std::string& text, std::size_t* position);
/// Text rows of a fixed width from a byte array (cut at the first NUL of each row).
CK_API std::vector<QString> CkTextRows(const char* rows, int count, int width);

// ---------------------------------------------------------------------------------------------
// Dialogs (modal; run through the dialog hook in tests). Result 1 OK, 2 cancelled.

using CkDialogHook = int (*)(const char* name, void* record);
CK_API CkDialogHook CkSetDialogHook(CkDialogHook hook);
CK_API int CkLineDialog(QWidget* parent, CkLine* line);
CK_API int CkTextDialog(QWidget* parent, CkFont* font);
CK_API int CkAxisDialog(QWidget* parent, CkGraph* graph, int axisId);
CK_API int CkObjectDialog(QWidget* parent, CkGraph* graph, int id);

// ---------------------------------------------------------------------------------------------
// Graph files: Chartkit writes its own objects and hands every object of 100 and above to the
// registered save procedure; reading hands their records to the restore procedure.

/// Registers the save and restore procedures of the host's objects; answers 1.
/// Objects whose tag is set are members of a composite that re-creates them: no record is
/// written for them. A restore procedure that finds a record it cannot read leaves the file at
/// its end; the reading then fails for want of the closing word.
CK_API int CkRegisterPersistence(CkSaveProc save, CkRestoreProc restore);
/// Saved number of an object while saving (its id), 0 when it has none.
CK_API int CkSavedNumber(const CkGraph* graph, const CkObject* object);
/// While saving: the rectangle of the object of a saved number, as fractions of the graph.
CK_API bool CkSavedPosition(const CkGraph* graph, int savedNumber, float* x1, float* y1, float* x2,
                            float* y2);
/// While restoring: the new id of an object saved under a number.
CK_API void CkSetRestoredId(CkGraph* graph, int savedNumber, int id);
CK_API int CkRestoredId(const CkGraph* graph, int savedNumber);
CK_API bool CkSaveGraph(CkGraph* graph, QIODevice* file);
CK_API bool CkRestoreGraph(CkGraph* graph, QIODevice* file);
