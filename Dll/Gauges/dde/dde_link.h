#pragma once
/// The five calls under the DDE client: connect, request, start advise, alive, disconnect, with
/// the last error. One link is one conversation with a server over a local socket.
///
/// Transactions block, without an event loop, until their reply or 3000 ms by the tick count.
/// Advises that arrive meanwhile are queued and handed on afterwards, from the event loop, as
/// are those that arrive between transactions; a socket that closes is reported the same way.
/// Errors: no server or no such topic 0x400A; a refusal (NACK) 0x4009; no reply to a request
/// 0x4002, to an advise start 0x4000; the socket closed during a transaction 0x400E.

#include "dde/dde_wire.h"

#include <QPointer>
#include <deque>
#include <functional>
#include <memory>

class QLocalSocket;

namespace dk::dde {

enum Error : int {
    kNoError = 0,
    kAdviseTimeout = 0x4000,
    kRequestTimeout = 0x4002,
    kNotProcessed = 0x4009,
    kNoConversation = 0x400A,
    kServerDied = 0x400E,
};
constexpr int kTransactionMs = 3000;

class Link {
public:
    /// The advise of an item (its text, or nothing when the server left it to be asked for),
    /// and the end of the conversation; both come from the event loop, never during a call.
    using AdviseHandler = std::function<void(const QByteArray& item, const std::optional<QByteArray>& text)>;
    using ClosedHandler = std::function<void()>;

    ~Link();
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    /// A conversation on a topic of a service; null after setting the last error.
    static std::unique_ptr<Link> Connect(const QString& service, const QByteArray& topic);
    /// The item's text; nothing after setting the last error.
    std::optional<QByteArray> Request(const QByteArray& item);
    bool StartAdvise(const QByteArray& item);
    [[nodiscard]] bool Alive() const;
    void Disconnect();
    void OnAdvise(AdviseHandler handler) { m_onAdvise = std::move(handler); }
    void OnClosed(ClosedHandler handler) { m_onClosed = std::move(handler); }

private:
    Link() = default;
    /// Sends a frame and waits for the reply frame; nothing after setting the last error.
    std::optional<Received> Transact(Frame kind, const QByteArray& payload, int timeoutError);
    /// Reads what arrived; replies are kept for the transaction, advises are queued.
    void Pump();
    void DeliverLater();

    QPointer<QLocalSocket> m_socket;
    FrameReader m_reader;
    std::deque<Advise> m_queued;
    std::optional<Received> m_reply;
    bool m_inTransaction = false;
    bool m_closedReported = false;
    AdviseHandler m_onAdvise;
    ClosedHandler m_onClosed;
    /// Expires with the link: a delivery checks it after every handler, which may end the link.
    std::shared_ptr<int> m_token = std::make_shared<int>(0);
};

int LastError();

}  // namespace dk::dde
