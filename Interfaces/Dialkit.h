#ifndef CORVANE_DIALKIT_H
#define CORVANE_DIALKIT_H
/* Dialkit: the gauge library. Its 188 exports are plain C functions, bound by name.
 *
 * Dialkit keeps live data sets (ids 1..199, 1..32 channels, history rings, alarm limits) and
 * draws their gauges as objects inside Chartkit graphs: meters, bar graphs and bar panels,
 * annunciators, dynamic texts, legends and messages, child controls (buttons, scroll bars,
 * LEDs), scrolling, stacked, logic, sweep, XY, scatter, combination and variable-time graphs
 * with history browsing, time axes with their labels, and grids. It also runs PID loops over
 * data sets, feeds data sets from DDE servers, edits every object in its parameter dialogs, and
 * saves and restores its objects in Chartkit's graph files.
 *
 * Conventions: every export works on the current context (InitRTDll). A graph is Chartkit's
 * graph record; an object id is 1-based within its graph. Exports return an id or 1 on success
 * and 0 on failure; failures are reported, never thrown: codes below 100 go to Chartkit's error
 * report, 100 and above through rtReportError with the library's texts. Update operations
 * change state at once and only defer the painting: the next paint of the graph draws it.
 * Colours are 0x00BBGGRR; where a colour "index" is passed, below 0 means none, 0..19 is a
 * palette index and any other value a colour. Thread: the user-interface thread only.
 */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

struct RTContext;
struct CkGraph;

#if defined(DIALKIT_LIBRARY)
#define DK_API __attribute__((visibility("default")))
#else
#define DK_API
#endif

typedef struct CkGraph* DkGraph;
typedef void* DkWindow;    /* a QWidget of a graph or of a child control */
typedef void* DkObject;    /* a CkObject of a graph's table */
typedef uint32_t DkColour; /* 0x00BBGGRR */

/* Host procedures. */
typedef void (*AlarmProc)(int dataSet, int channel, int kind, float value, int state);
typedef const char* (*DkDisplayValueProc)(uint32_t identifier, float value, int channel);
typedef int (*DkButtonProc)(DkGraph graph, int id, int newState, int oldState);
typedef int (*DkScrollProc)(DkGraph graph, int id, float* newValue, float* oldValue);
typedef intptr_t (*DkDdeProc)(unsigned type, unsigned format, void* conversation, void* string1,
                              void* string2, void* data, uintptr_t data1, uintptr_t data2);
typedef intptr_t (*DkDialogProc)(DkWindow window, int message, intptr_t wParam, intptr_t lParam);

/* Object types (DynObjectType); other types are Chartkit's own. */
enum DynObjectType {
    DK_ALARM_LINES = 100,
    DK_ALARM_MARKS = 101,
    DK_DYN_GRID = 102,
    DK_SCROLL_GRAPH = 103,
    DK_XY_GRAPH = 104,
    DK_TIME_LABELS = 105,
    DK_BAR_GRAPH = 106,
    DK_DYN_TEXT = 107,
    DK_MESSAGE = 108,
    DK_ANNUNCIATOR = 109,
    DK_METER = 110,
    DK_CHILD_CONTROL = 111
};

/* Messages of the child controls, handed to KpChildControlProc by the graph's window procedure.
 * COMMAND: wParam = control id, lParam = the control's window.
 * HSCROLL, VSCROLL: wParam = (position << 16) | DK_SB_ code, lParam = the control's window.
 * DRAWITEM: wParam = control id, lParam = a DkDrawItem.
 * CTLCOLOR*: wParam = control id, lParam = the control's window; the result is the colour + 1
 * the control paints its background with, 0 for its default. */
