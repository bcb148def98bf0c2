// The gallery: every kind of gauge object built, fed and painted through the exports into PNG
// sheets, at twice the pixel density, as a person would look at them; every graph is also saved
// into a graph file and restored into a twin that, fed the same, looks the same.

#include "fixture.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <map>
#include <set>

namespace {

// Sheets are laid out in logical units and this factor turns them into pixels, so a caption of 12
// units is drawn 24 pixels high. Twins are compared at the same density.
constexpr qreal kRatio = 2.0;
constexpr int kSamples = 180;

// A test builds its graphs with Window, calls Twin on them in the order of its graphs list, and
// feeds through Update and UpdateBits so that originals and twins receive the same samples. Sheet
// then writes the pictures and ExpectTwinsAlike compares them. The pairing by position in twins,
// and the pairing of sets in twinSets, are what hold this together.
class Gallery : public GaugeTest {
protected:
    // A graph of its own page, sized like a gauge window.
    CkGraph* Window(int number, QSize size, CkColour background) {
        // The number must be new within the test: page 1 belongs to the base fixture, the tests
        // count their own from 2, and twins start at kFirstTwinPage. It is remembered in pages so
        // that TearDown can remove the page.
        CkPage* p = CkCreatePage(&context, number, nullptr, QStringLiteral("PAGE%1").arg(number), background);
        CkResizePage(p, size);
        CkGraph* g = CkCreateGraph(p, QRectF(0, 0, 1, 1));
        CkSetBackground(g, background);
        pages.push_back(number);
        return g;
    }
    void TearDown() override {
        // The pages made here, twins included, go before the base class cleans up the context they
        // were created in.
        for (int number : pages) {
            KillRTPage(number);
        }
        GaugeTest::TearDown();
    }
    // The graph saved into a graph file and restored into a fresh twin of the same size; the
    // twin's data sets and objects are paired with the original's by their order.
    CkGraph* Twin(CkGraph* original) {
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        EXPECT_TRUE(CkSaveGraph(original, &file));
        // The number grows with the twins already made: the first gets page 40, the second 41. It
        // relies on twins being appended at the end of this function, after the number has been
        // taken.
        CkGraph* twin = Window(kFirstTwinPage + static_cast<int>(twins.size()), CkGraphSize(original),
                               original->background);
        // An open QBuffer cannot be opened again in another mode, so it is closed first. Opening
        // it for reading also puts the position back at the start of the saved bytes.
        file.close();
        file.open(QIODevice::ReadOnly);
        EXPECT_TRUE(CkRestoreGraph(twin, &file));
        std::vector<int> left, right;
        // Both graphs go through the same filter, so the k-th id kept on the left answers to the
        // k-th on the right even where the numbers themselves differ. Loosening the condition to
        // let in an object that the file does not hold would shift the pairs after it.
        for (CkGraph* g : {original, twin}) {
            std::vector<int>& ids = g == original ? left : right;
            for (int id = 1; id <= g->objectCount; ++id) {
                // Ids count from 1 and the lookup may give null for some of them, so the null
                // check has to come before the fields are read.
                const CkObject* object = CkObjectById(g, id);
                if (object != nullptr && object->tag == 0 && (object->type >= 100 || object->HostSaved()) &&
                    object->type != DK_CHILD_CONTROL) {
                    ids.push_back(id);
                }
            }
        }
        EXPECT_EQ(left.size(), right.size());
        // The count check above says only that the lists differ. Here the type and subtype of the
        // objects in each graph are printed, unfiltered, with the recorded errors after them, so
        // the object that was lost or added can be found by comparing the two messages.
        if (left.size() != right.size()) {
            for (CkGraph* g : {original, twin}) {
                std::string kinds;
                for (int id = 1; id <= g->objectCount; ++id) {
                    if (const CkObject* object = CkObjectById(g, id)) {
                        kinds += std::to_string(object->type) + "/" + std::to_string(object->subtype) + " ";
                    }
                }
                for (const CkErrorRecord& e : CkErrors()) {
                    kinds += " E" + std::to_string(e.code) + e.text;
                }
                ADD_FAILURE() << kinds;
            }
        }
        // Stopping at the shorter list keeps the pairing within bounds after a mismatch. The test
        // has already failed by then but still runs on to write its sheets.
        for (std::size_t k = 0; k < std::min(left.size(), right.size()); ++k) {
            twinIds[{original, left[k]}] = right[k];
            // Objects that show no data set give 0 here and are left out, since there is nothing
            // to feed for them.
            const int a = WRGetDynDataSet(original, left[k]), b = WRGetDynDataSet(twin, right[k]);
            if (a != 0 && b != 0) {
                // Several objects of a graph may show the same set, such as bars and their alarm
                // marks. Because twinSets is a std::set, the pair is kept once, and the twin's set
                // gets one update per sample. Fed once per object, a restored scrolling graph
                // would run ahead of its original.
                twinSets.insert({a, b});
            }
        }
        twins.push_back(twin);
        return twin;
    }
    // Works only for objects that Twin has paired. For another id the map inserts a new entry and
    // the result is 0.
    int TwinId(CkGraph* original, int id) { return twinIds[{original, id}]; }
    // An update of a set and of its twin's, the same values for both.
    void Update(int set, const float* values, int channels) {
        // The update call takes a writable buffer, so the caller's const values are copied, and
        // the copy is filled again before each twin. Whatever a call might leave in the buffer,
        // the next set still receives the original numbers.
        std::vector<float> copy(values, values + channels);
        WRUpdateData(set, copy.data(), nullptr);
        // One original set can have a partner in several twins, so the loop goes through the whole
        // list instead of stopping at the first match. With the meters, for instance, five graphs
        // show one set and each is restored separately.
        for (const auto& [original, twin] : twinSets) {
            if (original == set) {
                copy.assign(values, values + channels);
                WRUpdateData(twin, copy.data(), nullptr);
            }
        }
    }
    // The counterpart of Update for sets fed with one integer word. The word is passed by value,
    // so no fresh copy is needed for the twins.
    void UpdateBits(int set, int word) {
        WRUpdateBinaryData(set, word, nullptr);
        for (const auto& [original, twin] : twinSets) {
            if (original == set) {
                WRUpdateBinaryData(twin, word, nullptr);
            }
        }
    }
    // Counts the pixels that are not exactly equal, with no tolerance, so a single shade of
    // difference in an antialiased edge counts as one. The callers expect 0.
    static int Differing(CkGraph* a, CkGraph* b) {
        const QImage x = CkRenderGraph(a, kRatio), y = CkRenderGraph(b, kRatio);
        if (x.size() != y.size()) {
            // Pictures of different sizes cannot be compared pixel by pixel. The result of -1
            // keeps this apart from a count and still fails the expectation of 0.
            return -1;
        }
        int n = 0;
        for (int row = 0; row < x.height(); ++row) {
            for (int column = 0; column < x.width(); ++column) {
                n += x.pixel(column, row) != y.pixel(column, row) ? 1 : 0;
            }
        }
        return n;
    }
    // Every graph of a sheet and its restored twin look the same.
    void ExpectTwinsAlike(const std::vector<std::pair<CkGraph*, QString>>& graphs) {
        // Entry k is compared with twin k, so graphs has to list the originals in the order in
        // which Twin was called, starting with the first. A shorter list compares just the leading
        // twins, which some tests use to leave out the later ones.
        for (std::size_t k = 0; k < graphs.size() && k < twins.size(); ++k) {
            EXPECT_EQ(Differing(graphs[k].first, twins[k]), 0) << graphs[k].second.toStdString();
        }
    }
    std::vector<std::pair<CkGraph*, QString>> Restored(
        const std::vector<std::pair<CkGraph*, QString>>& graphs) {
        std::vector<std::pair<CkGraph*, QString>> result;
        // Takes its captions by position, under the same rule of order as the comparison above.
        for (std::size_t k = 0; k < graphs.size() && k < twins.size(); ++k) {
            result.emplace_back(twins[k], graphs[k].second + QStringLiteral(", restored"));
        }
        return result;
    }
    // Lays graphs out on one sheet with a caption under each and writes it.
    static QString Sheet(const QString& name, const std::vector<std::pair<CkGraph*, QString>>& graphs,
                         int columns) {
        // Rendering is kept apart from the layout in SheetOf because the dialog test has finished
        // pictures to lay out and no graphs to render.
        std::vector<std::pair<QImage, QString>> images;
        images.reserve(graphs.size());
        for (const auto& entry : graphs) {
            images.emplace_back(CkRenderGraph(entry.first, kRatio), entry.second);
        }
        return SheetOf(name, images, columns);
    }
    static QString SheetOf(const QString& name, const std::vector<std::pair<QImage, QString>>& images,
                           int columns) {
        const int gap = 16;
        QSize cell;
        for (const auto& entry : images) {
            // The cell grows to the largest width and the largest height found, so pictures of
            // mixed sizes share one grid. Sizes are taken in logical units, because the pictures
            // may carry a pixel ratio of their own.
            cell = cell.expandedTo(entry.first.deviceIndependentSize().toSize());
        }
        // Rounds up so that a partly filled last row gets its space: 5 pictures in 3 columns give
        // (5 + 2) / 3 = 2 rows. The number of columns must be at least 1.
        const int rows = (static_cast<int>(images.size()) + columns - 1) / columns;
        // The 22 extra units under each cell hold the caption. Five meters of 300 by 300 in 3
        // columns need 3 * 316 + 16 = 964 by 2 * 338 + 16 = 692 units, which makes an image of
        // 1928 by 1384 pixels.
        const QSize size(columns * (cell.width() + gap) + gap, rows * (cell.height() + gap + 22) + gap);
        QImage sheet(size * kRatio, QImage::Format_ARGB32_Premultiplied);
        // Has to be set before the painter is created, so that the coordinates below are logical
        // units and match the size computed above.
        sheet.setDevicePixelRatio(kRatio);
        sheet.fill(QColor(226, 229, 234));
        QPainter painter(&sheet);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        QFont caption(QStringLiteral("DejaVu Sans"));
        caption.setPixelSize(12);
        painter.setFont(caption);
        for (std::size_t i = 0; i < images.size(); ++i) {
            const QSize own = images[i].first.deviceIndependentSize().toSize();
            // The remainder picks the column and the quotient the row. With 3 columns and 300 by
            // 300 cells, picture 4 lands in column 1 of row 1, at x = 16 + 316 = 332 and y = 16 +
            // 338 = 354.
            const int x = gap + static_cast<int>(i % columns) * (cell.width() + gap);
            const int y = gap + static_cast<int>(i / columns) * (cell.height() + gap + 22);
            painter.drawImage(QPoint(x, y), images[i].first);
            painter.setPen(QColor(150, 155, 165));
            // The half-unit offset puts the one-unit pen entirely outside the picture, from x - 1
            // to x on the left side, so the frame covers none of the gauge. It follows the
            // picture's own size and not the cell's.
            painter.drawRect(QRectF(x - 0.5, y - 0.5, own.width() + 1, own.height() + 1));
            painter.setPen(QColor(40, 44, 52));
            painter.drawText(QPoint(x, y + own.height() + 16), images[i].second);
        }
        painter.end();
        // Saving does not create folders, so the output folder is made first. The call also
        // succeeds when the folder is already there.
        QDir().mkpath(QStringLiteral(GALLERY_DIR));
        QString path = QStringLiteral(GALLERY_DIR "/") + name;
        sheet.save(path);
        return path;
    }
    // Tells whether something other than background was drawn inside the area. The graph is
    // rendered without a ratio here, so the area is given in the units of the Window size and not
    // in the doubled pixels of the sheets.
    static bool Painted(CkGraph* graph, QRect area) {
        const QImage image = CkRenderGraph(graph);
        // The top left corner serves as the background sample, which holds as long as a test's
        // graph draws nothing there.
        const QRgb background = image.pixel(0, 0);
        // QRect counts bottom and right as inside, hence the <= in both loops. An area of 20 by 20
        // at 140 runs from 140 to 159.
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (image.pixel(x, y) != background) {
                    return true;
                }
            }
        }
        return false;
    }
    // Must stay above the page numbers the tests hand to Window themselves, the highest of which
    // is 16.
    static constexpr int kFirstTwinPage = 40;
    std::vector<int> pages;
    std::vector<CkGraph*> twins;
    // Maps an original graph and an object id in it to the id of the restored object. The graph is
    // part of the key because ids start again at 1 in each graph.
    std::map<std::pair<CkGraph*, int>, int> twinIds;
    std::set<std::pair<int, int>> twinSets;  ///< original set, a twin's set
};

