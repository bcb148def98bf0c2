#pragma once
/// CCorvInterpolMacDialog: how the engine control unit interpolates a map along each axis. It
/// edits word 3 of the map editor's working image in place as the buttons change, leaves the
/// word's other bits alone, and puts the word back as it was when the user cancels. Modal.
/// UI thread only.

#include "dataitems/word_image.h"

#include <QDialog>

class QCheckBox;
class QRadioButton;

class CCorvInterpolMacDialog final : public QDialog {
    Q_OBJECT
public:
    /// The image must outlive the dialog and hold word 3.
    CCorvInterpolMacDialog(QWidget* parent, WordImage::Words& image, const QString& machineName,
                           const QString& mapTitle);

    [[nodiscard]] QCheckBox& Hysteresis() const { return *m_hysteresis; }
    /// The radio buttons of an axis: standard, prolonged, truncated, increased.
    [[nodiscard]] QRadioButton& LineButton(int index) const { return *m_line[index]; }
    [[nodiscard]] QRadioButton& ColumnButton(int index) const { return *m_column[index]; }

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void TakeHysteresis(bool on);
    void TakeMode(bool lineAxis, int index);
    void EnableButtons();
    [[nodiscard]] uint16_t& Flags() const;

    WordImage::Words& m_image;
    uint16_t m_original;
    QCheckBox* m_hysteresis;
    QRadioButton* m_line[4];
    QRadioButton* m_column[4];
};
