#include "shell/updates/update_site.h"

#include <gtest/gtest.h>

namespace {
TEST(UpdateSite, TakesASchemeHostAndPortOnly) {
    const struct {
        const char* address;
        const char* server;  ///< null: refused
    } cases[] = {
        {"https://updates.halver.example", "https://updates.halver.example"},
        {"https://updates.halver.example/", "https://updates.halver.example"},
        {"updates.halver.example", "https://updates.halver.example"},
        {"  http://127.0.0.1:8080  ", "http://127.0.0.1:8080"},
        {"HTTPS://Updates.Halver.Example:8443", "https://updates.halver.example:8443"},
        {"", nullptr},
        {"ftp://updates.halver.example", nullptr},
        {"file:///etc", nullptr},
        {"https://user:secret@updates.halver.example", nullptr},
        {"https://updates.halver.example/corvane", nullptr},
        {"https://updates.halver.example?x=1", nullptr},
        {"https://updates.halver.example#top", nullptr},
        {"https://", nullptr},
    };
    for (const auto& c : cases) {
        const auto site = UpdateSite::FromAddress(QString::fromLatin1(c.address));
        if (c.server == nullptr) {
            EXPECT_FALSE(site) << c.address;
        } else {
            ASSERT_TRUE(site) << c.address;
            EXPECT_EQ(site->Server().toString(), QString::fromLatin1(c.server)) << c.address;
        }
    }
}

TEST(UpdateSite, PathsNeverChangeTheHostAndArePercentEncoded) {
    const auto site = UpdateSite::FromAddress(QStringLiteral("https://updates.halver.example"));
    ASSERT_TRUE(site);
    const struct {
        const char* source;
        const char* path;
        const char* url;
    } cases[] = {
        {"/corvane/", "files/Corvane 9.exe", "https://updates.halver.example/corvane/files/Corvane%209.exe"},
        {"", "x.exe", "https://updates.halver.example/x.exe"},
        {"corvane", "@other.example/x", "https://updates.halver.example/corvane@other.example/x"},
        {"/c/", "a?b#c%41", "https://updates.halver.example/c/a%3Fb%23c%2541"},
        {"", "//other.example/x", "https://updates.halver.example//other.example/x"},
    };
    for (const auto& c : cases) {
        const QUrl url = site->UrlOf(ServerPath(QString::fromLatin1(c.source), QString::fromLatin1(c.path)));
        EXPECT_EQ(url.host(), QStringLiteral("updates.halver.example")) << c.path;
        EXPECT_EQ(QString::fromLatin1(url.toEncoded()), QString::fromLatin1(c.url)) << c.path;
    }
}
}  // namespace