enum {
    DK_MSG_DRAWITEM = 0x002B,
    DK_MSG_COMMAND = 0x0111,
    DK_MSG_HSCROLL = 0x0114,
    DK_MSG_VSCROLL = 0x0115,
    DK_MSG_CTLCOLORBTN = 0x0135,
    DK_MSG_CTLCOLORSCROLLBAR = 0x0137
};
enum {
    DK_SB_LINEUP = 0,
    DK_SB_LINEDOWN = 1,
    DK_SB_PAGEUP = 2,
    DK_SB_PAGEDOWN = 3,
    DK_SB_THUMBPOSITION = 4,
    DK_SB_THUMBTRACK = 5,
    DK_SB_TOP = 6,
    DK_SB_BOTTOM = 7,
    DK_SB_ENDSCROLL = 8
};
enum { DK_DRAW_PAINT = 0, DK_DRAW_PRESSED = 1, DK_DRAW_RELEASED = 2 };
typedef struct DkDrawItem {
    int controlId;
    int action; /* DK_DRAW_ */
    DkWindow window;
    void* painter; /* QPainter* while painting, else null */
} DkDrawItem;

/* ---- Library life cycle and time-driven updates -------------------------------------------- */
DK_API int InitRTDll(struct RTContext* context);
DK_API int InitRTTop(struct RTContext* context);
DK_API void RTCleanup(struct RTContext* context);
DK_API int StartUpdateTimer(void);
DK_API int StopUpdateTimer(void);
DK_API void UpdateTimerProc(DkWindow window, unsigned message, uintptr_t eventId, uint32_t time);
DK_API int SetObjTimeUpdate(DkGraph graph, int id, int period);
DK_API int WRStopObjTimeUpdate(DkGraph graph, int id);

/* ---- Objects, pages and deletion ----------------------------------------------------------- */
DK_API int WRGetDynTypeSize(int type);
DK_API void WRDeleteRTObject(DkGraph graph, int id);
DK_API void WRDeleteRTGraph(DkGraph graph);
DK_API void KillRTPage(int page);
DK_API int WRUpdateObj(DkGraph graph, int id);
DK_API int rtObjFind(DkWindow window);
DK_API int rtDefEditObject(DkGraph graph);
DK_API void RescaleDynObj(DkGraph graph, DkObject object, int axisIndex);

/* ---- Data sets ----------------------------------------------------------------------------- */
DK_API int WRDefineDynDataSet(const char* name, int channels, const char* units, const char* channelNames,
                              int historyLength, DkDisplayValueProc displayValue);
DK_API int WRFreeDynDataSet(int id);
DK_API int WRDynDataDispValFnc(int id, DkDisplayValueProc displayValue);
DK_API void WRUpdateData(int id, float* values, DkGraph graph);
DK_API void WRUpdateBlockData(int id, float* values, int samples, DkGraph graph);
DK_API int WRGetLastData(int id, float* last, float* previous);
DK_API int WRGetHistData(int id, int channel, float* out, int back, int wanted);
DK_API int WRGetMinMaxValues(int id, int channel, float* minimum, float* maximum);
DK_API int WRResetHistBuffer(int id);
DK_API uint32_t WRGetBinData(int id);
DK_API void WRUpdateBinaryData(int id, int word, DkGraph graph);
DK_API void WRUpdateBinaryBlockData(int id, const int* words, int count, DkGraph graph);
DK_API void WRSetBit(int id, int bit, int on, DkGraph graph);
DK_API void WRSetBitExclusive(int id, int bit, DkGraph graph);
DK_API int WRSetDynDataValidRange(float low, float high, float substitute);
DK_API int WRReconnectDynDataSet(DkGraph graph, int id, int dataSet);

