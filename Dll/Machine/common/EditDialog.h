#pragma once
/// The modal "Edition" dialog of one text (a possessor, a domain): the machine name above an
/// edit field. OK asks the caller's rule, which may show boxes and keep the dialog open.
/// Object names for tests: "label", "edit", "ok", "cancel".

#include <QDialog>
#include <QPointer>
#include <functional>
#include <optional>

class QLineEdit;

class CCorvSisDialog final : public QDialog {
    Q_OBJECT
public:
    /// The rule answers true to accept the text, false to stay in the dialog.
    using OkRule = std::function<bool(const QString&)>;
    CCorvSisDialog(const QString& caption, const QString& machineName, const QString& text, OkRule rule,
                   QWidget* parent = nullptr);
    [[nodiscard]] QString EditedText() const { return m_text; }

    void accept() override;

private:
    QLineEdit* m_edit;
    OkRule m_rule;
    QString m_text;
};

/// The edit dialog of a running action: shown modally from the start export, and ended as
/// cancelled by the events that may arrive meanwhile (abort, connection lost).
class EditSession {
public:
    EditSession() = default;
    EditSession(const EditSession&) = delete;
    EditSession& operator=(const EditSession&) = delete;
    ~EditSession();

    /// Runs the dialog modally; answers the accepted text, nothing when it was cancelled.
    std::optional<QString> Run(const QString& caption, const QString& machineName, const QString& text,
                               CCorvSisDialog::OkRule rule);
    /// Ends a shown dialog as cancelled; answers whether one was shown.
    bool Cancel();

private:
    QPointer<CCorvSisDialog> m_dialog;
};
