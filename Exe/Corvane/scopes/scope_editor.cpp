/*
 * Edits a scope's definition on one page of controls, working on the copy that Edited() returns.
 * The constructor resolves each variable's name to an item id and a scale, pads the lists, builds
 * the groups and fills them for the current variable. From then on m_ids, m_scales and the copy's
 * per-variable lists run in parallel and must grow and shrink together. Time, type, colours and
 * ranges are bound to the copy directly; titles reach it through SaveTitles, before another
 * variable becomes current. Names, units, graduations and item names are written only once Confirm
 * has passed its checks.
 */
#include "scopes/scope_editor.h"

#include "Platform/StringTable.h"
#include "dashboards/board.h"
#include "dashboards/colour_controls.h"
#include "dashboards/editors/count_list.h"
#include "dashboards/editors/editor_items.h"
#include "dashboards/editors/editor_texts.h"
#include "dashboards/editors/language_box.h"
#include "dashboards/editors/tab_set.h"
#include "dashboards/editors/value_rows.h"
#include "dashboards/editors/variable_chooser.h"
#include "scopes/scope_editor_texts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Graduations count both ends of the scale, so two is the least that leaves an interval.
constexpr int kFirstGraduationCount = 2;
// Thirteen graduations make 12 intervals, which Confirm takes from a time scope of 2 seconds up.
constexpr int kLastGraduationCount = 13;
/// At most this many time graduations per second.
constexpr int kGraduationsPerSecond = 10;
/// Stored titles and units are cut to these lengths.
constexpr int kTitleLength = 127;
// The same length at which ScopeGraph cuts the unit it draws.
constexpr int kUnitsLength = 15;
/// The display range a variable added to a multi scope starts with.
constexpr uint16_t kNewLow = 0;
// The largest 16-bit value: with kNewLow it spans the full raw range and passes Confirm's check
// that high lies above low.
constexpr uint16_t kNewHigh = 65535;
constexpr int kTimeFieldWidth = 48;

// Packs red into the lowest byte and blue into the third: red 255, green 128, blue 0 gives
// 0x000080FF.
uint32_t ColorRefOf(const QColor& colour) {
    return static_cast<uint32_t>(colour.red()) | (static_cast<uint32_t>(colour.green()) << 8) |
           (static_cast<uint32_t>(colour.blue()) << 16);
}

// Inserts before the position, or at the end of a shorter list: position 5 in a list of 3 appends
// a fourth entry. T is deduced from both arguments, so the value must have exactly the list's
// element type.
template <typename T>
void InsertAt(std::vector<T>& values, int position, const T& value) {
    values.insert(
        values.begin() + std::min<std::ptrdiff_t>(position, static_cast<std::ptrdiff_t>(values.size())),
        value);
}

// A position past the end is ignored, so a list too short to hold that variable stays as it is.
// The position must not be negative.
template <typename T>
void EraseAt(std::vector<T>& values, int position) {
    if (position < static_cast<int>(values.size())) values.erase(values.begin() + position);
}

}  // namespace

// The order matters: CompleteLists sizes the lists by the number of ids, and RefreshPage needs
// complete lists and every control of the page already built.
CCorvScopeEditor::CCorvScopeEditor(CCorvBoard& board, const DEVBOARD& definition, Ranges ranges,
                                   int titleText, CurvePicking pickCurve, QWidget* parent)
    : CCorvGaugeEditor(board, definition, titleText, parent),
      m_ranges(ranges),
      m_pickCurve(std::move(pickCurve)),
      m_countAtOpening(0),
      m_typeAtOpening(definition.type) {
    DEVBOARD& edited = Edited();
    // The page needs a current variable, and m_current starts at 0, so an empty definition gets
    // one variable without a name.
    if (edited.variables.empty()) edited.variables.emplace_back();
    for (const std::string& name : edited.variables) {
        const int id = ResolveDisplayableItem(board, name);
        m_ids.push_back(id);
        m_scales.push_back(ItemScale(board, id));
    }
    // Counted after an empty definition got its variable, so that confirming with just that one is
    // no change of number.
    m_countAtOpening = VariableCount();
    CompleteLists();
    // Gathered once; RefreshPage hands the same list to the chooser for whichever variable is
    // current.
    m_selectable = CollectDisplayableItems(board);

    BuildName();
    if (m_ranges == Ranges::PerVariable) BuildType();
    BuildTime();
    if (m_ranges == Ranges::FromFirstVariable) BuildRange();
    BuildVariables();
    RefreshPage();
    ShowTime();
    FinishGeometry();
}

