#pragma once
/// LanguageTextBox: a text of a gauge in every language of the machine's TuneWare, edited in one
/// combo box whose list holds one line per language; a label beside it names the language of the
/// line being edited. Typing keeps a pending text; any other step in the box (opening or closing
/// its list, choosing a line, leaving the box) first writes the pending text into the line of
/// the language it was typed for, then moves to another language: opening the list starts at
/// the first language, moving through it follows the highlighted line, leaving the box returns
/// to the program's language. UI thread only.

#include <QComboBox>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>

/// The language a TuneWare without a language list has.
inline constexpr uint32_t kEnglishLanguageId = 1033;

/// The name shown beside a line of a language text box for a TuneWare language id: the six
/// languages a TuneWare may carry have their own names, any other id reads "Language" and its number.
[[nodiscard]] QString TuneWareLanguageName(uint32_t id);

class QLabel;

/// The combo box of a language text box: tells its box when its list opens, closes, or the box
/// loses the focus.
class LanguageCombo : public QComboBox {
    Q_OBJECT
public:
    explicit LanguageCombo(QWidget* parent);

signals:
    void Opening();
    void Closed();
    void Left();

protected:
    void showPopup() override;
    void hidePopup() override;
    void focusOutEvent(QFocusEvent* event) override;
};

class LanguageTextBox : public QWidget {
    Q_OBJECT
public:
    /// languageName names language index l; currentLanguage is the program's language index.
    LanguageTextBox(std::function<QString(int)> languageName, int currentLanguage, QWidget* parent);
    /// The combo box goes silent first: closing its list while the box is destroyed must not
    /// reach lines that are already gone.
    ~LanguageTextBox() override;

    /// The lines, one per language (missing lines are empty); the line of the box's language is shown.
    void Fill(const QStringList& lines, int count);
    /// Writes a pending text into its line, then answers every line.
    [[nodiscard]] QStringList Lines();
    /// The pending text goes into the line of the language it was typed for.
    void Commit();
    [[nodiscard]] int LanguageIndex() const { return m_language; }
    /// Text was typed since the last fill or commit.
    [[nodiscard]] bool IsEdited() const { return m_edited; }
    [[nodiscard]] LanguageCombo* Combo() const { return m_combo; }
    [[nodiscard]] QLabel* LanguageLabel() const { return m_label; }

private:
    void SetLanguage(int language);
    void ShowLine();

    std::function<QString(int)> m_languageName;
    int m_current;
    int m_language;
    QStringList m_lines;
    QString m_pending;
    bool m_edited = false;
    LanguageCombo* m_combo;
    QLabel* m_label;
};
