#pragma once
/// The modeless progress window of a long transfer: a bar from 0 to 10000 and a Cancel button.
/// Enter does nothing; Cancel only asks for the end of the action (onCancel); the window stays
/// until the library closes it. The bar is touched only when the position changes.
/// Object names for tests: "progress" (the bar), "cancel".

#include <QDialog>
#include <functional>

class QProgressBar;

class ProgressDialog final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kFull = 10000;
    ProgressDialog(const QString& caption, std::function<void()> onCancel, QWidget* parent = nullptr);
    void SetProgressPos(int position);
    [[nodiscard]] int Position() const { return m_position; }

    void accept() override {}
    void reject() override;

private:
    QProgressBar* m_bar;
    std::function<void()> m_onCancel;
    int m_position = 0;
};
