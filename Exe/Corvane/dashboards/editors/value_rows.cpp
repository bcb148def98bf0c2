#include "dashboards/editors/value_rows.h"

#include "dashboards/colour_controls.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kFieldWidth = 120;
constexpr int kArrowSize = 13;
constexpr int kRawTop = 0xFFFF;
/// The arrow pairs in their order on the row: coarse, medium, fine.
constexpr std::array<int, 3> kStepIndexes = {kCoarseStep, kMediumStep, kFineStep};

uint32_t Bgr(const QColor& c) {
    return static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) |
           (static_cast<uint32_t>(c.blue()) << 16);
}

}  // namespace

StepArrows::StepArrows(QWidget* parent)
    : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton* button : {m_up, m_down}) {
        button->setArrowType(button == m_up ? Qt::UpArrow : Qt::DownArrow);
        button->setFixedSize(kArrowSize + 6, kArrowSize);
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(button);
    }
    connect(m_up, &QToolButton::clicked, this, [this] { emit Stepped(true); });
    connect(m_down, &QToolButton::clicked, this, [this] { emit Stepped(false); });
}

ValueRow::ValueRow(const QString& label, QWidget* parent)
    : QWidget(parent),
      m_field(new CColorStatic(this)),
      m_label(new QLabel(label, this)),
      m_trackbar(new QSlider(Qt::Horizontal, this)) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(4);
    layout->setVerticalSpacing(2);
    m_label->setWordWrap(true);
    layout->addWidget(m_label, 0, 0, 1, 5);
    m_field->setFixedWidth(kFieldWidth);
    m_field->setFrameShape(QFrame::StyledPanel);
    m_field->setFrameShadow(QFrame::Sunken);
    m_field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_field->setMargin(2);
    layout->addWidget(m_field, 1, 0);
    for (size_t pair = 0; pair < m_arrows.size(); ++pair) {
        m_arrows[pair] = new StepArrows(this);
        layout->addWidget(m_arrows[pair], 1, static_cast<int>(pair) + 1);
        connect(m_arrows[pair], &StepArrows::Stepped, this,
                [this, pair](bool up) { OnStep(static_cast<int>(pair), up); });
    }
    layout->addWidget(m_trackbar, 1, 4);
    layout->setColumnStretch(4, 1);
    connect(m_trackbar, &QSlider::valueChanged, this, [this](int position) {
        if (m_ready) OnTrackbar(position);
    });
}

std::vector<QWidget*> ValueRow::HelpControls() const {
    return {m_field, m_arrows[0], m_arrows[1], m_arrows[2], m_trackbar};
}

void ValueRow::SetRowEnabled(bool enabled) {
    for (QWidget* w : HelpControls()) w->setEnabled(enabled);
    m_label->setEnabled(enabled);
    m_field->SetColor(Bgr(palette().color(enabled ? QPalette::Base : QPalette::Button)));
    if (!enabled) m_field->clear();
}

void ValueRow::SetTrackbar(int minimum, int maximum, int position) {
    m_ready = false;
    m_trackbar->setRange(minimum, maximum);
    m_trackbar->setValue(position);
    m_ready = true;
}

RawValueRow::RawValueRow(const QString& label, QWidget* parent) : ValueRow(label, parent) {}

void RawValueRow::Bind(Binding value, ValueText text) {
    m_value = std::move(value);
    m_text = std::move(text);
}

void RawValueRow::Refresh(const std::optional<EditScale>& scale) {
    m_scale = scale;
    SetRowEnabled(scale.has_value());
    if (!scale || !m_value) {
        SetTrackbar(0, kRawTop, 0);
        return;
    }
    uint16_t& stored = m_value();
    const int32_t value = ClampEditValue(*scale, stored);
    stored = static_cast<uint16_t>(std::clamp(value, 0, kRawTop));
    SetTrackbar(scale->lower, scale->upper, stored);
    Show(stored);
}

void RawValueRow::OnStep(int pair, bool up) {
    if (!m_scale || !m_value) return;
    const int index = up ? kStepIndexes[static_cast<size_t>(pair)] : -kStepIndexes[static_cast<size_t>(pair)];
    uint16_t& stored = m_value();
    stored = static_cast<uint16_t>(std::clamp(StepEditValue(*m_scale, index, stored), 0, kRawTop));
    SetTrackbar(m_scale->lower, m_scale->upper, stored);
    Show(stored);
    emit Changed();
}

void RawValueRow::OnTrackbar(int position) {
    if (!m_scale || !m_value) return;
    const int32_t value = std::clamp(ClampEditValue(*m_scale, position), 0, kRawTop);
    uint16_t& stored = m_value();
    if (value == stored) return;
    stored = static_cast<uint16_t>(value);
    Show(stored);
    emit Changed();
}

void RawValueRow::Show(int32_t value) {
    Field()->setText(m_text ? m_text(value) : QString::number(value));
}

HysteresisRow::HysteresisRow(const QString& label, QWidget* parent) : ValueRow(label, parent) {}

void HysteresisRow::Bind(Binding value) {
    m_value = std::move(value);
}

void HysteresisRow::Refresh(bool enabled) {
    m_enabled = enabled && m_value;
    SetRowEnabled(m_enabled);
    if (!m_enabled) {
        SetTrackbar(0, kHysteresisMaximum, 0);
        return;
    }
    const uint16_t value = m_value();
    SetTrackbar(0, kHysteresisMaximum, value);
    Field()->setText(HysteresisText(value));
}

void HysteresisRow::OnStep(int pair, bool up) {
    if (!m_enabled) return;
    uint16_t& stored = m_value();
    stored = StepHysteresis(stored, kHysteresisSteps[pair], up);
    SetTrackbar(0, kHysteresisMaximum, stored);
    Field()->setText(HysteresisText(stored));
    emit Changed();
}

void HysteresisRow::OnTrackbar(int position) {
    if (!m_enabled) return;
    uint16_t& stored = m_value();
    if (position == stored) return;
    stored = static_cast<uint16_t>(position);
    Field()->setText(HysteresisText(stored));
    emit Changed();
}
