// The title and state bars over the current page.
#include "pages/status_bars.h"

#include <QPainter>

namespace {
// Draws two single-line text bars, one above the other, each with its own font and colours. The
// dialog creates both bars as its children and places them; callers then set texts and colours
// through the bars themselves. A setter schedules a repaint only when a value really changes.
constexpr int kTextIndent = 2;
}  // namespace

CaptionBar::CaptionBar(const QFont& font, QWidget* parent) : QWidget(parent) {
    setFont(font);
    // Qt does not erase the widget before painting, so paintEvent has to fill the whole rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CaptionBar::SetText(const QString& text) {
    if (text == m_text) return;
    m_text = text;
    update();
}

void CaptionBar::SetColours(const QColor& text, const QColor& background) {
    if (text == m_textColour && background == m_background) return;
    m_textColour = text;
    m_background = background;
    update();
}

void CaptionBar::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    painter.setPen(m_textColour);
    painter.drawText(rect().adjusted(kTextIndent, 0, 0, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_text);
}

CCorvStaDialog::CCorvStaDialog(const QFont& titleFont, const QFont& stateFont, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("CCorvStaDialog"));
    m_title = new CaptionBar(titleFont, this);
    m_state = new CaptionBar(stateFont, this);
    m_title->SetText(QLatin1String(kInitialText));
    m_state->SetText(QLatin1String(kInitialText));
}

void CCorvStaDialog::PlaceBars(int width, int titleHeight, int stateHeight) {
    m_title->setGeometry(0, 0, width, titleHeight);
    // With a title height of 20 the title covers rows 0 to 19, row 20 stays free and the state bar
    // starts at 21.
    m_state->setGeometry(0, titleHeight + 1, width, stateHeight);
}
