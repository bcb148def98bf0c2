/*
 * Edits the LEDs of a graph as three parallel lists in the dialog's own definition: colour codes,
 * low values and high values, where one index means one LED. The tabs report a choice, insertion,
 * removal or count; the handlers change all three lists together and then redraw the tabs and the
 * one page that shows LED m_current. At least one LED exists at all times, which the index
 * clamping relies on. The base class drives the rest through ItemChanged, RefreshOwn, ConfirmOwn
 * and WriteOwn.
 */
#include "dashboards/editors/led_editor.h"

#include "Platform/StringTable.h"
#include "dashboards/colour_controls.h"
#include "dashboards/editors/editor_texts.h"
#include "dashboards/editors/tab_set.h"
#include "dashboards/editors/value_rows.h"

#include <QGroupBox>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Marks an LED whose colour has not been chosen; ConfirmOwn does not accept a definition that
// still holds it.
constexpr uint32_t kNoCurveColour = 0xFFFFFFFFu;
constexpr int32_t kRawTop = 0xFFFF;

constexpr TabSetTexts kLedTabTexts = {EditorText::LedTab, EditorText::LedCount, EditorText::InsertLedBefore,
                                      EditorText::InsertLedBehind, EditorText::SuppressLed};

// Limits a value to what the 16-bit lists can hold instead of letting it wrap: -5 becomes 0, and
// 70000 becomes 65535 where a bare cast would give 4464.
uint16_t Word(int32_t value) {
    return static_cast<uint16_t>(std::clamp(value, 0, kRawTop));
}

}  // namespace

CCorvLedmodDialog::CCorvLedmodDialog(CCorvBoard& board, const DEVBOARD& definition, bool variableChoice,
                                     ColourPicking pickColour, CurvePicking pickCurve, QWidget* parent)
    : CCorvSingleEditor(board, definition, variableChoice, EditorText::LedsEditing, std::move(pickColour),
                        parent),
      m_openingType(definition.type),
      m_openingCount(static_cast<int>(definition.colourCodes.size())) {
    // The three lists of the LEDs go together; a definition without LEDs gets one to edit.
    DEVBOARD& d = Edited();
    // The base constructor has already resolved the item, so the new LED can take its scale. It
    // goes in at the front, and the resizes below drop leftover band values behind it.
    if (d.colourCodes.empty()) AddLedAt(0);
    if (d.colourCodes.size() > static_cast<size_t>(kMaxLedSegments)) d.colourCodes.resize(kMaxLedSegments);
    // The colour list sets the LED count: bands missing for a colour become 0 to 0, and bands
    // without a colour are cut.
    d.lowValues.resize(d.colourCodes.size(), 0);
    d.highValues.resize(d.colourCodes.size(), 0);

    BuildNameAndVariable();
    BuildDirection(EditorText::HorizontalLedgraph, GaugeType::HorizontalLed, EditorText::VerticalLedgraph,
                   GaugeType::VerticalLed, 0);
    BuildAlarmThresholds(true);
    BuildAlarmColours();

    QGroupBox* leds = AddGroup(EditorText::Leds);
    auto* layout = new QVBoxLayout(leds);
    m_tabs = new TabSet(kLedTabTexts, kMaxLedSegments, leds);
    layout->addWidget(m_tabs);
    m_ledPage = new QWidget(leds);
    auto* page = new QVBoxLayout(m_ledPage);
    page->setContentsMargins(0, 0, 0, 0);
    // The rows get functions, not references, because inserting an LED can move the vectors'
    // storage and a tab change moves m_current. The element is looked up at each call.
    m_ledLow = AddValueRow(
        page, EditorText::LedLowest,
        [this]() -> uint16_t& { return Edited().lowValues[static_cast<size_t>(m_current)]; },
        EditorText::HelpLedLowest);
    m_ledHigh = AddValueRow(
        page, EditorText::LedHighest,
        [this]() -> uint16_t& { return Edited().highValues[static_cast<size_t>(m_current)]; },
        EditorText::HelpLedHighest);
    m_ledColour = new ColourRow(LoadResString(EditorText::LedColour),
                                LoadResString(EditorText::SelectLedColour), m_ledPage);
    m_ledColour->BindCurve(
        [this]() -> uint32_t& { return Edited().colourCodes[static_cast<size_t>(m_current)]; },
        std::move(pickCurve));
    page->addWidget(m_ledColour);
    layout->addWidget(m_ledPage);
    SetHelp({m_tabs->Tabs()}, EditorText::HelpLedTabs);
    SetHelp({m_ledColour->Swatch(), m_ledColour->Button()}, EditorText::HelpLedColour);
    connect(m_tabs, &TabSet::CurrentChosen, this, &CCorvLedmodDialog::ShowLed);
    connect(m_tabs, &TabSet::InsertChosen, this, &CCorvLedmodDialog::InsertLed);
    connect(m_tabs, &TabSet::SuppressChosen, this, &CCorvLedmodDialog::SuppressLed);
    connect(m_tabs, &TabSet::CountChosen, this, &CCorvLedmodDialog::SetLedCount);

    // Must follow the creation of the tabs and the page, since it reaches RebuildLeds through the
    // virtual RefreshOwn. The base constructor could not make this call, as the override would not
    // yet be in force there.
    Initialise();
    FinishGeometry();
}