void CCorvScopeEditor::AddToPage(QGroupBox* group) {
    PageLayout()->addWidget(group);
}

void CCorvScopeEditor::BuildName() {
    auto* group = new QGroupBox(LoadResString(EditorText::GraphName));
    auto* layout = new QGridLayout(group);
    const auto languageName = [this](int language) { return LanguageName(language); };
    m_names = new LanguageTextBox(languageName, CurrentLanguage(), group);
    m_names->Fill(Edited().names, LanguageCount());
    layout->addWidget(m_names, 0, 0, 1, 2);
    SetHelp({m_names}, EditorText::HelpGraphName);
    // In a multi scope m_units stays null, which Confirm tests before it writes units.
    if (m_ranges == Ranges::FromFirstVariable) {
        m_units = new LanguageTextBox(languageName, CurrentLanguage(), group);
        m_units->Fill(Edited().units, LanguageCount());
        layout->addWidget(new QLabel(LoadResString(EditorText::Units), group), 1, 0);
        layout->addWidget(m_units, 1, 1);
        layout->setColumnStretch(1, 1);
        SetHelp({m_units}, EditorText::HelpUnits);
    }
    AddToPage(group);
}

void CCorvScopeEditor::BuildType() {
    auto* group = new QGroupBox(LoadResString(ScopeEditorText::GraphType));
    auto* layout = new QHBoxLayout(group);
    m_mixed = new QRadioButton(LoadResString(ScopeEditorText::MixedScope), group);
    m_stacked = new QRadioButton(LoadResString(ScopeEditorText::StackedScope), group);
    m_mixed->setChecked(Edited().type == GaugeType::MixedScope);
    m_stacked->setChecked(Edited().type == GaugeType::StackedScope);
    // The clicked signal comes from the user's click and not from setChecked, so the initial
    // states above write nothing.
    connect(m_mixed, &QRadioButton::clicked, this, [this] { Edited().type = GaugeType::MixedScope; });
    connect(m_stacked, &QRadioButton::clicked, this, [this] { Edited().type = GaugeType::StackedScope; });
    layout->addWidget(m_mixed);
    layout->addWidget(m_stacked);
    layout->addStretch(1);
    SetHelp({m_mixed, m_stacked}, ScopeEditorText::HelpGraphType);
    AddToPage(group);
}

void CCorvScopeEditor::BuildTime() {
    auto* group = new QGroupBox(LoadResString(ScopeEditorText::TimeScale));
    auto* layout = new QGridLayout(group);
    m_time = new CColorStatic(group);
    m_time->setFixedWidth(kTimeFieldWidth);
    m_time->setAlignment(Qt::AlignCenter);
    m_time->setFrameShape(QFrame::StyledPanel);
    m_time->setFrameShadow(QFrame::Sunken);
    m_time->SetColor(ColorRefOf(palette().color(QPalette::Base)));
    m_timeArrows = new StepArrows(group);
    connect(m_timeArrows, &StepArrows::Stepped, this, &CCorvScopeEditor::OnTimeStep);
    m_graduations = new CountList(kFirstGraduationCount, kLastGraduationCount, group);
    // The choice is read back only in Confirm, unlike the time, which OnTimeStep writes at each
    // step.
    m_graduations->Select(Edited().secondCount);
    layout->addWidget(m_time, 0, 0);
    layout->addWidget(m_timeArrows, 0, 1);
    layout->addWidget(new QLabel(LoadResString(ScopeEditorText::TimeScope), group), 0, 2);
    layout->addWidget(m_graduations, 1, 0, 1, 2);
    layout->addWidget(new QLabel(LoadResString(ScopeEditorText::TimeGraduations), group), 1, 2);
    layout->setColumnStretch(2, 1);
    SetHelp({m_time, m_timeArrows}, ScopeEditorText::HelpTimeScope);
    SetHelp({m_graduations}, ScopeEditorText::HelpTimeGraduations);
    AddToPage(group);
}

