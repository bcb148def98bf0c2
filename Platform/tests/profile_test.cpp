#include "Platform/Profile.h"

#include "Tests/support/qt_print.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace {
TEST(Profile, EscapedKeysKeepSlashesAndRoundTrip) {
    const QString names[] = {"PLAIN", "A/B", "C\\D", "50%/x", "%2F", ""};
    for (const QString& name : names) {
        QString key = Profile::EscapeKey(name);
        EXPECT_FALSE(key.contains(u'/')) << name.toStdString();
        EXPECT_FALSE(key.contains(u'\\')) << name.toStdString();
        EXPECT_EQ(Profile::UnescapeKey(key), name);
    }
    EXPECT_EQ(Profile::EscapeKey("A/B\\C%"), QStringLiteral("A%2FB%5CC%25"));
}

TEST(Profile, StoresValuesPerSectionInItsFile) {
    QTemporaryDir dir;
    Profile::UseFile(dir.filePath("profile.ini"));
    EXPECT_EQ(Profile::GetInt("Settings", "PortTrans", 42), 42);
    Profile::SetInt("Settings", "PortTrans", 3);
    Profile::SetString("DefaultTunewares", Profile::EscapeKey("ECU/1"), "/data/ecu.CrvTwr");
    Profile::SetString("DefaultTunewares", "ECU2", "x");
    EXPECT_EQ(Profile::GetInt("Settings", "PortTrans", 42), 3);
    EXPECT_EQ(Profile::GetString("DefaultTunewares", Profile::EscapeKey("ECU/1")), "/data/ecu.CrvTwr");
    QStringList keys = Profile::Keys("DefaultTunewares");
    keys.sort();
    EXPECT_EQ(keys, (QStringList{"ECU%2F1", "ECU2"}));
    Profile::Remove("DefaultTunewares", "ECU2");
    EXPECT_EQ(Profile::GetString("DefaultTunewares", "ECU2", "gone"), "gone");
    Profile::SetString("Settings", "Text", "abc");
    EXPECT_EQ(Profile::GetInt("Settings", "Text", -5), -5);  // not a number: the fallback
}
}  // namespace
