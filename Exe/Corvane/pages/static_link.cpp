// The link control.
#include "pages/static_link.h"

#include "Platform/StringTable.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMouseEvent>

namespace {
// Turns a left click into an opened web or mail address and shows the link's state by underline,
// colour and cursor. Activate passes its candidate texts through SafeLink and gives what remains
// to the opener, a function pointer shared by all links. ApplyLook must run after a change of
// m_disabled or m_colour, since it derives the look from both.
bool OpenWithDesktop(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}
bool (*g_opener)(const QUrl&) = &OpenWithDesktop;
}  // namespace

CStaticLink::CStaticLink(int controlId, const QString& text, QWidget* parent)
    : QLabel(text, parent), m_controlId(controlId) {
    setTextFormat(Qt::PlainText);
    ApplyLook();
}

void CStaticLink::SetOpener(bool (*opener)(const QUrl&)) {
    g_opener = opener != nullptr ? opener : &OpenWithDesktop;
}

void CStaticLink::SetTarget(const QString& target) {
    m_target = target;
}

void CStaticLink::SetLinkDisabled(bool disabled) {
    m_disabled = disabled;
    ApplyLook();
}

QUrl CStaticLink::SafeLink(const QString& target) {
    const QString trimmed = target.trimmed();
    if (trimmed.isEmpty()) return {};
    // fromUserInput adds a scheme to a bare host name and makes a file URL of an absolute path, so
    // the scheme is tested on its result: the host name passes, the path ends at the last return.
    QUrl url = QUrl::fromUserInput(trimmed);
    if (!url.isValid()) return {};
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto")) return url;
    if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty())
        return url;
    return {};
}

void CStaticLink::ApplyLook() {
    QFont underlined = font();
    underlined.setUnderline(!m_disabled);
    setFont(underlined);
    QPalette palette = this->palette();
    // The plain colour comes from the application because this label's own palette may already
    // hold a link colour.
    palette.setColor(QPalette::WindowText, m_disabled ? QApplication::palette().color(QPalette::WindowText)
                                                      : QColor::fromRgb(m_colour));
    setPalette(palette);
    setCursor(m_disabled ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

void CStaticLink::Activate() {
    if (m_disabled) return;
    const QString candidates[] = {m_target, text(), LoadResString(m_controlId)};
    for (const QString& candidate : candidates) {
        const QUrl url = SafeLink(candidate);
        // A refused text or a failed opening moves on to the next candidate.
        if (url.isEmpty() || !g_opener(url)) continue;
        m_colour = kVisitedColour;
        ApplyLook();
        return;
    }
    QApplication::beep();
    m_disabled = true;
    ApplyLook();
}

void CStaticLink::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        Activate();
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}
