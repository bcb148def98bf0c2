// A tiny DDE server for the tests of the DDE client: it answers the topics and items it is
// given on the command line and takes orders on its standard input, one a line:
//   set ITEM TEXT      the item's new text, advised to the clients that asked
//   quiet ITEM TEXT    the item's new text, advised without it (the client asks)
//   mute               no more replies
//   die-on-request     ends at the next request, before replying
//   flood              sends a frame larger than any the client takes
// Arguments: --service NAME (default: this program's name), --topic NAME (repeated; * any),
// --item NAME=TEXT (repeated), --pid-file PATH (its process id, then its arguments, a line
// each, written once it listens).

#include "dde/dde_wire.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMap>
#include <QSocketNotifier>
#include <QTextStream>
#include <cstdio>
#include <memory>

using namespace dk::dde;

namespace {

// Serves a local socket from one Qt event loop, so nothing here needs a lock. Bytes from a client
// pass through its own FrameReader, and Server::Read answers each whole frame from the item map.
// Lines from standard input go to Server::Order, which changes that same map and writes to the
// clients whose advised list holds the item. The process id file comes after listening has
// succeeded, so its presence means that a client can connect.
struct Client {
    QLocalSocket* socket;
    FrameReader reader;
    bool connected = false;
    QList<QByteArray> advised;
};

class Server : public QObject {
public:
    Server(QStringList topics, QMap<QByteArray, QByteArray> items)
        : m_topics(std::move(topics)), m_items(std::move(items)) {
        connect(&m_server, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* socket = m_server.nextPendingConnection()) {
                // The list and the readyRead lambda share the client, so the reference given to
                // Read stays valid when m_clients grows and moves its elements.
                auto client = std::make_shared<Client>(Client{socket, {}, false, {}});
                m_clients.push_back(client);
                connect(socket, &QLocalSocket::readyRead, this, [this, client] { Read(*client); });
            }
        });
    }
    bool Listen(const QString& path) {
        // A socket file left behind makes listen fail on Unix, and die-on-request leaves one,
        // since _exit skips the server's destructor.
        QLocalServer::removeServer(path);
        return m_server.listen(path);
    }
    void Order(const QByteArray& line) {
        const QList<QByteArray> words = line.trimmed().split(' ');
        const QByteArray verb = words.value(0);
        const QByteArray item = words.value(1);
        // The 2 stands for the two separating spaces, so later spaces stay in the text: "set OIL
        // 12 bar" gives mid(3 + 3 + 2), which is "12 bar".
        const QByteArray text = line.trimmed().mid(verb.size() + item.size() + 2);
        if (verb == "set" || verb == "quiet") {
            // Stored before anyone is told, so a client that asks after a quiet advise gets the
            // new text; an unknown item is created here.
            m_items[item] = text;
            for (const auto& client : m_clients) {
                // A client that started the same advise twice still gets one message.
                if (client->advised.contains(item)) {
                    client->socket->write(
                        AdviseData(item, verb == "set" ? std::optional<QByteArray>(text) : std::nullopt));
                }
            }
        } else if (verb == "mute") {
            m_mute = true;
        } else if (verb == "die-on-request") {
            m_dieOnRequest = true;
        } else if (verb == "flood") {
            for (const auto& client : m_clients) {
                client->socket->write(Encode(Frame::Data, QByteArray(kMaxPayload + 1, 'x')));
            }
        }
    }

private:
    void Read(Client& client) {
        client.reader.Append(client.socket->readAll());
        while (auto frame = client.reader.Next()) {
            // Muted frames are still taken out of the reader and dropped, connects included. This
            // check comes first, so die-on-request has no effect after mute.
            if (m_mute) {
                continue;
            }
            switch (frame->kind) {
                case Frame::Connect:
                    client.connected = m_topics.contains(QStringLiteral("*")) ||
                                       m_topics.contains(QString::fromLatin1(frame->payload));
                    client.socket->write(Encode(client.connected ? Frame::Ack : Frame::Nack));
                    break;
                case Frame::Request:
                    if (m_dieOnRequest) {
                        // Ends the process at once, without destructors or flushing, so the client
                        // sees the connection close with its request unanswered.
                        _exit(3);
                    }
                    // The key decides, not the text: an item with empty text gets a Data frame
                    // without payload, an unknown one a Nack.
                    client.socket->write(m_items.contains(frame->payload)
                                             ? Encode(Frame::Data, m_items[frame->payload])
                                             : Encode(Frame::Nack));
                    break;
                case Frame::AdviseStart:
                    if (m_items.contains(frame->payload)) {
                        client.advised.push_back(frame->payload);
                        client.socket->write(Encode(Frame::Ack));
                    } else {
                        client.socket->write(Encode(Frame::Nack));
                    }
                    break;
                default:
                    break;
            }
        }
    }

    QLocalServer m_server;
    QStringList m_topics;
    QMap<QByteArray, QByteArray> m_items;
    std::vector<std::shared_ptr<Client>> m_clients;
    bool m_mute = false;
    bool m_dieOnRequest = false;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    QString service = QFileInfo(arguments.front()).completeBaseName();
    QStringList topics;
    QMap<QByteArray, QByteArray> items;
    QString pidFile;
    // Arguments go in pairs: an unknown key is skipped with its value, and a last key without a
    // value is ignored.
    for (int i = 1; i + 1 < arguments.size(); i += 2) {
        const QString& key = arguments[i];
        const QString& value = arguments[i + 1];
        if (key == QLatin1String("--service")) {
            service = value;
        } else if (key == QLatin1String("--topic")) {
            topics << value;
        } else if (key == QLatin1String("--item")) {
            // Split at the first '=', so NAME=a=b gives the text a=b.
            const auto at = value.indexOf(QLatin1Char('='));
            items[value.left(at).toLatin1()] = value.mid(at + 1).toLatin1();
        } else if (key == QLatin1String("--pid-file")) {
            pidFile = value;
        }
    }
    Server server(topics.isEmpty() ? QStringList{QStringLiteral("*")} : topics, items);
    const QString path = SocketPath(service);
    if (path.isEmpty() || !server.Listen(path)) {
        std::fprintf(stderr, "cannot listen as %s\n", qPrintable(service));
        return 1;
    }
    if (!pidFile.isEmpty()) {
        // Written under another name and renamed once closed, so whoever waits for pidFile never
        // sees it half written. The inner block ends the stream, which flushes it, before close.
        // QFile::rename does not replace an existing file, so pidFile must not exist yet.
        QFile file(pidFile + QStringLiteral(".part"));
        if (file.open(QIODevice::WriteOnly)) {
            QTextStream out(&file);
            out << QCoreApplication::applicationPid() << '\n';
            for (const QString& argument : arguments.mid(1)) {
                out << argument << '\n';
            }
        }
        file.close();
        QFile::rename(pidFile + QStringLiteral(".part"), pidFile);
    }
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[512];
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            // At end of input the descriptor stays readable and the notifier would fire without
            // end; the server itself goes on serving.
            input.setEnabled(false);  // no more orders
            return;
        }
        pending.append(buffer, static_cast<qsizetype>(n));
        while (pending.contains('\n')) {
            const auto at = pending.indexOf('\n');
            server.Order(pending.left(at));
            pending.remove(0, at + 1);
        }
    });
    return app.exec();
}
