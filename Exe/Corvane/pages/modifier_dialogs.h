#pragma once
/// The two modifier dialogs of the pages, both "Modifier input": CCorvSisDoubleDialog reads a
/// factor or an offset (the caller fixes which), CCorvSisTripleDialog lets the user choose with two
/// radio buttons. The text is checked character by character on OK: a refused text shows its
/// message and the dialog stays open; an accepted one goes to the caller's result and text, so the
/// next opening shows it again. Cancel writes nothing. F1 shows the help of the kind in force.
///
/// Modal, with the main window as parent. UI thread only.

#include <QDialog>
#include <optional>

class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace Modifier {
enum class Mode : int { Multiplication = 0, Addition = 1 };
inline constexpr double kFactorLimit = 10000.0;
inline constexpr double kOffsetLimit = 65535.0;
/// The value of a modifier text, or nothing when it is refused: a factor is digits with at most
/// one point, starting with a digit; an offset may also start with "+" or "-". At most nine digits
/// follow the point; the value lies within [-limit, +limit].
[[nodiscard]] std::optional<double> ParseModifier(const QString& text, Mode mode, double limit);
}  // namespace Modifier

class CCorvSisDoubleDialog final : public QDialog {
    Q_OBJECT
public:
    CCorvSisDoubleDialog(QWidget* parent, double& result, double limit, Modifier::Mode mode, QString& text);
    [[nodiscard]] QLineEdit* Edit() const { return m_edit; }
    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    double& m_result;
    double m_limit;
    Modifier::Mode m_mode;
    QString& m_text;
    QLineEdit* m_edit = nullptr;
};

class CCorvSisTripleDialog final : public QDialog {
    Q_OBJECT
public:
    /// mode: 1 addition, 0 multiplication; read at opening, written on OK.
    CCorvSisTripleDialog(QWidget* parent, QString& factorText, double& factor, QString& offsetText,
                         double& offset, double factorLimit, double offsetLimit, int& mode);
    [[nodiscard]] QLineEdit* Edit() const { return m_edit; }
    [[nodiscard]] QRadioButton* MultiplicationButton() const { return m_multiplication; }
    [[nodiscard]] QRadioButton* AdditionButton() const { return m_addition; }
    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Choose(Modifier::Mode mode);

    QString& m_factorText;
    double& m_factor;
    QString& m_offsetText;
    double& m_offset;
    double m_factorLimit;
    double m_offsetLimit;
    int& m_mode;
    Modifier::Mode m_current;
    QLineEdit* m_edit = nullptr;
    QRadioButton* m_multiplication = nullptr;
    QRadioButton* m_addition = nullptr;
};
