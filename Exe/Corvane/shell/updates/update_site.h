#pragma once
/// The maker's web site that the update check asks: a scheme, a host and maybe a port.
///
/// It is the setting "UpdateSite" of the program's settings file (Corvane.ini beside the
/// program), empty by default, and then no check is made. The address is https (a bare host
/// means https); plain http only when the setting says "http://", never as a fallback. An address
/// with a user, a path, a query or a fragment is refused, so only the host named there is asked.
///
/// Paths on the site are set apart from the host and percent-encoded, so nothing in a path can
/// name another host or add a query.

#include <QString>
#include <QUrl>
#include <optional>

inline constexpr const char* kUpdateSiteSetting = "UpdateSite";

class UpdateSite {
public:
    /// The site of an address as the setting writes it, or nothing when it is empty or refused.
    static std::optional<UpdateSite> FromAddress(const QString& address);
    /// The site set in a settings file, or nothing.
    static std::optional<UpdateSite> FromSettingsFile(const QString& iniPath);

    /// Scheme, host and port, without a path.
    [[nodiscard]] const QUrl& Server() const { return m_server; }
    /// The address of a path on the site.
    [[nodiscard]] QUrl UrlOf(const QString& path) const;

private:
    explicit UpdateSite(QUrl server) : m_server(std::move(server)) {}
    QUrl m_server;
};

/// The path on the site of a file under the source prefix ("CorvSrc" followed by the file's
/// path), always beginning with '/'.
QString ServerPath(const QString& source, const QString& path);
