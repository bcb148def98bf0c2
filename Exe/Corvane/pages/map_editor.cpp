/*
 * Edits a copy of a map's image in a modal window. Open reads the map's record into m_model,
 * builds the widgets and links the editor to the map; the commands need that model. Buttons, keys
 * and cell clicks then change it, ShowOutcome or Refresh brings the grid, buttons and labels in
 * line, and the map's supervisors are told of changes. Validate hands the image to the map; Cancel
 * detaches the editor. m_map turns null when the item goes, which CellText, ShowOutcome and the
 * closing steps check.
 */
#include "pages/map_editor.h"

#include "Platform/Prompts.h"
#include "Platform/StringTable.h"
#include "dataitems/display_formats.h"
#include "dataitems/map_item.h"
#include "dataitems/variable_item.h"
#include "pages/interpolation_dialog.h"
#include "pages/map_editor_grid.h"
#include "pages/map_help.h"
#include "pages/map_texts.h"
#include "pages/pages_texts.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
namespace Id {
constexpr int Validate = 1;
constexpr int Cancel = 2;
constexpr int InsertBefore = 1000;
constexpr int InsertAfter = 1001;
constexpr int Suppress = 1002;
constexpr int InterpolateLines = 1003;
constexpr int InterpolateColumns = 1004;
constexpr int CancelInterpolation = 1005;
constexpr int InterpolationType = 1055;
}  // namespace Id

/// Asks for room for its whole grid, so that the dialog is laid out around the grid and scroll
/// bars appear only where the screen has no room for it.
class GridArea final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    [[nodiscard]] QSize sizeHint() const override {
        const int frame = 2 * frameWidth();
        return widget() != nullptr ? widget()->size() + QSize(frame, frame) : QScrollArea::sizeHint();
    }
    // A small map would otherwise get room for scroll bars it does not need.
    [[nodiscard]] QSize minimumSizeHint() const override {
        return sizeHint().boundedTo(QScrollArea::minimumSizeHint());
    }
};

// The step of each keypad command: level and kind.
struct StepCommand {
    int command;
    int level;
    bool multiplicative;
};
constexpr StepCommand kSteps[] = {
    {CCorvEditMapDialog::StepAdd1, 1, false},      {CCorvEditMapDialog::StepAdd2, 2, false},
    {CCorvEditMapDialog::StepAdd3, 3, false},      {CCorvEditMapDialog::StepSub1, -1, false},
    {CCorvEditMapDialog::StepSub2, -2, false},     {CCorvEditMapDialog::StepSub3, -3, false},
    {CCorvEditMapDialog::MultiplyUp1, 1, true},    {CCorvEditMapDialog::MultiplyUp2, 2, true},
    {CCorvEditMapDialog::MultiplyUp3, 3, true},    {CCorvEditMapDialog::MultiplyDown1, -1, true},
    {CCorvEditMapDialog::MultiplyDown2, -2, true}, {CCorvEditMapDialog::MultiplyDown3, -3, true},
};

// The keypad keys: plain, with Shift, with Ctrl.
struct KeypadKey {
    int key;
    int plain, shift, control;
};
constexpr KeypadKey kKeypad[] = {
    {Qt::Key_Plus, CCorvEditMapDialog::StepAdd1, CCorvEditMapDialog::StepAdd2, CCorvEditMapDialog::StepAdd3},
    {Qt::Key_Minus, CCorvEditMapDialog::StepSub1, CCorvEditMapDialog::StepSub2, CCorvEditMapDialog::StepSub3},
    {Qt::Key_Asterisk, CCorvEditMapDialog::MultiplyUp1, CCorvEditMapDialog::MultiplyUp2,
     CCorvEditMapDialog::MultiplyUp3},
    {Qt::Key_Slash, CCorvEditMapDialog::MultiplyDown1, CCorvEditMapDialog::MultiplyDown2,
     CCorvEditMapDialog::MultiplyDown3},
};

