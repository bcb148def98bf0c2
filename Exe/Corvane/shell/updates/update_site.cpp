// The update site's address and the addresses of the files on it.
#include "shell/updates/update_site.h"

#include <QSettings>

namespace {
constexpr const char* kSecureScheme = "https";
constexpr const char* kPlainScheme = "http";
constexpr const char* kSchemeSeparator = "://";
}  // namespace

std::optional<UpdateSite> UpdateSite::FromAddress(const QString& address) {
    QString text = address.trimmed();
    if (text.isEmpty()) return std::nullopt;
    if (!text.contains(QLatin1String(kSchemeSeparator)))
        text = QLatin1String(kSecureScheme) + QLatin1String(kSchemeSeparator) + text;
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid()) return std::nullopt;
    if (url.scheme() != QLatin1String(kSecureScheme) && url.scheme() != QLatin1String(kPlainScheme))
        return std::nullopt;
    if (url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
        return std::nullopt;
    if (!url.path().isEmpty() && url.path() != QLatin1String("/")) return std::nullopt;
    QUrl server = url;
    server.setPath(QString());
    return UpdateSite(server);
}

std::optional<UpdateSite> UpdateSite::FromSettingsFile(const QString& iniPath) {
    const QSettings settings(iniPath, QSettings::IniFormat);
    return FromAddress(settings.value(QLatin1String(kUpdateSiteSetting)).toString());
}

QUrl UpdateSite::UrlOf(const QString& path) const {
    QUrl url = m_server;
    url.setPath(path, QUrl::DecodedMode);
    return url;
}

QString ServerPath(const QString& source, const QString& path) {
    QString joined = source + path;
    if (!joined.startsWith(u'/')) joined.prepend(u'/');
    return joined;
}
