// The conversation layer of the DDE client over local sockets.

#include "dde/dde_link.h"

#include "Interfaces/Chartkit.h"

#include <QCoreApplication>
#include <QLocalSocket>

namespace dk::dde {
namespace {

// Longest single wait for bytes in Transact. Between slices the loop looks again at the deadline
// and at Alive, so a wait of 3000 ms runs as about 60 slices.
constexpr int kWaitSliceMs = 50;

// One value shared by all links. A successful Connect, Request or StartAdvise resets it to
// kNoError, so a caller must read it before the next call on any link.
int g_lastError = kNoError;

int Fail(int error) {
    g_lastError = error;
    return error;
}

}  // namespace

int LastError() {
    return g_lastError;
}

Link::~Link() {
    Disconnect();
}

std::unique_ptr<Link> Link::Connect(const QString& service, const QByteArray& topic) {
    const QString path = SocketPath(service);
    if (path.isEmpty()) {
        Fail(kNoConversation);
        return nullptr;
    }
    std::unique_ptr<Link> link(new Link);
    auto* socket = new QLocalSocket;  // owned by the link; deleted later, outside its signals
    link->m_socket = socket;
    socket->connectToServer(path);
    if (!socket->waitForConnected(kTransactionMs)) {
        Fail(kNoConversation);
        return nullptr;
    }
    Link* raw = link.get();
    // The socket emits readyRead during waitForReadyRead too, so this can run inside Transact.
    // Frames are still read then, but posting a delivery is left to Transact's end. The raw
    // pointer holds because Disconnect cuts these connections before the link goes.
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [raw] {
        raw->Pump();
        if (!raw->m_inTransaction) {
            raw->DeliverLater();
        }
    });
    QObject::connect(socket, &QLocalSocket::disconnected, socket, [raw] {
        if (!raw->m_inTransaction) {
            raw->DeliverLater();
        }
    });
    const auto reply = link->Transact(Frame::Connect, topic, kNoConversation);
    if (!reply || reply->kind != Frame::Ack) {
        // Replaces whatever Transact recorded, so a refusal, a timeout and a closed socket during
        // the handshake all read as kNoConversation.
        Fail(kNoConversation);  // no such topic
        return nullptr;
    }
    g_lastError = kNoError;
    return link;
}

void Link::Pump() {
    if (!m_socket) {
        return;
    }
    m_reader.Append(m_socket->readAll());
    while (auto frame = m_reader.Next()) {
        if (frame->kind == Frame::AdviseData) {
            if (auto advise = ParseAdvise(frame->payload)) {
                m_queued.push_back(std::move(*advise));
            }
        } else if (m_inTransaction && !m_reply) {
            // Only the first reply frame of a running transaction is kept. One that comes between
            // transactions, or after the reply is already held, is dropped.
            m_reply = std::move(frame);
        }
    }
    if (m_reader.Broken()) {
        // A server that breaks the frames ends the conversation.
        m_socket->abort();
    }
}

std::optional<Received> Link::Transact(Frame kind, const QByteArray& payload, int timeoutError) {
    if (!Alive()) {
        Fail(kServerDied);
        return std::nullopt;
    }
    m_inTransaction = true;
    m_reply.reset();
    m_socket->write(Encode(kind, payload));
    m_socket->flush();
    // The tick count may wrap, so the loop tests the signed difference instead of comparing the
    // values. A start at 0xFFFFFF00 gives a deadline of 0xAB8, and the difference still counts
    // down from 3000 to 0.
    const std::uint32_t deadline = CkTickCount() + kTransactionMs;
    // Reads what the socket already holds, because waitForReadyRead wakes only for new data.
    Pump();
    while (!m_reply && Alive() && static_cast<std::int32_t>(deadline - CkTickCount()) > 0) {
        m_socket->waitForReadyRead(kWaitSliceMs);
        Pump();
    }
    m_inTransaction = false;
    std::optional<Received> reply = std::move(m_reply);
    // A moved-from optional still counts as holding a value, so it is emptied explicitly.
    m_reply.reset();
    // Makes up for the deliveries that the signal handlers skipped while m_inTransaction was set.
    if (!m_queued.empty() || !Alive()) {
        DeliverLater();
    }
    if (!reply) {
        Fail(Alive() ? timeoutError : kServerDied);
        return std::nullopt;
    }
    return reply;
}

std::optional<QByteArray> Link::Request(const QByteArray& item) {
    const auto reply = Transact(Frame::Request, item, kRequestTimeout);
    if (!reply) {
        return std::nullopt;
    }
    // Any reply other than Data counts as a refusal, an Ack included.
    if (reply->kind != Frame::Data) {
        Fail(kNotProcessed);
        return std::nullopt;
    }
    g_lastError = kNoError;
    return reply->payload;
}

bool Link::StartAdvise(const QByteArray& item) {
    const auto reply = Transact(Frame::AdviseStart, item, kAdviseTimeout);
    if (!reply) {
        return false;
    }
    if (reply->kind != Frame::Ack) {
        Fail(kNotProcessed);
        return false;
    }
    g_lastError = kNoError;
    return true;
}

bool Link::Alive() const {
    return m_socket && m_socket->state() == QLocalSocket::ConnectedState;
}

void Link::Disconnect() {
    m_onAdvise = nullptr;
    m_onClosed = nullptr;
    if (m_socket) {
        QLocalSocket* socket = m_socket;
        // Cleared before the abort, so Alive is false and Pump and DeliverLater return at once
        // from here on. A second Disconnect then finds nothing to do.
        m_socket = nullptr;
        socket->disconnect();
        QCoreApplication::removePostedEvents(socket, QEvent::MetaCall);  // no delivery after the end
        socket->abort();
        // A handler may end the link from a delivery running on this very socket, so the socket is
        // deleted later by the event loop.
        socket->deleteLater();
    }
}

// Advises and the end of the conversation go to their handlers from the event loop, so that
// no handler runs inside a transaction or a socket's own signal.
void Link::DeliverLater() {
    if (!m_socket) {
        return;
    }
    // The weak copy lets the posted call find out whether the link still exists before it touches
    // any member through this.
    const std::weak_ptr<int> token = m_token;
    QMetaObject::invokeMethod(
        m_socket.data(),
        [this, token] {
            while (!token.expired() && !m_queued.empty() && m_onAdvise) {
                const Advise advise = std::move(m_queued.front());
                // Taken off the queue before the handler runs, since the handler may destroy the
                // link and the queue with it.
                m_queued.pop_front();
                m_onAdvise(advise.item, advise.text);
                if (token.expired() || !m_socket) {
                    return;  // the handler ended the conversation
                }
            }
            if (token.expired()) {
                return;
            }
            if (!Alive() && !m_closedReported && m_onClosed) {
                // Set before the call, because the link may be gone after it. Several deliveries
                // can be pending for one close, and the flag lets only the first report it.
                m_closedReported = true;
                m_onClosed();
            }
        },
        Qt::QueuedConnection);
}

}  // namespace dk::dde
