// The parameter dialogs driven as a user would, through Chartkit's dialog hook: the alarm
// attributes of a live data set, Cancel after sub-dialogs, typed widths, the time labels'
// start, one dialog of a kind at a time, the PID dialog's rules, and the dialog of each kind.

#include "fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <functional>
#include <string>

namespace {

using Script = std::function<int(const std::string& name, void* record)>;
// Each test stores a script in Current and then opens a dialog, mostly through Edit or
// PidDialog::Run. Hook receives the dialog's name and a record and passes both to the script,
// which types and clicks in widgets found by their number as object name. A dialog opened from
// another enters the same script again, so scripts branch on the name. The outcome is then read
// through getters, alarm calls or rendered pixels. Scripts capture locals by reference, so
// TearDown empties Current.
Script& Current() {
    static Script script;
    return script;
}
int Hook(const char* name, void* record) {
    return Current() ? Current()(name, record) : 2;
}

// Valid only for dialogs made of widgets: for "LinePar" the record is a CkLine, so a script must
// check the name first.
QWidget* Dialog(void* record) {
    return static_cast<QWidget*>(record);
}
// A failed ASSERT here leaves only this helper; the script that called it goes on to its next
// step.
void Type(void* dialog, int id, const QString& text) {
    auto* edit = Dialog(dialog)->findChild<QLineEdit*>(QString::number(id));
    ASSERT_NE(edit, nullptr) << id;
    edit->setText(text);
}
void Click(void* dialog, int id) {
    auto* button = Dialog(dialog)->findChild<QAbstractButton*>(QString::number(id));
    ASSERT_NE(button, nullptr) << id;
    button->click();
}
void Choose(void* dialog, int id, int index) {
    auto* combo = Dialog(dialog)->findChild<QComboBox*>(QString::number(id));
    ASSERT_NE(combo, nullptr) << id;
    combo->setCurrentIndex(index);
}
QString Shown(void* dialog, int id) {
    auto* edit = Dialog(dialog)->findChild<QLineEdit*>(QString::number(id));
    return edit != nullptr ? edit->text() : QString();
}

class Dialogs : public GaugeTest {
protected:
    void SetUp() override {
        GaugeTest::SetUp();
        previous = CkSetDialogHook(Hook);
    }
    // The locals that the script refers to are gone by now, so the hook and the script are removed
    // before the base class cleans up.
    void TearDown() override {
        CkSetDialogHook(previous);
        Current() = nullptr;
        GaugeTest::TearDown();
    }
    // rtDefEditObject takes no object id, so the object to edit is passed as the graph's
    // selection.
    int Edit(int id) {
        graph->selected = id;
        return rtDefEditObject(graph);
    }
    CkDialogHook previous = nullptr;
};

// Used in two ways: as the number of the button to click and as the result a dialog returns.
constexpr int kOk = 1, kCancel = 2;

}  // namespace

TEST_F(Dialogs, AlarmAttributesChangedWhileTheSetUpdatesLoseNoSample) {
    const int set = WRDefineDynDataSet("Oil", 1, "bar", nullptr, 100, nullptr);
    WRSetAlarm(set, 1, 0.8f, "HIGH");
    for (int i = 0; i < 10; ++i) {
        Feed(set, {0.5f});
    }
    const int lines = WRSetAlarmLines(graph, set, 0, 1, nullptr, nullptr, nullptr, nullptr);
    Current() = [&](const std::string& name, void* dialog) {
        if (name == "ALARMLINES") {
            // This click opens ALARMATTRIB, for which the script is entered again; the OK below
            // belongs to the outer dialog.
            Click(dialog, 1760);
            Click(dialog, kOk);
        } else if (name == "ALARMATTRIB") {
            Type(dialog, 1763, QStringLiteral("0.6"));
            // The samples run from 0.1 to 0.1 + 49 x 0.01 = 0.59, below both the old limit 0.8 and
            // the new 0.6, so none of them reaches the alarm. The 0.65 fed later lies between the
            // two limits and alarms only under the new one.
            for (int i = 0; i < 50; ++i) {
                Feed(set, {0.1f + i * 0.01f});
            }
            Click(dialog, kOk);
        }
        return 1;
    };
    ASSERT_EQ(Edit(lines), kOk);
    float limit = 0;
    WRGetAlarm(set, 1, &limit, nullptr, nullptr);
    EXPECT_FLOAT_EQ(limit, 0.6f);
    std::vector<float> history(60);
    EXPECT_EQ(WRGetHistData(set, 0, history.data(), 60, 60), 60) << "ten before the dialog, fifty during it";
    float last = 0;
    WRGetLastData(set, &last, nullptr);
    EXPECT_FLOAT_EQ(last, 0.59f);
    AlarmCalls().clear();
    Feed(set, {0.65f});
    ASSERT_EQ(AlarmCalls().size(), 1u) << "the new limit holds";
    EXPECT_EQ(AlarmCalls()[0].kind, 1);
}

