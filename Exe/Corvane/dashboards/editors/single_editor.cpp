/*
 * Provides the shared parts of the dialogs that edit a gauge with one variable. A derived
 * constructor builds the groups it wants, then calls Initialise to fill them and FinishGeometry.
 * Value and colour rows work directly on the edited definition through bound functions, while
 * names, titles and units stay in their language boxes until Confirm collects them. The chosen
 * item, m_itemId, supplies the scale, the value texts and the original titles, so choosing another
 * one refreshes whatever depends on it.
 */
#include "dashboards/editors/single_editor.h"

#include "Platform/StringTable.h"
#include "dashboards/board.h"
#include "dashboards/colour_controls.h"
#include "dashboards/editors/count_list.h"
#include "dashboards/editors/editor_items.h"
#include "dashboards/editors/editor_texts.h"
#include "dashboards/editors/language_box.h"
#include "dashboards/editors/value_rows.h"
#include "dashboards/editors/variable_chooser.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

/// A title longer than this is cut; a unit longer than kMaxUnit too.
constexpr int kMaxTitle = 127;
constexpr int kMaxUnit = 15;
/// The graduation list's entries.
constexpr int kFirstGraduationCount = 2;
constexpr int kLastGraduationCount = 13;

// Counts QString's 16-bit units: a text of 130 is cut to its first 127, while one of exactly 127
// stays whole.
QString Cut(const QString& text, int length) {
    return text.size() > length ? text.left(length) : text;
}

}  // namespace

CCorvSingleEditor::CCorvSingleEditor(CCorvBoard& board, const DEVBOARD& definition, bool variableChoice,
                                     int titleText, ColourPicking pickColour, QWidget* parent)
    : CCorvGaugeEditor(board, definition, titleText, parent),
      m_variableChoice(variableChoice),
      m_pickColour(std::move(pickColour)) {
    // Only the first variable counts here. A negative id means that no item was found, either
    // because the list is empty or because the name did not resolve.
    if (!definition.variables.empty()) m_itemId = ResolveDisplayableItem(board, definition.variables.front());
    // Without an item the user must be able to choose one.
    if (m_itemId < 0) m_variableChoice = true;
}

QGroupBox* CCorvSingleEditor::AddGroup(int titleText) {
    auto* group = new QGroupBox(LoadResString(titleText));
    PageLayout()->addWidget(group);
    return group;
}

// Must run before Initialise, which fills the chooser and the three language boxes without testing
// their pointers.
void CCorvSingleEditor::BuildNameAndVariable() {
    const auto languageName = [this](int l) { return LanguageName(l); };
    QGroupBox* nameGroup = AddGroup(EditorText::GraphName);
    auto* nameLayout = new QHBoxLayout(nameGroup);
    m_names = new LanguageTextBox(languageName, CurrentLanguage(), nameGroup);
    m_setToTitle = new QPushButton(LoadResString(EditorText::SetToVariableTitle), nameGroup);
    nameLayout->addWidget(m_names, 1);
    nameLayout->addWidget(m_setToTitle);
    connect(m_setToTitle, &QPushButton::clicked, this, &CCorvSingleEditor::SetToVariableTitle);

    QGroupBox* variableGroup = AddGroup(EditorText::VariableToDisplay);
    auto* grid = new QGridLayout(variableGroup);
    m_variables = new VariableChooser(variableGroup);
    m_variables->setToolTip(LoadResString(EditorText::SelectDisplayedVariable));
    grid->addWidget(m_variables, 0, 0, 1, 2);
    grid->addWidget(new QLabel(LoadResString(EditorText::VariableTitle), variableGroup), 1, 0, 1, 2);
    m_titles = new LanguageTextBox(languageName, CurrentLanguage(), variableGroup);
    m_resetTitle = new QPushButton(LoadResString(EditorText::ResetToOriginalTitle), variableGroup);
    grid->addWidget(m_titles, 2, 0);
    grid->addWidget(m_resetTitle, 2, 1);
    grid->addWidget(new QLabel(LoadResString(EditorText::Units), variableGroup), 3, 0, 1, 2);
    m_units = new LanguageTextBox(languageName, CurrentLanguage(), variableGroup);
    m_units->Combo()->setToolTip(LoadResString(EditorText::EditUnits));
    grid->addWidget(m_units, 4, 0);
    grid->setColumnStretch(0, 1);
    connect(m_resetTitle, &QPushButton::clicked, this, &CCorvSingleEditor::ResetToOriginalTitle);
    connect(m_variables, &VariableChooser::ItemChosen, this, &CCorvSingleEditor::OnItemChosen);

    SetHelp({m_names->Combo()}, EditorText::HelpGraphName);
    SetHelp({m_setToTitle}, EditorText::HelpSetToVariableTitle);
    SetHelp({m_variables}, EditorText::HelpVariable);
    SetHelp({m_titles->Combo()}, EditorText::HelpTitle);
    SetHelp({m_resetTitle}, EditorText::HelpResetTitle);
    SetHelp({m_units->Combo()}, EditorText::HelpUnits);
}