// A slow wave of about 70 samples a period with a fast ripple of about 12 on top. The amplitudes
// keep it between 0.5 - 0.44 = 0.06 and 0.5 + 0.44 = 0.94, so it stays inside a 0 to 1 scale and
// still crosses limits such as 0.15 and 0.85. The phase shifts the slow part only.
float Wave(int i, float phase) {
    return 0.5f + 0.38f * std::sin(i * 0.09f + phase) + 0.06f * std::sin(i * 0.53f);
}

}  // namespace

TEST_F(Gallery, MetersAlarmBandsAndBorders) {
    // The names travel as one flat block of 32-character rows and the call receives just a pointer
    // to the first character, so the row width is part of the agreement. The tables of tags,
    // messages and descriptors further down use rows of 42.
    const char names[2][32] = {"Engine speed", "Oil pressure"};
    const int set = WRDefineDynDataSet("Engine", 2, "x1000 rpm", &names[0][0], 100, nullptr);
    WRSetAlarm(set, 1, 6.0f, "HIGH");
    WRSetAlarm(set, 2, 1.0f, "LOW");
    WRSetAlarm(set, 3, 7.2f, "HIGH HIGH");
    context.font.points = 9;
    const int zones[5] = {-1, 0x0033AAFF, 0x00E0A040, 0x002020D0, -1};
    const int red[1] = {12};
    CkGraph* round = Window(2, QSize(300, 300), 0x00F4F4F4);
    const int meter = WRSetMeter(round, set, 0, 0, 8, 0.5f, 0.52f, 0.76f, -45, 225, 4, red, 0.05f, 1, 4, 0, 0,
                                 0, 1, 2, 0, 0.42f, 1, 1, 0, 0.25f, 1, 0.035f, zones);
    WRSetMeterBorder(round, meter, 0.5f, 0.5f, 0.96f, 0.96f, 0x00FAFAFA, 2, 0x00505050, 2);
    CkGraph* half = Window(3, QSize(300, 200), kCkWhite);
    const int green[1] = {2};
    WRSetMeter(half, set, 1, 0, 1, 0.5f, 0.84f, 0.7f, 0, 180, 2, green, 0.06f, 0.1f, 1, 4, 4, 1, 1, 2, 0,
               -0.35f, 1, 0, 0, 0, 1, 0.03f, nullptr);
    CkGraph* dark = Window(4, QSize(300, 300), 0x00302820);
    // Font and line settings live in the shared context and stay as they are until changed. They
    // are set for the dark face here and put back after its meter, so that the arc and pie meters
    // do not inherit them.
    context.font.colourIndex = 15;
    context.line = {0, 1, 15};
    const int yellow[1] = {14};
    WRSetMeter(dark, set, 0, 0, 8, 0.5f, 0.5f, 0.74f, -60, 240, 1, yellow, 0.04f, 1, 1, 3, 0, 1, 1, 2, 0,
               0.45f, 1, 0, 0, 0, 0, 0, nullptr);
    context.font.colourIndex = 0;
    context.line = {0, 1, 0};
    CkGraph* arc = Window(5, QSize(300, 300), kCkWhite);
    WRSetArcMeter(arc, set, 1, 0, 1, 0, 0.5f, 0.55f, 0.74f, -45, 225, 9, 7, 0.08f, 0.04f, 0.25f, 4, 4, 2, 1,
                  1, 0, 0, 0, 0, 0, 0, 0, 0, nullptr);
    CkGraph* pie = Window(6, QSize(300, 300), kCkWhite);
    WRSetPieMeter(pie, set, 1, 0, 1, 0.5f, 0.5f, 0.55f, 0.74f, -30, 210, 2, 17, 0.04f, 0.25f, 1, 4, 2, 1, 0,
                  0, nullptr);
    // Twins are made before the first sample, so both sides see the same run of values from the
    // start. The order must be that of the graphs list below, as the two are matched by position.
    for (CkGraph* g : {round, half, dark, arc, pie}) {
        Twin(g);
    }
    for (int i = 0; i < kSamples; ++i) {
        // The first channel runs from about 0.4 to 6.2 on its 0 to 8 scale and so passes the
        // limits at 1 and 6. The second stays within the 0 to 1 of the half, arc and pie meters.
        float v[2] = {6.6f * Wave(i, 0), Wave(i, 1.7f)};
        Update(set, v, 2);
    }
    // A fixed last sample decides where the pointers stand in the picture, whatever the wave ended
    // on. The 6.9 lies past the HIGH limit of 6 but short of HIGH HIGH at 7.2.
    float v[2] = {6.9f, 0.72f};
    Update(set, v, 2);
    const std::vector<std::pair<CkGraph*, QString>> graphs = {
        {round, "Round meter, alarm bands, circular border"},
        {half, "Half meter, outside ticks"},
        {dark, "Meter on a dark face"},
        {arc, "Arc meter"},
        {pie, "Pie meter"}};
    const QString path = Sheet(QStringLiteral("gallery_meters.png"), graphs, 3);
    Sheet(QStringLiteral("gallery_meters_restored.png"), Restored(graphs), 3);
    ExpectTwinsAlike(graphs);
    // Reads the file back: an image that cannot be loaded has width 0, so this covers the folder,
    // the saving and the path together.
    EXPECT_TRUE(QImage(path).width() > 0);
    // The square covers 140 to 159 both ways, around the meter's centre at 0.5 * 300 = 150 and
    // 0.52 * 300 = 156, where the pointer turns.
    EXPECT_TRUE(Painted(round, QRect(140, 140, 20, 20)));
}