TEST_F(Dialogs, AKindSwitchedOffLeavesNoChannelInThatAlarm) {
    const int set = Set(1);
    WRSetAlarm(set, 1, 0.8f, "HIGH");
    const int boxes[1] = {0x0000C000};
    const int panel =
        WRSetAnnun3(graph, set, 6, 1, -1, nullptr, boxes, 0x000000FF, 0x000000FF, 1, 1, nullptr, 0);
    ASSERT_NE(panel, 0);
    Feed(set, {0.9f});
    // The box colour 0x0000C000 has green 192, above the threshold of 150; the alarm colour
    // 0x000000FF has none.
    auto green = [&] { return QColor(CkRenderGraph(graph).pixel(20, 150)).green() > 150; };
    ASSERT_FALSE(green()) << "in high alarm the box is red";
    const int lines = WRSetAlarmLines(graph, set, 0, 1, nullptr, nullptr, nullptr, nullptr);
    Current() = [&](const std::string& name, void* dialog) {
        if (name == "ALARMLINES") {
            Click(dialog, 1760);
            Click(dialog, kOk);
        } else if (name == "ALARMATTRIB") {
            Click(dialog, 1780);  // high off
            Click(dialog, kOk);
        }
        return 1;
    };
    ASSERT_EQ(Edit(lines), kOk);
    // The same 0.9 that turned the box red is fed again, so the green comes from the kind switched
    // off in the dialog.
    Feed(set, {0.9f});
    EXPECT_TRUE(green());
}

TEST_F(Dialogs, OwnLimitsOfAChannelAreCheckedFromTheStartAndShownInChannelMode) {
    const int set = Set(2);
    WRSetAlarm(set, 1, 0.8f, "HIGH");
    const int text = WRSetDynText(graph, set, 1, 0.1f, 0.1f, 0, 0, -1, 0, nullptr, -1, 0, 6, 1, 0, 0);
    Current() = [&](const std::string& name, void* dialog) {
        if (name == "DYNTEXT") {
            Click(dialog, 1760);
            Click(dialog, kOk);
        } else if (name == "ALARMATTRIB") {
            // The channel is chosen first, so that the limits typed next go to it; index 1 is the
            // entry shown as "Trace # 2".
            Choose(dialog, 1004, 1);  // channel 1's own limits
            Type(dialog, 1763, QStringLiteral("0.3"));
            Type(dialog, 1762, QStringLiteral("0.25"));
            Click(dialog, kOk);
        }
        return 1;
    };
    ASSERT_EQ(Edit(text), kOk);
    AlarmCalls().clear();
    Feed(set, {0.5f, 0.5f});
    ASSERT_EQ(AlarmCalls().size(), 1u) << "channel 1 alarms at its own 0.3; channel 0 keeps 0.8";
    EXPECT_EQ(AlarmCalls()[0].channel, 1);
    QString shownSetpoint, shownMode;
    // The dialogs are opened a second time just to read what they show, and both are cancelled.
    Current() = [&](const std::string& name, void* dialog) {
        if (name == "DYNTEXT") {
            Click(dialog, 1760);
            Click(dialog, kCancel);
        } else if (name == "ALARMATTRIB") {
            shownSetpoint = Shown(dialog, 1762);
            shownMode = Dialog(dialog)->findChild<QComboBox*>(QStringLiteral("1004"))->currentText();
            Click(dialog, kCancel);
        }
        return 1;
    };
    Edit(text);
    EXPECT_EQ(shownSetpoint, QStringLiteral("0.25"));
    EXPECT_EQ(shownMode, QStringLiteral("Trace # 2"));
}

TEST_F(Dialogs, CancelLeavesTheObjectAsItWasAfterSubDialogs) {
    const int set = Set(1);
    const int lines = WRSetAlarmLines(graph, set, 0, 1, nullptr, nullptr, nullptr, nullptr);
    bool lineDialog = false;
    Current() = [&](const std::string& name, void* record) {
        if (name == "ALARMLINES") {
            Click(record, 1750);  // setpoint line off
            Click(record, 1756);  // the high line's attributes
            // The script returns 1 here too, yet Edit must give kCancel: with widgets the button
            // clicked decides, while LinePar is answered by the returned value.
            Click(record, kCancel);
        } else if (name == "LinePar") {
            static_cast<CkLine*>(record)->width = 7;
            lineDialog = true;
            return kOk;
        }
        return 1;
    };
    EXPECT_EQ(Edit(lines), kCancel);
    EXPECT_TRUE(lineDialog);
    EXPECT_EQ(WRGetAlarmLineState(graph, lines, 0), 1);
}

