#pragma once
/// CCorvGaugeEditor: the base of the modal gauge editors. It works on its own copy of a gauge's
/// definition, which the caller takes back after OK; Cancel leaves everything as it was. Its
/// page scrolls: a page taller than three quarters of the desktop opens at that height, and the
/// dialog never grows wider or taller than its page. F1 on a control shows that control's help
/// text in a popup at the mouse. OK runs the editor's checks; a refusal shows the machine's
/// name and the reason with the error icon and keeps the dialog open with every edit in place.
///
/// Ownership: a dialog lives on its caller's stack for one exec(); its controls are Qt children.
/// Ticks go on while it is open, so the editor looks its items up by id each time and touches
/// nothing but its copy. UI thread only.

#include "register/board_records.h"

#include <QDialog>
#include <QString>
#include <vector>

class CCorvBoard;
class QDialogButtonBox;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

class CCorvGaugeEditor : public QDialog {
    Q_OBJECT
public:
    CCorvGaugeEditor(CCorvBoard& board, const DEVBOARD& definition, int titleText, QWidget* parent);
    /// The controls go silent first: their last focus change must not reach an editor half gone.
    ~CCorvGaugeEditor() override;

    /// The edited copy; complete and checked once the dialog ended with OK.
    [[nodiscard]] const DEVBOARD& Definition() const { return m_definition; }
    /// The help text of a control, or of the nearest of its parents that has one; empty when none.
    [[nodiscard]] static QString HelpText(const QWidget* control);
    [[nodiscard]] QPushButton* OkButton() const;
    [[nodiscard]] QPushButton* CancelButton() const;
    [[nodiscard]] QScrollArea* ScrollArea() const { return m_scroll; }

    /// OK: the editor's checks in their order, then its texts written into the copy.
    void accept() override;

protected:
    [[nodiscard]] DEVBOARD& Edited() { return m_definition; }
    [[nodiscard]] CCorvBoard& Board() const { return m_board; }
    /// The number of languages of the machine's TuneWare (at least 1) and the program's index.
    [[nodiscard]] int LanguageCount() const;
    [[nodiscard]] int CurrentLanguage() const;
    /// The name shown beside a language line.
    [[nodiscard]] QString LanguageName(int index) const;

    /// The page the editor lays its groups out on, top to bottom.
    [[nodiscard]] QVBoxLayout* PageLayout() const { return m_pageLayout; }
    /// Sizes the dialog to its page, within three quarters of the desktop; call once the page is built.
    void FinishGeometry();
    /// The controls' context help: string `textId`.
    void SetHelp(const std::vector<QWidget*>& controls, int textId);

    /// Shows the machine's name, a line break and string `textId` with the error icon.
    void Refuse(int textId) const;
    /// The same text as a Yes/No question, No by default; true for Yes.
    [[nodiscard]] bool AskYesNo(int textId) const;

    /// The editor's OK: true when the copy is complete and the dialog may close.
    virtual bool Confirm() = 0;

private:
    /// F1: the help of the control that has the focus.
    void ShowContextHelp();

    CCorvBoard& m_board;
    DEVBOARD m_definition;
    QScrollArea* m_scroll;
    QWidget* m_page;
    QVBoxLayout* m_pageLayout;
    QDialogButtonBox* m_buttons;
};