// Runs once in either mode. For a mono scope the constructor calls it and the rows get a group of
// their own; for a multi scope BuildVariables calls it and places the rows itself.
void CCorvScopeEditor::BuildRange() {
    const bool perVariable = m_ranges == Ranges::PerVariable;
    QGroupBox* group = perVariable ? nullptr : new QGroupBox(LoadResString(ScopeEditorText::DisplayRange));
    m_low = new RawValueRow(LoadResString(perVariable ? ScopeEditorText::LowerOfVariable
                                                      : ScopeEditorText::LowerFromFirstVariable),
                            group);
    m_high = new RawValueRow(LoadResString(perVariable ? ScopeEditorText::HigherOfVariable
                                                       : ScopeEditorText::HigherFromFirstVariable),
                             group);
    // The item is looked up at each call, so the text follows the current tab in a multi scope and
    // a newly chosen item in either.
    const auto text = [this](int32_t raw) {
        return ItemValueText(Board(), m_ids[static_cast<size_t>(RangeVariable())], raw);
    };
    // The rows get accessors, not addresses: inserting a variable can move the vectors' storage,
    // and in a multi scope the entry meant changes with m_current.
    m_low->Bind([this]() -> uint16_t& { return Low(); }, text);
    m_high->Bind([this]() -> uint16_t& { return High(); }, text);
    SetHelp(m_low->HelpControls(), EditorText::HelpLowerDisplayed);
    SetHelp(m_high->HelpControls(), EditorText::HelpHigherDisplayed);
    if (group == nullptr) return;
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(m_low);
    layout->addWidget(m_high);
    AddToPage(group);
}

void CCorvScopeEditor::BuildVariables() {
    auto* group = new QGroupBox(LoadResString(ScopeEditorText::Variables));
    auto* layout = new QVBoxLayout(group);
    m_tabs = new TabSet(
        {ScopeEditorText::VariableTab, ScopeEditorText::VariableCount, ScopeEditorText::InsertVariableBefore,
         ScopeEditorText::InsertVariableBehind, ScopeEditorText::SuppressVariable},
        kMaxScopeChannels, group);
    connect(m_tabs, &TabSet::CurrentChosen, this, &CCorvScopeEditor::OnTabChosen);
    connect(m_tabs, &TabSet::InsertChosen, this, &CCorvScopeEditor::OnInsert);
    connect(m_tabs, &TabSet::SuppressChosen, this, &CCorvScopeEditor::OnSuppress);
    connect(m_tabs, &TabSet::CountChosen, this, &CCorvScopeEditor::OnCount);
    layout->addWidget(m_tabs);
    // The tabs themselves: the count list beside them has no help.
    SetHelp({m_tabs->Tabs()}, ScopeEditorText::HelpVariableTabs);

    auto* page = new QGridLayout;
    m_items = new VariableChooser(group);
    connect(m_items, &VariableChooser::ItemChosen, this, &CCorvScopeEditor::OnItemChosen);
    page->addWidget(new QLabel(LoadResString(EditorText::VariableToDisplay), group), 0, 0);
    page->addWidget(m_items, 0, 1, 1, 2);
    m_titles = new LanguageTextBox([this](int language) { return LanguageName(language); }, CurrentLanguage(),
                                   group);
    m_resetTitle = new QPushButton(LoadResString(EditorText::ResetToOriginalTitle), group);
    connect(m_resetTitle, &QPushButton::clicked, this, &CCorvScopeEditor::ResetTitles);
    page->addWidget(new QLabel(LoadResString(EditorText::VariableTitle), group), 1, 0);
    page->addWidget(m_titles, 1, 1);
    page->addWidget(m_resetTitle, 1, 2);
    page->setColumnStretch(1, 1);
    layout->addLayout(page);
    SetHelp({m_items}, EditorText::HelpVariable);
    SetHelp({m_titles}, EditorText::HelpTitle);
    SetHelp({m_resetTitle}, EditorText::HelpResetTitle);

    // In a multi scope the range changes with the tab, so its rows stand on the variable's page,
    // between title and colour.
    if (m_ranges == Ranges::PerVariable) {
        BuildRange();
        m_low->setParent(group);
        m_high->setParent(group);
        layout->addWidget(m_low);
        layout->addWidget(m_high);
    }
    m_colour = new ColourRow(LoadResString(ScopeEditorText::VariableColour),
                             LoadResString(ScopeEditorText::SelectVariableColour), group);
    m_colour->BindCurve(
        [this]() -> uint32_t& { return Edited().colourCodes[static_cast<size_t>(m_current)]; }, m_pickCurve);
    SetHelp({m_colour->Swatch(), m_colour->Button()}, ScopeEditorText::HelpVariableColour);
    layout->addWidget(m_colour);
    AddToPage(group);
}