/* ---- Alarms -------------------------------------------------------------------------------- */
DK_API int WRSetAlarm(int id, int kind, float limit, const char* text);
DK_API int WRChangeAlarm(int id, int kind, float limit, int set, const char* text);
DK_API int WRGetAlarm(int id, int kind, float* limit, int* enabled, const char** text);
DK_API int WRSetSetpoint(int id, float value);
DK_API int WRGetSetpoint(int id, float* value);
DK_API int WRSetAlarmHyst(int id, float hysteresis1, float hysteresis2);
DK_API int WREnableAlarmCheck(int id, int on);
DK_API int WRSetAlarmProc(AlarmProc proc);
DK_API int WRSetAlarmCh(int id, int channel, int kind, float limit, const char* text);
DK_API int WRChangeAlarmCh(int id, int channel, int kind, float limit, int set, const char* text);
DK_API int WRSetSetpointCh(int id, int channel, float value);
DK_API int WRGetSetpointCh(int id, int channel, float* value);
DK_API int WREnableAlarmCheckCh(int id, int channel, int on);
DK_API int WRSetAlarmHystCh(int id, int channel, float hysteresis1, float hysteresis2);
DK_API int WRGetAlarmCh(int id, int channel, int kind, float* limit, int* state, const char** text);
DK_API int WRGetAlarmString(int id, int channel, int kind, const char** text);
DK_API int WRGetAlarmValue(int id, int channel, int kind, float* limit);
DK_API int WRGetAlarmState(int id, int channel, int kind, int* state);
DK_API int WRCopyChAlarmsToDataSetAlarms(int id, int channel);
DK_API int WRSetAlarmLines(DkGraph graph, int dataSet, int period, int orientation, const int* enabled,
                           const int* styles, const int* widths, const int* colours);
DK_API int WRSetAlarmMarks(DkGraph graph, int dataSet, int axisId, int side, int textPoints,
                           const int* enabled, int lineWidth, const int* colours, const char* labels);
DK_API int WRSetAlarmText(DkGraph graph, int dataSet, int channel, float x1, float y1, float x2, float y2,
                          int frameColour, int frameWidth, int background, const char* normalText,
                          const int* colours, int alignment, int layout);

/* ---- Child controls ------------------------------------------------------------------------ */
DK_API int WRSetScrBarControl(DkGraph graph, DkScrollProc proc, float left, float top, float right,
                              float bottom, DkColour colour, float minimum, float maximum, float step,
                              float page, float value);
DK_API int WRSetScrollPos(DkGraph graph, int id, float value);
DK_API int WRGetScrollPos(DkGraph graph, int id, float* value);
DK_API int WRGetScrBar(DkGraph graph, int id, float* minimum, float* maximum, float* step, float* page);
DK_API int WRChangeScrBar(DkGraph graph, int id, float minimum, float maximum, float step, float page);
DK_API int WRSetButtonControl(DkGraph graph, DkButtonProc proc, int kind, int style, float left, float top,
                              float right, float bottom, DkColour colour, const char* caption, int user);
DK_API int WRSetLEDControl(DkGraph graph, float x, float y, float size, DkColour colour, int litColour,
                           int layout);
DK_API int WRSetButtonGroup(DkGraph graph, DkButtonProc proc, int style, float left, float top, float right,
                            float bottom, DkColour colour, int count, int layout, const char* captions,
                            int user);
DK_API int WRGetButtonState(DkGraph graph, int id);
DK_API int WRChangeButtonState(DkGraph graph, int id, int state);
DK_API int WRChangeButtonColor(DkGraph graph, int id, DkColour colour, int button);
DK_API DkColour WRGetButtonColor(DkGraph graph, int id, int button);
DK_API DkWindow WRGetButtonWindow(DkGraph graph, int id, int button);
DK_API intptr_t KpChildControlProc(DkWindow window, int message, intptr_t wParam, intptr_t lParam);
DK_API void ButtonDelayEnd(DkWindow window, unsigned message, uintptr_t eventId, uint32_t time);

/* ---- Meters -------------------------------------------------------------------------------- */
DK_API int WRSetMeter(DkGraph graph, int dataSet, int channel, float low, float high, float x, float y,
                      float diameter, int fromAngle, int toAngle, int needleStyle, const int* colours,
                      float tickLength, float tickStep, int minorTicks, int tickPosition, int labelPosition,
                      int labelPrecision, int valueTextOn, int valuePrecision, float valueOffsetX,
                      float valueOffsetY, int dialOutlineOn, int unitsTextOn, float unitsOffsetX,
                      float unitsOffsetY, int alarmBandsOn, float bandWidth, const int* zoneColours);
