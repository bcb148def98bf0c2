#pragma once
/// The editors' rows of one number: a value field, a label, three pairs of arrows (coarse,
/// medium, fine) and a trackbar. RawValueRow edits a raw value of the editor's item within the
/// item's limits (display ranges, alarm thresholds, LED bands); HysteresisRow edits the alarm
/// hysteresis, 0.00 to 100.00 percent. A row edits its value where its binding points, so that
/// one row serves the entry of whichever LED or variable is current. UI thread only.

#include "dashboards/editors/edit_values.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class CColorStatic;
class QLabel;
class QSlider;
class QToolButton;

/// A pair of arrows; Up and Down carry the step of the pair.
class StepArrows : public QWidget {
    Q_OBJECT
public:
    explicit StepArrows(QWidget* parent);
    [[nodiscard]] QToolButton* UpButton() const { return m_up; }
    [[nodiscard]] QToolButton* DownButton() const { return m_down; }

signals:
    void Stepped(bool up);

private:
    QToolButton* m_up;
    QToolButton* m_down;
};

class ValueRow : public QWidget {
    Q_OBJECT
public:
    ValueRow(const QString& label, QWidget* parent);
    /// Where the row's value lives; called each time, as the current LED or variable may change.
    using Binding = std::function<uint16_t&()>;

    [[nodiscard]] CColorStatic* Field() const { return m_field; }
    [[nodiscard]] QLabel* Label() const { return m_label; }
    [[nodiscard]] const std::array<StepArrows*, 3>& Arrows() const { return m_arrows; }
    [[nodiscard]] QSlider* Trackbar() const { return m_trackbar; }
    /// The controls that share the row's context help: the field, the arrows and the trackbar.
    [[nodiscard]] std::vector<QWidget*> HelpControls() const;

signals:
    /// The user changed the value.
    void Changed();

protected:
    /// Enables the row's controls; a disabled row has an empty field on the button face.
    void SetRowEnabled(bool enabled);
    /// Sets the trackbar without it counting as a move.
    void SetTrackbar(int minimum, int maximum, int position);
    virtual void OnStep(int pair, bool up) = 0;
    virtual void OnTrackbar(int position) = 0;

private:
    CColorStatic* m_field;
    QLabel* m_label;
    std::array<StepArrows*, 3> m_arrows{};
    QSlider* m_trackbar;
    bool m_ready = false;
};

class RawValueRow : public ValueRow {
    Q_OBJECT
public:
    using ValueText = std::function<QString(int32_t)>;
    RawValueRow(const QString& label, QWidget* parent);
    void Bind(Binding value, ValueText text);
    /// With a scale: the stored value is snapped and clamped into it, stored back and shown.
    /// Without: the row is disabled, the trackbar over 0..65535 at 0.
    void Refresh(const std::optional<EditScale>& scale);

private:
    void OnStep(int pair, bool up) override;
    void OnTrackbar(int position) override;
    void Show(int32_t value);

    Binding m_value;
    ValueText m_text;
    std::optional<EditScale> m_scale;
};

class HysteresisRow : public ValueRow {
    Q_OBJECT
public:
    HysteresisRow(const QString& label, QWidget* parent);
    void Bind(Binding value);
    /// Enabled: the trackbar over 0..10000 at the value, its text shown; else disabled and empty.
    void Refresh(bool enabled);

private:
    void OnStep(int pair, bool up) override;
    void OnTrackbar(int position) override;

    Binding m_value;
    bool m_enabled = false;
};
