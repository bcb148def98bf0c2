/*
 * Builds the dialog's widgets over a private copy of the definition and keeps the two in step. An
 * arrow press goes through Step, which changes the time span in the copy and then redraws the
 * number. A tab change or a colour set through SetChannelColour ends in ShowColour, which
 * refreshes the colour row for the selected channel. The constructor fills both displays itself
 * once the widgets exist.
 */
#include "scopes/teeth_scope_editor.h"

#include "Platform/StringTable.h"
#include "dashboards/curve_colours.h"
#include "dashboards/editors/value_rows.h"
#include "scopes/teeth_texts.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

/// The three pairs of arrows, coarse to fine, in tenths of a second.
constexpr int kArrowSteps[] = {100, 10, 1};
constexpr int kTimeSpanWidth = 48;

}  // namespace

// The limits are tested before the sum or difference is used, so a press that would pass one lands
// on it. With step 100, 450 goes up to 500; going down, 103 gives 3 and 102 gives 2.
int StepTimeSpan(int value, int step, bool up) {
    if (up) return value >= TeethScopeSpan::Maximum - step ? TeethScopeSpan::Maximum : value + step;
    return value < TeethScopeSpan::Minimum + step + 1 ? TeethScopeSpan::Minimum : value - step;
}

CSctmodDialog::CSctmodDialog(const TDNBOARD& definition, QWidget* parent, CurvePicking pickCurve)
    : QDialog(parent), m_edited(definition) {
    setWindowTitle(LoadResString(TeethText::EditorTitle));
    auto* outer = new QVBoxLayout(this);
    // Everything the editor changes is the graph's design: one frame holds it.
    auto* design = new QGroupBox(LoadResString(TeethText::GraphDesign), this);
    auto* layout = new QVBoxLayout(design);
    outer->addWidget(design);
    auto* time = new QHBoxLayout;
    for (const int step : kArrowSteps) {
        auto* arrows = new StepArrows(design);
        arrows->UpButton()->setToolTip(QStringLiteral("+%1").arg(step));
        arrows->DownButton()->setToolTip(QStringLiteral("-%1").arg(step));
        connect(arrows, &StepArrows::Stepped, this, [this, step](bool up) { Step(step, up); });
        time->addWidget(arrows);
    }
    m_timeSpan = new QLabel(design);
    m_timeSpan->setMinimumWidth(kTimeSpanWidth);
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
    m_colour = new ColourRow(QString(), LoadResString(TeethText::SelectColour), design);
    // The lambda looks up the tab at each call, so one binding serves all the tabs, and the
    // reference leads into the edited copy.
    m_colour->BindCurve(
        [this]() -> uint32_t& { return m_edited.colourCodes[static_cast<size_t>(SelectedChannel())]; },
        std::move(pickCurve));
    layout->addWidget(m_colour);
    // Connected only now because adding the first tab already makes it current and emits the
    // signal, at a time when m_colour is still null. The ShowColour call at the end of the
    // constructor covers that first selection.
    connect(m_tabs, &QTabBar::currentChanged, this, [this] { ShowColour(); });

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

// Gives -1 when the definition has no channel titles, since an empty tab bar has no current tab.
int CSctmodDialog::SelectedChannel() const {
    return m_tabs->currentIndex();
}

// Without a valid channel nothing changes, while a colour out of range is pulled to the nearest
// end: -3 is stored as 0.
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
    m_colour->Refresh(channel >= 0 && channel < static_cast<int>(m_edited.colourCodes.size()));
}