void CCorvLedmodDialog::AddLedAt(int position) {
    DEVBOARD& d = Edited();
    const std::optional<EditScale> scale = Scale();
    const auto at = static_cast<std::ptrdiff_t>(position);
    // All three inserts use the same position, which keeps colour and band of the LEDs behind it
    // together. Without a scale the band is 0 to 0.
    d.colourCodes.insert(d.colourCodes.begin() + at, kNoCurveColour);
    d.lowValues.insert(d.lowValues.begin() + at, Word(scale ? scale->lower : 0));
    d.highValues.insert(d.highValues.begin() + at, Word(scale ? scale->upper : 0));
}

// Trims the bands to the scale of the new item: a band of 10 to 200 becomes 50 to 150 for an item
// of 50 to 150. A band wholly outside comes out crossed, for instance 200 to 250 becomes 200 to
// 100 on a scale of 0 to 100, and ConfirmOwn then refuses it.
void CCorvLedmodDialog::ItemChanged() {
    const std::optional<EditScale> scale = Scale();
    if (!scale) return;
    DEVBOARD& d = Edited();
    for (uint16_t& low : d.lowValues) low = Word(std::max<int32_t>(low, scale->lower));
    for (uint16_t& high : d.highValues) high = Word(std::min<int32_t>(high, scale->upper));
}

void CCorvLedmodDialog::RefreshOwn(bool /*fromNone*/) {
    RebuildLeds();
}

void CCorvLedmodDialog::RebuildLeds() {
    m_ledPage->hide();
    // After a removal the index may lie past the end: with five LEDs and index 4 current, removing
    // one leaves four and selects index 3.
    m_current = std::clamp(m_current, 0, LedCount() - 1);
    m_tabs->Show(LedCount(), m_current);
    m_tabs->setEnabled(HasItem());
    RefreshLedPage();
    m_ledPage->show();
}

void CCorvLedmodDialog::RefreshLedPage() {
    const std::optional<EditScale> scale = Scale();
    m_ledLow->Refresh(scale);
    m_ledHigh->Refresh(scale);
    m_ledColour->Refresh(HasItem());
}

void CCorvLedmodDialog::ShowLed(int index) {
    if (index < 0 || index >= LedCount()) return;
    m_current = index;
    m_tabs->Show(LedCount(), m_current);
    RefreshLedPage();
}

void CCorvLedmodDialog::InsertLed(int position) {
    // A position equal to the count is allowed and appends behind the last LED.
    if (LedCount() >= kMaxLedSegments || position < 0 || position > LedCount()) return;
    AddLedAt(position);
    m_current = position;
    RebuildLeds();
}

void CCorvLedmodDialog::SuppressLed(int index) {
    // The last remaining LED cannot be removed; RebuildLeds needs a count of at least 1 for its
    // clamp.
    if (LedCount() <= 1 || index < 0 || index >= LedCount()) return;
    DEVBOARD& d = Edited();
    const auto at = static_cast<std::ptrdiff_t>(index);
    d.colourCodes.erase(d.colourCodes.begin() + at);
    d.lowValues.erase(d.lowValues.begin() + at);
    d.highValues.erase(d.highValues.begin() + at);
    RebuildLeds();
}

void CCorvLedmodDialog::SetLedCount(int count) {
    // Growing from 3 to 5 appends two LEDs without a colour; shrinking from 5 to 3 drops the last
    // two with their colours and bands.
    count = std::clamp(count, 1, kMaxLedSegments);
    DEVBOARD& d = Edited();
    while (LedCount() < count) AddLedAt(LedCount());
    if (LedCount() > count) {
        d.colourCodes.resize(static_cast<size_t>(count));
        d.lowValues.resize(static_cast<size_t>(count));
        d.highValues.resize(static_cast<size_t>(count));
    }
    RebuildLeds();
}

// Checks in order of need: colours, then each band by itself, then neighbouring bands. A missing
// colour shows its LED without a message.
bool CCorvLedmodDialog::ConfirmOwn() {
    const DEVBOARD& d = Edited();
    const int count = LedCount();
    for (int i = 0; i < count; ++i) {
        if (d.colourCodes[static_cast<size_t>(i)] == kNoCurveColour) {
            ShowLed(i);
            return false;
        }
    }
    for (int i = 0; i < count; ++i) {
        if (d.highValues[static_cast<size_t>(i)] < d.lowValues[static_cast<size_t>(i)]) {
            Refuse(EditorText::DisplayRangeCrossed);
            ShowLed(i);
            return false;
        }
    }
    for (int i = 0; i + 1 < count; ++i) {
        const auto here = static_cast<size_t>(i);
        // Equal neighbours pass; only a decrease counts. With lows 0, 50, 40 the pair at i = 1
        // raises the question, and Yes shows the LED at index 2.
        if (d.lowValues[here + 1] < d.lowValues[here] || d.highValues[here + 1] < d.highValues[here]) {
            if (AskYesNo(EditorText::LedsNotGrowing)) {
                ShowLed(i + 1);
                return false;
            }
            // No accepts the bands as they are, and leaving the loop keeps the question from
            // coming up again for later pairs.
            break;
        }
    }
    return true;
}

void CCorvLedmodDialog::WriteOwn() {
    // The window takes the size of its new direction or count and is placed afresh.
    if (LedCount() != m_openingCount || Edited().type != m_openingType) Edited().rect = {};
}