DK_API int WRSetArcMeter(DkGraph graph, int dataSet, int channel, float low, float high, float centreValue,
                         float x, float y, float diameter, int fromAngle, int toAngle, int valueColour,
                         int backgroundColour, float arcWidth, float tickLength, float tickStep,
                         int minorTicks, int tickPosition, int labelPrecision, int valueTextOn,
                         int valuePrecision, float valueOffsetX, float valueOffsetY, int dialOutlineOn,
                         int unitsTextOn, float unitsOffsetX, float unitsOffsetY, int alarmBandsOn,
                         float bandWidth, const int* zoneColours);
DK_API int WRSetPieMeter(DkGraph graph, int dataSet, int channel, float low, float high, float centreValue,
                         float x, float y, float diameter, int fromAngle, int toAngle, int valueColour,
                         int backgroundColour, float tickLength, float tickStep, int minorTicks,
                         int tickPosition, int labelPrecision, int dialOutlineOn, int alarmBandsOn,
                         float bandWidth, const int* zoneColours);
DK_API void WRSetMeterBorder(DkGraph graph, int id, float x, float y, float width, float height,
                             DkColour background, int style, DkColour penColour, int penWidth);
/* Where a meter writes its texts at its last paint, device units: the value box, the units, then
 * every scale label, as left, top, right, bottom (inclusive) in boxes[4 * k ...]. Answers how
 * many it has (an empty value or units box has right < left); at most capacity are written. */
DK_API int WRGetMeterTextBoxes(DkGraph graph, int id, int* boxes, int capacity);
DK_API int WRSetMeterAlarmStartStop(DkGraph graph, int id, float start, float stop);
DK_API void WRChangeMeterRange(DkGraph graph, int id, float low, float high, float centreValue, int redraw);
DK_API void WRGetMeterRange(DkGraph graph, int id, float* low, float* high, float* centreValue);
DK_API void WRChangeMeterTicks(DkGraph graph, int id, float tickLength, float step, int minorTicks,
                               int tickPosition, int redraw);
DK_API void WRGetMeterTicks(DkGraph graph, int id, float* tickLength, float* step, int* minorTicks,
                            int* tickPosition);
DK_API void WRChangeMeterCenter(DkGraph graph, int id, float x, float y, float diameter, int redraw);
DK_API void WRGetMeterCenter(DkGraph graph, int id, float* x, float* y, float* diameter);
DK_API void WRChangeMeterAngles(DkGraph graph, int id, int fromAngle, int toAngle, int redraw);
DK_API void WRGetMeterAngles(DkGraph graph, int id, int* fromAngle, int* toAngle);
DK_API void MapMeter(DkGraph graph, void* painter, int width, int height);

/* ---- Time axes, time labels, dynamic grids ------------------------------------------------- */
DK_API int WRDrawTimeAxis(DkGraph graph, float tickStep, int minorTicks, int tickPosition, int horizontal,
                          int timeUnits);
DK_API int WRLabelTimeAxis(DkGraph graph, int axisId, int labelPosition, int clock, int precision, int hours,
                           int minutes, int seconds, float startSeconds, int lastLabelMode,
                           const char* fixedText);
DK_API int WRResetTimeLabels(DkGraph graph, int id, float time);
DK_API int WRUpdateTimeLabels(DkGraph graph, int id, float delta);
DK_API int WRChangeTimeLabelsFormat(DkGraph graph, int id, int format);
DK_API int WRStartTimeLabelsUpdate(DkGraph graph, int labelsId, int scrollId);
DK_API int WRStopTimeLabelsUpdate(DkGraph graph, int labelsId, int scrollId);
DK_API int WRDynGrid(DkGraph graph, int axisId, int choice, int period);
DK_API int WRAutoRescale(DkGraph graph, int axisId, int dataSet, int channel, float* minimum, float* maximum,
                         int apply);

