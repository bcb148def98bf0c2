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
// Any group or other permission bit. Mode 0700 leaves 0 under this mask, while 0750 leaves 050 and
// is refused.
constexpr mode_t kOthersRights = 077;
const char kFolderName[] = "corvane-dde";

// Appends the lowest byte first whatever the host's byte order: 0x0102 becomes 02 01 00 00.
void PutU32(QByteArray& bytes, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        bytes.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
}

}  // namespace

QByteArray Encode(Frame kind, const QByteArray& payload) {
    QByteArray bytes;
    // The length counts the kind byte as well as the payload. A Data frame with payload "AB" is 03
    // 00 00 00 06 41 42.
    PutU32(bytes, static_cast<std::uint32_t>(payload.size() + 1));
    bytes.append(static_cast<char>(kind));
    bytes += payload;
    return bytes;
}

QByteArray AdviseData(const QByteArray& item, const std::optional<QByteArray>& text) {
    QByteArray payload;
    // The length is capped to fit its two bytes, and the item is cut to the same n, so the prefix
    // always matches the bytes that follow.
    const auto n = static_cast<std::uint16_t>(std::min<qsizetype>(item.size(), 0xFFFF));
    payload.append(static_cast<char>(n & 0xFF));
    payload.append(static_cast<char>(n >> 8));
    payload += item.left(n);
    // The flag keeps an empty text (1, then no bytes) apart from no text at all (0).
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
    // The header is read byte by byte: the buffer holds at least kHeader bytes here.
    std::uint32_t length = 0;
    // Goes from the last length byte to the first, so the first ends up lowest: 03 00 00 00 gives
    // 3.
    for (int i = 3; i >= 0; --i) {
        length = (length << 8) | static_cast<std::uint8_t>(m_buffer.at(i));
    }
    const auto kind = static_cast<std::uint8_t>(m_buffer.at(4));
    // Judged on the header alone, before any payload is waited for. The test for length below 1
    // comes first because length - 1 is unsigned and would wrap at 0. The largest length accepted
    // is 4097, and the kind must lie in 1..7 for the cast to Frame below.
    if (length < 1 || length - 1 > kMaxPayload || kind < static_cast<std::uint8_t>(Frame::Connect) ||
        kind > static_cast<std::uint8_t>(Frame::AdviseData)) {
        m_broken = true;
        return std::nullopt;
    }
    const auto payloadSize = static_cast<qsizetype>(length - 1);
    // Nothing has been removed yet, so a partial frame stays in the buffer and is parsed again
    // from its header after the next Append. A length of 3 needs 7 buffered bytes.
    if (m_buffer.size() - kHeader < payloadSize) {
        return std::nullopt;  // the rest has not arrived yet
    }
    Received frame{static_cast<Frame>(kind), m_buffer.mid(kHeader, payloadSize)};
    m_buffer.remove(0, kHeader + payloadSize);
    return frame;
}

std::optional<Advise> ParseAdvise(const QByteArray& payload) {
    ByteReader reader(payload.constData(), static_cast<std::size_t>(payload.size()));
    const std::uint16_t n = reader.U16();
    const auto item = reader.Bytes(n);
    const std::uint8_t hasText = reader.U8();
    // One check covers the three reads above, before any of their results is used.
    if (reader.Failed() || hasText > 1) {
        return std::nullopt;
    }
    Advise advise{QByteArray(reinterpret_cast<const char*>(item.data()), static_cast<qsizetype>(item.size())),
                  std::nullopt};
    if (hasText == 1) {
        // The text has no length of its own and runs to the end of the payload. With nothing left
        // it is an empty text, not a missing one.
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
    QString folder = QDir(runtime).filePath(QString::fromLatin1(kFolderName));
    if (!QDir().exists(folder)) {
        QDir().mkpath(folder);
        // mkpath creates the folder with rights that depend on the umask, so they are narrowed
        // here. An existing folder is left as it is and only has to pass the check below.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Only a folder of this user's that no one else may enter holds the sockets.
    struct stat info {};
    const QByteArray path = QFile::encodeName(folder);
    // lstat does not follow a symbolic link, so a link at this path fails the directory test even
    // when it points to a folder.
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
    // Lower-casing gives one socket for all spellings of a service. Dots are left alone by default
    // and so are listed for encoding: "Data.Feed/1" becomes "data%2Efeed%2F1", and ".." cannot
    // climb out of the folder.
    const QByteArray name = QUrl::toPercentEncoding(service.toLower(), QByteArray(), QByteArrayLiteral(".~"));
    return QDir(folder).filePath(QString::fromLatin1(name));
}

}  // namespace dk::dde