RawValueRow* CCorvSingleEditor::AddValueRow(QLayout* layout, int labelText, std::function<uint16_t&()> value,
                                            int helpText) {
    // The layout must already be installed on its group, because the group it reports becomes the
    // row's parent.
    auto* row = new RawValueRow(LoadResString(labelText), layout->parentWidget());
    // The row keeps the function and not the value, so a caller may bind an element whose place
    // changes, as the LED editor does with its current LED. The second function words a raw value
    // for the item chosen at that moment.
    row->Bind(std::move(value), [this](int32_t raw) { return ValueText(raw); });
    layout->addWidget(row);
    SetHelp(row->HelpControls(), helpText);
    return row;
}

ColourRow* CCorvSingleEditor::AddColourRow(QLayout* layout, int labelText, int buttonText,
                                           std::function<int32_t&()> colour, int helpText) {
    // A label text of 0 gives a row without a label; the button text has no such case.
    auto* row = new ColourRow(labelText != 0 ? LoadResString(labelText) : QString(),
                              LoadResString(buttonText), layout->parentWidget());
    row->BindFree(std::move(colour), m_pickColour);
    layout->addWidget(row);
    SetHelp({row->Swatch(), row->Button()}, helpText);
    return row;
}

void CCorvSingleEditor::BuildDirection(int horizontalText, GaugeType horizontal, int verticalText,
                                       GaugeType vertical, int helpText) {
    QGroupBox* group = AddGroup(EditorText::GraphDirection);
    auto* layout = new QHBoxLayout(group);
    m_horizontal = new QRadioButton(LoadResString(horizontalText), group);
    m_vertical = new QRadioButton(LoadResString(verticalText), group);
    m_horizontalType = horizontal;
    m_verticalType = vertical;
    layout->addWidget(m_horizontal);
    layout->addWidget(m_vertical);
    layout->addStretch(1);
    // clicked comes from the user only, so the setChecked calls in RefreshPageParts do not write
    // the type back. The new type is stored at once in the edited definition.
    connect(m_horizontal, &QRadioButton::clicked, this, [this] { Edited().type = m_horizontalType; });
    connect(m_vertical, &QRadioButton::clicked, this, [this] { Edited().type = m_verticalType; });
    if (helpText != 0) SetHelp({m_horizontal, m_vertical}, helpText);
}

void CCorvSingleEditor::AddDisplayRange(QLayout* layout) {
    DEVBOARD& d = Edited();
    // The rows below bind to front(), which needs an element in each list; a definition without a
    // range starts at 0 to 0. Confirm refuses that pair until the user widens it, since the lower
    // value must be smaller.
    if (d.lowValues.empty()) d.lowValues.push_back(0);
    if (d.highValues.empty()) d.highValues.push_back(0);
    m_displayLow = AddValueRow(
        layout, EditorText::LowerDisplayed, [this]() -> uint16_t& { return Edited().lowValues.front(); },
        EditorText::HelpLowerDisplayed);
    m_displayHigh = AddValueRow(
        layout, EditorText::HigherDisplayed, [this]() -> uint16_t& { return Edited().highValues.front(); },
        EditorText::HelpHigherDisplayed);
}

void CCorvSingleEditor::AddGraduationList(QLayout* layout) {
    auto* line = new QHBoxLayout;
    auto* label = new QLabel(LoadResString(EditorText::GraduationLabels), layout->parentWidget());
    // Optional part: dialogs that do not call this keep a null pointer, which RefreshPageParts and
    // Confirm test before they touch the count.
    m_graduations = new CountList(kFirstGraduationCount, kLastGraduationCount, layout->parentWidget());
    line->addWidget(label);
    line->addWidget(m_graduations);
    line->addStretch(1);
    if (auto* box = qobject_cast<QBoxLayout*>(layout)) box->addLayout(line);
    SetHelp({m_graduations}, EditorText::HelpGraduations);
}