/* ---- Bar graphs ---------------------------------------------------------------------------- */
DK_API int WRSetBargraph(DkGraph graph, int dataSet, float base, int orientation, float first, float last,
                         float width, const DkColour* fillColours, const int* hatches,
                         const int* outlineColours);
DK_API int WRSetScrollBargraph(DkGraph graph, int dataSet, int channel, float step, float scroll,
                               int orientation, float width, DkColour colour, int unused);

/* ---- Dynamic texts, messages, annunciator panels and auto-text tables ---------------------- */
DK_API int WRSetDynText(DkGraph graph, int dataSet, int channel, float x1, float y1, float x2, float y2,
                        int frameColour, int frameWidth, const int* colours, int background, int layout,
                        int valueChars, int decimals, int link, int style);
DK_API int WRSetMessage(DkGraph graph, int dataSet, int firstBit, float x, float y, int frameColour,
                        int frameWidth, int background, int count, char* texts, const int* colours);
DK_API int WRSetAnnun3(DkGraph graph, int dataSet, int valueChars, int decimals, int points,
                       const int* textColours, const int* boxColours, DkColour alarmA, DkColour alarmB,
                       int rows, int columns, const int* show, int style);
DK_API int WRSetAnnun2(DkGraph graph, int dataSet, int valueChars, int decimals, int points,
                       const int* textColours, const int* boxColours, DkColour alarm, int rows, int columns,
                       const int* show, int style);
DK_API int WRSetAnnun(DkGraph graph, int dataSet, int valueChars, int decimals, const int* textColours,
                      const int* boxColours, DkColour alarm, int rows, int columns, const int* show,
                      int style);
DK_API int WRSetAutoText2(DkGraph graph, int dataSet, int valueChars, int decimals, int points,
                          const int* colours, const char* descriptors, const int* show, int* ids);
DK_API int WRSetAutoText(DkGraph graph, int dataSet, int valueChars, int decimals, const int* colours,
                         const char* descriptors, const int* show, int* ids);

/* ---- Property accessors -------------------------------------------------------------------- */
DK_API int WRGetAlarmLineState(DkGraph graph, int id, int line);
DK_API int WREnableAlarmLine(DkGraph graph, int id, int line, int shown);
DK_API int WRChangeAlarmMarks(DkGraph graph, int id, const char* text, int mark, int shown);
DK_API int WRGetAlarmMarks(DkGraph graph, int id, const char** text, int mark);
DK_API int WRGetScrollGraphParams(DkGraph graph, int id, float* step, float* fraction, int* mode);
DK_API int WRChangeScrollGraph(DkGraph graph, int id, float step, float fraction, int mode);
DK_API int WRGetMessageParams(DkGraph graph, int id, const char** text, int* value, int entry);
DK_API int WRChangeMessage(DkGraph graph, int id, const char* text, int value, int entry);
DK_API int WRGetDynTextColor(DkGraph graph, int id, int state);
DK_API int WRChangeDynTextColor(DkGraph graph, int id, int colour, int state);
/* A dynamic or alarm text whose box keeps above another object of the graph (a unit under it):
 * at every size, where the box would reach into the other's rectangle it ends a line gap above
 * it (rising where that leaves it less than a legible line), and a lone value steps its font
 * down to fit. otherId 0 ends it. 1, or 0 when the text is missing. */
DK_API int WRKeepTextAbove(DkGraph graph, int id, int otherId);
DK_API int WRGetAnnVal(DkGraph graph, int id, int cell);
DK_API int WRGetAnnAlm(DkGraph graph, int id, int cell);
DK_API int WRGetAnnUnits(DkGraph graph, int id, int cell);
DK_API int WRGetAnnTitle(DkGraph graph, int id);
DK_API int WRGetAnnTag(DkGraph graph, int id, int cell);
DK_API int WRGetSelectedChannel(DkGraph graph);
DK_API int WRGetDynDataSet(DkGraph graph, int id);

