// Posted messages ride on Qt's event queue, which keeps the posting order per receiver and is
// thread-safe; each post is its own event, so none is merged.
#include "Platform/PostedMessages.h"

#include <QCoreApplication>
#include <QEvent>

namespace {
const QEvent::Type kPostedType = static_cast<QEvent::Type>(QEvent::registerEventType());

class PostedEvent final : public QEvent {
public:
    explicit PostedEvent(const PostedMessage& message) : QEvent(kPostedType), m_message(message) {}
    const PostedMessage& Message() const { return m_message; }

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