TEST_F(Gallery, ScopesWithTimeAxesLabelsGridsAndAlarms) {
    const char names[3][32] = {"Boost", "Lambda", "Throttle"};
    // This set is given a history of 3000, unlike the plain sets that pass 0, because the last
    // graph is moved back in time with WRShowHist.
    const int set = WRDefineDynDataSet("Intake", 3, "bar", &names[0][0], 3000, nullptr);
    WRSetAlarm(set, 1, 0.78f, "HIGH");
    WRSetAlarm(set, 2, 0.15f, "LOW");
    context.font.points = 8;
    CkGraph* scope = Window(7, QSize(520, 280), kCkWhite);
    CkSetPlotArea(scope, QRectF(0.09, 0.05, 0.82, 0.8));
    CkSetWorld(scope, 0, 10, 0, 1);
    CkCreateAxis(scope, false, 0, 1, 0.25, 0);
    context.line = {2, 1, 7};
    // The ids returned along the way fix the order of the calls: the grid and the labels need the
    // axis, and the label update further down needs both the labels and the trace.
    const int time = WRDrawTimeAxis(scope, 2.0f, 1, 0, 1, 0);
    WRDynGrid(scope, time, 2, 0);
    context.line = {0, 1, 0};
    const int labels = WRLabelTimeAxis(scope, time, 6, 1, -1, 13, 59, 50, 0, 0, nullptr);
    const int alarmLines[5] = {0, 1, 1, 0, 0};
    const int lineColours[5] = {2, 13, 6, 4, 1};  // traces beyond the limits take these colours
    const int styles[5] = {0, 1, 1, 0, 0};
    const int lines = WRSetAlarmLines(scope, set, 0, 1, alarmLines, styles, nullptr, lineColours);
    const int colours[3] = {9, 12, 2};
    const int widths[3] = {2, 2, 2};
    const int trace = WRSetScrollGraph(scope, set, 0.1f, 0.8f, 1, 0, nullptr, widths, colours);
    WRStartTimeLabelsUpdate(scope, labels, trace);
    CkGraph* stacked = Window(8, QSize(520, 280), 0x00FBF7F2);
    CkSetPlotArea(stacked, QRectF(0.16, 0.05, 0.8, 0.8));
    CkSetWorld(stacked, 0, 10, 0, 1);
    const int stackedTime = WRDrawTimeAxis(stacked, 2.0f, 1, 0, 1, 0);
    const int stackedLabels = WRLabelTimeAxis(stacked, stackedTime, 3, 0, 0, 0, 0, 0, 0, 0, nullptr);
    const int lanes = WRSetStackedGraph(stacked, set, 0.1f, 0.5f, 1, 0, 1.0f, nullptr, widths, colours);
    WRStartTimeLabelsUpdate(stacked, stackedLabels, lanes);
    WRLogicTagsPtr(stacked, 0, -1, -1, 0, nullptr, lanes);
    // The four switches share one channel as bits of a word. That is why the set has a single
    // channel while the logic graph below has four traces, colours and tags.
    const int bits = WRDefineDynDataSet("Switches", 1, "", nullptr, 0, nullptr);
    CkGraph* logic = Window(9, QSize(520, 200), kCkWhite);
    CkSetPlotArea(logic, QRectF(0.16, 0.05, 0.8, 0.8));
    CkSetWorld(logic, 0, 10, 0, 1);
    WRDrawTimeAxis(logic, 1.0f, 0, 0, 1, 0);
    const int logicColours[4] = {13, 2, 9, 4};
    const int logicWidths[4] = {2, 2, 2, 2};
    const int logicGraph =
        WRSetLogicGraph(logic, bits, 0.1f, 0.5f, 1, 4, 0.95f, nullptr, logicWidths, logicColours);
    char tags[4][42] = {"Ignition", "Fan", "Pump", "Clutch"};
    WRLogicTagsPtr(logic, 0, -1, -1, 0, &tags[0][0], logicGraph);
    CkGraph* history = Window(10, QSize(520, 280), kCkWhite);
    CkSetPlotArea(history, QRectF(0.09, 0.05, 0.88, 0.8));
    CkSetWorld(history, 0, 10, 0, 1);
    CkCreateAxis(history, false, 0, 1, 0.5, 0);
    const int historyTime = WRDrawTimeAxis(history, 2.0f, 3, 0, 1, 0);
    const int historyLabels = WRLabelTimeAxis(history, historyTime, 6, 0, 1, 0, 0, 0, 0, 0, nullptr);
    const int historyTrace = WRSetScrollGraph(history, set, 0.1f, 0.8f, 1, 1, nullptr, widths, colours);
    WRStartTimeLabelsUpdate(history, historyLabels, historyTrace);
    for (CkGraph* g : {scope, stacked, logic, history}) {
        Twin(g);
    }
    for (int i = 0; i < 420; ++i) {
        // The second channel is squeezed to between 0.06 * 0.7 + 0.1 = 0.142 and 0.94 * 0.7 + 0.1
        // = 0.758, so it stays under the upper limit of 0.78. The third is a square wave of 90
        // samples inside both limits. The first alone goes past the upper one.
        float v[3] = {Wave(i, 0), Wave(i, 2.1f) * 0.7f + 0.1f, i % 90 < 45 ? 0.3f : 0.65f};
        // Placed 39 samples before the last. At 0.1 per sample that is 3.9 units back, less than
        // the 10 units the plot spans.
        if (i == 380) {
            v[0] = -65536.0f;  // a scope's no-value mark leaves a gap
        }
        Update(set, v, 3);
        // Integer division makes each part a slow counter, and the exclusive or mixes the two so
        // the bits change at uneven moments. At i = 60 the parts are 2 and 1, which gives 3, so
        // the two lowest bits are set.
        UpdateBits(bits, (i / 23) ^ (i / 57));
    }
    WRSetScrollChannelAlarmColors(scope, trace, lines);
    // The colours are tied to the trace after the graph was saved, so the file knows nothing of it
    // and the call is repeated on the twin. The twin's objects may have other ids, hence TwinId.
    // twins[0] is the scope because it was first in the loop above.
    WRSetScrollChannelAlarmColors(twins[0], TwinId(scope, trace), TwinId(scope, lines));
    float effective = 0;
    // The view can only be moved back once the samples are in, so this follows the feeding.
    // Original and twin must be moved by the same 12 units to look alike, and a failure of either
    // ends the test, as the pictures would then mean nothing.
    ASSERT_EQ(WRShowHist(history, historyTrace, 12.0f, 0, &effective), 1);
    ASSERT_EQ(WRShowHist(twins[3], TwinId(history, historyTrace), 12.0f, 0, &effective), 1);
    const std::vector<std::pair<CkGraph*, QString>> graphs = {
        {scope, "Scope: clock labels, grid, alarm lines and alarm colours, a gap"},
        {stacked, "Stacked lanes with their tags"},
        {logic, "Logic graph of four bits"},
        {history, "History view 12 s back, step lines"}};
    const QString path = Sheet(QStringLiteral("gallery_scopes.png"), graphs, 2);
    Sheet(QStringLiteral("gallery_scopes_restored.png"), Restored(graphs), 2);
    ExpectTwinsAlike(graphs);
    EXPECT_TRUE(QImage(path).width() > 0);
    EXPECT_TRUE(Painted(scope, QRect(300, 40, 100, 150)));
}

