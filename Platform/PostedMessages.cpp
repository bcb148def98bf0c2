// Posted messages ride on Qt's event queue, which keeps the posting order per receiver and is
// thread-safe; each post is its own event, so none is merged.
#include "Platform/PostedMessages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGlobalStatic>
#include <mutex>
#include <vector>

namespace {
const QEvent::Type kPostedType = static_cast<QEvent::Type>(QEvent::registerEventType());

/// The memory of delivered events, kept for the next posts: the tick posts 200 events a second,
/// and none of them needs the allocator once the queue has been as long as it gets. Posting
/// threads take blocks and the UI thread gives them back, so the list is locked.
class EventBlocks {
public:
    static constexpr size_t kKeptBlocks = 256;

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

class PostedEvent final : public QEvent {
public:
    explicit PostedEvent(const PostedMessage& message) : QEvent(kPostedType), m_message(message) {}
    const PostedMessage& Message() const { return m_message; }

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

private:
    PostedMessage m_message;
};
}  // namespace

MessageReceiver::MessageReceiver(Handler handler, QObject* parent)
    : QObject(parent), m_handler(std::move(handler)) {}

void MessageReceiver::Post(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    // The queue owns the event and deletes it once delivered.
    QCoreApplication::postEvent(this, new PostedEvent(PostedMessage{message, wParam, lParam}));
}

bool MessageReceiver::event(QEvent* e) {
    if (e->type() == kPostedType) {
        if (m_handler) m_handler(static_cast<PostedEvent*>(e)->Message());
        return true;
    }
    return QObject::event(e);
}
