// Records of dynamic texts and alarm texts (107), messages (108) and annunciator panels (109).

#include "persist/persistence.h"

#include "datasets/data_set.h"
#include "texts/annunciator.h"
#include "texts/dyn_legend.h"
#include "texts/dyn_text.h"

#include <QIODevice>

namespace dk {
namespace {

// Writes and reads the records of dynamic and alarm texts, messages, annunciator panels and
// legends, each pair sharing one table of offsets. A writer fills the fixed part from the object
// and appends colours or texts as arrays. A reader checks the counts, takes the arrays, makes the
// saved font current where the record has one, and calls the ordinary creator; Restored then links
// the saved number to the new id. All but legends bind to CurrentSet(), so the data set's record
// has to be read before theirs. The set id stored in the records isn't used by these readers.
constexpr int kNumber = 12;
constexpr int kSetId = 16;

// Dynamic texts and alarm texts
constexpr int kTextFixed = 164;
// Both text kinds share this layout, and the subtype in the header decides which meaning a field
// has. The font block fills 20 to 84.
enum TextOffset : int {
    kTextFont = 20,
    kChannel = 84,
    kPosition = 88,  // four floats
    kFrameColour = 104,
    kFrameWidth = 108,
    kBackground = 112,
    kLayout = 116,      // dynamic text: side by side; alarm text: alignment
    kValueChars = 120,  // alarm text: its layout flag
    kDecimals = 124,
    kLinked = 128,  // dynamic text: saved number of the linked object; alarm text: -1
    kStyle = 132,
    kColourCount = 136,
    kNormalText = 140,
};
constexpr int kNormalWidth = 16;
constexpr int kAlarmTextSubtype = 6;
// Messages
constexpr int kMessageFixed = 528;
enum MessageOffset : int {
    kMessageFont = 20,
    kFirstBit = 84,
    kAnchorX = 88,
    kAnchorY = 92,
    kMessageFrame = 96,
    kMessageFrameWidth = 100,
    kMessageBackground = 104,
    kMessageCount = 108,
    kEntries = 112,
};
// A width word, a colour word and 42 bytes of text use 50 of the 52 bytes. Eight entries fill the
// record exactly: 112 + 8 * 52 = 528.
constexpr int kEntrySize = 52;
constexpr int kEntryTextLimit = 41;
// Annunciators
constexpr int kPanelFixed = 152;
// This record has no font: bytes 20 to 84, where texts and messages keep theirs, stay zero.
enum PanelOffset : int {
    kPanelValueChars = 84,
    kPanelDecimals = 88,
    kColumns = 92,
    kRows = 96,
    kCells = 100,
    kPoints = 104,
    kAlarmB = 108,
    kAlarmA = 112,
    kShown = 116,  // eight words
    kPanelStyle = 148,
};
constexpr int kShownWords = 8;
// Keeps the two colour arrays well below the limit of ReadArray, which would otherwise be the only
// bound on a count from the file.
constexpr int kMaxSavedCells = 1024;

void WritePosition(RecordOut& out, CkGraph& graph, const TextObject& text) {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    CkSavedPosition(&graph, CkSavedNumber(&graph, &text), &x1, &y1, &x2, &y2);
    out.Float(kPosition, x1);
    out.Float(kPosition + 4, y1);
    // An automatic size is stored as 0 instead of the measured edge, so the measurement isn't
    // frozen into the file. With autoWidth set, an x2 of 0.6 is written as 0.
    out.Float(kPosition + 8, text.autoWidth != 0 ? 0.0f : x2);
    out.Float(kPosition + 12, text.autoHeight != 0 ? 0.0f : y2);
}

}  // namespace

bool SaveDynText(QIODevice* file, CkGraph& graph, DynObject& object) {
    const auto& text = static_cast<const TextObject&>(object);
    RecordOut out(DK_DYN_TEXT, text.subtype, kTextFixed);
    out.Int(kNumber, text.id);
    out.Int(kSetId, text.dataSet != nullptr ? text.dataSet->id : 0);
    out.Font(kTextFont, text.font, true);
    WritePosition(out, graph, text);
    // -1 says that there is no frame, as 0 could be a colour index. The reader hands the value on
    // unchanged.
    out.Int(kFrameColour, text.frameFlag != 0 ? text.framePen.colourIndex : -1);
    out.Int(kFrameWidth, text.frameWidth);
    out.Int(kBackground, text.background);
    // The subtype must be tested before either cast below, since both are unchecked.
    if (text.subtype == kAlarmTextSubtype) {
        const auto& alarm = static_cast<const AlarmText&>(text);
        out.Int(kChannel, alarm.channel);
        out.Int(kLayout, alarm.alignment);
        out.Int(kValueChars, alarm.layout);
        out.Int(kLinked, -1);
        out.Text(kNormalText, kNormalWidth, alarm.normalText);
        // No count is stored for alarm texts: the reader takes kAlarmColours words, so the length
        // of this array is part of the format.
        out.Array(std::vector<std::int32_t>(std::begin(alarm.colours), std::end(alarm.colours)));
        return out.WriteTo(file);
    }
    const auto& dyn = static_cast<const DynText&>(text);
    const CkObject* linked = CkObjectById(&graph, dyn.link);
    // A text for one channel has one colour; a negative channel means one colour per channel.
    // Channel 2 gives 1, channel -1 with four channels gives 4.
    const int count = dyn.channel >= 0 ? 1 : dyn.channels;
    out.Int(kChannel, dyn.channel);
    out.Int(kLayout, dyn.horizontal);
    out.Int(kValueChars, dyn.valueChars);
    out.Int(kDecimals, dyn.decimals);
    out.Int(kLinked, linked != nullptr ? CkSavedNumber(&graph, linked) : 0);
    out.Int(kStyle, dyn.style);
    out.Int(kColourCount, count);
    // Colours are written only for a text without a link; the reader expects the array just when
    // kLinked holds 0.
    if (linked == nullptr) {
        out.Array(std::vector<std::int32_t>(std::begin(dyn.colours), std::begin(dyn.colours) + count));
    }
    return out.WriteTo(file);
}

int RestoreDynText(QIODevice* file, CkGraph& graph, int length) {
    const auto in = RecordIn::Read(file, length, kTextFixed);
    if (!in) {
        return Unreadable(file);
    }
    const bool alarm = in->Int(8) == kAlarmTextSubtype;
    const int linked = alarm ? -1 : in->Int(kLinked);
    // Mirrors the writer: a fixed number for alarm texts, the stored count for unlinked texts,
    // none for linked ones. A wrong count here would put every later record out of step.
    const int count = alarm ? kAlarmColours : (linked == 0 ? in->Int(kColourCount) : 0);
    std::vector<std::int32_t> colours;
    if (count < 0 || count > kMaxChannels || !RecordIn::ReadArray(file, count, &colours)) {
        return Unreadable(file);
    }
    // Padded with zeros, so the creator gets kMaxChannels entries however few were saved.
    colours.resize(kMaxChannels, 0);
    // Must come before the creators, which take the font from the context. RestoreDynObject puts
    // the former font back.
    MakeFontCurrent(in->Font(kTextFont));
    const float x1 = in->Float(kPosition), y1 = in->Float(kPosition + 4);
    const float x2 = in->Float(kPosition + 8), y2 = in->Float(kPosition + 12);
    int id = 0;
    if (alarm) {
        id = WRSetAlarmText(&graph, CurrentSet(), in->Int(kChannel), x1, y1, x2, y2, in->Int(kFrameColour),
                            in->Int(kFrameWidth), in->Int(kBackground),
                            in->Text(kNormalText, kNormalWidth).c_str(), colours.data(), in->Int(kLayout),
                            in->Int(kValueChars));
    } else {
        // The link is found only if the linked object was restored earlier in the file. Otherwise
        // link is 0 and the creator gets the colours, all zero because none were saved.
        const int link = linked > 0 ? RestoredObject(graph, linked) : 0;
        id = WRSetDynText(&graph, CurrentSet(), in->Int(kChannel), x1, y1, x2, y2, in->Int(kFrameColour),
                          in->Int(kFrameWidth), link != 0 ? nullptr : colours.data(), in->Int(kBackground),
                          in->Int(kLayout), in->Int(kValueChars), in->Int(kDecimals), link, in->Int(kStyle));
    }
    return Restored(graph, in->Int(kNumber), id);
}

bool SaveMessage(QIODevice* file, CkGraph& graph, DynObject& object) {
    (void)graph;
    const auto& message = static_cast<const Message&>(object);
    RecordOut out(DK_MESSAGE, message.subtype, kMessageFixed);
    out.Int(kNumber, message.id);
    out.Int(kSetId, message.dataSet != nullptr ? message.dataSet->id : 0);
    out.Font(kMessageFont, message.font, true);
    out.Int(kFirstBit, message.firstBit);
    out.Float(kAnchorX, message.anchorX);
    out.Float(kAnchorY, message.anchorY);
    out.Int(kMessageFrame, message.frameFlag != 0 ? message.framePen.colourIndex : -1);
    out.Int(kMessageFrameWidth, message.frameWidth);
    out.Int(kMessageBackground, message.background);
    out.Int(kMessageCount, message.count);
    // Entry 1 starts at 112 + 52 = 164: width at 164, colour at 168, text at 172. The reader takes
    // only the colour and the text and leaves the width aside.
    for (int i = 0; i < message.count; ++i) {
        const int at = kEntries + i * kEntrySize;
        out.Int(at, message.entries[i].width);
        out.Int(at + 4, message.entries[i].colourIndex);
        out.Text(at + 8, kEntryTextLimit + 1, message.entries[i].text);
    }
    return out.WriteTo(file);
}

int RestoreMessage(QIODevice* file, CkGraph& graph, int length) {
    const auto in = RecordIn::Read(file, length, kMessageFixed);
    // -1 stands for a record that couldn't be read, so the test below covers both cases and
    // nothing is taken from an empty record.
    const int count = in ? in->Int(kMessageCount) : -1;
    if (!in || count < 0 || count > kMessageEntries) {
        return Unreadable(file);
    }
    // The creator gets these rows as one flat block. The zero fill ends each text, because the
    // copy below adds no terminator; kMessageText therefore has to be greater than
    // kEntryTextLimit.
    char texts[kMessageEntries][kMessageText] = {};
    int values[kMessageEntries] = {};
    for (int i = 0; i < count; ++i) {
        const int at = kEntries + i * kEntrySize;
        const std::string text = in->Text(at + 8, kEntryTextLimit + 1);
        std::copy(text.begin(), text.end(), texts[i]);
        values[i] = in->Int(at + 4);
    }
    MakeFontCurrent(in->Font(kMessageFont));
    const int id = WRSetMessage(&graph, CurrentSet(), in->Int(kFirstBit), in->Float(kAnchorX),
                                in->Float(kAnchorY), in->Int(kMessageFrame), in->Int(kMessageFrameWidth),
                                in->Int(kMessageBackground), count, &texts[0][0], values);
    return Restored(graph, in->Int(kNumber), id);
}

bool SaveAnnunciator(QIODevice* file, CkGraph& graph, DynObject& object) {
    (void)graph;
    const auto& panel = static_cast<const Annunciator&>(object);
    RecordOut out(DK_ANNUNCIATOR, panel.subtype, kPanelFixed);
    const int cells = panel.rows * panel.columns;
    out.Int(kNumber, panel.id);
    out.Int(kSetId, panel.dataSet != nullptr ? panel.dataSet->id : 0);
    out.Int(kPanelValueChars, panel.valueChars);
    out.Int(kPanelDecimals, panel.decimals);
    out.Int(kColumns, panel.columns);
    out.Int(kRows, panel.rows);
    out.Int(kCells, cells);
    out.Int(kPoints, panel.points);
    out.Word(kAlarmB, panel.alarmB);
    out.Word(kAlarmA, panel.alarmA);
    // A panel whose shown flags are all 0 is saved with every flag 1, so it comes back showing all
    // its lines. A mix such as 1, 0, 1 is saved as it is.
    const bool none =
        std::all_of(std::begin(panel.shown), std::end(panel.shown), [](int s) { return s == 0; });
    for (int k = 0; k < kShownWords; ++k) {
        // The file always has eight words; those past kAnnunciatorLines are filled with 1 and not
        // read back.
        out.Int(kShown + 4 * k, none || k >= kAnnunciatorLines ? 1 : panel.shown[k]);
    }
    out.Int(kPanelStyle, panel.style);
    std::vector<std::int32_t> texts, boxes;
    for (int k = 0; k < cells; ++k) {
        // Cells past kMaxCells have no stored colours and get -1 and 0, the same values the reader
        // pads with. Both arrays thus have exactly as many words as the saved cell count.
        texts.push_back(k < kMaxCells ? panel.textColour[k] : -1);
        boxes.push_back(k < kMaxCells ? static_cast<std::int32_t>(panel.boxColour[k]) : 0);
    }
    out.Array(texts);
    out.Array(boxes);
    return out.WriteTo(file);
}

int RestoreAnnunciator(QIODevice* file, CkGraph& graph, int length) {
    const auto in = RecordIn::Read(file, length, kPanelFixed);
    const int rows = in ? in->Int(kRows) : 0;
    const int columns = in ? in->Int(kColumns) : 0;
    const int cells = in ? in->Int(kCells) : 0;
    std::vector<std::int32_t> texts, boxes;
    // The order of the tests matters: the record must exist and the count be plausible before any
    // array is read. Four rows of five columns must come with a count of 20, followed by 80 bytes
    // of text colours and then 80 of box colours.
    if (!in || rows < 1 || columns < 1 || cells != rows * columns || cells > kMaxSavedCells ||
        !RecordIn::ReadArray(file, cells, &texts) || !RecordIn::ReadArray(file, cells, &boxes)) {
        return Unreadable(file);
    }
    // Small panels are padded to kMaxCells, so the creator can read a full set of cells; larger
    // arrays keep their length.
    texts.resize(std::max<std::size_t>(texts.size(), kMaxCells), -1);
    boxes.resize(std::max<std::size_t>(boxes.size(), kMaxCells), 0);
    int shown[kAnnunciatorLines];
    for (int k = 0; k < kAnnunciatorLines; ++k) {
        shown[k] = in->Int(kShown + 4 * k);
    }
    // The creator takes alarm A before B, while the record holds B at the lower offset.
    const int id = WRSetAnnun3(&graph, CurrentSet(), in->Int(kPanelValueChars), in->Int(kPanelDecimals),
                               in->Int(kPoints), texts.data(), boxes.data(), in->Word(kAlarmA),
                               in->Word(kAlarmB), rows, columns, shown, in->Int(kPanelStyle));
    return Restored(graph, in->Int(kNumber), id);
}

}  // namespace dk