TEST_F(Gallery, BarsAnnunciatorsTextsMessagesAndControls) {
    const char names[4][32] = {"Cyl 1", "Cyl 2", "Cyl 3", "Cyl 4"};
    const int set = WRDefineDynDataSet("Exhaust temperatures", 4, "degC", &names[0][0], 200, nullptr);
    WRSetAlarm(set, 1, 0.85f, "OVER TEMP");
    WRSetAlarm(set, 2, 0.1f, "COLD");
    WRSetAlarm(set, 0, 0, "NORMAL");
    context.font.points = 9;
    CkGraph* bars = Window(11, QSize(320, 260), kCkWhite);
    CkSetPlotArea(bars, QRectF(0.14, 0.06, 0.8, 0.8));
    const int valueAxis = CkCreateAxis(bars, false, 0, 1, 0.2, 0);
    // Set on the axis object directly, and before the twin is made, so that it is part of what
    // gets saved.
    CkAxisById(bars, valueAxis)->majorGrid = 1;
    const DkColour fills[4] = {0x00B07030, 0x0030A0E0, 0x004CAF50, 0x003060C0};
    const int outlines[4] = {8, 8, 8, 8};
    WRSetBargraph(bars, set, 0, 0, 0.22f, 0.86f, -1, fills, nullptr, outlines);
    WRSetAlarmMarks(bars, set, valueAxis, 2, 7, nullptr, 1, nullptr, nullptr);
    CkGraph* horizontal = Window(12, QSize(320, 260), 0x00F0F0F0);
    CkSetPlotArea(horizontal, QRectF(0.06, 0.08, 0.88, 0.6));
    const int hatches[4] = {-1, 2, 4, -1};
    WRSetBargraph(horizontal, set, 0.2f, 1, 0.1f, 0.9f, -1, fills, hatches, outlines);
    WRSetDynText(horizontal, set, -1, 0.06f, 0.74f, 0.94f, 0.95f, 8, 1, nullptr, 15, 1, 5, 2, 0, 0);
    CkGraph* scrollBars = Window(13, QSize(320, 260), kCkWhite);
    CkSetWorld(scrollBars, 0, 10, 0, 1);
    CkSetPlotArea(scrollBars, QRectF(0.04, 0.05, 0.92, 0.9));
    WRSetScrollBargraph(scrollBars, set, 0, 0.25f, 0.5f, 1, 0.18f, 0x00C08040, 0);
    CkGraph* panel = Window(14, QSize(320, 260), 0x00E8E8E8);
    const int boxes[4] = {0x00C8E6C9, 0x00C8E6C9, 0x00C8E6C9, 0x00C8E6C9};
    const int texts[4] = {0, 0, 0, 0};
    WRSetAnnun3(panel, set, 8, 2, -1, texts, boxes, 0x000000FF, 0x0000A5FF, 2, 2, nullptr, 1);
    CkGraph* table = Window(15, QSize(420, 200), kCkWhite);
    char descriptors[4][42] = {"front left", "front right", "rear left", "rear right"};
    WRSetAutoText2(table, set, 6, 2, -1, nullptr, &descriptors[0][0], nullptr, nullptr);
    CkGraph* controls = Window(16, QSize(320, 260), 0x00F5F5F5);
    const int mode = WRDefineDynDataSet("Mode", 1, "", nullptr, 0, nullptr);
    char messages[3][42] = {"AUTOMATIC", "MANUAL", "FAULT"};
    const int messageColours[3] = {2, 4, 12};
    WRSetMessage(controls, mode, 0, 0.08f, 0.06f, 0, 1, 15, 3, &messages[0][0], messageColours);
    char captions[3][32] = {"Low", "Mid", "High"};
    // The callbacks ignore their arguments and answer 1. They capture nothing, so they can be
    // passed where a plain function pointer is expected.
    WRSetButtonGroup(
        controls, [](DkGraph, int, int, int) { return 1; }, 0, 0.08f, 0.3f, 0.92f, 0.45f, 0x00D8D8D8, 3, 1,
        &captions[0][0], 0);
    const int run = WRSetButtonControl(
        controls, [](DkGraph, int, int, int) { return 1; }, 1, 2, 0.08f, 0.55f, 0.3f, 0.8f, 0x0050A050, "RUN",
        0);
    const int led1 = WRSetLEDControl(controls, 0.5f, 0.66f, 0.1f, 0x00204020, 10, 8);
    WRSetLEDControl(controls, 0.66f, 0.66f, 0.1f, 0x00202060, 12, 8);
    WRSetScrBarControl(
        controls, [](DkGraph, int, float*, float*) { return 1; }, 0.84f, 0.5f, 0.9f, 0.8f, 0, 0, 100, 1, 10,
        35);
    const int alarmColours[8] = {2, 12, 9, 4, 1, 5, 6, 13};
    WRSetAlarmText(controls, set, 1, 0.36f, 0.84f, 0.64f, 0, 8, 1, 15, nullptr, alarmColours, 6, 0);
    WRSetAlarmText(controls, set, 2, 0.66f, 0.84f, 0.94f, 0, 8, 1, 15, nullptr, alarmColours, 6, 0);
    WRChangeButtonState(controls, run, 0);
    WRChangeButtonState(controls, led1, 0);
    // The controls graph has to stay last here and in the graphs list, because the comparison
    // below drops the last entry.
    for (CkGraph* g : {bars, horizontal, scrollBars, panel, table, controls}) {
        Twin(g);
    }
    for (int i = 0; i < 60; ++i) {
        // The channels are spread over the alarm states: the first swings between 0.25 and 0.85
        // without going over the limit, the second stays at 0.92 above it, the third stays under
        // 0.06 and so below the low limit of 0.1, and the fourth keeps between 0.5 and 0.7.
        float v[4] = {0.55f + 0.3f * std::sin(i * 0.3f), 0.92f, 0.05f + 0.01f * i / 60.0f,
                      0.6f - 0.1f * std::cos(i * 0.2f)};
        Update(set, v, 4);
    }
    // The message set takes an integer word, so it goes through UpdateBits, which passes it on to
    // the restored message as well.
    UpdateBits(mode, 2);
    const std::vector<std::pair<CkGraph*, QString>> graphs = {
        {bars, "Bar graph with alarm marks"}, {horizontal, "Horizontal hatched bars and values"},
        {scrollBars, "Scrolling bar graph"},  {panel, "Annunciator panel 2 x 2"},
        {table, "Auto-text table"},           {controls, "Message, buttons, LEDs, scroll bar, alarm text"}};
    const QString path = Sheet(QStringLiteral("gallery_panels.png"), graphs, 3);
    Sheet(QStringLiteral("gallery_panels_restored.png"), Restored(graphs), 3);
    // Child controls are not kept in graph files: the last twin has none.
    ExpectTwinsAlike({graphs.begin(), graphs.end() - 1});
    EXPECT_TRUE(QImage(path).width() > 0);
    EXPECT_TRUE(Painted(panel, QRect(40, 60, 60, 40)));
}

