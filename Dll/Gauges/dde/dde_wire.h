#pragma once
/// The wire of the DDE client's conversations on this platform: one local socket per
/// conversation, named after the service inside the user's own runtime folder, carrying
/// length-prefixed frames.
///
/// Frame: a little-endian u32 length of what follows, one kind byte, then the payload.
/// Client to server: CONNECT topic, REQUEST item, ADVSTART item. Server to client: ACK, NACK,
/// DATA text (the reply to a request), and unsolicited ADVDATA: a u16 item length, the item,
/// a flag byte and, when the flag is 1, the item's new text (flag 0: the client asks for it).
/// Frames above kMaxPayload bytes are refused: the conversation is then broken.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace dk::dde {

enum class Frame : std::uint8_t {
    Connect = 1,
    Request = 2,
    AdviseStart = 3,
    Ack = 4,
    Nack = 5,
    Data = 6,
    AdviseData = 7
};
constexpr std::uint32_t kMaxPayload = 4096;

QByteArray Encode(Frame kind, const QByteArray& payload = {});
QByteArray AdviseData(const QByteArray& item, const std::optional<QByteArray>& text);

struct Received {
    Frame kind;
    QByteArray payload;
};

/// Splits a byte stream into frames; once a frame is malformed or too large it stays broken.
class FrameReader {
public:
    void Append(const QByteArray& bytes) { m_buffer += bytes; }
    /// The next whole frame, if one has arrived.
    std::optional<Received> Next();
    [[nodiscard]] bool Broken() const { return m_broken; }

private:
    QByteArray m_buffer;
    bool m_broken = false;
};

/// An ADVDATA payload's item and, when it carries one, its text; nothing when malformed.
struct Advise {
    QByteArray item;
    std::optional<QByteArray> text;
};
std::optional<Advise> ParseAdvise(const QByteArray& payload);

/// The folder of the sockets: <runtime folder>/corvane-dde, made with mode 0700 when absent.
/// Empty when it cannot be made, or when it is not the user's own with no rights for others.
QString SocketFolder();
/// The socket of a service: its name lower-cased and percent-encoded (dots and slashes too), so
/// that it names a file inside the folder; empty for an empty name or without a folder.
QString SocketPath(const QString& service);

}  // namespace dk::dde