// Only lengthens: surplus entries stay. Titles hold one entry per variable and language, so 3
// variables in 2 languages need 6, and a list of 4 gets two empty ones. A mono scope needs a
// single range, however many variables it has.
void CCorvScopeEditor::CompleteLists() {
    DEVBOARD& edited = Edited();
    const auto count = static_cast<size_t>(VariableCount());
    const auto languages = static_cast<qsizetype>(LanguageCount());
    while (edited.titles.size() < static_cast<qsizetype>(count) * languages)
        edited.titles.push_back(QString());
    if (edited.colourCodes.size() < count) edited.colourCodes.resize(count, kNewVariableColour);
    const size_t ranges = m_ranges == Ranges::PerVariable ? count : 1;
    if (edited.lowValues.size() < ranges) edited.lowValues.resize(ranges, kNewLow);
    if (edited.highValues.size() < ranges) edited.highValues.resize(ranges, kNewHigh);
}

// The new variable has no item (-1), no scale and an empty name, which Confirm fills in. A
// position equal to the count appends. Callers save the shown titles first and make a variable
// current afterwards.
void CCorvScopeEditor::InsertVariable(int position) {
    DEVBOARD& edited = Edited();
    InsertAt(m_ids, position, -1);
    InsertAt(m_scales, position, std::optional<EditScale>());
    InsertAt(edited.colourCodes, position, kNewVariableColour);
    InsertAt(edited.variables, position, std::string());
    const int languages = LanguageCount();
    // With 2 languages, position 1 puts both blanks at index 2, ahead of the titles of the
    // variable that moves up.
    for (int l = 0; l < languages; ++l) edited.titles.insert(position * languages, QString());
    // A mono scope's one range belongs to the scope, so it stays when variables come or go.
    if (m_ranges == Ranges::PerVariable) {
        InsertAt(edited.lowValues, position, kNewLow);
        InsertAt(edited.highValues, position, kNewHigh);
    }
}

// Callers leave at least one variable. Afterwards m_current may lie past the end until MakeCurrent
// sets it again.
void CCorvScopeEditor::RemoveVariable(int position) {
    DEVBOARD& edited = Edited();
    EraseAt(m_ids, position);
    EraseAt(m_scales, position);
    EraseAt(edited.colourCodes, position);
    EraseAt(edited.variables, position);
    const int languages = LanguageCount();
    // Takes the variable's whole run of titles: in 3 languages, position 1 covers entries 3 to 5,
    // so the list must hold at least 6.
    if (edited.titles.size() >= static_cast<qsizetype>(position + 1) * languages)
        edited.titles.remove(static_cast<qsizetype>(position) * languages, languages);
    if (m_ranges == Ranges::PerVariable) {
        EraseAt(edited.lowValues, position);
        EraseAt(edited.highValues, position);
    }
}