TEST_F(Dialogs, ABarWidthTypedAsTwoOnASpanOfTenIsAFifth) {
    const int set = Set(1);
    CkSetWorld(graph, 0, 10, 0, 1);
    const DkColour fills[1] = {0x00FF0000};
    const int bars = WRSetBargraph(graph, set, 0, 0, 5, 5, 1, fills, nullptr, nullptr);
    Feed(set, {0.8f});
    Current() = [&](const std::string& name, void* dialog) {
        if (name == "DYNBARS") {
            Type(dialog, 1846, QStringLiteral("2"));
            Click(dialog, kOk);
        }
        return 1;
    };
    ASSERT_EQ(Edit(bars), kOk);
    const QImage image = CkRenderGraph(graph);
    int width = 0;
    for (int x = 0; x < image.width(); ++x) {
        // Counts the blue pixels of one row; the fill 0x00FF0000 keeps blue in its high byte. A
        // width of 2 on the world's 0..10 is 2 / 10 = 0.2, or 80 of 400 pixels.
        width += QColor(image.pixel(x, 200)).blue() > 150 && QColor(image.pixel(x, 200)).red() < 100 ? 1 : 0;
    }
    EXPECT_NEAR(width, 0.2 * 400, 2);
}

TEST_F(Dialogs, OkInTheTimeLabelsDialogKeepsTheStartTheLabelsReached) {
    // The twin gets the same objects and samples as graph but no dialog, so its picture shows
    // where the labels should be.
    CkPage* twinPage = CkCreatePage(&context, 2, nullptr, QStringLiteral("TWIN"), kCkWhite);
    CkResizePage(twinPage, QSize(400, 300));
    CkGraph* twin = CkCreateGraph(twinPage, QRectF(0, 0, 1, 1));
    int labels = 0;
    const int set = Set(1);
    for (CkGraph* g : {graph, twin}) {
        CkSetWorld(g, 0, 10, 0, 1);
        const int axis = WRDrawTimeAxis(g, 2, 0, 0, 1, 0);
        // labels ends as the twin's id and is then used on graph, so both graphs must get their
        // objects by the same calls in the same order.
        labels = WRLabelTimeAxis(g, axis, 3, 0, 0, 0, 0, 0, 0, 0, nullptr);
        WRStartTimeLabelsUpdate(g, labels,
                                WRSetScrollGraph(g, set, 0.1f, 0.5f, 1, 0, nullptr, nullptr, nullptr));
    }
    Current() = [&](const std::string& name, void* dialog) {
        if (name == "TIMELABELS") {
            // 150 samples at a step of 0.1 cover 15 units on an axis of 10, so the labels have to
            // move while the dialog is open.
            for (int i = 0; i < 150; ++i) {
                Feed(set, {0.5f}, graph);
                Feed(set, {0.5f}, twin);
            }
            Click(dialog, kOk);
        }
        return 1;
    };
    ASSERT_EQ(Edit(labels), kOk);
    const QImage a = CkRenderGraph(graph), b = CkRenderGraph(twin);
    EXPECT_EQ(a, b) << "the labels moved on during the dialog and stay moved";
    KillRTPage(2);
}

TEST_F(Dialogs, ADialogAlreadyOpenIsNotOpenedTwice) {
    const int set = Set(1);
    const int lines = WRSetAlarmLines(graph, set, 0, 1, nullptr, nullptr, nullptr, nullptr);
    intptr_t second = 0;
    Current() = [&](const std::string& name, void* dialog) {
        if (name == "ALARMLINES") {
            graph->selected = lines;
            // Asks for the same dialog and object while the first is still open. The answer must
            // be kCancel; second starts at 0, so that value can only come from this call.
            second = rtDisplayDialogBoxParam(AlarmLineDlgProc, "AlarmLines", dialog,
                                             reinterpret_cast<intptr_t>(CkObjectById(graph, lines)));
            Click(dialog, kOk);
        }
        return 1;
    };
    EXPECT_EQ(Edit(lines), kOk);
    EXPECT_EQ(second, kCancel);
}

