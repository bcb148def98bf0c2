#include "scopes/teeth_scope_editor.h"

#include "Platform/StringTable.h"
#include "dashboards/curve_colours.h"
#include "scopes/teeth_texts.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

struct Arrows {
    int step;
};
/// The three pairs of arrows, coarse to fine.
constexpr Arrows kArrows[] = {{100}, {10}, {1}};

QString Css(uint32_t colour) {
    return QStringLiteral("background-color: #%1%2%3; border: 1px solid #404040;")
        .arg(colour & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((colour >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((colour >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
}

}  // namespace

int StepTimeSpan(int value, int step, bool up) {
    if (up) return value >= TeethScopeSpan::Maximum - step ? TeethScopeSpan::Maximum : value + step;
    return value < TeethScopeSpan::Minimum + step + 1 ? TeethScopeSpan::Minimum : value - step;
}

CSctmodDialog::CSctmodDialog(const TDNBOARD& definition, QWidget* parent)
    : QDialog(parent), m_edited(definition) {
    setWindowTitle(LoadResString(TeethText::EditorTitle));
    auto* outer = new QVBoxLayout(this);
    // Everything the editor changes is the graph's design: one frame holds it.
    auto* design = new QGroupBox(LoadResString(TeethText::GraphDesign), this);
    auto* layout = new QVBoxLayout(design);
    outer->addWidget(design);
    auto* time = new QHBoxLayout;
    for (const Arrows& arrows : kArrows) {
        auto* pair = new QVBoxLayout;
        pair->setSpacing(0);
        auto* up = new QToolButton(design);
        up->setArrowType(Qt::UpArrow);
        auto* down = new QToolButton(design);
        down->setArrowType(Qt::DownArrow);
        up->setToolTip(QStringLiteral("+%1").arg(arrows.step));
        down->setToolTip(QStringLiteral("-%1").arg(arrows.step));
        connect(up, &QToolButton::clicked, this, [this, arrows] { Step(arrows.step, true); });
        connect(down, &QToolButton::clicked, this, [this, arrows] { Step(arrows.step, false); });
        pair->addWidget(up);
        pair->addWidget(down);
        time->addLayout(pair);
    }
    m_timeSpan = new QLabel(design);
    m_timeSpan->setMinimumWidth(48);
    m_timeSpan->setAlignment(Qt::AlignCenter);
    m_timeSpan->setFrameShape(QFrame::Panel);
    m_timeSpan->setFrameShadow(QFrame::Sunken);
    time->addWidget(m_timeSpan);
    time->addWidget(new QLabel(LoadResString(TeethText::TimeSpanUnit), design));
    time->addStretch(1);
    layout->addLayout(time);

    m_tabs = new QTabBar(design);
    for (const QString& title : m_edited.channelTitles) m_tabs->addTab(title);
    layout->addWidget(m_tabs);
    auto* colour = new QHBoxLayout;
    m_colour = new QLabel(design);
    m_colour->setFixedSize(64, 24);
    colour->addWidget(m_colour);
    auto* choose = new QPushButton(LoadResString(TeethText::SelectColour), design);
    choose->setEnabled(!m_edited.colourCodes.empty());
    colour->addWidget(choose);
    colour->addStretch(1);
    layout->addLayout(colour);
    connect(m_tabs, &QTabBar::currentChanged, this, [this] { ShowColour(); });
    connect(choose, &QPushButton::clicked, this, &CSctmodDialog::ChooseColour);

    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    outer->addWidget(box);
    ShowTimeSpan();
    ShowColour();
}

void CSctmodDialog::Step(int step, bool up) {
    m_edited.timeScope = StepTimeSpan(m_edited.timeScope, step, up);
    ShowTimeSpan();
}

int CSctmodDialog::SelectedChannel() const {
    return m_tabs->currentIndex();
}

void CSctmodDialog::SetChannelColour(int colour) {
    const int channel = SelectedChannel();
    if (channel < 0 || channel >= static_cast<int>(m_edited.colourCodes.size())) return;
    m_edited.colourCodes[static_cast<size_t>(channel)] =
        static_cast<uint32_t>(std::clamp(colour, 0, kCurveColourCount - 1));
    ShowColour();
}

void CSctmodDialog::ShowTimeSpan() {
    m_timeSpan->setText(QString::number(static_cast<unsigned>(m_edited.timeScope)));
}

void CSctmodDialog::ShowColour() {
    const int channel = SelectedChannel();
    if (channel < 0 || channel >= static_cast<int>(m_edited.colourCodes.size())) {
        m_colour->setStyleSheet({});
        return;
    }
    m_colour->setStyleSheet(
        Css(GetDefaultCurveColor(static_cast<int>(m_edited.colourCodes[static_cast<size_t>(channel)]))));
}

void CSctmodDialog::ChooseColour() {
    const int channel = SelectedChannel();
    if (channel < 0 || channel >= static_cast<int>(m_edited.colourCodes.size())) return;
    const int chosen =
        ChooseCurveColour(static_cast<int>(m_edited.colourCodes[static_cast<size_t>(channel)]), this);
    if (chosen >= 0) SetChannelColour(chosen);
}

int ChooseCurveColour(int current, QWidget* parent) {
    QDialog dialog(parent);
    dialog.setWindowTitle(LoadResString(TeethText::SelectColour));
    auto* grid = new QGridLayout(&dialog);
    int chosen = -1;
    constexpr int kColumns = 5;
    for (int i = 0; i < kCurveColourCount; ++i) {
        auto* swatch = new QPushButton(&dialog);
        swatch->setFixedSize(40, 28);
        swatch->setCheckable(true);
        swatch->setChecked(i == current);
        swatch->setStyleSheet(Css(GetDefaultCurveColor(i)) +
                              (i == current ? QStringLiteral("border: 3px solid #000000;") : QString()));
        QObject::connect(swatch, &QPushButton::clicked, &dialog, [&dialog, &chosen, i] {
            chosen = i;
            dialog.accept();
        });
        grid->addWidget(swatch, i / kColumns, i % kColumns);
    }
    return dialog.exec() == QDialog::Accepted ? chosen : -1;
}