void CCorvScopeEditor::OnTabChosen(int index) {
    if (index == m_current || index < 0 || index >= VariableCount()) return;
    // Must come before MakeCurrent: the box still shows the old variable's titles, and SaveTitles
    // files them under m_current.
    SaveTitles();
    MakeCurrent(index);
}

void CCorvScopeEditor::OnInsert(int position) {
    if (VariableCount() >= kMaxScopeChannels || position < 0 || position > VariableCount()) return;
    // Saved before the insertion, which can shift the variable whose titles are in the box away
    // from m_current.
    SaveTitles();
    InsertVariable(position);
    MakeCurrent(position);
}

void CCorvScopeEditor::OnSuppress(int index) {
    if (VariableCount() <= 1 || index < 0 || index >= VariableCount()) return;
    SaveTitles();
    RemoveVariable(index);
    // The count is read after the removal: suppressing the last of three while it is current gives
    // min(2, 1), and the second is shown.
    MakeCurrent(std::min(m_current, VariableCount() - 1));
}

// Grows and shrinks at the end, so the variables before it keep their places: going from 5 to 3
// drops the fourth and fifth, and if the fifth was current the third is shown.
void CCorvScopeEditor::OnCount(int count) {
    count = std::clamp(count, 1, kMaxScopeChannels);
    SaveTitles();
    while (VariableCount() < count) InsertVariable(VariableCount());
    while (VariableCount() > count) RemoveVariable(VariableCount() - 1);
    MakeCurrent(std::min(m_current, VariableCount() - 1));
}

// The box's text is not saved, as it went with the previous item. The id and scale are stored
// before RefreshPage, which reads both; the raw range limits stay as they are.
void CCorvScopeEditor::OnItemChosen(int itemId, bool /*fromNone*/) {
    const auto current = static_cast<size_t>(m_current);
    m_ids[current] = itemId;
    m_scales[current] = ItemScale(Board(), itemId);
    // The new item's own titles are shown.
    for (int l = 0; l < LanguageCount(); ++l) TitleOf(m_current, l).clear();
    RefreshPage();
}

// The inner limits bring in a stored time from outside the range: a step up from -5 gives 1, a
// step down from 75 gives 60. A step up from 75 changes nothing.
void CCorvScopeEditor::OnTimeStep(bool up) {
    int32_t& time = Edited().firstCount;
    if (up && time < kMaximumTime)
        time = std::max(time + 1, kMinimumTime);
    else if (!up && time > kMinimumTime)
        time = std::min(time - 1, kMaximumTime);
    ShowTime();
}

void CCorvScopeEditor::ResetTitles() {
    for (int l = 0; l < LanguageCount(); ++l) TitleOf(m_current, l).clear();
    FillTitles();
}

// Does not save the title box; callers do so while m_current still names the variable shown.
void CCorvScopeEditor::MakeCurrent(int variable) {
    m_current = variable;
    RefreshPage();
}

// Needs m_current to be a valid index into m_ids. Without an item, the titles and their reset
// button are disabled.
void CCorvScopeEditor::RefreshPage() {
    const int id = m_ids[static_cast<size_t>(m_current)];
    m_tabs->Show(VariableCount(), m_current);
    m_items->Fill(Board(), CurrentLanguage(), m_selectable, id, true);
    m_colour->Refresh(id >= 0);
    FillTitles();
    RefreshRange();
}

void CCorvScopeEditor::RefreshRange() {
    const std::optional<EditScale>& scale = m_scales[static_cast<size_t>(RangeVariable())];
    m_low->Refresh(scale);
    m_high->Refresh(scale);
}

void CCorvScopeEditor::FillTitles() {
    const int id = m_ids[static_cast<size_t>(m_current)];
    QStringList lines;
    for (int l = 0; l < LanguageCount(); ++l) {
        const QString& stored = TitleOf(m_current, l);
        // An empty stored title stands for the item's own, which is shown in its place; SaveTitles
        // turns it back.
        lines.push_back(stored.isEmpty() && id >= 0 ? ItemTitle(Board(), id, l) : stored);
    }
    m_titles->Fill(lines, LanguageCount());
    m_titles->setEnabled(id >= 0);
    m_resetTitle->setEnabled(id >= 0);
}