TEST_F(Gallery, SweepXYScatterComboAndVariableTimeGraphs) {
    const char names[3][32] = {"Speed", "Torque", "Load"};
    const int set = WRDefineDynDataSet("Engine", 3, "", &names[0][0], 600, nullptr);
    WRSetAlarm(set, 1, 0.8f, "HIGH");
    WRSetAlarm(set, 2, 0.2f, "LOW");
    context.font.points = 8;
    const int colours[3] = {9, 12, 2};
    const int widths[3] = {2, 2, 2};
    // Builds the common frame of the time graphs and returns the graph with the id of its time
    // axis, which the labels need. The value axis gets four divisions: a range of 0 to 1 gives a
    // step of 0.25. The line style is changed for the grid alone and then put back, so objects
    // added later are not drawn with it.
    auto framed = [&](int number, double x1, double x2, double y1, double y2, double timeStep) {
        CkGraph* g = Window(number, QSize(400, 240), kCkWhite);
        CkSetPlotArea(g, QRectF(0.1, 0.05, 0.86, 0.8));
        CkSetWorld(g, x1, x2, y1, y2);
        CkCreateAxis(g, false, y1, y2, (y2 - y1) / 4, x1);
        const int axis = WRDrawTimeAxis(g, static_cast<float>(timeStep), 1, 0, 1, 0);
        context.line = {2, 1, 7};
        WRDynGrid(g, axis, 0, 0);
        context.line = {0, 1, 0};
        return std::pair{g, axis};
    };
    auto [sweep, sweepAxis] = framed(2, 0, 10, 0, 1, 2);
    const int sweepLabels = WRLabelTimeAxis(sweep, sweepAxis, 6, 0, 0, 0, 0, 0, 0, 0, nullptr);
    // The 330 samples at 0.05 cover 16.5 units on a plot 10 wide, so the sweep goes past the right
    // edge once and is partway through its second pass when the picture is taken.
    const int sweepGraph = WRSetSweepGraph(sweep, set, 0.05f, 1, 0, 8, nullptr, widths, colours);
    WRStartTimeLabelsUpdate(sweep, sweepLabels, sweepGraph);
    auto [combo, comboAxis] = framed(3, 0, 10, 0, 1, 2);
    const int kinds[3] = {11, 10, 2};
    const int sizes[3] = {1, 1, 3};
    WRSetScrollComboGraph(combo, set, 0.25f, 0.5f, 1, kinds, colours, sizes, widths, nullptr, 0.02f, 0,
                          0.08f);
    WRLabelTimeAxis(combo, comboAxis, 6, 0, 0, 0, 0, 0, 0, 0, nullptr);
    auto [sweepCombo, sweepComboAxis] = framed(4, 0, 10, 0, 1, 2);
    const int sweepKinds[3] = {0, 10, 8};
    const int sweepSizes[3] = {1, 1, 4};
    WRSetSweepComboGraph(sweepCombo, set, 0.25f, 1, 1, sweepKinds, colours, sweepSizes, widths, nullptr,
                         0.05f, 0, 0.12f);
    WRLabelTimeAxis(sweepCombo, sweepComboAxis, 6, 0, 0, 0, 0, 0, 0, 0, nullptr);
    auto [multi, multiAxis] = framed(5, 0, 10, 0, 1, 2);
    WRSetScrollMultiBarGraph(multi, set, 0.5f, 0.5f, 1, colours, 0.04f, 0, 0.12f);
    WRLabelTimeAxis(multi, multiAxis, 6, 0, 0, 0, 0, 0, 0, 0, nullptr);
    // XY graphs: a Lissajous tail and markers joined by a line.
    const int pairs = WRDefineDynDataSet("Lissajous", 4, "", nullptr, 0, nullptr);
    CkGraph* xy = Window(6, QSize(400, 240), kCkWhite);
    CkSetPlotArea(xy, QRectF(0.1, 0.05, 0.86, 0.8));
    CkSetWorld(xy, -1, 1, -1, 1);
    CkCreateAxis(xy, false, -1, 1, 0.5, -1);
    CkCreateAxis(xy, true, -1, 1, 0.5, -1);
    const int xyColours[2] = {9, 12};
    const int xyWidths[2] = {2, 2};
    // The four channels are two x and y pairs, so the colours and widths have two entries and not
    // four. The curves repeat every 2 pi, about 6.28, and 160 points at steps of 0.04 span 6.4, so
    // each tail is just long enough to close its figure.
    WRSetXYGraph(xy, pairs, 160, nullptr, xyWidths, xyColours);
    CkGraph* scatter = Window(7, QSize(400, 240), kCkWhite);
    CkSetPlotArea(scatter, QRectF(0.1, 0.05, 0.86, 0.8));
    CkSetWorld(scatter, -1, 1, -1, 1);
    CkCreateAxis(scatter, false, -1, 1, 0.5, -1);
    CkCreateAxis(scatter, true, -1, 1, 0.5, -1);
    const int markers[2] = {2, 4};
    const int markerSizes[2] = {3, 4};
    const int joined[2] = {2, 1};
    WRSetXYScatterGraph(scatter, pairs, 40, markers, xyColours, markerSizes, xyWidths, joined);
    // Variable time: the last channel is each sample's own time step.
    const int timed = WRDefineDynDataSet("Timed", 3, "", nullptr, 0, nullptr);
    auto [variable, variableAxis] = framed(8, 0, 10, 0, 1, 2);
    // No fixed time step is passed, since the set's third channel carries it. That leaves two
    // channels to draw, which is why the kinds and sizes of the next graph have two entries.
    WRSetVarScroll(variable, timed, 0.5f, 1, 0, nullptr, widths, colours);
    WRLabelTimeAxis(variable, variableAxis, 6, 0, 0, 0, 0, 0, 0, 0, nullptr);
    auto [variableCombo, variableComboAxis] = framed(9, 0, 10, 0, 1, 2);
    const int variableKinds[2] = {10, 3};
    const int variableSizes[2] = {1, 4};
    WRSetVarComboScroll(variableCombo, timed, 0.5f, 1, 0, variableKinds, colours, variableSizes, widths,
                        nullptr, 0, 0, 0.1f);
    WRLabelTimeAxis(variableCombo, variableComboAxis, 6, 0, 0, 0, 0, 0, 0, 0, nullptr);
    // Bars of a data set and the dynamic line graph over them.
    const int profile = WRDefineDynDataSet("Profile", 6, "", nullptr, 0, nullptr);
    CkGraph* line = Window(10, QSize(400, 240), kCkWhite);
    CkSetPlotArea(line, QRectF(0.1, 0.05, 0.86, 0.8));
    CkSetWorld(line, 0, 1, 0, 1);
    CkCreateAxis(line, false, 0, 1, 0.25, 0);
    std::vector<DkColour> fills(6, 0x00E8C8A0);
    // The positions 1/12 and 11/12 are the centres of the first and last of six equal slots across
    // the width, with 2/12 from one centre to the next. The float divisor matters, as 1 / 12 in
    // integers would be 0.
    WRSetBargraph(line, profile, 0, 0, 1 / 12.0f, 11 / 12.0f, -1, fills.data(), nullptr, nullptr);
    WRSetDynLineGraph(line, profile, 0, 1, 0, 1, 0, 0, 1, 0x00303090);
    const std::vector<std::pair<CkGraph*, QString>> graphs = {
        {sweep, "Sweep graph with its cursor"},
        {combo, "Scrolling: area, bars and markers"},
        {sweepCombo, "Sweep: line, bars and hollow markers"},
        {multi, "Scrolling multi-bar graph"},
        {xy, "XY graph: two tails of 160 points"},
        {scatter, "XY markers, the first pair joined"},
        {variable, "Variable-time graph"},
        {variableCombo, "Variable-time bars and markers"},
        {line, "Dynamic line graph over bars"}};
    // Going through the graphs list itself keeps the twins in the same order as the captions and
    // the comparison.
    for (const auto& entry : graphs) {
        Twin(entry.first);
    }
    for (int i = 0; i < 330; ++i) {
        const float v[3] = {Wave(i, 0), 0.45f + 0.3f * std::sin(i * 0.05f), i % 80 < 40 ? 0.25f : 0.7f};
        Update(set, v, 3);
        const float t = i * 0.04f;
        const float p[4] = {std::sin(3 * t), std::sin(2 * t + 0.6f), 0.6f * std::cos(t),
                            0.6f * std::sin(2 * t)};
        Update(pairs, p, 4);
        // The third value is the time step and cycles through 0.03, 0.08, 0.13, 0.18 and 0.23.
        // Five samples make 0.65 units, so a plot 10 wide holds about 77 of them, at visibly
        // uneven distances.
        const float w[3] = {Wave(i, 1), 0.3f + 0.2f * std::cos(i * 0.1f), 0.03f + 0.05f * (i % 5)};
        Update(timed, w, 3);
    }
    float bars[6] = {0.35f, 0.6f, 0.82f, 0.7f, 0.45f, 0.3f};
    // One update is enough here: the six channels are the six bars and the points of the line, not
    // a run of samples over time.
    Update(profile, bars, 6);
    const QString path = Sheet(QStringLiteral("gallery_graphs.png"), graphs, 3);
    Sheet(QStringLiteral("gallery_graphs_restored.png"), Restored(graphs), 3);
    ExpectTwinsAlike(graphs);
    EXPECT_TRUE(QImage(path).width() > 0);
    EXPECT_TRUE(Painted(xy, QRect(100, 40, 250, 150)));
}

