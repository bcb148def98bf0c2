// The per-user profile on QSettings. Tests redirect it to an ini file of their own.
#include "Platform/Profile.h"

#include <QSettings>
#include <memory>

namespace {
std::unique_ptr<QSettings>& Store() {
    static std::unique_ptr<QSettings> settings;
    return settings;
}

QSettings& Settings() {
    auto& settings = Store();
    if (!settings)
        settings = std::make_unique<QSettings>(QStringLiteral("Halver"), QStringLiteral("Corvane"));
    return *settings;
}

QString Path(const QString& section, const QString& key) {
    return section + u'/' + key;
}
}  // namespace

namespace Profile {

int GetInt(const QString& section, const QString& key, int fallback) {
    bool ok = false;
    int value = Settings().value(Path(section, key)).toInt(&ok);
    return ok ? value : fallback;
}

QString GetString(const QString& section, const QString& key, const QString& fallback) {
    QVariant value = Settings().value(Path(section, key));
    return value.isValid() ? value.toString() : fallback;
}

void SetInt(const QString& section, const QString& key, int value) {
    Settings().setValue(Path(section, key), value);
}

void SetString(const QString& section, const QString& key, const QString& value) {
    Settings().setValue(Path(section, key), value);
}

void Remove(const QString& section, const QString& key) {
    Settings().remove(Path(section, key));
}

QStringList Keys(const QString& section) {
    QSettings& settings = Settings();
    settings.beginGroup(section);
    QStringList keys = settings.childKeys();
    settings.endGroup();
    return keys;
}

// '%' escapes itself, so every text maps to one key and back.
QString EscapeKey(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == u'%')
            out += QStringLiteral("%25");
        else if (c == u'/')
            out += QStringLiteral("%2F");
        else if (c == u'\\')
            out += QStringLiteral("%5C");
        else
            out += c;
    }
    return out;
}

QString UnescapeKey(const QString& key) {
    QString out;
    out.reserve(key.size());
    for (qsizetype i = 0; i < key.size(); ++i) {
        QStringView code = QStringView(key).mid(i, 3);
        if (code == u"%25")
            out += u'%';
        else if (code.compare(u"%2F", Qt::CaseInsensitive) == 0)
            out += u'/';
        else if (code.compare(u"%5C", Qt::CaseInsensitive) == 0)
            out += u'\\';
        else {
            out += key.at(i);
            continue;
        }
        i += 2;
    }
    return out;
}

void UseFile(const QString& iniPath) {
    Store() = std::make_unique<QSettings>(iniPath, QSettings::IniFormat);
}

}  // namespace Profile
