// One GET through Qt Network, bounded by a time-out.
#include "support/http_get.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

constexpr int kStatusOk = 200;
/// The name the program gives the web sites it asks.
constexpr const char* kAgentName = "Corvane";

std::optional<ByteBuffer> HttpGetToBuffer(const QUrl& server, const QString& path,
                                          std::chrono::milliseconds timeout) {
    if (!server.isValid() || server.isRelative()) return std::nullopt;
    QUrl url = server;
    url.setPath(path);
    if (!url.isValid()) return std::nullopt;

    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "*/*");
    request.setHeader(QNetworkRequest::UserAgentHeader, QLatin1String(kAgentName));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setTransferTimeout(static_cast<int>(timeout.count()));

    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply.get(), &QNetworkReply::abort);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    deadline.start(timeout);
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (reply->error() != QNetworkReply::NoError) return std::nullopt;
    if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != kStatusOk) return std::nullopt;
    const QByteArray body = reply->readAll();
    if (body.isEmpty()) return std::nullopt;
    return ByteBuffer(body.begin(), body.end());
}
