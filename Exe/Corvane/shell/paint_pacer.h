#pragma once
/// PaintPacer: paints each window of the program at most once per display frame.
///
/// Live values reach the views at every 5 ms tick, and each change marks its cell or gauge dirty
/// at once. Without pacing, the window would paint (and flush to the X server) at every tick,
/// four times more often than a screen can show. The pacer holds back a window's paint request
/// that comes within kFrameMs of its last paint and sends it when the frame is over; the paint
/// then covers every cell marked meanwhile, each with its newest text. A request after a quiet
/// spell paints at once, so a lone change is shown as soon as before.
///
/// Installed as an event filter on the application. Paint requests only: expose, resize and
/// input are untouched. The clock is injectable so that tests step it. UI thread only.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

class QWidget;

class PaintPacer final : public QObject {
public:
    /// The shortest span between two paints of one window: 50 frames a second.
    static constexpr int64_t kFrameMs = 20;
    /// Milliseconds on a monotonic clock.
    using Clock = std::function<int64_t()>;

    /// With no clock given, the steady clock.
    explicit PaintPacer(Clock clock = {}, QObject* parent = nullptr);

    /// Sends the held-back requests whose frame is over; the pacer's timer calls it.
    void SendDue();
    /// Windows whose paint request is held back.
    [[nodiscard]] size_t Waiting() const { return m_waiting.size(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ArmTimer();

    Clock m_clock;
    std::unordered_map<const QObject*, int64_t> m_lastPaint;  ///< by window
    std::vector<QPointer<QWidget>> m_waiting;
    QTimer m_timer;
    bool m_sending = false;
};
