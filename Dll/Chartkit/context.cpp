// The chart context, the program-wide object sequence, the replaceable hooks and the error report.

#include "internal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QThread>
#include <cstdlib>

namespace {

// Keeps the library's program-wide state: the current context, the object sequence, the list of
// reported errors and four replaceable hooks. Message boxes, waits, clock reads and startup
// failures go through a hook that starts out as the Default function here, so a host or a test can
// swap the behaviour without touching the callers. CkMakeCurrent initialises a context and makes
// it the one that the default box and the numbering consult. Errors are stored as code, mode and
// text, and become readable messages only when CkErrorText is asked.
RTContext* g_current = nullptr;
std::uint32_t g_sequence = 0;
std::uint32_t g_nextTimerKey = 0x4B430001;
std::vector<CkErrorRecord> g_errors;
constexpr std::size_t kErrorsKept = 1000;

// Without a QApplication no widget can be shown, so the question answers itself with Yes and the
// other styles with Ok.
CkAnswer DefaultBox(const QString& caption, const QString& text, CkBoxStyle style) {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        return style == CkBoxStyle::YesNoQuestion ? CkAnswer::Yes : CkAnswer::Ok;
    }
    QWidget* owner = g_current != nullptr ? g_current->window : nullptr;
    switch (style) {
        case CkBoxStyle::YesNoQuestion:
            // Only an explicit No counts as No; whatever else the box returns is taken as Yes.
            return QMessageBox::question(owner, caption, text, QMessageBox::Yes | QMessageBox::No) ==
                           QMessageBox::No
                       ? CkAnswer::No
                       : CkAnswer::Yes;
        case CkBoxStyle::OkExclamation:
            QMessageBox::warning(owner, caption, text);
            return CkAnswer::Ok;
        case CkBoxStyle::OkInformation:
            QMessageBox::information(owner, caption, text);
            return CkAnswer::Ok;
    }
    return CkAnswer::Ok;
}

// Waits keep the user interface alive: the events of the wait are processed.
void DefaultWait(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    // Each turn handles events for up to 10 ms and then sleeps 1 ms, so the wait can overrun a
    // little. Zero or a negative time returns at once without handling events. Event handlers run
    // inside the wait and may call back into the library.
    while (timer.elapsed() < milliseconds) {
        if (QCoreApplication::instance() != nullptr) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        QThread::msleep(1);
    }
}

// Milliseconds since the first call, which itself reads about 0. The 32-bit count wraps after
// roughly 49.7 days, so compare times by unsigned subtraction.
std::uint32_t DefaultClock() {
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return static_cast<std::uint32_t>(clock.elapsed());
}

void DefaultFailure() {
    std::exit(EXIT_FAILURE);
}

CkBoxHook g_box = DefaultBox;
CkWaitHook g_wait = DefaultWait;
CkClockHook g_clock = DefaultClock;
CkFailureHook g_failure = DefaultFailure;

struct ErrorText {
    int code;
    const char* text;
};
// Chartkit's own messages for the codes below 100.
constexpr ErrorText kErrorTexts[] = {
    {18, "Pen or brush could not be made"},
    {29, "Object cannot be bound to a data set"},
    {30, "Argument out of range or wrong object type"},
    {32, "Graph is not open for drawing"},
    {53, "Out of memory"},
    {54, "Object table is full or id out of range"},
    {55, "Data set is not defined"},
    {56, "No such object in this graph"},
    {59, "No free data set"},
};

}  // namespace

int CkVersion(int* minor) {
    if (minor != nullptr) {
        *minor = kCkVersionMinor;
    }
    return kCkVersionMajor;
}

void CkInitContext(RTContext* context) {
    if (context == nullptr) {
        return;
    }
    // The magic marks a context that already has its timer key, so repeated calls keep the key and
    // only the first one uses up a number.
    if (context->magic != ck::kContextMagic) {
        context->timerKey = g_nextTimerKey++;
        context->magic = ck::kContextMagic;
    }
}

int CkValidContext(const RTContext* context) {
    return context != nullptr && context->magic == ck::kContextMagic ? 1 : 0;
}

// The pointer is kept, not owned: the context must outlive its time as the current one. Null
// leaves no context current.
void CkMakeCurrent(RTContext* context) {
    CkInitContext(context);
    g_current = context;
}

RTContext* CkCurrent() {
    return g_current;
}

void CkStartupFailure() {
    g_failure();
}

// Numbers start at 1, so 0 always means that the current context has numbering switched off; such
// a call uses up no number.
std::uint32_t CkNextSequence() {
    if (g_current != nullptr && g_current->numberingOff != 0) {
        return 0;
    }
    return ++g_sequence;
}

// Returns the hook that was in force, so a caller can put it back later; null restores the
// default. The three setters below follow the same rule.
CkBoxHook CkSetBoxHook(CkBoxHook hook) {
    CkBoxHook old = g_box;
    g_box = hook != nullptr ? hook : DefaultBox;
    return old;
}
CkWaitHook CkSetWaitHook(CkWaitHook hook) {
    CkWaitHook old = g_wait;
    g_wait = hook != nullptr ? hook : DefaultWait;
    return old;
}
CkClockHook CkSetClockHook(CkClockHook hook) {
    CkClockHook old = g_clock;
    g_clock = hook != nullptr ? hook : DefaultClock;
    return old;
}
CkFailureHook CkSetFailureHook(CkFailureHook hook) {
    CkFailureHook old = g_failure;
    g_failure = hook != nullptr ? hook : DefaultFailure;
    return old;
}
CkAnswer CkShowBox(const QString& caption, const QString& text, CkBoxStyle style) {
    return g_box(caption, text, style);
}
void CkWait(int milliseconds) {
    g_wait(milliseconds);
}
std::uint32_t CkTickCount() {
    return g_clock();
}

int CkReportError(int code, int mode, const char* text) {
    // At 1000 records the oldest is dropped before the new one is added, so the list keeps the
    // latest ones in order.
    if (g_errors.size() >= kErrorsKept) {
        g_errors.erase(g_errors.begin());
    }
    g_errors.push_back({code, mode, text != nullptr ? std::string(text) : std::string()});
    // The result is always 0, which lets a failing function report and return in one statement, as
    // CkWrongType does.
    return 0;
}

int CkWrongType(const CkObject* object) {
    (void)object;
    return CkReportError(30, 0, nullptr);
}

// This is the live list, not a copy: a later report or clear changes it and invalidates iterators
// into it.
const std::vector<CkErrorRecord>& CkErrors() {
    return g_errors;
}
void CkClearErrors() {
    g_errors.clear();
}

// Mode 1 puts the record's text before the message, mode 2 after it, and other modes leave it out.
// No space is added: code 55 in mode 2 with the text " 7" gives "Data set is not defined 7". A
// code not in the table, such as 12, reads "Error 12".
QString CkErrorText(const CkErrorRecord& record) {
    QString message;
    for (const ErrorText& entry : kErrorTexts) {
        if (entry.code == record.code) {
            message = QString::fromLatin1(entry.text);
        }
    }
    if (message.isEmpty()) {
        message = QStringLiteral("Error %1").arg(record.code);
    }
    const QString text = QString::fromLatin1(record.text.c_str());
    if (record.mode == 1) {
        return text + message;
    }
    if (record.mode == 2) {
        return message + text;
    }
    return message;
}