TEST_F(Gallery, AutomaticChartsBarPanelsFaceplateAndLegend) {
    const char names[3][32] = {"Boost", "Lambda", "Throttle"};
    const int set = WRDefineDynDataSet("Intake", 3, "bar", &names[0][0], 0, nullptr);
    WRSetAlarm(set, 1, 0.85f, "HIGH");
    WRSetAlarm(set, 2, 0.15f, "LOW");
    WRSetSetpoint(set, 0.5f);
    context.font.points = 8;
    int ids[11] = {};
    CkGraph* chart = Window(2, QSize(520, 300), kCkWhite);
    WRSetAutoScrollGraph2(chart, set, 0.05f, 0.6f, 0, 1, 0.25f, 1, 0, 15, 10, 2, 0, 0, 0, 2, 0, 1, ids);
    CkGraph* sweepChart = Window(3, QSize(520, 300), 0x00302820);
    WRSetAutoScrollGraph2(sweepChart, set, 0.05f, 0, 0, 1, 0.25f, 3, 14, 0, 10, 2, 0, 0, 0, 2, 0, 1, ids);
    const char cylinders[4][32] = {"Cyl 1", "Cyl 2", "Cyl 3", "Cyl 4"};
    const int exhaust = WRDefineDynDataSet("Exhaust", 4, "degC", &cylinders[0][0], 0, nullptr);
    CkGraph* vertical = Window(4, QSize(360, 300), kCkWhite);
    WRSetAutoBargraph2(vertical, exhaust, 0, 900, 0, 0, ids, -1, 650, 820, 200, 0, 3, 1, -1);
    CkGraph* horizontal = Window(5, QSize(360, 300), 0x00F4F1EC);
    WRSetAutoBargraph2(horizontal, exhaust, 0, 900, 0, 1, ids, -1, 650, 820, 200, 0, 3, 1, 0x00B07030);
    // A PID loop closed over a first-order plant, shown on its faceplate.
    const int process = WRDefineDynDataSet("Boost pressure", 2, "kPa", nullptr, 0, nullptr);
    // Process and output are separate sets tied together by the controller. The test does not feed
    // them through Update; the loop below drives the controller with WRCalcPID instead.
    const int output = WRDefineDynDataSet("Wastegate", 1, "%", nullptr, 0, nullptr);
    const int pid = WRDefinePID(process, output, "Boost control", 60, 1.5f, 0.2f, 0.05f, 10, 100, 0, 0, 100,
                                95, 5, 40, 1, 0.2f, 0);
    CkGraph* faceplate = Window(6, QSize(360, 300), kCkWhite);
    WRSetPIDBargraph(faceplate, pid, 0.6f, 1, 0.6f, 1, 1, "AUTO", "MANUAL", -1, 0);
    // A scope keyed by a dynamic legend and a value text that take the traces' colours.
    CkGraph* keyed = Window(7, QSize(520, 300), kCkWhite);
    CkSetPlotArea(keyed, QRectF(0.08, 0.05, 0.62, 0.82));
    CkSetWorld(keyed, 0, 10, 0, 1);
    CkCreateAxis(keyed, false, 0, 1, 0.25, 0);
    const int keyedAxis = WRDrawTimeAxis(keyed, 2, 1, 0, 1, 0);
    const int keyedLabels = WRLabelTimeAxis(keyed, keyedAxis, 6, 0, 0, 0, 0, 0, 0, 0, nullptr);
    const int colours[3] = {9, 12, 2};
    const int widths[3] = {2, 2, 2};
    // The trace is created before the legend and the value text, because both are given its id.
    const int trace = WRSetScrollGraph(keyed, set, 0.05f, 0.5f, 1, 0, nullptr, widths, colours);
    WRStartTimeLabelsUpdate(keyed, keyedLabels, trace);
    WRDynLegendPtr(keyed, 0.74f, 0.05f, 0.98f, 0.4f, 8, 1, -1, 15, 0, nullptr, trace, 0);
    WRSetDynText(keyed, set, -1, 0.74f, 0.45f, 0.98f, 0, 8, 1, nullptr, 15, 0, 6, 2, trace, 0);
    const std::vector<std::pair<CkGraph*, QString>> graphs = {
        {chart, "Automatic scroll chart"}, {sweepChart, "Automatic sweep chart on a dark face"},
        {vertical, "Bar panel, vertical"}, {horizontal, "Bar panel, horizontal"},
        {faceplate, "PID faceplate"},      {keyed, "Scope keyed by a legend and its values"}};
    for (const auto& entry : graphs) {
        Twin(entry.first);
    }
    float y = 0;
    for (int i = 0; i < 260; ++i) {
        const float v[3] = {Wave(i, 0), 0.45f + 0.3f * std::sin(i * 0.04f), i % 90 < 45 ? 0.3f : 0.72f};
        Update(set, v, 3);
        // The cylinders are spread around the 650, 820 and 200 handed to the bar panels: the first
        // runs from 500 to 740, the second from 360 to 760, the third from 250 to 350, and the
        // fourth stands at 860. They all fit the scale of 0 to 900.
        const float t[4] = {620 + 120 * std::sin(i * 0.05f), 560 + 200 * std::sin(i * 0.03f + 1),
                            300 + 50 * std::cos(i * 0.1f), 860};
        Update(exhaust, t, 4);
        float u = 0;
        WRCalcPID(pid, y, &u);
        // The plant moves 15 percent of the way to the controller output on each step. With u held
        // at 100, y would go from 0 to 15 and then to 27.75. The new y is the process value of the
        // next WRCalcPID call, which closes the loop.
        y += 0.15f * (u - y);
    }
    const QString path = Sheet(QStringLiteral("gallery_composites.png"), graphs, 2);
    // The faceplate's members belong to its controller, which graph files do not keep.
    Sheet(QStringLiteral("gallery_composites_restored.png"), Restored(graphs), 2);
    // Just the four charts ahead of the faceplate are compared. Graphs and twins are both counted
    // from 0, so a range starting after the faceplate would be matched with the wrong twins.
    // Reordering the list means adjusting the 4.
    ExpectTwinsAlike({graphs.begin(), graphs.begin() + 4});
    EXPECT_TRUE(QImage(path).width() > 0);
    EXPECT_TRUE(Painted(faceplate, QRect(60, 60, 200, 180)));
}