TEST_F(Dialogs, EveryKindOpensItsOwnDialog) {
    const int set = Set(2);
    CkSetWorld(graph, 0, 10, 0, 1);
    const int axis = WRDrawTimeAxis(graph, 1, 0, 0, 1, 0);
    char texts[1][42] = {"RUN"};
    const int kinds[2] = {0, 2};
    // The entries are evaluated from top to bottom, so the objects are made in this order on one
    // graph. axis is made before them because the marks and the labels take its id.
    const struct {
        int id;
        const char* dialog;
    } cases[] = {
        {axis, "TIMEAXIS"},
        {WRSetAlarmLines(graph, set, 0, 1, nullptr, nullptr, nullptr, nullptr), "ALARMLINES"},
        {WRSetAlarmMarks(graph, set, axis, 0, 7, nullptr, 1, nullptr, nullptr), "ALARMMARKS"},
        {WRSetScrollGraph(graph, set, 0.1f, 0.5f, 1, 0, nullptr, nullptr, nullptr), "SCROLLG"},
        {WRSetScrollBargraph(graph, set, 0, 0.5f, 0.5f, 1, 0.3f, 0xFF, 0), "SCROLLB"},
        {WRSetStackedGraph(graph, set, 0.1f, 0.5f, 1, 0, 1, nullptr, nullptr, nullptr), "LOGICG"},
        {WRSetSweepGraph(graph, set, 0.1f, 1, 0, 0, nullptr, nullptr, nullptr), "SCROLLG"},
        {WRSetScrollScatterGraph(graph, set, 0.1f, 0.5f, 1, kinds, nullptr, nullptr, nullptr, nullptr),
         "MULTISCROLLG"},
        {WRSetXYGraph(graph, set, 10, nullptr, nullptr, nullptr), "XYG"},
        {WRSetXYScatterGraph(graph, set, 10, kinds, nullptr, nullptr, nullptr, nullptr), "MULTIXYG"},
        {WRLabelTimeAxis(graph, axis, 3, 0, 0, 0, 0, 0, 0, 0, nullptr), "TIMELABELS"},
        {WRSetBargraph(graph, set, 0, 0, 2, 8, -1, nullptr, nullptr, nullptr), "DYNBARS"},
        {WRSetDynText(graph, set, 0, 0.1f, 0.1f, 0, 0, -1, 0, nullptr, -1, 0, 6, 1, 0, 0), "DYNTEXT"},
        {WRSetAlarmText(graph, set, 0, 0.1f, 0.3f, 0, 0, -1, 0, -1, nullptr, nullptr, 6, 0), "ALARMTEXT"},
        {WRSetMessage(graph, set, 0, 0.5f, 0.5f, 0, 1, 15, 1, &texts[0][0], nullptr), "MESSAGE"},
        {WRSetMeter(graph, set, 0, 0, 1, 0.5f, 0.5f, 0.5f, 225, -45, 1, nullptr, 0.05f, 0.1f, 1, 0, 0, 1, 0,
                    1, 0, 0, 0, 0, 0, 0, 0, 0, nullptr),
         "METER"},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.id, 0) << c.dialog;
        std::string opened;
        // opened lives for one pass only; the next pass or TearDown replaces the script that
        // refers to it.
        Current() = [&](const std::string& name, void* dialog) {
            opened = name;
            Click(dialog, kOk);
            return 1;
        };
        EXPECT_EQ(Edit(c.id), kOk) << c.dialog;
        EXPECT_EQ(opened, c.dialog);
    }
}

TEST_F(Dialogs, TheScrollGraphDialogAppliesItsIntervalResetAndSteps) {
    const int set = Set(1);
    CkSetWorld(graph, 0, 10, 0, 1);
    const int trace = WRSetScrollGraph(graph, set, 0.1f, 0.5f, 1, 0, nullptr, nullptr, nullptr);
    Current() = [&](const std::string&, void* dialog) {
        // Both typed values differ from the 0.1 and 0.5 the graph was made with, so reading back
        // the old ones would fail.
        Type(dialog, 1837, QStringLiteral("0.2"));
        Type(dialog, 1836, QStringLiteral("0.75"));
        Click(dialog, 1834);
        Click(dialog, kOk);
        return 1;
    };
    ASSERT_EQ(Edit(trace), kOk);
    float step = 0, kept = 0;
    int mode = 0;
    WRGetScrollGraphParams(graph, trace, &step, &kept, &mode);
    EXPECT_FLOAT_EQ(step, 0.2f);
    EXPECT_FLOAT_EQ(kept, 0.75f);
    EXPECT_EQ(mode, 2);
}

