// The dialogs of dynamic texts, alarm texts and messages: the box, its border and colour, the
// text attributes, and what each kind shows.

#include "datasets/data_set.h"
#include "dialogs/dialog_support.h"
#include "texts/dyn_text.h"

#include <cmath>

namespace dk {
namespace {

using namespace dlg;

// Runs three dialogs, for dynamic texts, alarm texts and messages, which share their handling of
// the box. On opening, TakeBox copies the object's box into a TextCopy, turning pixels into
// percent of the graph, and ShowBox fills the controls. Commands a dialog doesn't handle itself go
// to BoxCommand, which changes only the copy, and GiveBox turns the copy back into pixels on OK.
// Each procedure adds the fields of its own kind around these steps. The ids must match the
// DYNTEXT, ALARMTEXT and MESSAGE templates.
enum BoxId : int {
    kHeight = 1811,
    kWidth = 1812,
    kTop = 1813,
    kLeft = 1814,
    kBorder = 1810,
    kBorderAttributes = 500,
    kBoxColour = 1050,
    kTextParameters = 1103,
    kAlarmButton = 1760,
    kDecimals = 1850,
    kFirstStateColour = 1817,
    kFirstMessageText = 1868,
    kFirstMessageColour = 1860,
};
constexpr double kPercent = 100.0;
// Counts characters of the typed text. They are then converted to Latin-1, one byte each, so at
// most 41 bytes plus the closing zero are handed on.
constexpr int kMessageLimit = 41;

// What the text dialogs edit, in percent of the graph window for the box.
struct TextCopy {
    TextObject* object = nullptr;
    CkGraph* graph = nullptr;
    double left = 0, top = 0, width = 0, height = 0;
    // These record that a size was typed, not that it differs: typing the same width again also
    // turns automatic width off on OK.
    bool widthEdited = false, heightEdited = false;
    int frameFlag = 0;
    CkLine framePen;
    int background = -1;
    CkFont font;
    int decimals = 0;
    int colours[kAlarmColours] = {};
    MessageEntry entries[kMessageEntries];
};

void TakeBox(TextCopy& c, TextObject& object) {
    c.object = &object;
    c.graph = GraphOf(&object);
    const QSize size = CkGraphSize(c.graph);
    // At least 1, so that a graph with no width or height doesn't cause a division by zero. In a
    // graph 400 pixels wide, a box starting at 100 has left = 25.
    const double W = std::max(1, size.width()), H = std::max(1, size.height());
    c.left = kPercent * object.rect.left() / W;
    c.top = kPercent * object.rect.top() / H;
    c.width = kPercent * object.rect.width() / W;
    c.height = kPercent * object.rect.height() / H;
    c.frameFlag = object.frameFlag;
    c.framePen = object.framePen;
    c.background = object.background;
    c.font = object.font;
}

void ShowBox(DkWindow w, const TextCopy& c) {
    SetNumber(w, kLeft, c.left, 3);
    SetNumber(w, kTop, c.top, 3);
    SetNumber(w, kWidth, c.width, 3);
    SetNumber(w, kHeight, c.height, 3);
    Check(w, kBorder, c.frameFlag != 0);
    Enable(w, kBorderAttributes, c.frameFlag != 0);
    SetItems(w, kBoxColour, ColourNames());
    SelectColour(w, kBoxColour, c.background);
}

// The box's edits: moving keeps the size, width and height move the far edges.
bool BoxCommand(DkWindow w, TextCopy& c, int id) {
    // Returns true for each id that belongs to the box, even if the number typed was refused, and
    // false for other ids.
    double v = 0;
    switch (id) {
        case kLeft:
            if (Number(w, id, &v)) c.left = v;
            return true;
        case kTop:
            if (Number(w, id, &v)) c.top = v;
            return true;
        case kWidth:
            // Zero and negative sizes are refused and the old size stays. Left and top take any
            // number, so a box may start outside the graph.
            if (Number(w, id, &v) && v > 0) c.width = v, c.widthEdited = true;
            return true;
        case kHeight:
            if (Number(w, id, &v) && v > 0) c.height = v, c.heightEdited = true;
            return true;
        case kBorder:
            c.frameFlag = Checked(w, kBorder) ? 1 : 0;
            Enable(w, kBorderAttributes, c.frameFlag != 0);
            return true;
        case kBorderAttributes:
            LineAttributes(w, &c.framePen);
            return true;
        case kBoxColour:
            c.background = SelectedColour(w, kBoxColour);
            return true;
        case kTextParameters:
            TextAttributes(w, &c.font);
            return true;
        default:
            return false;
    }
}

void GiveBox(const TextCopy& c) {
    TextObject& o = *c.object;
    if (c.graph != nullptr) {
        // The old area has to be invalidated before rect is replaced, or its picture could stay on
        // the graph; the new area follows at the end.
        CkInvalidate(c.graph, o.rect);
    }
    const QSize size = CkGraphSize(c.graph);
    // The position is cut off while the size is rounded and kept at 1 or more. At 12.5 percent of
    // 300 pixels, which is 37.5, x becomes 37 but a width becomes 38.
    const int x = static_cast<int>(c.left / kPercent * size.width());
    const int y = static_cast<int>(c.top / kPercent * size.height());
    const int width = std::max(1, static_cast<int>(std::lround(c.width / kPercent * size.width())));
    const int height = std::max(1, static_cast<int>(std::lround(c.height / kPercent * size.height())));
    o.rect = QRect(x, y, width, height);
    // Automatic sizing ends only for a side that was edited; the other side keeps its flag. This
    // must come before fx2 and fy2, which depend on the flags.
    o.autoWidth = c.widthEdited ? 0 : o.autoWidth;
    o.autoHeight = c.heightEdited ? 0 : o.autoHeight;
    // A resized graph lays the box out from its fractions: the edited box becomes them.
    o.fx1 = static_cast<float>(c.left / kPercent);
    o.fy1 = static_cast<float>(c.top / kPercent);
    // The far edge as a fraction: left 25 and width 50 give 0.75. A side still sized automatically
    // stores 0 instead.
    o.fx2 = o.autoWidth != 0 ? 0.0f : static_cast<float>((c.left + c.width) / kPercent);
    o.fy2 = o.autoHeight != 0 ? 0.0f : static_cast<float>((c.top + c.height) / kPercent);
    o.frameFlag = c.frameFlag;
    o.framePen = c.framePen;
    o.background = c.background;
    o.font = c.font;
    // The height follows from the font's points, so it is set again whenever the font is handed
    // over.
    o.h = CkPointsToHeight(c.font.points);
    if (c.graph != nullptr) {
        CkInvalidate(c.graph, o.rect);
    }
}

// Each kind has a guard and a copy of its own, so a text dialog and a message dialog never write
// to each other's edits.
Busy g_textBusy, g_alarmTextBusy, g_messageBusy;
TextCopy g_text, g_alarmText, g_message;

}  // namespace
}  // namespace dk

