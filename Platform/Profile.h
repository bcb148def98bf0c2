#pragma once
/// The per-user profile: QSettings, organisation "Halver", application "Corvane".
/// Sections and value names are the program's own ("Settings", "PortTrans", ...).
/// Keys made of outside text (machine names) are escaped so that "/" and "\" stay in the key.

#include <QString>
#include <QStringList>

namespace Profile {
int GetInt(const QString& section, const QString& key, int fallback);
QString GetString(const QString& section, const QString& key, const QString& fallback = {});
void SetInt(const QString& section, const QString& key, int value);
void SetString(const QString& section, const QString& key, const QString& value);
void Remove(const QString& section, const QString& key);
QStringList Keys(const QString& section);
/// Escapes a text for use as one key (no group separators survive).
QString EscapeKey(const QString& text);
QString UnescapeKey(const QString& key);
/// Tests point the profile at a file of their own.
void UseFile(const QString& iniPath);
}  // namespace Profile
