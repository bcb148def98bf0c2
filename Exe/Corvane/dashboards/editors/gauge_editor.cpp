/*
 * Supplies the frame that the modal gauge editors share: a scrolling page above an OK and Cancel
 * row, help on F1, and message boxes headed by the machine's name. The constructor builds the
 * empty frame; a derived editor then fills PageLayout() and calls FinishGeometry once, before the
 * dialog is shown. Edits go into m_definition, a copy, so the board's gauge is not touched from
 * here. OK runs accept, which ends a pending edit and asks the derived Confirm whether the dialog
 * may close.
 */
#include "dashboards/editors/gauge_editor.h"

#include "Platform/Prompts.h"
#include "Platform/StringTable.h"
#include "dashboards/board.h"
#include "dashboards/editors/editor_texts.h"
#include "dashboards/editors/language_box.h"
#include "machine/machine.h"
#include "tuneware/corv_twr.h"

#include <QApplication>
#include <QCursor>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWhatsThis>
#include <algorithm>

namespace {

/// Tall editors open at most this share of the desktop's height.
constexpr int kTallNumerator = 3;
constexpr int kTallDenominator = 4;
/// A line of scrolling, in pixels.
constexpr int kLineStep = 10;

}  // namespace

// Members are initialized in the order the header declares them, and m_pageLayout is built on
// m_page, so m_page has to stay declared before it. The page starts without a parent and gets one
// from setWidget.
CCorvGaugeEditor::CCorvGaugeEditor(CCorvBoard& board, const DEVBOARD& definition, int titleText,
                                   QWidget* parent)
    : QDialog(parent),
      m_board(board),
      m_definition(definition),
      m_scroll(new QScrollArea(this)),
      m_page(new QWidget),
      m_pageLayout(new QVBoxLayout(m_page)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setWindowTitle(LoadResString(titleText));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    // The scroll area takes ownership of the page here. The page already has its layout at this
    // point, which QScrollArea requires for the page to show up properly.
    m_scroll->setWidget(m_page);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The page cannot be scrolled sideways, so FinishGeometry has to make the dialog wide enough
    // for it.
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->verticalScrollBar()->setSingleStep(kLineStep);
    layout->addWidget(m_scroll, 1);
    layout->addWidget(m_buttons);
    // accept is virtual, so the button reaches an override in a derived editor as well.
    connect(m_buttons, &QDialogButtonBox::accepted, this, &CCorvGaugeEditor::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &CCorvGaugeEditor::reject);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, &CCorvGaugeEditor::ShowContextHelp);
}

CCorvGaugeEditor::~CCorvGaugeEditor() {
    // findChildren searches at every depth, so controls nested inside group boxes are silenced
    // too. The base class destructors delete the children only after this body, when the derived
    // editor's members are already destroyed and a slot must no longer use them.
    for (QObject* child : findChildren<QObject*>()) child->blockSignals(true);
}

QPushButton* CCorvGaugeEditor::OkButton() const {
    return m_buttons->button(QDialogButtonBox::Ok);
}

QPushButton* CCorvGaugeEditor::CancelButton() const {
    return m_buttons->button(QDialogButtonBox::Cancel);
}

int CCorvGaugeEditor::LanguageCount() const {
    return m_board.LanguageCount();
}

int CCorvGaugeEditor::CurrentLanguage() const {
    return m_board.LanguageIndex();
}

QString CCorvGaugeEditor::LanguageName(int index) const {
    const CCorvTwr* tuneware = m_board.Machine().Tuneware();
    // The lower bound is tested before the cast to an unsigned index. Without a TuneWare, or with
    // an index outside its list, the name is that of English, so a language line still gets a
    // label.
    const uint32_t id =
        tuneware != nullptr && index >= 0 && index < static_cast<int>(tuneware->Languages().size())
            ? tuneware->Languages()[static_cast<size_t>(index)]
            : kEnglishLanguageId;
    return TuneWareLanguageName(id);
}

void CCorvGaugeEditor::FinishGeometry() {
    // The stretch takes up spare height and keeps the groups together at the top. A second call
    // would add another one.
    m_pageLayout->addStretch(1);
    m_page->adjustSize();
    const QSize page = m_page->sizeHint();
    // Room for the vertical scroll bar is reserved even when the page fits, so the bar does not
    // cut into the page's width once it appears.
    const int scrollBar = m_scroll->verticalScrollBar()->sizeHint().width();
    const QMargins margins = layout()->contentsMargins();
    const int width = page.width() + scrollBar + margins.left() + margins.right();
    // The dialog's layout holds two items, the scroll area and the button row, hence one spacing
    // between them.
    const int fullHeight = page.height() + m_buttons->sizeHint().height() + layout()->spacing() +
                           margins.top() + margins.bottom();
    const QScreen* screen =
        parentWidget() != nullptr ? parentWidget()->screen() : QApplication::primaryScreen();
    const int desktop = screen != nullptr ? screen->availableGeometry().height() : fullHeight;
    // Multiplied before dividing, since 3 / 4 in integers is 0. On a desktop 1040 pixels high the
    // limit is 780: a page needing 900 opens at 780 and scrolls, one needing 500 opens at 500.
    const int height = std::min(fullHeight, desktop * kTallNumerator / kTallDenominator);
    // The dialog keeps its width and never grows taller than its page: dragging an edge further
    // moves nothing but the pointer.
    setFixedWidth(width);
    setMaximumHeight(fullHeight);
    // Four button rows at least, but never more than the opening height, so the minimum cannot
    // exceed the maximum set above.
    setMinimumHeight(std::min(height, m_buttons->sizeHint().height() * 4));
    resize(width, height);
}

// Stores the text as Qt's What's This property, which HelpText reads back. The pointers are used
// unchecked, so the controls must exist already.
void CCorvGaugeEditor::SetHelp(const std::vector<QWidget*>& controls, int textId) {
    const QString text = LoadResString(textId);
    for (QWidget* control : controls) control->setWhatsThis(text);
}

QString CCorvGaugeEditor::HelpText(const QWidget* control) {
    for (const QWidget* w = control; w != nullptr; w = w->parentWidget()) {
        if (!w->whatsThis().isEmpty()) return w->whatsThis();
        // The window's own text is still looked at, then the walk stops: the parent of a dialog is
        // the window that opened it, whose help would not fit. A null control skips the loop and
        // gives an empty text.
        if (w->isWindow()) break;
    }
    return {};
}

void CCorvGaugeEditor::Refuse(int textId) const {
    ShowBox(m_board.Machine().GetName() + QLatin1Char('\n') + LoadResString(textId), Box::IconError);
}

bool CCorvGaugeEditor::AskYesNo(int textId) const {
    // Only Yes counts as consent; any other answer is false.
    return ShowBox(m_board.Machine().GetName() + QLatin1Char('\n') + LoadResString(textId),
                   Box::YesNo | Box::IconQuestion | Box::DefaultSecond) == Answer::Yes;
}

void CCorvGaugeEditor::accept() {
    // Taking the focus ends an edit in progress in the control that had it.
    OkButton()->setFocus();
    // The focus change above comes first because Enter can press OK without moving the focus, and
    // Confirm would then miss what the control commits on losing it. When Confirm returns false
    // the base accept is not called, so exec() goes on.
    if (Confirm()) QDialog::accept();
}

void CCorvGaugeEditor::ShowContextHelp() {
    // focusWidget is null when no control of the program has the focus; HelpText answers that with
    // an empty text and no popup appears.
    const QString text = HelpText(QApplication::focusWidget());
    if (!text.isEmpty()) QWhatsThis::showText(QCursor::pos(), text, this);
}
