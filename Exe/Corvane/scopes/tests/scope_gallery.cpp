// Not a test: draws the scope kinds as a person sees them, into PNG files of the folder given
// (the build's gallery folder by default): running, in History with the cursor, and stacked.
#include "scopes/scope_graph.h"

#include "fake_scope_items.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <cmath>

namespace {

// Draws five sample scopes with made-up curves into PNG files. For each sheet the loop builds
// fresh items, a definition and a recorder, creates a page with one graph, feeds 260 samples
// through recorder and scope, and renders the result; page and data set are released before the
// next round. The library's text callback gets no user pointer, so the recorder and items in use
// reach it through two globals. The two Ignore functions fill callback slots that need no action
// here.
int Ignore(DkGraph, int, int, int) {
    return 1;
}
int IgnoreScroll(DkGraph, int, float*, float*) {
    return 1;
}

// The value texts of the scope being drawn, as the board's callback gives them in the program.
const ScopeRecorder* g_recorder = nullptr;
const ScopeItems* g_items = nullptr;
// The text must outlive the return, so it stays in a static string; the next call overwrites it,
// and a pointer from an earlier call no longer holds its own text.
const char* ValueText(uint32_t, float value, int channel) {
    static std::string text;
    text = g_recorder->FormatValue(channel, value, *g_items).toStdString();
    return text.c_str();
}

struct Sheet {
    ScopeKind kind;
    const char* file;
    int channels;
    bool history;
    QSize size;
};

}  // namespace

int main(int argc, char** argv) {
    // Set before QApplication is constructed, since that is when Qt picks its platform plugin; a
    // value already in the environment wins.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(GALLERY_DIR);
    QDir().mkpath(folder);
    RTContext context;
    CkInitContext(&context);
    InitRTDll(&context);
    const char* names[] = {"N_MOTEUR", "PAPILLON", "T_EAU", "AVANCE",
                           "PRESSION", "RICHESSE", "T_AIR", "BATTERIE"};
    const char* titles[] = {"Engine speed", "Throttle", "Coolant temperature", "Ignition advance",
                            "Boost",        "Lambda",   "Intake air",          "Battery"};
    const CkColour colours[] = {0x0000C0, 0xB06000, 0x008000, 0x8000A0,
                                0x0080C0, 0x606000, 0xC00060, 0x404040};
    const Sheet sheets[] = {
        {ScopeKind::Mono, "scope_mono.png", 2, false, QSize(560, 340)},
        {ScopeKind::Mono, "scope_mono_history.png", 3, true, QSize(560, 370)},
        {ScopeKind::Mixed, "scope_mixed.png", 4, false, QSize(560, 370)},
        {ScopeKind::Stacked, "scope_stacked.png", 4, true, QSize(560, 477)},
        {ScopeKind::Stacked, "scope_stacked_one.png", 1, false, QSize(560, 179)},
    };
    int number = 1;
    for (const Sheet& sheet : sheets) {
        FakeScopeItems items;
        DEVBOARD d;
        d.type = sheet.kind == ScopeKind::Stacked ? GaugeType::StackedScope : GaugeType::MonoScope;
        std::vector<uint32_t> ids;
        for (int c = 0; c < sheet.channels; ++c) {
            ids.push_back(items.Add({names[c], true, true, 0, {0, 1000}}));
            d.variables.push_back(names[c]);
            d.titles.push_back(QString::fromLatin1(titles[c]));
            d.lowValues.push_back(0);
            // One common range for the mono kind; otherwise the ranges grow by channel: 500, 1000,
            // 1500 and 2000 for four.
            d.highValues.push_back(
                static_cast<uint16_t>(sheet.kind == ScopeKind::Mono ? 1000 : 500 * (c + 1)));
        }
        d.firstCount = 10;
        d.secondCount = 11;
        ScopeRecorder recorder;
        recorder.Configure(d, sheet.kind != ScopeKind::Mono, items, 0, 1);
        CkPage* page =
            CkCreatePage(&context, number, nullptr, QStringLiteral("PAGE%1").arg(number), 0xD0D0D0);
        CkResizePage(page, sheet.size);
        CkGraph* graph = CkCreateGraph(page, QRectF(0, 0, 1, 1));
        // Both point at locals of this round and have to be set before a value text is asked for.
        g_recorder = &recorder;
        g_items = &items;
        const int set = WRDefineDynDataSet("", sheet.channels, "", nullptr, kScopeRingLength, ValueText);
        ScopeGraph scope(recorder, items);
        scope.Build(graph, {sheet.kind, set, QStringLiteral("rpm"),
                            std::span<const CkColour>(colours, static_cast<size_t>(sheet.channels)), Ignore,
                            IgnoreScroll});
        // At 100 samples a screen, 260 fill more than two. History needs that, as it is refused
        // until a screen is full.
        for (int i = 0; i < 260; ++i) {
            for (int c = 0; c < sheet.channels; ++c) {
                // The two sines together swing by at most 0.43 around 0.5, so the share stays
                // between 0.07 and 0.93 and the cast below gets no negative value.
                const double wave = 0.5 + 0.35 * std::sin(i * 0.05 + c * 1.3) + 0.08 * std::sin(i * 0.31 + c);
                const bool gap = c == 1 && i > 200 && i < 215;  // an item that stopped answering
                items[ids[c]].raw =
                    gap ? std::nullopt
                        : std::optional<uint16_t>(static_cast<uint16_t>(wave * d.highValues[c]));
            }
            scope.Push(recorder.Sample(items));
        }
        if (sheet.history) {
            scope.SetHistory(true);
            scope.CursorPress(
                QPoint(graph->plot.left() + graph->plot.width() * 2 / 3, graph->plot.center().y()));
            scope.CursorRelease();
        }
        CkRenderGraph(graph, 2.0).save(folder + QLatin1Char('/') + QLatin1String(sheet.file));
        // The page goes first because its graph draws from the data set.
        KillRTPage(number);
        WRFreeDynDataSet(set);
        ++number;
    }
    RTCleanup(&context);
    return 0;
}
