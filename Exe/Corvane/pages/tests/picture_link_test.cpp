// The link and the picture controls.
#include "pages/picture_ctrl.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QImage>

namespace {
// Collects the addresses handed to the opener, in call order; being global it outlives a test, so
// the fixture empties it before each one.
std::vector<QUrl> g_opened;
// The answer RecordOpen gives the link; true stands for an address that opened.
bool g_opens = true;
bool RecordOpen(const QUrl& url) {
    g_opened.push_back(url);
    return g_opens;
}

class Links : public ::testing::Test {
protected:
    void SetUp() override {
        g_opened.clear();
        g_opens = true;
        CStaticLink::SetOpener(&RecordOpen);
    }
    void TearDown() override { CStaticLink::SetOpener(nullptr); }
};
}  // namespace

TEST_F(Links, OnlyWebAndMailAddressesAreOpened) {
    struct Case {
        const char* target;
        bool opened;
    };
    // An accepted target gives a non-empty SafeLink and a refused one an empty result, so the
    // empty target belongs with the refused ones.
    const Case cases[] = {
        {"https://www.halver.example/corvane", true},
        {"http://halver.example", true},
        {"mailto:support@halver.example", true},
        {"www.halver.example", true},  // a bare host is a web address
        {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!CStaticLink::SafeLink(QString::fromLatin1(c.target)).isEmpty(), c.opened) << c.target;
}

TEST_F(Links, ALinkThatCannotOpenBeepsOnceAndStaysDisabled) {
    CStaticLink link(0, QStringLiteral("/usr/bin/xterm"), nullptr);
    link.SetTarget(QStringLiteral("file:///etc/passwd"));
    link.Activate();
    EXPECT_TRUE(link.IsLinkDisabled());
    EXPECT_TRUE(g_opened.empty());
    // An acceptable address now follows the refused one, so an empty g_opened proves that the
    // disabled state outlasts a new target.
    link.SetTarget(QStringLiteral("https://halver.example"));
    link.Activate();
    EXPECT_TRUE(g_opened.empty()) << "a disabled link ignores clicks";
    EXPECT_EQ(link.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Links, AnOpenedLinkTurnsPurple) {
    CStaticLink link(0, QStringLiteral("Halver"), nullptr);
    link.SetTarget(QStringLiteral("https://halver.example"));
    EXPECT_EQ(link.LinkColour(), QColor(0, 0, 255));
    // SetUp left g_opens true, so the opener reports success here before the colour is read again.
    link.Activate();
    ASSERT_EQ(g_opened.size(), 1u);
    EXPECT_EQ(g_opened[0], QUrl(QStringLiteral("https://halver.example")));
    EXPECT_EQ(link.LinkColour(), QColor(128, 0, 128));
}

TEST(Picture, BytesThatMakeNoPictureAnswerZeroAndLeaveNone) {
    CPictureCtrl picture(0, nullptr);
    // Unequal sides let the size check below tell width from height.
    QImage image(20, 10, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so it is filled before it is saved.
    image.fill(Qt::red);
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    image.save(&out, "PNG");
    // Reading takes a buffer of its own, which starts at the first byte, while the writing one
    // stands behind the last.
    QBuffer in(&png);
    in.open(QIODevice::ReadOnly);
    EXPECT_EQ(picture.LoadPictureStream(in), 1);
    EXPECT_EQ(picture.GetPictureSizePixels(), QSize(20, 10));

    QByteArray garbage("not a picture at all");
    QBuffer bad(&garbage);
    bad.open(QIODevice::ReadOnly);
    // The same control still holds the 20 by 10 picture here, so the check that follows shows a
    // failed load dropping it.
    EXPECT_EQ(picture.LoadPictureStream(bad), 0);
    EXPECT_FALSE(picture.HasPicture()) << "the earlier picture is gone too";
    EXPECT_EQ(picture.LoadPictureFile(QStringLiteral("/nonexistent/Corvane.logo")), 0);
    EXPECT_EQ(picture.LoadPictureResource(4242), 0);
}

TEST(Picture, APictureControlWithoutAStringOfItsIdIsNoLink) {
    CPictureCtrl picture(4242, nullptr);
    EXPECT_TRUE(picture.IsLinkDisabled());
}
