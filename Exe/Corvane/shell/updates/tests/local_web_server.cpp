// The loopback web server of the update tests.
#include "local_web_server.h"

#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>

// Lets openssl write key and certificate into a temporary directory, then loads both into memory.
// The directory goes away on return, so the identity does not depend on its files.
std::optional<TlsIdentity> TlsIdentity::Generate() {
    QTemporaryDir dir;
    if (!dir.isValid()) return std::nullopt;
    const QString key = dir.filePath(QStringLiteral("key.pem"));
    const QString certificate = dir.filePath(QStringLiteral("cert.pem"));
    // The key is written without a passphrase, so it can be loaded below without one. The address
    // stands in subjectAltName as an IP entry because clients connect by address, not by host
    // name.
    const QStringList arguments = {QStringLiteral("req"),
                                   QStringLiteral("-x509"),
                                   QStringLiteral("-newkey"),
                                   QStringLiteral("ec"),
                                   QStringLiteral("-pkeyopt"),
                                   QStringLiteral("ec_paramgen_curve:prime256v1"),
                                   QStringLiteral("-nodes"),
                                   QStringLiteral("-keyout"),
                                   key,
                                   QStringLiteral("-out"),
                                   certificate,
                                   QStringLiteral("-days"),
                                   QStringLiteral("2"),
                                   QStringLiteral("-subj"),
                                   QStringLiteral("/CN=127.0.0.1"),
                                   QStringLiteral("-addext"),
                                   QStringLiteral("subjectAltName=IP:127.0.0.1")};
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), arguments);
    // The wait has no time limit. It also fails when the program could not be started, which
    // covers a missing openssl.
    if (!openssl.waitForFinished(-1) || openssl.exitStatus() != QProcess::NormalExit ||
        openssl.exitCode() != 0)
        return std::nullopt;

    QFile keyFile(key);
    if (!keyFile.open(QIODevice::ReadOnly)) return std::nullopt;
    TlsIdentity identity;
    // The algorithm has to match the "ec" key requested above; otherwise the key is null and the
    // check below refuses it.
    identity.key = QSslKey(&keyFile, QSsl::Ec);
    const auto certificates = QSslCertificate::fromPath(certificate);
    if (identity.key.isNull() || certificates.size() != 1) return std::nullopt;
    identity.certificate = certificates.front();
    return identity;
}

// The identity is read only during construction: the configuration takes its own copies, and later
// only the m_tls flag is needed.
LocalWebServer::LocalWebServer(const TlsIdentity* tls) : m_tls(tls != nullptr) {
    if (tls != nullptr) {
        auto server = std::make_unique<QSslServer>();
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(tls->certificate);
        configuration.setPrivateKey(tls->key);
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        server->setSslConfiguration(configuration);
        m_server = std::move(server);
    } else {
        m_server = std::make_unique<QTcpServer>();
    }
    QObject::connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, [this] { Accept(); });
    // No port is given, so the system picks a free one; Address() reads it back from the server.
    m_server->listen(QHostAddress::LocalHost);
}

LocalWebServer::~LocalWebServer() = default;

void LocalWebServer::Serve(const QString& path, QByteArray body, int status) {
    // A second call for the same path replaces the earlier page.
    m_pages.insert(path, {status, std::move(body)});
}

QString LocalWebServer::Address() const {
    return QStringLiteral("%1://127.0.0.1:%2")
        .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(m_server->serverPort());
}

void LocalWebServer::Accept() {
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        ++m_connections;
        // Each connection has its own buffer, kept alive by the handler that captures it.
        auto request = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
            const QByteArray bytes = socket->readAll();
            m_received += bytes;
            *request += bytes;
            // A request may arrive in pieces; nothing is answered until the blank line that ends
            // the headers is there.
            if (!request->contains("\r\n\r\n")) return;
            // "GET /a HTTP/1.1" splits into three words, and the second, "/a", is the path.
            const QList<QByteArray> words = request->left(request->indexOf("\r\n")).split(' ');
            const QString path = words.size() >= 2 ? QString::fromLatin1(words[1]) : QString();
            m_requests << path;
            // The path is already recorded, and the connection stays open, so the client is left
            // waiting.
            if (m_silent || m_withheld.contains(path)) return;
            socket->write(Answer(*request));
            // Closes only after the pending answer has been written.
            socket->disconnectFromHost();
        });
    }
}

QByteArray LocalWebServer::Answer(const QByteArray& request) {
    const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
    // A request line with fewer than two words is treated like an unknown path.
    const auto page =
        words.size() >= 2 ? m_pages.constFind(QString::fromLatin1(words[1])) : m_pages.constEnd();
    const int status = page != m_pages.constEnd() ? page->status : 404;
    const QByteArray body = page != m_pages.constEnd() ? page->body : QByteArray("not here");
    // For an unknown path this gives "HTTP/1.1 404 Other" with a length of 8, the size of "not
    // here".
    return "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Other") +
           "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}
