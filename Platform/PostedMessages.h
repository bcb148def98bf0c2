#pragma once
/// Posted messages: queued events to a receiver that keep their order, on the UI thread.
/// The tick thread and other threads post; the receiver handles them in order. Every 5 ms tick is
/// delivered (never merged).

#include <QObject>
#include <cstdint>
#include <functional>

struct PostedMessage {
    uint32_t message;  ///< UM_... code
    uintptr_t wParam;
    intptr_t lParam;
};

/// Receives posted messages on the thread that owns it.
class MessageReceiver : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const PostedMessage&)>;
    explicit MessageReceiver(Handler handler, QObject* parent = nullptr);
    /// Thread-safe; the message is handled later, in posting order.
    void Post(uint32_t message, uintptr_t wParam = 0, intptr_t lParam = 0);

protected:
    bool event(QEvent* e) override;

private:
    Handler m_handler;
};
