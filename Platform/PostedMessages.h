#pragma once
/// Posted messages: queued events to a receiver that keep their order, on the UI thread.
/// The tick thread and other threads post; the receiver handles them in order. Every 5 ms tick is
/// delivered (never merged).
///
/// The receiver keeps its own queue and wakes its thread's event loop only when nothing is due to
/// look at the queue anyway: one wake-up brings every message posted until the queue is empty,
/// including those the handlers post meanwhile (each still handled on its own, after the handler
/// that posted it has returned). A delivery handles what was queued when it began and at most
/// kLatePostsPerDelivery messages more, so a handler that keeps posting cannot hold off input and
/// paints. A handler that runs a modal loop
/// does not hold up the queue: the nested loop delivers what is posted meanwhile, and what was
/// posted before it.

#include <QObject>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

struct PostedMessage {
    uint32_t message;  ///< UM_... code
    uintptr_t wParam;
    intptr_t lParam;
};

/// Receives posted messages on the thread that owns it.
class MessageReceiver : public QObject {
    Q_OBJECT
public:
    /// The most messages posted during a delivery that it handles before it lets the loop go on.
    static constexpr size_t kLatePostsPerDelivery = 64;

    using Handler = std::function<void(const PostedMessage&)>;
    explicit MessageReceiver(Handler handler, QObject* parent = nullptr);
    /// Thread-safe; the message is handled later, in posting order.
    void Post(uint32_t message, uintptr_t wParam = 0, intptr_t lParam = 0);

protected:
    bool event(QEvent* e) override;

private:
    /// A first-in first-out ring that keeps its memory: posting allocates nothing once the queue
    /// has been as long.
    class Queue {
    public:
        void Push(const PostedMessage& message);
        bool Pop(PostedMessage& message);
        [[nodiscard]] size_t Size() const { return m_count; }

    private:
        std::vector<PostedMessage> m_ring;
        size_t m_head = 0;
        size_t m_count = 0;
    };

    void Deliver();
    /// Before the thread's event loop sleeps: a message left without a wake-up gets one.
    void WakeIfWaiting();
    /// With m_lock held: whether the caller must post the wake-up event.
    bool TakeWakeLocked();
    void PostWake();

    Handler m_handler;
    std::mutex m_lock;
    Queue m_queue;               ///< under m_lock
    bool m_wakePending = false;  ///< under m_lock: a wake-up event is in Qt's queue
    int m_delivering = 0;        ///< owner thread only: deliveries under way (nested under modal loops)
};