// The arrows: plain moves, with Shift they shrink or grow the cursor.
struct ArrowKey {
    int key;
    int plain, shift;
};
constexpr ArrowKey kArrows[] = {
    {Qt::Key_Up, CCorvEditMapDialog::CursorUp, CCorvEditMapDialog::ShrinkUp},
    {Qt::Key_Down, CCorvEditMapDialog::CursorDown, CCorvEditMapDialog::ExtendDown},
    {Qt::Key_Left, CCorvEditMapDialog::CursorLeft, CCorvEditMapDialog::ShrinkLeft},
    {Qt::Key_Right, CCorvEditMapDialog::CursorRight, CCorvEditMapDialog::ExtendRight},
};

// Reduces an unknown id, or one of an item that is no variable, to -1, the mark for a scale
// without a variable in the rest of this class.
int VariableOrNone(const CCorvDatMab& map, int id) {
    if (id < 0) return -1;
    const CCorvDatDat* item = map.Host().FindItem(static_cast<uint32_t>(id));
    return item != nullptr && item->GetKind() == ItemKind::Variable ? id : -1;
}

// Looked up by id at each use instead of kept as a pointer, so the result follows the items the
// host has at that moment. A null map is accepted, as m_map is null once the item has gone.
const CCorvDatVar* VariableOf(const CCorvDatMab* map, int id) {
    if (map == nullptr || id < 0) return nullptr;
    return dynamic_cast<const CCorvDatVar*>(map->Host().FindItem(static_cast<uint32_t>(id)));
}

// Without a variable the scale carries the map's own type alone and its other members keep their
// defaults; limits, initial value and reciprocal display come from a variable.
MapEditorFacts::Scale ScaleFacts(const CCorvDatVar* variable, int ownType) {
    MapEditorFacts::Scale scale;
    if (variable == nullptr) {
        scale.type = ownType;
        return scale;
    }
    scale.variable = true;
    scale.type = variable->ValueTypeCode();
    scale.minimum = variable->RawMinimum();
    scale.maximum = variable->RawMaximum();
    scale.initial = variable->InitialValue();
    scale.reciprocal = variable->HasReciprocalDisplay();
    return scale;
}
}  // namespace

CCorvEditMapDialog::CCorvEditMapDialog(QString machineName, CCorvDatMab& map, int lineScaleId,
                                       int columnScaleId, QWidget* parent)
    : QDialog(parent),
      m_machineName(std::move(machineName)),
      m_map(&map),
      m_lineScaleId(VariableOrNone(map, lineScaleId)),
      m_columnScaleId(VariableOrNone(map, columnScaleId)) {
    setWindowTitle(LoadResString(MapEditorText::EditorCaption));
}

CCorvEditMapDialog::~CCorvEditMapDialog() {
    // Cleared only while the map still names this editor, so the link of another one is left
    // alone. After EndForItemGone m_map is null and the map is not touched.
    if (m_map != nullptr && m_map->Editor() == this) m_map->LinkEditor(nullptr);
}