/* ---- Scrolling, stacked and logic graphs, history browsing --------------------------------- */
DK_API int WRSetScrollGraph(DkGraph graph, int dataSet, float step, float keptFraction, int direction,
                            int lineMode, const int* styles, const int* widths, const int* colours);
DK_API int WRSetStackedGraph(DkGraph graph, int dataSet, float step, float keptFraction, int orientation,
                             int lineMode, float laneFraction, const int* styles, const int* widths,
                             const int* colours);
DK_API int WRSetLogicGraph(DkGraph graph, int dataSet, float step, float keptFraction, int orientation,
                           int bits, float laneFraction, const int* styles, const int* widths,
                           const int* colours);
DK_API int WRLogicTags(DkGraph graph, int textColour, int background, int frameColour, int alignment,
                       const char* const* tagHandle, int id);
DK_API int WRLogicTagsPtr(DkGraph graph, int textColour, int background, int frameColour, int alignment,
                          const char* tags, int id);
DK_API int WRResetScroll(DkGraph graph, int id);
DK_API void WRDrawScroll(DkGraph graph, int id);
DK_API void WRSetDynBitBltMode(DkGraph graph, int id, int mode);
DK_API int WRGetDynBitBltMode(DkGraph graph, int id);
DK_API void WRSetScrollChannelAlarmColors(DkGraph graph, int id, int alarmId);
DK_API int WRGetScrollChannelAlarmColors(DkGraph graph, int id);
DK_API int WRShowHist(DkGraph graph, int id, float position, float ignored, float* effective);
DK_API int WRResumeScroll(DkGraph graph, int id);
DK_API int WRMoveHistScroll(DkGraph graph, int id, float distance, float* moved);

/* ---- Graph variants, legends, PID loops, DDE, dialogs, graph files -------------------------- */

/* XY, sweep and combination graphs, the automatic scroll chart */
DK_API int WRSetXYGraph(DkGraph graph, int dataSet, int points, const int* styles, const int* widths,
                        const int* colours);
DK_API int WRSetXYScatterGraph(DkGraph graph, int dataSet, int points, const int* kinds, const int* colours,
                               const int* sizes, const int* widths, const int* parameters);
DK_API int WRSetSweepGraph(DkGraph graph, int dataSet, float step, int direction, int lineMode,
                           int cursorColour, const int* styles, const int* widths, const int* colours);
DK_API int WRSetScrollScatterGraph(DkGraph graph, int dataSet, float step, float keptFraction, int direction,
                                   const int* kinds, const int* colours, const int* sizes, const int* widths,
                                   const int* parameters);
DK_API int WRSetScrollComboGraph(DkGraph graph, int dataSet, float step, float keptFraction, int direction,
                                 const int* kinds, const int* colours, const int* sizes, const int* widths,
                                 const int* parameters, float barValue, float barBase, float barWidth);
DK_API int WRSetScrollMultiBarGraph(DkGraph graph, int dataSet, float step, float keptFraction, int direction,
                                    const int* colours, float barValue, float barBase, float barWidth);
DK_API int WRSetVarScroll(DkGraph graph, int dataSet, float keptFraction, int direction, int lineMode,
                          const int* styles, const int* widths, const int* colours);
DK_API int WRSetVarScatterScroll(DkGraph graph, int dataSet, float keptFraction, int direction,
                                 const int* kinds, const int* colours, const int* sizes, const int* widths,
                                 const int* parameters);
DK_API int WRSetVarComboScroll(DkGraph graph, int dataSet, float keptFraction, int direction, int ignored,
                               const int* kinds, const int* colours, const int* sizes, const int* widths,
                               const int* parameters, float barValue, float barBase, float barWidth);
DK_API int WRSetSweepScatterGraph(DkGraph graph, int dataSet, float step, int direction, int cursorColour,
                                  const int* kinds, const int* colours, const int* sizes, const int* widths,
                                  const int* parameters);