namespace {

// The expected outputs follow from gain x e + integral gain x sum + 10, where e is 55 minus the
// value, so 5 for Step(50). The integral gain is the gain times the constant, 2 x 0.25 = 0.5.
class PidDialog : public Dialogs {
protected:
    void SetUp() override {
        Dialogs::SetUp();
        process = WRDefineDynDataSet("PV", 2, "", nullptr, 0, nullptr);
        output = WRDefineDynDataSet("OUT", 1, "", nullptr, 0, nullptr);
        // Output range and limits 0..100; gain 2, integral constant 0.25 (integral gain 0.5).
        id = WRDefinePID(process, output, "Loop", 55, 2, 0.25f, 0, 10, 100, 0, 0, 100, 100, 0, 1000, 1, 0, 0);
    }
    // Gives 1 after OK and 0 after Cancel, unlike Edit, whose Cancel is 2. The stored script
    // refers to user, so it may run only while Run is active.
    int Run(const std::function<void(void*)>& user) {
        Current() = [&](const std::string& name, void* dialog) {
            if (name == "PIDDLG") {
                user(dialog);
            }
            return 1;
        };
        return WREditPIDDlg(id);
    }
    // More than a read: in automatic each call adds e to the integral sum, so the number of calls
    // changes the later results.
    float Step(float value) {
        float u = 0;
        WRCalcPID(id, value, &u);
        return u;
    }
    int process = 0, output = 0, id = 0;
};

}  // namespace

TEST_F(PidDialog, FieldsAreJudgedAtOkAndRefusedValuesKeepTheOldOnes) {
    ASSERT_EQ(Run([](void* d) {
                  Type(d, 1704, QStringLiteral("-1"));   // a negative gain is refused
                  Type(d, 1709, QStringLiteral("150"));  // above the range: refused, not kept as 15
                  Type(d, 1710, QStringLiteral("100"));  // equal to the limit high: refused
                  Click(d, kOk);
              }),
              1);
    float gain = 0;
    WRGetPIDConstants(id, &gain, nullptr, nullptr);
    EXPECT_FLOAT_EQ(gain, 2);
    WRChangePIDAutoState(id, 0);
    // 99 tells the cases apart: a high limit of 15 would cut it to 15, and a low limit of 100
    // would lift it to 100.
    WRChangePIDOut(id, 99);
    EXPECT_FLOAT_EQ(Step(50), 99) << "the limits 0..100 still hold the output";
    WRChangePIDOut(id, 100);
    EXPECT_FLOAT_EQ(Step(50), 100);
}

TEST_F(PidDialog, EnterThenCancelKeepsWhatEnterApplied) {
    EXPECT_EQ(Run([](void* d) {
                  Type(d, 1704, QStringLiteral("3"));
                  // Button 42 applies the fields and leaves the dialog open. Cancel then drops
                  // only the 5 typed afterwards, so the gain is 3 although Run returns 0.
                  Click(d, 42);
                  Type(d, 1704, QStringLiteral("5"));
                  Click(d, kCancel);
              }),
              0);
    float gain = 0, integral = 0;
    WRGetPIDConstants(id, &gain, &integral, nullptr);
    EXPECT_FLOAT_EQ(gain, 3);
    EXPECT_FLOAT_EQ(integral, 0.25f) << "both gains follow from the gain and the constant shown";
}

// The integral term must not jump when the constant changes: it is 0.5 x 5 = 2.5 before and 1 x
// 2.5 after. With the sum left at 5, the next output would be 10 + 10 + 10 = 30 instead of 27.5.
TEST_F(PidDialog, DoublingTheIntegralConstantHalvesTheSum) {
    Step(50);  // e = 5: the sum becomes 5, the output 10 + 0.5 x 5 + 10 = 22.5
    ASSERT_EQ(Run([](void* d) {
                  Type(d, 1705, QStringLiteral("0.5"));
                  Click(d, kOk);
              }),
              1);
    // Integral gain 1, sum 2.5: the same term as before, and the next step adds 5.
    EXPECT_FLOAT_EQ(Step(50), 2 * 5 + 1 * (2.5f + 5) + 10);
}

TEST_F(PidDialog, AutomaticSetInTheDialogContinuesFromTheHeldOutput) {
    WRChangePIDAutoState(id, 0);
    WRChangePIDOut(id, 40);
    EXPECT_FLOAT_EQ(Step(50), 40);  // the sum follows: (40 - 10 - 10) / 0.5 = 40
    ASSERT_EQ(Run([](void* d) {
                  Click(d, 1715);
                  Click(d, kOk);
              }),
              1);
    // This step takes the sum from 40 to 45, so the output rises by just 0.5 x 5 = 2.5; a sum
    // restarted at zero would give 10 + 2.5 + 10 = 22.5.
    EXPECT_FLOAT_EQ(Step(50), 42.5f) << "10 + 0.5 x 45 + 10";
}
