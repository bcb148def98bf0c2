/*
 * Edits one text per language in a single combo box, keeping m_lines, the combo's list and the
 * language index in step. Typed text waits in m_pending until Commit moves it into the line at
 * m_language, so each handler that changes the language commits first. ShowLine then redraws
 * index, text and label from those members with the combo's signals blocked.
 */
#include "dashboards/editors/language_box.h"

#include "Platform/StringTable.h"
#include "dashboards/editors/editor_texts.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>

namespace {
constexpr int kLanguageLabelWidth = 80;
/// The width of a text line, in characters.
constexpr int kShownCharacters = 24;

struct NamedLanguage {
    uint32_t id;
    int text;
};
constexpr NamedLanguage kLanguageNames[] = {
    {0, EditorText::LanguageInternational},
    {1031, EditorText::LanguageGerman},
    {kEnglishLanguageId, EditorText::LanguageEnglish},
    {1036, EditorText::LanguageFrench},
    {1040, EditorText::LanguageItalian},
    {3082, EditorText::LanguageSpanish},
};
}  // namespace

QString TuneWareLanguageName(uint32_t id) {
    for (const NamedLanguage& language : kLanguageNames)
        if (language.id == id) return LoadResString(language.text);
    return FormatResString(EditorText::LanguageOther, QString::number(id));
}

LanguageCombo::LanguageCombo(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    // Without this, Enter would append the typed text as a new list line, and list positions would
    // no longer equal language indexes.
    setInsertPolicy(QComboBox::NoInsert);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumContentsLength(kShownCharacters);
}

void LanguageCombo::showPopup() {
    // Sent before the list appears, so that the list already holds the pending text and starts at
    // the first language.
    emit Opening();
    QComboBox::showPopup();
}

void LanguageCombo::hidePopup() {
    QComboBox::hidePopup();
    emit Closed();
}

void LanguageCombo::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    // The list taking the focus is part of the box.
    if (event->reason() != Qt::PopupFocusReason) emit Left();
}

LanguageTextBox::LanguageTextBox(std::function<QString(int)> languageName, int currentLanguage,
                                 QWidget* parent)
    : QWidget(parent),
      m_languageName(std::move(languageName)),
      m_current(std::max(0, currentLanguage)),
      m_language(m_current),
      m_combo(new LanguageCombo(this)),
      m_label(new QLabel(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_combo, 1);
    m_label->setMinimumWidth(kLanguageLabelWidth);
    layout->addWidget(m_label);
    // textEdited reports typing only; the setEditText in ShowLine does not mark the text as
    // edited.
    connect(m_combo->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        m_pending = text;
        m_edited = true;
    });
    connect(m_combo, &LanguageCombo::Opening, this, [this] {
        Commit();
        SetLanguage(0);
    });
    connect(m_combo, &LanguageCombo::Closed, this, [this] {
        Commit();
        ShowLine();
    });
    connect(m_combo, &QComboBox::activated, this, [this](int line) {
        Commit();
        SetLanguage(line);
    });
    connect(m_combo, &QComboBox::highlighted, this, [this](int line) {
        if (m_combo->view()->isVisible()) SetLanguage(line);
    });
    connect(m_combo, &LanguageCombo::Left, this, [this] {
        Commit();
        SetLanguage(m_current);
    });
}

LanguageTextBox::~LanguageTextBox() {
    m_combo->blockSignals(true);
}

void LanguageTextBox::Fill(const QStringList& lines, int count) {
    m_lines.clear();
    // The count decides the number of lines: two texts with a count of 3 give an empty third line,
    // and surplus texts are dropped.
    for (int l = 0; l < count; ++l) m_lines.push_back(l < lines.size() ? lines[l] : QString());
    m_edited = false;
    m_pending.clear();
    {
        const QSignalBlocker block(m_combo);
        m_combo->clear();
        m_combo->addItems(m_lines);
    }
    // A count of 0 gives index 0 with no line behind it, and ShowLine then shows an empty text.
    m_language = std::clamp(m_language, 0, std::max(0, count - 1));
    ShowLine();
}

QStringList LanguageTextBox::Lines() {
    Commit();
    return m_lines;
}

void LanguageTextBox::Commit() {
    if (!m_edited) return;
    // Cleared before the range check, so a text typed while no line exists is dropped and not kept
    // for a later language.
    m_edited = false;
    if (m_language < 0 || m_language >= m_lines.size()) return;
    m_lines[m_language] = m_pending;
    const QSignalBlocker block(m_combo);
    m_combo->setItemText(m_language, m_pending);
    ShowLine();
}

void LanguageTextBox::SetLanguage(int language) {
    // An index without a line is ignored: with three lines, a program language index of 5 leaves
    // the box at its present line.
    if (language < 0 || language >= m_lines.size()) return;
    m_language = language;
    ShowLine();
}

void LanguageTextBox::ShowLine() {
    const QSignalBlocker block(m_combo);
    m_combo->setCurrentIndex(m_language);
    m_combo->setEditText(m_lines.value(m_language));
    m_label->setText(m_languageName ? m_languageName(m_language) : QString());
}
