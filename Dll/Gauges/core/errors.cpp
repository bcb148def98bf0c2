// The error reporter and the library's own texts.

#include "core/errors.h"

#include "core/library.h"

#include <QString>

namespace dk {
namespace {

// Turns an error code into a Chartkit report and, for codes of 100 and above, possibly a message
// box. rtReportError masks the code, passes it on, decides from its severity and the context's
// warnings setting whether to ask, and assembles the box from kTexts. One shared flag,
// g_boxShowing, keeps a report that arrives while a box is up from opening a second one. A No
// answer is stored in the context's abort flag.
constexpr int kFirstOwnCode = 100;
constexpr int kFirstCriticalCode = 148;
constexpr int kLastDdeCode = 119;
constexpr int kCodeMask = 0xFFF;
constexpr int kMessageOffset = 90;
constexpr int kMessageLimit = 100;

struct Text {
    int id;
    const char* english;
};
// Texts by id: the box parts, then the message of each code under id (code - 90).
constexpr Text kTexts[] = {
    {0, "\nWould you like to continue ?"},
    {1, "\nYour program will terminate !"},
    {2, "SERIOUS ERROR"},
    {3, "CRITICAL ERROR"},
    {5, "DDE Error"},
    {10, "Advise ack timeout"},
    {11, "Busy"},
    {12, "Data ack timeout"},
    {14, "Dll usage"},
    {15, "Exec ack timeout"},
    {16, "Invalid parameter"},
    {17, "Low Memory warning"},
    {18, "Memory error"},
    {19, "Not processed"},
    {20, "No conversation established with "},
    {21, "Poke ack timeout"},
    {22, "Postmsg failed"},
    {23, "Reentrancy"},
    {24, "Server died - "},
    {25, "System error"},
    {26, "Unadvise ack timeout"},
    {27, "Unfound queue id"},
    {28, "Too many conversations"},
    {29, "Too many items"},
    {43, "No free timers"},
    {44, "No history collection for data set "},
    {45, "Range is too large"},
    {46, "Graph window is too small "},
    {59, "The charting library is of an old version"},
    {103, "DDEML.DLL not initialized"},
};

// An id without an entry gives an empty string, so a code that has no text still gets a box with
// its closing sentence.
QString TextOf(int id, int limit) {
    for (const Text& text : kTexts) {
        if (text.id == id) {
            return QString::fromLatin1(text.english).left(limit);
        }
    }
    return {};
}

bool g_boxShowing = false;

}  // namespace

int rtReportError(int code, int mode, const char* text) {
    // Only the low twelve bits count: 0x1085 becomes 0x085, which is 133, and its message is then
    // text 43, "No free timers".
    const int c = code & kCodeMask;
    CkReportError(c, mode, text);
    if (c < kFirstOwnCode || g_boxShowing) {
        return 0;
    }
    g_boxShowing = true;
    const bool critical = c >= kFirstCriticalCode;
    RTContext* context = Context();
    // Without a context, warnings count as switched off, and only codes from 148 up still show.
    // The flag has to be cleared on this early return as well, or no box would open again.
    if (!(context != nullptr && context->warnings != 0) && !critical) {
        g_boxShowing = false;
        return 0;
    }
    const QString caption = TextOf(critical ? 3 : (c <= kLastDdeCode ? 5 : 2), 18);
    const QString message = TextOf(c - kMessageOffset, 79);
    const QString extra = text != nullptr ? QString::fromLatin1(text) : QString();
    QString body = mode == kTextFirst ? extra + message : (mode == kTextAfter ? message + extra : message);
    body += TextOf(critical ? 1 : 0, 33);
    body = body.left(kMessageLimit);
    const CkAnswer answer =
        CkShowBox(caption, body, critical ? CkBoxStyle::OkExclamation : CkBoxStyle::YesNoQuestion);
    g_boxShowing = false;
    if (answer == CkAnswer::No) {
        if (context != nullptr) {
            context->abort = 1;
        }
        return 1;
    }
    return 0;
}

}  // namespace dk