// Has to be called once, before exec(). After a false result the window must not be run: no model,
// layout or link exists then.
bool CCorvEditMapDialog::Open() {
    const ValueRecord record = m_map->GetValueRecord();
    const auto* bytes = std::get_if<RecordBytes>(&record);
    if (bytes == nullptr || bytes->empty()) return false;

    MapEditorFacts facts;
    facts.cellType = m_map->ValueTypeCode();
    facts.cellMinimum = m_map->RawMinimum();
    facts.cellMaximum = m_map->RawMaximum();
    facts.line = ScaleFacts(VariableOf(m_map, m_lineScaleId), m_map->LineScaleType());
    facts.column = ScaleFacts(VariableOf(m_map, m_columnScaleId), m_map->ColumnScaleType());
    facts.richnessMap = m_map->IsRichnessMap();
    facts.lambda = m_map->Host().RichnessAsLambda();
    facts.resizable = m_map->Attributes().msi != 0;
    // The model works on its own words; the map's image stays as it is until Validate hands them
    // over.
    m_model.emplace(WordImage::FromBytes(*bytes), facts);

    setWindowTitle(m_machineName);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(m_map->GetTitleText(-1, TextPart::Full), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    layout->addWidget(new QLabel(m_map->GetHelpText(-1, TextPart::Full), this));

    auto* scales = new QGridLayout;
    const QString notDefined = LoadResString(PagesText::NotDefined);
    const auto titleOr = [&](int id) { return id < 0 ? notDefined : VariableTitle(id); };
    scales->addWidget(new QLabel(LoadResString(PagesText::LineScale), this), 0, 0);
    scales->addWidget(new QLabel(titleOr(m_lineScaleId), this), 0, 1);
    m_lineMode = new QLabel(this);
    scales->addWidget(m_lineMode, 0, 2);
    scales->addWidget(new QLabel(LoadResString(PagesText::ColumnScale), this), 1, 0);
    scales->addWidget(new QLabel(titleOr(m_columnScaleId), this), 1, 1);
    m_columnMode = new QLabel(this);
    scales->addWidget(m_columnMode, 1, 2);
    layout->addLayout(scales);

    auto* body = new QHBoxLayout;
    m_grid = new MapEditorGrid([this](int c, int l) { return CellText(c, l); },
                               [this](int c, int l) { ClickCell(c, l); }, this);
    m_gridArea = new GridArea(this);
    m_gridArea->setWidget(m_grid);
    m_gridArea->setFocusPolicy(Qt::NoFocus);
    // Never larger than the grid: spare room stays the dialog's, not an empty white area.
    body->addWidget(m_gridArea, 1, Qt::AlignLeft | Qt::AlignTop);
    auto* buttons = new QVBoxLayout;
    const auto add = [&](int id, int text, int help) {
        QPushButton* button = AddButton(id, text, help);
        buttons->addWidget(button);
    };
    add(Id::Validate, MapEditorText::Validate, MapEditorText::HelpValidate);
    add(Id::Cancel, MapEditorText::Cancel, MapEditorText::HelpCancel);
    buttons->addSpacing(12);
    add(Id::InsertBefore, MapEditorText::InsertBefore, MapEditorText::HelpInsertBefore);
    add(Id::InsertAfter, MapEditorText::InsertAfter, MapEditorText::HelpInsertAfter);
    add(Id::Suppress, MapEditorText::Suppress, MapEditorText::HelpSuppress);
    buttons->addSpacing(12);
    add(Id::InterpolateLines, MapEditorText::InterpolateLines, MapEditorText::HelpInterpolate);
    add(Id::InterpolateColumns, MapEditorText::InterpolateColumns, MapEditorText::HelpInterpolate);
    add(Id::CancelInterpolation, MapEditorText::CancelInterpolation, MapEditorText::HelpInterpolate);
    buttons->addSpacing(12);
    add(Id::InterpolationType, MapEditorText::InterpolationType, MapEditorText::HelpInterpolationType);
    buttons->addStretch(1);
    body->addLayout(buttons);
    layout->addLayout(body, 1);
    // Return presses this button even with another button in focus: AddButton turns autoDefault
    // off, so a focused button does not take over as default.
    Button(Id::Validate).setDefault(true);

    connect(&Button(Id::Validate), &QPushButton::clicked, this, &CCorvEditMapDialog::Validate);
    connect(&Button(Id::Cancel), &QPushButton::clicked, this, &CCorvEditMapDialog::Cancel);
    connect(&Button(Id::InsertBefore), &QPushButton::clicked, this, [this] { Insert(false); });
    connect(&Button(Id::InsertAfter), &QPushButton::clicked, this, [this] { Insert(true); });
    connect(&Button(Id::Suppress), &QPushButton::clicked, this, &CCorvEditMapDialog::Suppress);
    connect(&Button(Id::InterpolateLines), &QPushButton::clicked, this, [this] { Interpolate(true); });
    connect(&Button(Id::InterpolateColumns), &QPushButton::clicked, this, [this] { Interpolate(false); });
    connect(&Button(Id::CancelInterpolation), &QPushButton::clicked, this,
            &CCorvEditMapDialog::CancelLastInterpolation);
    connect(&Button(Id::InterpolationType), &QPushButton::clicked, this,
            &CCorvEditMapDialog::ChooseInterpolationType);
    // The editor's keys come before any child's own handling of them.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);

    // Linked before the notice goes out, so that the map already names this editor while its
    // supervisors are being told. Refresh comes last, because it needs the grid, the buttons and
    // both mode labels in place.
    m_map->LinkEditor(this);
    m_map->NotifySupervisors();
    Refresh();
    return true;
}

QPushButton* CCorvEditMapDialog::AddButton(int id, int text, int help) {
    auto* button = new QPushButton(LoadResString(text), this);
    button->setAutoDefault(false);
    button->setWhatsThis(LoadResString(help));
    m_buttons.emplace_back(id, button);
    return button;
}

// Searches the pairs that AddButton has stored, in place of one member per button. An id that was
// not added throws, so each id used by Refresh has to be added in Open.
QPushButton& CCorvEditMapDialog::Button(int id) const {
    for (const auto& [buttonId, button] : m_buttons)
        if (buttonId == id) return *button;
    throw std::out_of_range("no such button");
}

WordImage::Words CCorvEditMapDialog::WorkingImage() const {
    return m_model ? m_model->Image() : WordImage::Words{};
}

QString CCorvEditMapDialog::VariableTitle(int id) const {
    const CCorvDatVar* variable = VariableOf(m_map, id);
    return variable != nullptr ? variable->GetTitleText(-1, TextPart::Full) : QString();
}

// ---- Texts ----

int CCorvEditMapDialog::ScaleFormat(bool lineScale) const {
    const CCorvDatVar* variable = VariableOf(m_map, lineScale ? m_lineScaleId : m_columnScaleId);
    if (variable != nullptr) return variable->GetDisplayFormat();
    return lineScale ? m_map->LineScaleType() : m_map->ColumnScaleType();
}

int CCorvEditMapDialog::CellFormat() const {
    const int own = m_map->GetDisplayFormat();
    // The map's own format holds unless a richness map is shown as lambda and that format lies
    // below FirstFunction; then a reciprocal form is chosen by value type.
    if (!m_map->IsRichnessMap() || !m_map->Host().RichnessAsLambda() || own >= DisplayFormat::FirstFunction)
        return own;
    const int type = m_map->ValueTypeCode();
    if (type == ValueType::Sign) return DisplayFormat::ReciprocalSign;
    // The reciprocal formats follow the order of the value types: the type two after Coeff0 gives
    // ReciprocalCoeff0 + 2. A type added inside that range needs its format at the same place.
    if (type >= ValueType::Coeff0 && type <= ValueType::Dltrel)
        return DisplayFormat::ReciprocalCoeff0 + (type - ValueType::Coeff0);
    return DisplayFormat::Reciprocal;
}

QString CCorvEditMapDialog::CornerText() const {
    const bool lambda = m_map->Host().RichnessAsLambda();
    // What the cells hold decides first; the scales count only for another kind of map, and the
    // case of both being reciprocal is tested before either alone.
    if (m_map->IsRichnessMap()) return LoadResString(lambda ? MapText::Lambda : MapText::Richness);
    const CCorvDatVar* line = VariableOf(m_map, m_lineScaleId);
    const CCorvDatVar* column = VariableOf(m_map, m_columnScaleId);
    const bool lines = line != nullptr && line->HasReciprocalDisplay();
    const bool columns = column != nullptr && column->HasReciprocalDisplay();
    if (lines && columns) return LoadResString(lambda ? MapText::LambdaBoth : MapText::RichnessBoth);
    if (lines) return LoadResString(lambda ? MapText::LambdaLines : MapText::RichnessLines);
    if (columns) return LoadResString(lambda ? MapText::LambdaColumns : MapText::RichnessColumns);
    return m_map->FormatValue(-1, DisplayFormat::None, -1, -1);
}

QString CCorvEditMapDialog::CellText(int column, int line) const {
    // The grid may ask again while the window closes after the item has gone; the cells are blank
    // then.
    if (m_map == nullptr || !m_model) return {};
    if (column == -1 && line == -1) return CornerText();
    const int32_t word = m_model->Word(column, line);
    const int format = column == -1 || line == -1 ? ScaleFormat(column == -1) : CellFormat();
    return m_map->FormatValue(word, format, column, line);
}

QString CCorvEditMapDialog::LineInterpolationText() const {
    // Read from the working image, so the label shows a changed interpolation before it is
    // validated.
    return LoadResString(CCorvDatMab::InterpolationTextId(MapImage::Flags(m_model->Image()), true));
}

QString CCorvEditMapDialog::ColumnInterpolationText() const {
    return LoadResString(CCorvDatMab::InterpolationTextId(MapImage::Flags(m_model->Image()), false));
}

void CCorvEditMapDialog::Refresh() {
    if (!m_model || m_grid == nullptr) return;
    m_grid->Show(m_model->Lines(), m_model->Columns(), m_model->Cursor());
    // Fits just when the grid's size has changed, so a window the user has resized keeps its size
    // while the cursor moves.
    if (m_grid->size() != m_fittedGrid) FitToGrid();
    const bool resizable = m_model->Facts().resizable;
    Button(Id::InsertBefore).setEnabled(resizable);
    Button(Id::InsertAfter).setEnabled(resizable);
    Button(Id::Suppress).setEnabled(resizable);
    Button(Id::InterpolateLines).setEnabled(m_model->CanInterpolateLines());
    Button(Id::InterpolateColumns).setEnabled(m_model->CanInterpolateColumns());
    Button(Id::CancelInterpolation).setEnabled(m_model->CanUndo());
    m_lineMode->setText(LineInterpolationText());
    m_columnMode->setText(ColumnInterpolationText());
}

void CCorvEditMapDialog::FitToGrid() {
    // Noted first, so that the next Refresh with the same grid size leaves the window alone.
    // updateGeometry drops the area's old size hint, and activate brings the layout up to date
    // before sizeHint is asked; otherwise the window could be fitted to the former grid.
    m_fittedGrid = m_grid->size();
    m_gridArea->updateGeometry();
    layout()->activate();
    QSize wanted = sizeHint();
    if (const QScreen* screen = this->screen()) {
        // The window frame is not part of the size; leave it room on the screen.
        const QSize frame = frameGeometry().size() - geometry().size();
        // On a screen with 1000 usable pixels in height and a frame of 30, the window gets at most
        // 970; the scroll area gives access to the rest.
        wanted = wanted.boundedTo(screen->availableGeometry().size() - frame);
    }
    resize(wanted);
}

// ---- Commands ----

void CCorvEditMapDialog::ShowOutcome(MapEditorModel::Outcome outcome) {
    using Outcome = MapEditorModel::Outcome;
    // An outcome other than Done and Nothing is itself the string table id of its message, so a
    // new failure value has to be a valid text id. A refusal sends the supervisors no notice, but
    // the refresh below runs in each case.
    if (outcome == Outcome::Done) {
        if (m_map != nullptr) m_map->NotifySupervisors();
    } else if (outcome != Outcome::Nothing) {
        ShowBox(LoadResString(static_cast<int>(outcome)), Box::IconError);
    }
    Refresh();
}

void CCorvEditMapDialog::Insert(bool after) {
    ShowOutcome(m_model->Insert(after));
}

void CCorvEditMapDialog::Suppress() {
    ShowOutcome(m_model->Suppress());
}

void CCorvEditMapDialog::Interpolate(bool lines) {
    ShowOutcome(lines ? m_model->InterpolateLines() : m_model->InterpolateColumns());
}

void CCorvEditMapDialog::CancelLastInterpolation() {
    m_model->Undo();
    ShowOutcome(MapEditorModel::Outcome::Done);
}

void CCorvEditMapDialog::ChooseInterpolationType() {
    if (m_map == nullptr) return;
    // The dialog gets the working image itself, not a copy, so its choice reaches the model
    // without a step here. The item may go while exec() runs; ShowOutcome checks m_map again.
    CCorvInterpolMacDialog dialog(this, m_model->MutableImage(), m_machineName,
                                  m_map->GetTitleText(-1, TextPart::Full));
    if (dialog.exec() != QDialog::Accepted) return;
    ShowOutcome(MapEditorModel::Outcome::Done);
}

void CCorvEditMapDialog::ClickCell(int column, int line) {
    m_model->Click(column, line);
    Refresh();
}

int CCorvEditMapDialog::CommandOfKey(int key, Qt::KeyboardModifiers modifiers) {
    const bool shift = (modifiers & Qt::ShiftModifier) != 0;
    const bool control = (modifiers & Qt::ControlModifier) != 0;
    // The main keyboard's plus and minus give no command, the keypad's do. Ctrl wins over Shift:
    // Ctrl+Shift+plus is StepAdd3. Keypad arrows match nothing in this table and go on to the
    // next.
    if ((modifiers & Qt::KeypadModifier) != 0) {
        for (const KeypadKey& k : kKeypad)
            if (k.key == key) return control ? k.control : (shift ? k.shift : k.plain);
    }
    for (const ArrowKey& a : kArrows)
        if (a.key == key && !control) return shift ? a.shift : a.plain;
    return 0;
}

bool CCorvEditMapDialog::RunCommand(int command) {
    // Steps act on cell values and so end as Done, with a notice to the supervisors; the cursor
    // commands below end in a plain Refresh.
    for (const StepCommand& step : kSteps) {
        if (step.command != command) continue;
        m_model->Step(step.level, step.multiplicative);
        ShowOutcome(MapEditorModel::Outcome::Done);
        return true;
    }
    switch (command) {
        case CursorUp:
            m_model->MoveUp();
            break;
        case CursorDown:
            m_model->MoveDown();
            break;
        case CursorLeft:
            m_model->MoveLeft();
            break;
        case CursorRight:
            m_model->MoveRight();
            break;
        case ShrinkUp:
            m_model->ShrinkUp();
            break;
        case ExtendDown:
            m_model->ExtendDown();
            break;
        case ShrinkLeft:
            m_model->ShrinkLeft();
            break;
        case ExtendRight:
            m_model->ExtendRight();
            break;
        default:
            return false;
    }
    Refresh();
    return true;
}

bool CCorvEditMapDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && m_model) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Help is tried before the commands. A true result stops the event here; a key without a
        // command takes the default path to its widget.
        if (MapHelp::ShowForKey(*key, *this)) return true;
        if (const int command = CommandOfKey(key->key(), key->modifiers())) return RunCommand(command);
    }
    return QDialog::eventFilter(watched, event);
}

// ---- The end ----

void CCorvEditMapDialog::Validate() {
    if (m_map == nullptr) {
        QDialog::done(QDialog::Rejected);
        return;
    }
    CCorvDatMab* map = m_map;
    // A negative result means the map refused the image: the window stays open with the edits, so
    // they can be corrected.
    if (map->AcceptEditorImage(m_model->Image()) < 0) {
        ShowBox(LoadResString(MapText::IncorrectMap), Box::IconError);
        return;
    }
    map->RefreshDisplay();
    QDialog::done(QDialog::Accepted);
}

void CCorvEditMapDialog::Cancel() {
    // Detached before the dialog ends, so the map has been told by the time exec() returns.
    if (m_map != nullptr) m_map->DetachEditor();
    QDialog::done(QDialog::Rejected);
}

// Escape and the frame's close button reach a QDialog through reject, so both take the path of
// Cancel and detach the editor as well.
void CCorvEditMapDialog::reject() {
    Cancel();
}

void CCorvEditMapDialog::EndForItemGone() {
    // Cleared before done, so that neither the destructor nor a late repaint reaches the item.
    // done ends exec() with Rejected, which RunEditor returns as false.
    m_map = nullptr;
    QDialog::done(QDialog::Rejected);
}
