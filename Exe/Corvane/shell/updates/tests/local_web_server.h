#pragma once
/// A web server on the loopback for the update tests: plain HTTP, or HTTPS with a certificate
/// made for 127.0.0.1 when the test starts. It answers GET requests from a table of paths (404
/// for the rest) and closes each connection after its answer, or stays silent when told to.
/// Everything runs in the test's event loop, which the client's transfers spin.

#include <QByteArray>
#include <QMap>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <memory>
#include <optional>

/// A self-signed certificate for 127.0.0.1 and its key, made with the openssl tool.
struct TlsIdentity {
    QSslCertificate certificate;
    QSslKey key;
    /// Nothing when openssl is missing or fails.
    static std::optional<TlsIdentity> Generate();
};

class LocalWebServer {
public:
    /// Plain HTTP without an identity, HTTPS with one.
    explicit LocalWebServer(const TlsIdentity* tls = nullptr);
    ~LocalWebServer();

    void Serve(const QString& path, QByteArray body, int status = 200);
    /// Accepts connections and requests but never answers them.
    void BeSilent() { m_silent = true; }
    /// Never answers a request for this path.
    void Withhold(const QString& path) { m_withheld << path; }

    /// "http://127.0.0.1:PORT" or "https://127.0.0.1:PORT".
    [[nodiscard]] QString Address() const;
    /// The paths asked for, in order, as they stood in the request lines.
    [[nodiscard]] const QStringList& Requests() const { return m_requests; }
    /// Every byte received, on every connection.
    [[nodiscard]] const QByteArray& Received() const { return m_received; }
    /// Connections accepted (for HTTPS: whose handshake succeeded).
    [[nodiscard]] int Connections() const { return m_connections; }

private:
    struct Page {
        int status;
        QByteArray body;
    };
    void Accept();
    [[nodiscard]] QByteArray Answer(const QByteArray& request);

    std::unique_ptr<QTcpServer> m_server;
    bool m_tls;
    bool m_silent = false;
    QStringList m_withheld;
    QMap<QString, Page> m_pages;
    QStringList m_requests;
    QByteArray m_received;
    int m_connections = 0;
};