DK_API int WRSetSweepComboGraph(DkGraph graph, int dataSet, float step, int direction, int cursorColour,
                                const int* kinds, const int* colours, const int* sizes, const int* widths,
                                const int* parameters, float barValue, float barBase, float barWidth);
DK_API int WRSetAutoScrollGraph2(DkGraph graph, int dataSet, float step, float keptFraction, float value1,
                                 float value2, float value3, int kind, int colour1, int colour2, float value4,
                                 float value5, float value6, int word1, int word2, int word3, int word4,
                                 int word5, int* ids);
DK_API int WRSetAutoScrollGraph(DkGraph graph, int dataSet, float step, float keptFraction, float value1,
                                float value2, float value3, int kind, int colour1, float value4, float value5,
                                float value6, int word1, int word2, int word3, int word4, int word5,
                                int* ids);

/* Bar-graph panels and the dynamic line graph */
DK_API int WRSetAutoBargraph2(DkGraph graph, int dataSet, float low, float high, float base, int orientation,
                              int* ids, int points, float setpoint, float highAlarm, float lowAlarm,
                              int value1, int value2, int value3, int value4);
DK_API int WRSetAutoBargraph(DkGraph graph, int dataSet, float low, float high, float base, int orientation,
                             int* ids, float setpoint, float highAlarm, float lowAlarm, int value1,
                             int value2, int value3, int value4);
DK_API int WRSetDynLineGraph(DkGraph graph, int dataSet, int orientation, int lineMode, float first,
                             float last, float width, int style, int lineColour, DkColour colour);

/* Dynamic legends and text-item layout */
DK_API int WRDynLegend(DkGraph graph, float x1, float y1, float x2, float y2, int style1, int style2,
                       int style3, int style4, int style5, const char* const* textHandle, int linked,
                       int last);
DK_API int WRDynLegendPtr(DkGraph graph, float x1, float y1, float x2, float y2, int style1, int style2,
                          int style3, int style4, int style5, const char* texts, int linked, int last);
DK_API void TextItemCoords(DkGraph graph, DkObject object, int item, int alignment, int* x, int* y);

/* PID controllers, their faceplate and dialog */
DK_API int WRDefinePID(int processSet, int outputSet, const char* name, float setpoint, float gain,
                       float integral, float derivative, float bias, float processHigh, float processLow,
                       float outputRangeA, float outputRangeB, float outputLimitHigh, float outputLimitLow,
                       float rateLimit, float sampleTime, float filter, int reverse);
DK_API int WRCalcPID(int id, float processValue, float* output);
DK_API int WRChangePIDSetp(int id, float setpoint);
DK_API int WRGetPIDSetp(int id, float* setpoint);
DK_API int WRChangePIDSteadyState(int id, float bias);
DK_API int WRChangePIDConstants(int id, float gain, float integral, float derivative);
DK_API int WRGetPIDConstants(int id, float* gain, float* integral, float* derivative);
DK_API int WRGetPIDAutoState(int id);
DK_API int WRChangePIDAutoState(int id, int state);
DK_API int WRChangePIDOut(int id, float output);
DK_API int WRDeletePID(int id, int freeSets);
DK_API int WRSetPIDBargraph2(DkGraph graph, int id, float first, int firstFlags, float second,
                             int secondFlags, int option, int layout, const char* autoText,
                             const char* manualText, int layout2, int layout3);
DK_API int WRSetPIDBargraph(DkGraph graph, int id, float first, int firstFlags, float second, int secondFlags,
                            int layout, const char* autoText, const char* manualText, int layout2,
                            int layout3);
DK_API int WREditPIDDlg(int id);
DK_API intptr_t PIDDlgProc(DkWindow window, int message, intptr_t wParam, intptr_t lParam);

/* DDE client: one local socket per conversation, named after the service in the user's own
 * runtime folder (corvane-dde); at most 5 conversations of 16 items. Transactions wait up to
 * 3000 ms; advises and disconnections reach DdeCallback from the event loop. A command line is
 * split into its arguments and started without a shell. */