void CCorvSingleEditor::BuildAlarmThresholds(bool hysteresis) {
    QGroupBox* group = AddGroup(EditorText::AlarmThresholds);
    auto* layout = new QVBoxLayout(group);
    m_alarmLow = AddValueRow(
        layout, EditorText::AlarmLowValue, [this]() -> uint16_t& { return Edited().alarmLow; },
        EditorText::HelpAlarmLow);
    m_alarmHigh = AddValueRow(
        layout, EditorText::AlarmHighValue, [this]() -> uint16_t& { return Edited().alarmHigh; },
        EditorText::HelpAlarmHigh);
    // The threshold rows always exist, the hysteresis row only on request, so its pointer has to
    // be tested wherever it is used.
    if (!hysteresis) return;
    m_hysteresis = new HysteresisRow(LoadResString(EditorText::HysteresisPercentage), group);
    m_hysteresis->Bind([this]() -> uint16_t& { return Edited().alarmHysteresis; });
    layout->addWidget(m_hysteresis);
    std::vector<QWidget*> help = m_hysteresis->HelpControls();
    SetHelp(help, EditorText::HelpHysteresis);
}

// Every dialog must build these rows before Initialise, as RefreshCommon refreshes all three
// without a null test.
void CCorvSingleEditor::BuildAlarmColours() {
    QGroupBox* group = AddGroup(EditorText::AlarmColours);
    auto* layout = new QVBoxLayout(group);
    m_lowColour = AddColourRow(
        layout, EditorText::AlarmLowColour, EditorText::SelectAlarmLowColour,
        [this]() -> int32_t& { return Edited().lowAlarmColour; }, EditorText::HelpAlarmLowColour);
    m_normalColour = AddColourRow(
        layout, EditorText::NormalColour, EditorText::SelectNormalColour,
        [this]() -> int32_t& { return Edited().normalColour; }, EditorText::HelpNormalColour);
    m_highColour = AddColourRow(
        layout, EditorText::AlarmHighColour, EditorText::SelectAlarmHighColour,
        [this]() -> int32_t& { return Edited().highAlarmColour; }, EditorText::HelpAlarmHighColour);
}

// Call it once at the end of the derived constructor, after the name, threshold and colour groups
// and the dialog's own controls exist. The item list is collected first because the chooser is
// filled from it, and it is kept for the refill in OnItemChosen.
void CCorvSingleEditor::Initialise() {
    m_selectable = CollectDisplayableItems(Board());
    m_variables->Fill(Board(), CurrentLanguage(), m_selectable, m_itemId, m_variableChoice);
    FillNames();
    FillTitles();
    FillUnits();
    RefreshPageParts();
    RefreshCommon();
    RefreshOwn(false);
}

// The result can be empty, so callers must check it before they use the bounds.
std::optional<EditScale> CCorvSingleEditor::Scale() const {
    return ItemScale(Board(), m_itemId);
}

QString CCorvSingleEditor::ValueText(int32_t raw) const {
    return ItemValueText(Board(), m_itemId, raw);
}

// Answers one title per language for the chosen item, in index order, so that position l fits the
// boxes and the lists of the definition.
QStringList CCorvSingleEditor::ItemTitles() const {
    QStringList titles;
    for (int l = 0; l < LanguageCount(); ++l) titles.push_back(ItemTitle(Board(), m_itemId, l));
    return titles;
}

void CCorvSingleEditor::FillNames() {
    m_names->Fill(Edited().names, LanguageCount());
    m_names->setEnabled(HasItem());
    m_setToTitle->setEnabled(HasItem());
}

// Shows the stored title where there is one and the item's own title elsewhere. With stored titles
// "Boost" and an empty one, the first line reads "Boost" and the second the item's title in that
// language. Confirm reverses this, turning an unchanged own title back into an empty one.
void CCorvSingleEditor::FillTitles() {
    const QStringList own = ItemTitles();
    QStringList lines;
    for (int l = 0; l < LanguageCount(); ++l) {
        const QString stored = Edited().titles.value(l);
        lines.push_back(stored.isEmpty() ? own.value(l) : stored);
    }
    m_titles->Fill(lines, LanguageCount());
    m_titles->setEnabled(HasItem());
    m_resetTitle->setEnabled(HasItem());
}

void CCorvSingleEditor::FillUnits() {
    m_units->Fill(Edited().units, LanguageCount());
    m_units->setEnabled(HasItem());
}

void CCorvSingleEditor::RefreshCommon() {
    const std::optional<EditScale> scale = Scale();
    m_alarmLow->Refresh(scale);
    m_alarmHigh->Refresh(scale);
    if (m_hysteresis != nullptr) m_hysteresis->Refresh(HasItem());
    for (ColourRow* row : {m_lowColour, m_normalColour, m_highColour}) row->Refresh(HasItem());
    // AddDisplayRange creates both rows together, so testing one pointer covers the two.
    if (m_displayLow != nullptr) {
        m_displayLow->Refresh(scale);
        m_displayHigh->Refresh(scale);
    }
}