using namespace dk;
using namespace dk::dlg;

extern "C" DK_API intptr_t DynTextDlgProc(DkWindow w, int message, intptr_t wParam, intptr_t lParam) {
    TextCopy& c = g_text;
    if (message == kInitDialog) {
        if (!g_textBusy.Enter(w)) {
            return 1;
        }
        // The caller has to pass a DynText here. TakeBox keeps it as a TextObject, and the later
        // static_cast back relies on this type.
        auto* text = reinterpret_cast<DynText*>(lParam);
        c = TextCopy{};
        TakeBox(c, *text);
        c.decimals = text->decimals;
        ShowBox(w, c);
        SetNumber(w, kDecimals, c.decimals);
        return 1;
    }
    if (message != kCommand) {
        return 0;
    }
    const int id = CommandId(wParam);
    double v = 0;
    if (id == kOk) {
        GiveBox(c);
        static_cast<DynText*>(c.object)->decimals = c.decimals;
        g_textBusy.Leave(w, kOk);
    } else if (id == kCancel) {
        g_textBusy.Leave(w, kCancel);
    } else if (id == kDecimals) {
        // Limited at once, unlike the box values: 15 is held as 12, -3 as 0, and 2.9 as 2.
        if (Number(w, id, &v)) c.decimals = std::clamp(static_cast<int>(v), 0, 12);
    } else if (id == kAlarmButton) {
        auto* text = static_cast<DynText*>(c.object);
        // Works on the data set itself and not on the copy, so it isn't part of what OK writes
        // back.
        AlarmAttributes(w, text->dataSet, text->channel);
    } else {
        BoxCommand(w, c, id);
    }
    return 1;
}

