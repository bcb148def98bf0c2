#pragma once
/// CCorvSisNumDialog: "Numerical value input", a whole number between two bounds. The machine
/// uses it to ask for a new transmission id: on OK a number within the bounds becomes the
/// machine's requested identifier (the machine tick then carries the change out). A number
/// outside the bounds, or no number, shows the range message and keeps the dialog open. Cancel
/// changes nothing.
///
/// Modal; machines live until the document closes, so the one given outlives the dialog.
/// UI thread only.

#include <QDialog>
#include <cstdint>

class QLineEdit;
class CCorvMac;

class CCorvSisNumDialog final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kFirstStation = 33;
    static constexpr int kLastStation = 1022;

    CCorvSisNumDialog(CCorvMac& machine, int labelId, int64_t minimum, int64_t maximum, bool isSigned,
                      int64_t initialValue, QWidget* parent = nullptr);
    [[nodiscard]] QLineEdit* Edit() const { return m_edit; }
    [[nodiscard]] int64_t Value() const { return m_value; }
    void accept() override;

private:
    CCorvMac& m_machine;
    int64_t m_minimum;
    int64_t m_maximum;
    bool m_signed;
    int64_t m_value;
    QLineEdit* m_edit = nullptr;
};
