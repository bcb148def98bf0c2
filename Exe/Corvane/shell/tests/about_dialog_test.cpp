// The about box: the logo links to the maker's web site, and to nothing else.
#include "shell/about_dialog.h"

#include "pages/picture_ctrl.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

namespace {
struct LogoCase {
    const char* site;
    bool withPicture;
    bool isLink;
};

class AboutBox : public testing::TestWithParam<LogoCase> {};

TEST_P(AboutBox, LogoLinksOnlyToAWebSite) {
    const LogoCase& c = GetParam();
    QTemporaryDir folder;
    const QString logo = folder.filePath(QStringLiteral("Corvane.logo"));
    if (c.withPicture) {
        QImage picture(600, 40, QImage::Format_RGB32);
        picture.fill(Qt::white);
        ASSERT_TRUE(picture.save(logo, "PNG"));
    }
    CAboutDlg about(QString::fromLatin1(c.site), logo, nullptr);
    EXPECT_EQ(about.Logo().IsLinkDisabled(), !c.isLink) << c.site;
    EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("LogoCaption")) != nullptr, c.isLink) << c.site;
    // A picture wider than its place is clipped to it.
    EXPECT_EQ(about.Logo().size(), c.withPicture ? QSize(440, 40) : QSize(0, 0));
}

INSTANTIATE_TEST_SUITE_P(Sites, AboutBox,
                         testing::Values(LogoCase{"https://www.halver.example", true, true},
                                         LogoCase{"http://www.halver.example/corvane", true, true},
                                         LogoCase{"file:///etc/passwd", true, false},
                                         LogoCase{"mailto:info@halver.example", true, false},
                                         LogoCase{"/usr/bin/xterm", true, false}, LogoCase{"", true, false},
                                         LogoCase{"https://www.halver.example", false, false}));
}  // namespace
