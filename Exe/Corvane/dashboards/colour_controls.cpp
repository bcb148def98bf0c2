/*
 * Paints the wells, label and button, and runs the choice of a curve colour. The selector keeps
 * its choice as a curve index: CurveColourIndex turns a colour into an index and
 * GetDefaultCurveColor turns it back for the wells. A press on a well emits Clicked, Select stores
 * the new index and recolours the first well, and SelectedIndex answers it. Colours travel as
 * 0x00BBGGRR numbers, and ToQColor converts them where Qt needs a QColor.
 */
#include "dashboards/colour_controls.h"

#include "Platform/StringTable.h"
#include "dashboards/curve_colours.h"
#include "dashboards/dashboards_texts.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QVBoxLayout>
#include <array>

namespace {

constexpr QSize kWellSize(28, 20);
/// The standard wells, 0x00BBGGRR.
constexpr std::array<uint32_t, 14> kStandardWells = {0xFFFFFF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0x0000FF,
                                                     0xFF00FF, 0xFF0000, 0x008000, 0x808000, 0x000080,
                                                     0x008080, 0x800000, 0xC0C0C0, 0x808080};
constexpr int kStandardColumns = 7;
constexpr uint32_t kFocusXor = 0xFFFFFF00u;
constexpr uint32_t kDisabledXor = 0x40404000u;

// Red sits in the lowest byte, so 0x0000FF gives QColor(255, 0, 0); the top byte is ignored.
QColor ToQColor(uint32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

}  // namespace

HTColorWellWnd::HTColorWellWnd(uint32_t colour, QWidget* parent) : QWidget(parent), m_colour(colour) {
    setFixedSize(kWellSize);
    setCursor(Qt::ArrowCursor);
}

void HTColorWellWnd::SetColour(uint32_t colour) {
    m_colour = colour;
    update();
}

void HTColorWellWnd::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r.adjusted(2, 2, 0, 0), ToQColor(m_colour));
    // A sunken frame: shadow on the top and left, highlight on the bottom and right, a black line inside.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.setPen(Qt::black);
    // An outline drawn by a one-pixel pen reaches one pixel past the rectangle's width and height.
    // In a 28 by 20 well it runs over x 1 to 26 and y 1 to 18, just inside the frame, and leaves
    // 24 by 16 pixels of colour.
    painter.drawRect(r.adjusted(1, 1, -2, -2));
}

void HTColorWellWnd::mousePressEvent(QMouseEvent* event) {
    // The choice is made on the press, not on the release.
    if (event->button() == Qt::LeftButton) emit Clicked(m_colour);
    QWidget::mousePressEvent(event);
}

CCorvColselDialog::CCorvColselDialog(QWidget* parent, int colourIndex) : QDialog(parent) {
    setWindowTitle(LoadResString(BoardText::ColourSelector));
    const uint32_t opening = GetDefaultCurveColor(colourIndex);
    // From here on the index counts, not the opening colour: both large wells are filled from
    // m_selected, so they start out equal.
    m_selected = CurveColourIndex(opening);
    auto* layout = new QVBoxLayout(this);
    auto* current = new QGridLayout;
    auto* fresh = new HTColorWellWnd(GetDefaultCurveColor(m_selected), this);
    auto* previous = new HTColorWellWnd(GetDefaultCurveColor(m_selected), this);
    current->addWidget(new QLabel(LoadResString(BoardText::NewColour), this), 0, 0);
    current->addWidget(fresh, 0, 1);
    current->addWidget(new QLabel(LoadResString(BoardText::PreviousColour), this), 1, 0);
    current->addWidget(previous, 1, 1);
    current->setColumnStretch(2, 1);
    layout->addLayout(current);
    // The "New" well must stay first, because Select recolours m_wells.front(). The pointers do
    // not own the wells; the dialog does, as their parent.
    m_wells = {fresh, previous};
    auto* standard = new QGridLayout;
    for (size_t i = 0; i < kStandardWells.size(); ++i) {
        auto* well = new HTColorWellWnd(kStandardWells[i], this);
        // Wells fill row by row: index 9 lands in row 1, column 2.
        standard->addWidget(well, static_cast<int>(i) / kStandardColumns,
                            static_cast<int>(i) % kStandardColumns);
        m_wells.push_back(well);
    }
    layout->addLayout(standard);
    for (HTColorWellWnd* well : m_wells) {
        // The "New" well only displays. The "Previous" well is connected, so a click on it goes
        // back to the opening choice.
        if (well != fresh) connect(well, &HTColorWellWnd::Clicked, this, &CCorvColselDialog::Select);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void CCorvColselDialog::Select(uint32_t colour) {
    // m_selected changes with each click, before OK or Cancel, so a caller has to check the
    // dialog's result before using the index. The well then shows the colour of that index rather
    // than the clicked number.
    m_selected = CurveColourIndex(colour);
    m_wells.front()->SetColour(GetDefaultCurveColor(m_selected));
}

CColorStatic::CColorStatic(QWidget* parent) : QLabel(parent), m_background(0), m_text(0) {
    // Without this Qt would not fill a plain label with the Window colour that ApplyColours sets.
    setAutoFillBackground(true);
    // Qt colours are 0xRRGGBB: the system colour is turned into 0x00BBGGRR.
    const QColor button = palette().color(QPalette::Button);
    // A button colour of red 240, green 200, blue 16 becomes 0x10C8F0.
    m_background = static_cast<uint32_t>(button.red()) | (static_cast<uint32_t>(button.green()) << 8) |
                   (static_cast<uint32_t>(button.blue()) << 16);
    ApplyColours();
}

void CColorStatic::SetColor(uint32_t colour) {
    m_background = colour;
    ApplyColours();
    repaint();
}

void CColorStatic::ApplyColours() {
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(m_background));
    p.setColor(QPalette::WindowText, ToQColor(m_text));
    setPalette(p);
}

CColorButton::CColorButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void CColorButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    // The style draws only the bevel. The fill then covers its middle, so the label has to be
    // drawn by hand after it.
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
    const QRect inside = rect().adjusted(3, 3, -3, -3);
    painter.fillRect(inside, ToQColor(m_background));
    if (hasFocus()) {
        // The mask clears the top byte, leaving a plain 0x00BBGGRR colour: a background of
        // 0xC0C0C0 gives 0x3F3FC0.
        painter.setPen(QPen(ToQColor((m_background ^ kFocusXor) & 0xFFFFFF), 1, Qt::DotLine));
        painter.drawRect(inside);
    }
    if (!isEnabled())
        painter.fillRect(inside,
                         QBrush(ToQColor((m_background ^ kDisabledXor) & 0xFFFFFF), Qt::DiagCrossPattern));
    painter.setPen(ToQColor(m_text));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
}
