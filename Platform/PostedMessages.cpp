// Posted messages wait in the receiver's own queue; Qt's event queue carries only the wake-up, so
// a message that a handler posts costs no second turn of the event loop (and no write to the
// loop's wake-up descriptor), and a post that finds a wake-up already on its way costs none.
#include "Platform/PostedMessages.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QGlobalStatic>
#include <QPointer>
#include <QThread>
#include <algorithm>

namespace {
const QEvent::Type kWakeType = static_cast<QEvent::Type>(QEvent::registerEventType());
constexpr size_t kFirstRingSize = 16;

/// The memory of delivered wake-up events, kept for the next ones: the tick wakes the loop 200
/// times a second, and none of them needs the allocator. Posting threads take blocks and the UI
/// thread gives them back, so the list is locked.
class EventBlocks {
public:
    static constexpr size_t kKeptBlocks = 16;

    EventBlocks() = default;
    EventBlocks(const EventBlocks&) = delete;
    EventBlocks& operator=(const EventBlocks&) = delete;
    ~EventBlocks() {
        for (void* block : m_free) ::operator delete(block);
    }

    void* Take(size_t size) {
        {
            const std::lock_guard lock(m_mutex);
            if (size == m_blockSize && !m_free.empty()) {
                void* block = m_free.back();
                m_free.pop_back();
                return block;
            }
        }
        return ::operator new(size);
    }
    void GiveBack(void* block, size_t size) {
        {
            const std::lock_guard lock(m_mutex);
            if (m_blockSize == 0) m_blockSize = size;
            if (size == m_blockSize && m_free.size() < kKeptBlocks) {
                if (m_free.capacity() == 0) m_free.reserve(kKeptBlocks);
                m_free.push_back(block);
                return;
            }
        }
        ::operator delete(block);
    }

private:
    std::mutex m_mutex;
    size_t m_blockSize = 0;
    std::vector<void*> m_free;
};

// An event that outlives the list at the program's end goes back to the allocator.
Q_GLOBAL_STATIC(EventBlocks, gBlocks)

class WakeEvent final : public QEvent {
public:
    WakeEvent() : QEvent(kWakeType) {}

    static void* operator new(size_t size) {
        return gBlocks.isDestroyed() ? ::operator new(size) : gBlocks->Take(size);
    }
    static void operator delete(void* block, size_t size) {
        if (gBlocks.isDestroyed()) {
            ::operator delete(block);
        } else {
            gBlocks->GiveBack(block, size);
        }
    }
};
}  // namespace

void MessageReceiver::Queue::Push(const PostedMessage& message) {
    if (m_count == m_ring.size()) {
        // Full: a ring twice as long, the oldest message first.
        std::vector<PostedMessage> longer(std::max(kFirstRingSize, 2 * m_ring.size()));
        for (size_t i = 0; i < m_count; ++i) longer[i] = m_ring[(m_head + i) % m_ring.size()];
        m_ring.swap(longer);
        m_head = 0;
    }
    m_ring[(m_head + m_count) % m_ring.size()] = message;
    ++m_count;
}

bool MessageReceiver::Queue::Pop(PostedMessage& message) {
    if (m_count == 0) return false;
    message = m_ring[m_head];
    m_head = (m_head + 1) % m_ring.size();
    --m_count;
    return true;
}

MessageReceiver::MessageReceiver(Handler handler, QObject* parent)
    : QObject(parent), m_handler(std::move(handler)) {
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(thread())) {
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &MessageReceiver::WakeIfWaiting);
    }
}

void MessageReceiver::Post(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    bool wake = false;
    {
        const std::lock_guard lock(m_lock);
        m_queue.Push(PostedMessage{message, wParam, lParam});
        // A post from a handler is reached by the delivery under way, or by the check before the
        // loop sleeps when the handler runs a modal loop.
        const bool fromHandler = QThread::currentThread() == thread() && m_delivering > 0;
        if (!fromHandler) wake = TakeWakeLocked();
    }
    if (wake) PostWake();
}

bool MessageReceiver::TakeWakeLocked() {
    if (m_wakePending) return false;
    m_wakePending = true;
    return true;
}

void MessageReceiver::PostWake() {
    // The queue owns the event and deletes it once delivered.
    QCoreApplication::postEvent(this, new WakeEvent);
}

void MessageReceiver::WakeIfWaiting() {
    bool wake = false;
    {
        const std::lock_guard lock(m_lock);
        if (m_queue.Size() > 0) wake = TakeWakeLocked();
    }
    if (wake) PostWake();
}

bool MessageReceiver::event(QEvent* e) {
    if (e->type() == kWakeType) {
        Deliver();
        return true;
    }
    return QObject::event(e);
}

void MessageReceiver::Deliver() {
    size_t budget = kLatePostsPerDelivery;
    {
        const std::lock_guard lock(m_lock);
        // Posts from other threads wake the loop again: a modal loop in a handler delivers them.
        m_wakePending = false;
        budget += m_queue.Size();
    }
    const QPointer<MessageReceiver> alive(this);
    ++m_delivering;
    PostedMessage message{};
    for (; budget > 0; --budget) {
        {
            const std::lock_guard lock(m_lock);
            if (!m_queue.Pop(message)) break;
        }
        if (m_handler) m_handler(message);
        if (alive.isNull()) return;  // a handler closed what owns the receiver
    }
    --m_delivering;
    // What is left after the budget comes in the loop's next turn.
    WakeIfWaiting();
}