void CCorvScopeEditor::SaveTitles() {
    const int id = m_ids[static_cast<size_t>(m_current)];
    // Without an item there is no own title to compare with, so the stored titles are kept.
    if (id < 0) return;
    const QStringList lines = m_titles->Lines();
    for (int l = 0; l < LanguageCount(); ++l) {
        const QString line = l < lines.size() ? lines[l] : QString();
        // The whole line is compared before it is cut, so an own title longer than 127 characters
        // is still recognised.
        TitleOf(m_current, l) = line == ItemTitle(Board(), id, l) ? QString() : line.left(kTitleLength);
    }
}

void CCorvScopeEditor::ShowTime() {
    m_time->setText(QString::number(static_cast<uint32_t>(Edited().firstCount)));
}

// For a mono scope this is the first variable whichever tab is open, so a variable inserted before
// it leaves the range rows without a scale until it gets an item.
int CCorvScopeEditor::RangeVariable() const {
    return m_ranges == Ranges::PerVariable ? m_current : 0;
}

// Titles are grouped by variable: with 3 languages, variable 2 in language 1 is entry 7.
QString& CCorvScopeEditor::TitleOf(int variable, int language) {
    return Edited().titles[static_cast<qsizetype>(variable) * LanguageCount() + language];
}

// The reference holds only until the list changes size, so it is fetched anew for each use.
uint16_t& CCorvScopeEditor::Low() {
    return Edited().lowValues[static_cast<size_t>(RangeVariable())];
}

uint16_t& CCorvScopeEditor::High() {
    return Edited().highValues[static_cast<size_t>(RangeVariable())];
}

// The first failed check returns false before the final writes; by then only the titles have been
// added to what the controls wrote themselves.
bool CCorvScopeEditor::Confirm() {
    SaveTitles();
    // A variable without an item is shown, without a message.
    const auto none = std::find(m_ids.begin(), m_ids.end(), -1);
    if (none != m_ids.end()) {
        MakeCurrent(static_cast<int>(none - m_ids.begin()));
        return false;
    }
    const DEVBOARD& edited = Edited();
    const int ranges = m_ranges == Ranges::PerVariable ? VariableCount() : 1;
    for (int v = 0; v < ranges; ++v) {
        // Equal limits are refused too: 100 and 100 leave nothing to display between them.
        if (edited.highValues[static_cast<size_t>(v)] > edited.lowValues[static_cast<size_t>(v)]) continue;
        Refuse(EditorText::DisplayRangeCrossed);
        if (m_ranges == Ranges::PerVariable && v != m_current) MakeCurrent(v);
        return false;
    }
    const int graduations = m_graduations->Value();
    // Intervals are what is limited: over 1 second, 11 graduations make 10 and pass, while 12 make
    // 11 and are refused.
    if (graduations - 1 > kGraduationsPerSecond * edited.firstCount) {
        Refuse(ScopeEditorText::TooManyGraduations);
        return false;
    }
    DEVBOARD& written = Edited();
    written.secondCount = graduations;
    // Choosing an item changes only its id, so the copy's names are brought up to date here, after
    // the check that no id is -1.
    for (int v = 0; v < VariableCount(); ++v)
        written.variables[static_cast<size_t>(v)] = ItemName(Board(), m_ids[static_cast<size_t>(v)]);
    written.names = m_names->Lines();
    if (m_units != nullptr) {
        QStringList units = m_units->Lines();
        for (QString& unit : units) unit.truncate(kUnitsLength);
        written.units = units;
    }
    // A window whose layout changed is placed afresh.
    const bool typeChanged = m_ranges == Ranges::PerVariable && written.type != m_typeAtOpening;
    // Only the number counts: suppressing one variable and inserting another keeps the place.
    if (VariableCount() != m_countAtOpening || typeChanged) written.rect = {};
    return true;
}