TEST_F(Gallery, ParameterDialogs) {
    const int set = WRDefineDynDataSet("Oil pressure", 2, "bar", nullptr, 0, nullptr);
    WRSetAlarm(set, 1, 0.8f, "HIGH");
    WRSetAlarm(set, 2, 0.2f, "LOW");
    CkGraph* g = Window(2, QSize(400, 300), kCkWhite);
    CkSetWorld(g, 0, 10, 0, 1);
    const int lines = WRSetAlarmLines(g, set, 0, 1, nullptr, nullptr, nullptr, nullptr);
    const int trace = WRSetScrollGraph(g, set, 0.1f, 0.5f, 1, 0, nullptr, nullptr, nullptr);
    const int meter = WRSetMeter(g, set, 0, 0, 1, 0.5f, 0.5f, 0.5f, 225, -45, 1, nullptr, 0.05f, 0.1f, 1, 0,
                                 0, 1, 1, 2, 0, 0.4f, 0, 0, 0, 0, 0, 0, nullptr);
    const int process = WRDefineDynDataSet("PV", 2, "", nullptr, 0, nullptr);
    const int output = WRDefineDynDataSet("OUT", 1, "", nullptr, 0, nullptr);
    const int pid =
        WRDefinePID(process, output, "Loop", 50, 2, 0.5f, 0.1f, 0, 100, 0, 0, 100, 100, 0, 20, 1, 0, 0);
    // Static so that the hook, a lambda without captures, can reach it. It therefore outlives the
    // test and is cleared for the case that the test runs more than once in one process.
    static std::vector<std::pair<QImage, QString>> shots;
    shots.clear();
    const CkDialogHook saved = CkSetDialogHook([](const char* name, void* record) {
        auto* dialog = static_cast<QWidget*>(record);
        if (std::string(name) == "ALARMLINES") {
            // Presses a further button before the picture of this dialog is taken. If that brings
            // up another dialog, the hook is entered again and the inner picture is stored first.
            dialog->findChild<QAbstractButton*>(QStringLiteral("1760"))->click();
        }
        dialog->adjustSize();
        QImage shot = dialog->grab().toImage();
        // With the ratio back at 1, the logical size equals the pixel size, so SheetOf reserves
        // one unit per pixel of the grabbed picture.
        shot.setDevicePixelRatio(1);
        shots.emplace_back(shot, dialog->windowTitle());
        // Buttons are found by object name, here a number in text form. The result is used
        // directly, so a dialog shown in this test must have a button with this name. The hook
        // then returns the same number.
        dialog->findChild<QAbstractButton*>(QStringLiteral("2"))->click();
        return 2;
    });
    for (int id : {lines, trace, meter}) {
        // The editor takes the graph and no object id, so the object to edit is chosen through the
        // graph's selection first.
        g->selected = id;
        rtDefEditObject(g);
    }
    WREditPIDDlg(pid);
    // Put back before the assertion, because a failing ASSERT leaves the function at once and the
    // hook would stay in place for later tests.
    CkSetDialogHook(saved);
    // Three edited objects and the PID dialog make four calls, so one of the five pictures comes
    // from a dialog opened inside another.
    ASSERT_EQ(shots.size(), 5u);
    const QString path = SheetOf(QStringLiteral("gallery_dialogs.png"), shots, 3);
    EXPECT_TRUE(QImage(path).width() > 0);
}