// Handles the controls that depend on whether there is an item, not on which one; it therefore
// runs at the start and when the first item is chosen, but not on later changes.
void CCorvSingleEditor::RefreshPageParts() {
    if (m_horizontal != nullptr) {
        m_horizontal->setEnabled(HasItem());
        m_vertical->setEnabled(HasItem());
        m_horizontal->setChecked(Edited().type == m_horizontalType);
        m_vertical->setChecked(Edited().type == m_verticalType);
    }
    if (m_graduations != nullptr) {
        m_graduations->Select(Edited().firstCount);
        m_graduations->setEnabled(HasItem());
    }
}

void CCorvSingleEditor::OnItemChosen(int itemId, bool fromNone) {
    // Set before anything else, since Scale, ValueText, ItemTitles and the fill functions read it.
    m_itemId = itemId;
    if (fromNone) {
        // "No Data" goes, and the controls that waited for an item come alive.
        m_variables->Fill(Board(), CurrentLanguage(), m_selectable, m_itemId, m_variableChoice);
        FillNames();
        FillUnits();
        RefreshPageParts();
    }
    // The derived dialog adjusts its values to the new scale first, so that the refreshes below
    // show the adjusted values.
    ItemChanged();
    RefreshCommon();
    RefreshOwn(fromNone);
    // The new item's own titles are shown.
    DEVBOARD& d = Edited();
    // The old item's custom titles are dropped in all languages, and the refill also discards a
    // title still being typed. Names and units are kept when one item replaces another.
    for (QString& title : d.titles) title.clear();
    FillTitles();
}

void CCorvSingleEditor::SetToVariableTitle() {
    // Changes the box only, replacing the names in every language; the definition gets them in
    // Confirm, so cancelling the dialog leaves its names as they were.
    m_names->Fill(ItemTitles(), LanguageCount());
}

void CCorvSingleEditor::ResetToOriginalTitle() {
    // Filling alone would bring the custom titles back, since FillTitles prefers a stored one;
    // they have to be emptied first.
    for (QString& title : Edited().titles) title.clear();
    FillTitles();
}

// Runs all checks before it writes names, titles, units or the variable, so a refusal leaves those
// entries of the definition unchanged. The cheap shared checks come first, then those of the
// derived dialog, which may ask the user a question.
bool CCorvSingleEditor::Confirm() {
    if (!HasItem()) return false;
    DEVBOARD& d = Edited();
    // The low threshold must lie strictly below the high one: 100 and 200 pass, 100 and 100 are
    // refused.
    if (!(d.alarmLow < d.alarmHigh)) {
        Refuse(EditorText::AlarmsCrossed);
        return false;
    }
    // Applies only to dialogs that built a display range; AddDisplayRange has then made sure that
    // both lists have a first element. Here too equal values are refused.
    if (m_displayLow != nullptr && !(d.lowValues.front() < d.highValues.front())) {
        Refuse(EditorText::DisplayRangeCrossed);
        return false;
    }
    if (!ConfirmOwn()) return false;
    const std::string name = ItemName(Board(), m_itemId);
    // The variable is stored by name, not by item id, and the constructor resolves that name again
    // the next time. Further entries of the list are left alone.
    if (d.variables.empty()) {
        d.variables.push_back(name);
    } else {
        d.variables.front() = name;
    }
    const int count = LanguageCount();
    // Lines first commits text that is still pending, so a name typed just before OK is included
    // even if its box never lost the focus.
    const QStringList names = m_names->Lines();
    const QStringList titles = m_titles->Lines();
    const QStringList units = m_units->Lines();
    const QStringList own = ItemTitles();
    while (d.names.size() < count) d.names.push_back(QString());
    while (d.titles.size() < count) d.titles.push_back(QString());
    while (d.units.size() < count) d.units.push_back(QString());
    // Only the lines of the present languages are written. With a count of 3 and five stored
    // names, entries 0 to 2 change and the last two stay.
    for (int l = 0; l < count; ++l) {
        // A name is stored at its full length, unlike the title and the unit below.
        d.names[l] = names.value(l);
        // A title equal to the item's own is kept empty, so that it follows the item's renames.
        const QString title = titles.value(l);
        // Compared before cutting, so an item's own title longer than the limit is still
        // recognised and stored as empty.
        d.titles[l] = title == own.value(l) ? QString() : Cut(title, kMaxTitle);
        d.units[l] = Cut(units.value(l), kMaxUnit);
    }
    if (m_graduations != nullptr) d.firstCount = m_graduations->Value();
    // Comes last, when the shared entries are final; the LED editor uses it to drop the window's
    // place.
    WriteOwn();
    return true;
}
