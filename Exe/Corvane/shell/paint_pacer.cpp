// Holding back paint requests: Qt posts one update request per window and no other while it is
// pending, so holding it back and sending it later loses no dirty region.
#include "shell/paint_pacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <chrono>

namespace {
int64_t SteadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

PaintPacer::PaintPacer(Clock clock, QObject* parent)
    : QObject(parent), m_clock(clock ? std::move(clock) : Clock(&SteadyMs)) {
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &PaintPacer::SendDue);
}

bool PaintPacer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::UpdateRequest || m_sending || !watched->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow()) return false;
    const int64_t now = m_clock();
    auto [last, first] = m_lastPaint.try_emplace(window, now);
    if (first) {
        connect(window, &QObject::destroyed, this, [this](QObject* gone) { m_lastPaint.erase(gone); });
        return false;
    }
    if (now - last->second >= kFrameMs) {
        last->second = now;
        return false;
    }
    if (std::find(m_waiting.begin(), m_waiting.end(), window) == m_waiting.end())
        m_waiting.emplace_back(window);
    ArmTimer();
    return true;
}

void PaintPacer::SendDue() {
    const int64_t now = m_clock();
    std::vector<QPointer<QWidget>> due;
    std::erase_if(m_waiting, [&](const QPointer<QWidget>& window) {
        if (window.isNull()) return true;
        const auto last = m_lastPaint.find(window.data());
        if (last != m_lastPaint.end() && now - last->second < kFrameMs) return false;
        due.push_back(window);
        return true;
    });
    for (const QPointer<QWidget>& window : due) {
        if (window.isNull()) continue;  // a paint before it may have closed it
        m_lastPaint[window.data()] = now;
        QEvent request(QEvent::UpdateRequest);
        m_sending = true;
        QCoreApplication::sendEvent(window.data(), &request);
        m_sending = false;
    }
    ArmTimer();
}

void PaintPacer::ArmTimer() {
    if (m_waiting.empty()) {
        m_timer.stop();
        return;
    }
    const int64_t now = m_clock();
    int64_t wait = kFrameMs;
    for (const QPointer<QWidget>& window : m_waiting) {
        const auto last = m_lastPaint.find(window.data());
        if (last != m_lastPaint.end()) wait = std::min(wait, last->second + kFrameMs - now);
    }
    m_timer.start(static_cast<int>(std::max<int64_t>(wait, 0)));
}