// ---- Dynamic legends (saved as legend records, 112) -----------------------------------------

namespace dk {
namespace {

constexpr int kLegendFixed = 128;
// Legends store no set id, so the font starts at 16 rather than 20. Style 4 lies before style 3;
// keep that order, as existing files depend on it.
enum LegendOffset : int {
    kLegendFont = 16,
    kLegendLinked = 80,
    kLegendCount = 84,
    kLegendPosition = 88,  // four floats
    kLegendStyle1 = 104,
    kLegendStyle2 = 108,
    kLegendStyle4 = 112,
    kLegendStyle3 = 116,
    kLegendStyle5 = 120,
    kLegendLast = 124,
};

}  // namespace

bool SaveLegend(QIODevice* file, CkGraph& graph, CkObject& object) {
    const auto& legend = static_cast<const DynLegend&>(object);
    RecordOut out(kLegendRecord, legend.subtype, kLegendFixed);
    out.Int(kNumber, legend.id);
    out.Font(kLegendFont, legend.font, true);
    // The link is stored as the number the object has in the file, because ids change on
    // restoring.
    out.Int(kLegendLinked, CkSavedNumber(&graph, CkObjectById(&graph, legend.linked)));
    out.Int(kLegendCount, static_cast<int>(legend.texts.size()));
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    CkSavedPosition(&graph, legend.id, &x1, &y1, &x2, &y2);
    const QSize size = CkGraphSize(&graph);
    // The far edges as the creation converts them: one past the last pixel.
    out.Float(kLegendPosition, x1);
    out.Float(kLegendPosition + 4, y1);
    // right() is the last pixel inside, so + 1 gives the far edge, and the extra half pixel keeps
    // a cut to whole pixels from losing one. For right 199 in a width of 400: 200.5 / 400 =
    // 0.50125, which gives 200.5 again and is cut to 200. max() keeps the division defined for an
    // empty graph.
    out.Float(kLegendPosition + 8,
              static_cast<float>((legend.rect.right() + 1.5) / std::max(1, size.width())));
    out.Float(kLegendPosition + 12,
              static_cast<float>((legend.rect.bottom() + 1.5) / std::max(1, size.height())));
    out.Int(kLegendStyle1, legend.styles[0]);
    out.Int(kLegendStyle2, legend.styles[1]);
    out.Int(kLegendStyle3, legend.styles[2]);
    out.Int(kLegendStyle4, legend.styles[3]);
    out.Int(kLegendStyle5, legend.styles[4]);
    out.Int(kLegendLast, legend.last);
    QByteArray texts;
    for (const std::string& text : legend.texts) {
        // Each text takes a zero-filled row of fixed width. Longer texts are cut to kLegendTextRow
        // - 1 bytes, so the row still ends in 0.
        QByteArray row(kLegendTextRow, '\0');
        std::memcpy(row.data(), text.data(), std::min<std::size_t>(text.size(), kLegendTextRow - 1));
        texts += row;
    }
    out.Bytes(texts);
    return out.WriteTo(file);
}

int RestoreLegend(QIODevice* file, CkGraph& graph, int length) {
    const auto in = RecordIn::Read(file, length, kLegendFixed);
    const int count = in ? in->Int(kLegendCount) : -1;
    QByteArray texts;
    // At least one text is required, unlike messages, where a count of 0 passes. The upper limit
    // is checked before the count is multiplied into a byte size.
    if (!in || count < 1 || count > kMaxChannels ||
        !RecordIn::ReadBytes(file, count * kLegendTextRow, &texts)) {
        return Unreadable(file);
    }
    for (int i = 0; i < count; ++i) {
        texts[i * kLegendTextRow + kLegendTextRow - 1] = '\0';  // every text ends inside its row
    }
    MakeFontCurrent(in->Font(kLegendFont));
    // The texts go in as consecutive fixed-width rows. A linked object has to be restored before
    // its legend; without a new id for it, the link passed is 0.
    const int id = WRDynLegendPtr(&graph, in->Float(kLegendPosition), in->Float(kLegendPosition + 4),
                                  in->Float(kLegendPosition + 8), in->Float(kLegendPosition + 12),
                                  in->Int(kLegendStyle1), in->Int(kLegendStyle2), in->Int(kLegendStyle3),
                                  in->Int(kLegendStyle4), in->Int(kLegendStyle5), texts.constData(),
                                  RestoredObject(graph, in->Int(kLegendLinked)), in->Int(kLegendLast));
    return Restored(graph, in->Int(kNumber), id);
}

}  // namespace dk
