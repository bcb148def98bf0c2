#pragma once
/// The modal "Edition" dialog of one text (a possessor, a domain): the machine name above an
/// edit field. OK asks the caller's rule, which may show boxes and keep the dialog open.
/// Object names for tests: "label", "edit", "ok", "cancel".

#include <QDialog>
#include <functional>

class QLineEdit;

class EditDialog final : public QDialog {
    Q_OBJECT
public:
    /// The rule answers true to accept the text, false to stay in the dialog.
    using OkRule = std::function<bool(const QString&)>;
    EditDialog(const QString& caption, const QString& machineName, const QString& text, OkRule rule,
               QWidget* parent = nullptr);
    [[nodiscard]] QString EditedText() const { return m_text; }

    void accept() override;

private:
    QLineEdit* m_edit;
    OkRule m_rule;
    QString m_text;
};
