#include "shell/about_dialog.h"
#include "pages/picture_ctrl.h"

#include "Tests/support/qt_print.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>

namespace {
bool HasButton(const QDialog& dialog, const QString& text) {
    for (const QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == text) return true;
    return false;
}

const QString kLogo = QStringLiteral(CORVANE_DATA_DIR "/Corvane.logo");

// The logo is the link to the web site; an address that is no web address links nowhere.
TEST(AboutBox, TheLogoLinksToTheWebSiteOnlyForAWebAddress) {
    const struct {
        const char* site;
        bool linked;
    } cases[] = {
        {"https://www.halver.example/corvane", true},
        {"http://halver.example", true},
        {"file:///etc/passwd", false},
        {"", false},
    };
    for (const auto& c : cases) {
        AboutDialog about(QString::fromUtf8(c.site), kLogo, nullptr);
        const auto* logo = about.findChild<CPictureCtrl*>(QStringLiteral("logo"));
        ASSERT_NE(logo, nullptr) << c.site;
        EXPECT_EQ(logo->size(), QSize(440, 150)) << c.site;
        EXPECT_EQ(!logo->IsLinkDisabled(), c.linked) << c.site;
        const auto* hint = about.findChild<QLabel*>(QStringLiteral("logoHint"));
        EXPECT_EQ(hint != nullptr, c.linked) << c.site;
        EXPECT_FALSE(HasButton(about, QString::fromUtf8(c.site))) << "the logo alone is the link";
        if (c.linked) {
            EXPECT_EQ(logo->Target(), QString::fromUtf8(c.site)) << c.site;
            EXPECT_EQ(hint->text(), QStringLiteral("Click on logo to launch web site"));
        }
    }
}

TEST(AboutBox, WithoutItsLogoTheAddressIsTheLink) {
    AboutDialog about(QStringLiteral("https://www.halver.example/corvane"),
                      QStringLiteral("/nonexistent.logo"), nullptr);
    EXPECT_EQ(about.findChild<CPictureCtrl*>(QStringLiteral("logo")), nullptr);
    EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("logoHint")), nullptr);
    EXPECT_TRUE(HasButton(about, QStringLiteral("https://www.halver.example/corvane")));
}
}  // namespace