extern "C" DK_API intptr_t AlarmTextDlgProc(DkWindow w, int message, intptr_t wParam, intptr_t lParam) {
    TextCopy& c = g_alarmText;
    if (message == kInitDialog) {
        if (!g_alarmTextBusy.Enter(w)) {
            return 1;
        }
        auto* text = reinterpret_cast<AlarmText*>(lParam);
        c = TextCopy{};
        TakeBox(c, *text);
        std::copy(std::begin(text->colours), std::end(text->colours), c.colours);
        ShowBox(w, c);
        for (int k = 0; k < kAlarmColours; ++k) {
            SetItems(w, kFirstStateColour + k, ColourNames());
            SelectColour(w, kFirstStateColour + k, c.colours[k]);
        }
        return 1;
    }
    if (message != kCommand) {
        return 0;
    }
    const int id = CommandId(wParam);
    if (id == kOk) {
        GiveBox(c);
        std::copy(std::begin(c.colours), std::end(c.colours), static_cast<AlarmText*>(c.object)->colours);
        g_alarmTextBusy.Leave(w, kOk);
    } else if (id == kCancel) {
        g_alarmTextBusy.Leave(w, kCancel);
    } else if (id >= kFirstStateColour && id < kFirstStateColour + kAlarmColours) {
        // The distance from the first state id is the array index: id 1819 changes colours[2]. The
        // range test before it keeps the index inside the array.
        c.colours[id - kFirstStateColour] = SelectedColour(w, id);
    } else if (id == kAlarmButton) {
        auto* text = static_cast<AlarmText*>(c.object);
        AlarmAttributes(w, text->dataSet, text->channel);
    } else {
        BoxCommand(w, c, id);
    }
    return 1;
}

extern "C" DK_API intptr_t MessageDlgProc(DkWindow w, int message, intptr_t wParam, intptr_t lParam) {
    TextCopy& c = g_message;
    if (message == kInitDialog) {
        if (!g_messageBusy.Enter(w)) {
            return 1;
        }
        auto* m = reinterpret_cast<dk::Message*>(lParam);
        c = TextCopy{};
        TakeBox(c, *m);
        std::copy(std::begin(m->entries), std::end(m->entries), c.entries);
        ShowBox(w, c);
        for (int i = 0; i < kMessageEntries; ++i) {
            SetText(w, kFirstMessageText + i, QString::fromLatin1(c.entries[i].text));
            SetItems(w, kFirstMessageColour + i, ColourNames());
            SelectColour(w, kFirstMessageColour + i, c.entries[i].colourIndex);
            // Only entries below count that hold a text can be edited; the others are shown
            // disabled.
            const bool used = i < m->count && c.entries[i].text[0] != '\0';
            Enable(w, kFirstMessageText + i, used);
            Enable(w, kFirstMessageColour + i, used);
        }
        return 1;
    }
    if (message != kCommand) {
        return 0;
    }
    const int id = CommandId(wParam);
    if (id == kOk) {
        auto* m = static_cast<dk::Message*>(c.object);
        // The order matters: GiveBox brings the new font and the entries follow, since Measure
        // needs both. The area is invalidated again afterwards because measuring may change rect.
        GiveBox(c);
        std::copy(std::begin(c.entries), std::end(c.entries), m->entries);
        m->pitch = 0;  // measured again for the new texts and font
        if (c.graph != nullptr) {
            m->Measure(*c.graph);
            CkInvalidate(c.graph, m->rect);
        }
        g_messageBusy.Leave(w, kOk);
    } else if (id == kCancel) {
        g_messageBusy.Leave(w, kCancel);
    } else if (id >= kFirstMessageText && id < kFirstMessageText + kMessageEntries) {
        // Cut before it is converted and copied, so the entry never receives more than
        // kMessageLimit characters.
        CopyText(c.entries[id - kFirstMessageText].text,
                 Text(w, id).left(kMessageLimit).toLatin1().constData());
    } else if (id >= kFirstMessageColour && id < kFirstMessageColour + kMessageEntries) {
        c.entries[id - kFirstMessageColour].colourIndex = SelectedColour(w, id);
    } else if (id == kAlarmButton) {
        AlarmAttributes(w, c.object->dataSet, -1);
    } else if (id != kWidth && id != kHeight) {
        // Width and height don't get this far, as a message's size comes from Measure. The size
        // flags thus stay false, and GiveBox leaves automatic sizing as it was.
        BoxCommand(w, c, id);
    }
    return 1;
}
