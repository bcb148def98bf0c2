#include "support/http_get.h"

#include "Tests/support/qt_print.h"

#include <gtest/gtest.h>
#include <QTcpServer>
#include <QTcpSocket>

namespace {
// A one-answer HTTP server on the loopback: sends its canned reply once the request is in, or
// never answers when the reply is empty.
class CannedServer {
public:
    explicit CannedServer(QByteArray reply) : m_reply(std::move(reply)) {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                m_request += socket->readAll();
                if (!m_request.contains("\r\n\r\n") || m_reply.isEmpty()) return;
                socket->write(m_reply);
                socket->disconnectFromHost();
            });
        });
    }
    QUrl Url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort())); }
    const QByteArray& Request() const { return m_request; }

private:
    QTcpServer m_server;
    QByteArray m_reply;
    QByteArray m_request;
};

QByteArray Reply(const char* status, const QByteArray& body) {
    return QByteArray("HTTP/1.1 ") + status + "\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

TEST(HttpGet, BodyOfStatus200) {
    CannedServer server(Reply("200 OK", QByteArray("\x01\x02\x00manifest", 11)));
    auto body = HttpGetToBuffer(server.Url(), "/updates/Corvane.CrvUpd");
    ASSERT_TRUE(body);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(body->data()), qsizetype(body->size())),
              QByteArray("\x01\x02\x00manifest", 11));
    EXPECT_TRUE(server.Request().startsWith("GET /updates/Corvane.CrvUpd HTTP/1.1\r\n"));
    EXPECT_TRUE(server.Request().contains("Accept: */*"));
}

TEST(HttpGet, OtherStatusesAndEmptyBodiesGiveNothing) {
    const QByteArray replies[] = {Reply("404 Not Found", "missing"), Reply("500 Internal Server Error", "x"),
                                  Reply("200 OK", "")};
    for (const QByteArray& reply : replies) {
        CannedServer server(reply);
        EXPECT_FALSE(HttpGetToBuffer(server.Url(), "/f")) << reply.constData();
    }
}

TEST(HttpGet, GivesUpWhenTheServerNeverAnswers) {
    CannedServer silent({});
    EXPECT_FALSE(HttpGetToBuffer(silent.Url(), "/f", std::chrono::milliseconds(300)));
}

TEST(HttpGet, RefusesRelativeOrEmptyServer) {
    EXPECT_FALSE(HttpGetToBuffer(QUrl(), "/f"));
}
}  // namespace