enum {
    DK_XTYP_ADVSTART = 0x1030,
    DK_XTYP_ADVDATA = 0x4010,
    DK_XTYP_REQUEST = 0x20B0,
    DK_XTYP_DISCONNECT = 0x00C2,
    DK_XTYP_UNREGISTER = 0x04B2,
    DK_CF_TEXT = 1,
    DK_DDE_FACK = 0x8000
};
DK_API uintptr_t WRInitDde(void);
DK_API void* WRConnectDDE(int dataSet, const char* commandLine, const char* service, const char* topic,
                          const char* item, int update);
DK_API uintptr_t DdeCallback(unsigned type, unsigned format, void* conversation, void* string1, void* string2,
                             void* data, uintptr_t data1, uintptr_t data2);
DK_API DkDdeProc WRSetDdeProc(DkDdeProc proc);

/* Object parameter dialogs. A procedure gets DK_DLG_INITDIALOG (lParam = the parameter) once its
 * controls exist, DK_DLG_COMMAND with wParam = (notification << 16) | control id for buttons,
 * check boxes, edits (DK_DLG_CHANGED) and lists (DK_DLG_SELECTED), and DK_DLG_HSCROLL for the
 * colour bars (lParam = the bar's id). Templates are found by name without regard to case;
 * the result is 1 for OK, 2 for Cancel or a dialog already open. */
enum {
    DK_DLG_INITDIALOG = 0x0110,
    DK_DLG_COMMAND = 0x0111,
    DK_DLG_HSCROLL = 0x0114,
    DK_DLG_CLICKED = 0,
    DK_DLG_SELECTED = 1,
    DK_DLG_CHANGED = 0x0300
};
DK_API intptr_t rtDisplayDialogBoxParam(DkDialogProc proc, const char* templateName, DkWindow parent,
                                        intptr_t parameter);
DK_API intptr_t TimeAxisDlgProc(DkWindow window, int message, intptr_t wParam, intptr_t lParam);
DK_API intptr_t AlarmLineDlgProc(DkWindow window, int message, intptr_t wParam, intptr_t lParam);
DK_API intptr_t AlarmMarksDlgProc(DkWindow window, int message, intptr_t wParam, intptr_t lParam);
DK_API intptr_t ScrollBarDlgProc(DkWindow window, int message, intptr_t wParam, intptr_t lParam);
DK_API intptr_t ScrollGraphDlgProc(DkWindow window, int message, intptr_t wParam, intptr_t lParam);
DK_API intptr_t TimeLabelsDlgProc(DkWindow window, int message, intptr_t wParam, intptr_t lParam);
DK_API intptr_t DynBarsDlgProc(DkWindow window, int message, intptr_t wParam, intptr_t lParam);
DK_API intptr_t DynTextDlgProc(DkWindow window, int message, intptr_t wParam, intptr_t lParam);
DK_API intptr_t AlarmTextDlgProc(DkWindow window, int message, intptr_t wParam, intptr_t lParam);
DK_API intptr_t MessageDlgProc(DkWindow window, int message, intptr_t wParam, intptr_t lParam);
DK_API intptr_t MeterDlgProc(DkWindow window, int message, intptr_t wParam, intptr_t lParam);
DK_API intptr_t MeterBackgndDlgProc(DkWindow window, int message, intptr_t wParam, intptr_t lParam);
DK_API intptr_t AlarmLimitDlgProc(DkWindow window, int message, intptr_t wParam, intptr_t lParam);

/* Saving and restoring objects in graph files: Chartkit calls these, registered by InitRTDll.
 * Records keep their fixed offsets, little-endian; a data set's record precedes each object
 * bound to it and is restored once per file. A record that is short or out of range restores
 * nothing, gives 0 and ends the reading of the file. */
DK_API int SaveDynObject(void* file, DkGraph graph, DkObject object);
DK_API int RestoreDynObject(void* file, DkGraph graph, void* page, int type, int length);

#ifdef __cplusplus
}
#endif

#endif
