// Frames of the DDE conversations and the place of their sockets.

#include "dde/dde_wire.h"

#include "Platform/ByteReader.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>

namespace dk::dde {
namespace {

constexpr int kHeader = 5;  // length and kind
constexpr mode_t kOthersRights = 077;
const char kFolderName[] = "corvane-dde";

void PutU32(QByteArray& bytes, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        bytes.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
}

}  // namespace

QByteArray Encode(Frame kind, const QByteArray& payload) {
    QByteArray bytes;
    PutU32(bytes, static_cast<std::uint32_t>(payload.size() + 1));
    bytes.append(static_cast<char>(kind));
    bytes += payload;
    return bytes;
}

QByteArray AdviseData(const QByteArray& item, const std::optional<QByteArray>& text) {
    QByteArray payload;
    const auto n = static_cast<std::uint16_t>(std::min<qsizetype>(item.size(), 0xFFFF));
    payload.append(static_cast<char>(n & 0xFF));
    payload.append(static_cast<char>(n >> 8));
    payload += item.left(n);
    payload.append(text ? '\1' : '\0');
    if (text) {
        payload += *text;
    }
    return Encode(Frame::AdviseData, payload);
}

std::optional<Received> FrameReader::Next() {
    if (m_broken || m_buffer.size() < kHeader) {
        return std::nullopt;
    }
    ByteReader reader(m_buffer.constData(), static_cast<std::size_t>(m_buffer.size()));
    const std::uint32_t length = reader.U32();
    const std::uint8_t kind = reader.U8();
    if (length < 1 || length - 1 > kMaxPayload || kind < static_cast<std::uint8_t>(Frame::Connect) ||
        kind > static_cast<std::uint8_t>(Frame::AdviseData)) {
        m_broken = true;
        return std::nullopt;
    }
    if (reader.Remaining() < length - 1) {
        return std::nullopt;  // the rest has not arrived yet
    }
    const auto payload = reader.Bytes(length - 1);
    Received frame{static_cast<Frame>(kind), QByteArray(reinterpret_cast<const char*>(payload.data()),
                                                        static_cast<qsizetype>(payload.size()))};
    m_buffer.remove(0, static_cast<qsizetype>(reader.Position()));
    return frame;
}

std::optional<Advise> ParseAdvise(const QByteArray& payload) {
    ByteReader reader(payload.constData(), static_cast<std::size_t>(payload.size()));
    const std::uint16_t n = reader.U16();
    const auto item = reader.Bytes(n);
    const std::uint8_t hasText = reader.U8();
    if (reader.Failed() || hasText > 1) {
        return std::nullopt;
    }
    Advise advise{QByteArray(reinterpret_cast<const char*>(item.data()), static_cast<qsizetype>(item.size())),
                  std::nullopt};
    if (hasText == 1) {
        const auto rest = reader.Rest();
        advise.text =
            QByteArray(reinterpret_cast<const char*>(rest.data()), static_cast<qsizetype>(rest.size()));
    }
    return advise;
}

QString SocketFolder() {
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) {
        runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    }
    if (runtime.isEmpty()) {
        return {};
    }
    const QString folder = QDir(runtime).filePath(QString::fromLatin1(kFolderName));
    if (!QDir().exists(folder)) {
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Only a folder of this user's that no one else may enter holds the sockets.
    struct stat info {};
    const QByteArray path = QFile::encodeName(folder);
    if (lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid() ||
        (info.st_mode & kOthersRights) != 0) {
        return {};
    }
    return folder;
}

QString SocketPath(const QString& service) {
    if (service.isEmpty()) {
        return {};
    }
    const QString folder = SocketFolder();
    if (folder.isEmpty()) {
        return {};
    }
    const QByteArray name = QUrl::toPercentEncoding(service.toLower(), QByteArray(), QByteArrayLiteral(".~"));
    return QDir(folder).filePath(QString::fromLatin1(name));
}

}  // namespace dk::dde
