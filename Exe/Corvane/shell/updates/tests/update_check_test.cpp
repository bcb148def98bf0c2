#include "shell/updates/update_check.h"

#include "Platform/Profile.h"
#include "local_web_server.h"
#include "support/cipher.h"

#include <gtest/gtest.h>
#include <QSettings>
#include <QSslConfiguration>
#include <QTemporaryDir>

namespace {
constexpr char kKeyText[] = "Update-Test-Key1";
constexpr uint64_t kProgram_5_0 = 0x0005000000000000;
const QString kManifestPath = QStringLiteral("/corvane/Corvane.CrvUpd");

/// An enciphered manifest as the site serves it.
QByteArray EncipheredManifest(const std::string& text, int32_t version = 1) {
    std::vector<uint8_t> bytes(4);
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(static_cast<uint32_t>(version) >> (8 * i));
    bytes.insert(bytes.end(), text.begin(), text.end());
    EXPECT_TRUE(EncipherBuffer(bytes, *CipherKey::FromText(kKeyText)));
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

const std::string kNewProgram =
    "[CORVANE] UPDATE = \"9.0.0.0\"\n"
    "PACKAGE = 1033, \"files/Corvane-9.exe\", \"notes/en.txt\"\n"
    "PACKAGE = 1036, \"files/Corvane-9-fr.exe\", \"notes/fr.txt\"\n";

/// A program folder with its settings file, a profile of its own, and a dialog that records
/// what it was offered.
class UpdateCheck : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_settingsFile = m_dir.filePath(QStringLiteral("Corvane.ini"));
        QSettings settings(m_settingsFile, QSettings::IniFormat);
        settings.setValue(QStringLiteral("CipherKey"), QString::fromLatin1(kKeyText));
        settings.sync();
        UseCipherKeyFile(m_settingsFile);
        Profile::UseFile(m_dir.filePath(QStringLiteral("profile.ini")));
        Profile::SetString(QStringLiteral("Packages"), QStringLiteral("CorvSrc"),
                           QStringLiteral("/corvane/"));
        Profile::SetString(QStringLiteral("Packages"), QStringLiteral("CorvUpd"),
                           QStringLiteral("Corvane.CrvUpd"));
    }

    void SetSite(const QString& address) {
        QSettings settings(m_settingsFile, QSettings::IniFormat);
        settings.setValue(QStringLiteral("UpdateSite"), address);
    }

    UpdateCheckResult Run(bool install = false, std::chrono::milliseconds budget = kUpdateCheckBudget) {
        UpdateCheckInputs inputs;
        inputs.settingsFile = m_settingsFile;
        inputs.programVersion = kProgram_5_0;
        inputs.programLanguage = 1036;
        inputs.budget = budget;
        inputs.testUpdate = testUpdate;
        return RunUpdateCheck(inputs, [this, install](const UpdateOffer& offer) {
            offers.push_back(offer);
            return install;
        });
    }

    bool testUpdate = true;
    std::vector<UpdateOffer> offers;

private:
    QTemporaryDir m_dir;
    QString m_settingsFile;
};

TEST_F(UpdateCheck, OffersANewerProgramWithItsCommentsOverHttp) {
    LocalWebServer server;
    server.Serve(kManifestPath, EncipheredManifest(kNewProgram));
    server.Serve(QStringLiteral("/corvane/notes/en.txt"), "Faster start\xE9");
    SetSite(server.Address());

    const auto result = Run();
    EXPECT_TRUE(result.goOn);
    EXPECT_EQ(result.source, QStringLiteral("/corvane/"));
    ASSERT_EQ(offers.size(), 1u);
    const UpdateOffer& offer = offers[0];
    EXPECT_EQ(offer.site.Server().toString(), server.Address());
    EXPECT_EQ(offer.source, QStringLiteral("/corvane/"));
    EXPECT_EQ(offer.programLanguage, 1036);
    ASSERT_EQ(offer.records.size(), 1u);
    EXPECT_EQ(offer.records[0].toVersion, QStringLiteral("9.0.0.0"));
    ASSERT_EQ(offer.records[0].packages.size(), 2u);
    EXPECT_EQ(offer.records[0].packages[0].comment, QString::fromUtf8("Faster start\xC3\xA9"));
    EXPECT_EQ(offer.records[0].packages[1].comment, QStringLiteral("No comment found for this Update"));
    EXPECT_EQ(server.Requests(), (QStringList{kManifestPath, QStringLiteral("/corvane/notes/en.txt"),
                                              QStringLiteral("/corvane/notes/fr.txt")}));
    EXPECT_TRUE(server.Received().contains("\r\nUser-Agent: Corvane\r\n")) << "the program names itself";
}

TEST_F(UpdateCheck, ExitToInstallStopsStartUp) {
    LocalWebServer server;
    server.Serve(kManifestPath, EncipheredManifest(kNewProgram));
    SetSite(server.Address());
    EXPECT_FALSE(Run(true).goOn);
    EXPECT_EQ(offers.size(), 1u);
}

TEST_F(UpdateCheck, WithoutAnythingToOfferStartUpGoesOnSilently) {
    const struct {
        const char* what;
        QByteArray manifest;
        int status;
    } cases[] = {
        {"not found", EncipheredManifest(kNewProgram), 404},
        {"seven bytes", QByteArray("\x01\x00\x00\x00[C]", 7), 200},
        {"later version", EncipheredManifest(kNewProgram, 2), 200},
        {"nothing newer", EncipheredManifest("[CORVANE] UPDATE = \"5.0.0.0\" PACKAGE = 1033, \"a\", \"b\""),
         200},
        {"not enciphered", QByteArray("\x01\x00\x00\x00") + QByteArray::fromStdString(kNewProgram), 200},
    };
    for (const auto& c : cases) {
        LocalWebServer server;
        server.Serve(kManifestPath, c.manifest, c.status);
        SetSite(server.Address());
        EXPECT_TRUE(Run().goOn) << c.what;
        EXPECT_TRUE(offers.empty()) << c.what;
        EXPECT_EQ(server.Requests(), QStringList{kManifestPath}) << c.what;
    }
}

TEST_F(UpdateCheck, MakesNoNetworkAccessWhenSwitchedOffOrNotConfigured) {
    LocalWebServer server;
    server.Serve(kManifestPath, EncipheredManifest(kNewProgram));

    SetSite(server.Address());
    testUpdate = false;
    EXPECT_TRUE(Run().goOn);
    EXPECT_EQ(Run().source, QString());
    testUpdate = true;

    SetSite(QString());
    EXPECT_TRUE(Run().goOn);

    SetSite(server.Address());
    Profile::SetString(QStringLiteral("Packages"), QStringLiteral("CorvSrc"), QString());
    Profile::SetString(QStringLiteral("Packages"), QStringLiteral("CorvUpd"), QString());
    EXPECT_TRUE(Run().goOn);

    EXPECT_EQ(server.Connections(), 0);
    EXPECT_TRUE(offers.empty());
}

TEST_F(UpdateCheck, ASilentOrAbsentServerLetsStartUpGoOn) {
    {
        LocalWebServer silent;
        silent.BeSilent();
        SetSite(silent.Address());
        EXPECT_TRUE(Run(false, std::chrono::milliseconds(200)).goOn);
        EXPECT_EQ(silent.Requests(), QStringList{kManifestPath});
    }
    QString absent;
    {
        LocalWebServer closed;
        absent = closed.Address();
    }
    SetSite(absent);
    EXPECT_TRUE(Run().goOn);
    EXPECT_TRUE(offers.empty());
}

TEST_F(UpdateCheck, CommentsThatDoNotComeInTimeReadAsMissing) {
    // The manifest comes at once; the comments never do, and the budget runs out on them.
    LocalWebServer server;
    server.Serve(kManifestPath, EncipheredManifest(kNewProgram));
    server.Withhold(QStringLiteral("/corvane/notes/en.txt"));
    server.Withhold(QStringLiteral("/corvane/notes/fr.txt"));
    SetSite(server.Address());

    EXPECT_TRUE(Run(false, std::chrono::milliseconds(300)).goOn);
    ASSERT_EQ(offers.size(), 1u);
    for (const UpdatePackage& package : offers[0].records[0].packages)
        EXPECT_EQ(package.comment, QStringLiteral("No comment found for this Update"));
    EXPECT_EQ(server.Requests().value(1), QStringLiteral("/corvane/notes/en.txt"));
}

/// The same site over HTTPS, with a certificate made for 127.0.0.1.
class SecureUpdateCheck : public UpdateCheck {
protected:
    void SetUp() override {
        UpdateCheck::SetUp();
        m_identity = TlsIdentity::Generate();
        ASSERT_TRUE(m_identity) << "openssl could not make a certificate";
        m_saved = QSslConfiguration::defaultConfiguration();
    }
    void TearDown() override { QSslConfiguration::setDefaultConfiguration(m_saved); }

    /// The test's certificate becomes one that the program trusts.
    void TrustCertificate() {
        QSslConfiguration configuration = m_saved;
        configuration.addCaCertificate(m_identity->certificate);
        QSslConfiguration::setDefaultConfiguration(configuration);
    }
    [[nodiscard]] const TlsIdentity* Identity() const { return &*m_identity; }

private:
    std::optional<TlsIdentity> m_identity;
    QSslConfiguration m_saved;
};

TEST_F(SecureUpdateCheck, FetchesFromASiteWhoseCertificateChecks) {
    LocalWebServer server(Identity());
    server.Serve(kManifestPath, EncipheredManifest(kNewProgram));
    server.Serve(QStringLiteral("/corvane/notes/fr.txt"), "Notes");
    SetSite(server.Address());
    TrustCertificate();

    EXPECT_TRUE(Run().goOn);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].site.Server().scheme(), QStringLiteral("https"));
    EXPECT_EQ(offers[0].records[0].packages[1].comment, QStringLiteral("Notes"));
}

TEST_F(SecureUpdateCheck, RefusesACertificateThatDoesNotCheck) {
    LocalWebServer server(Identity());
    server.Serve(kManifestPath, EncipheredManifest(kNewProgram));
    SetSite(server.Address());

    EXPECT_TRUE(Run().goOn);
    EXPECT_TRUE(offers.empty());
    EXPECT_TRUE(server.Requests().isEmpty());
}

TEST_F(SecureUpdateCheck, NeverFallsBackToPlainHttp) {
    LocalWebServer plain;
    plain.Serve(kManifestPath, EncipheredManifest(kNewProgram));
    QString address = plain.Address();
    address.replace(QStringLiteral("http://"), QStringLiteral("https://"));
    SetSite(address);
    TrustCertificate();

    // The plain server waits for a request line that never comes: the budget ends the wait.
    EXPECT_TRUE(Run(false, std::chrono::milliseconds(300)).goOn);
    EXPECT_TRUE(offers.empty());
    EXPECT_TRUE(plain.Requests().isEmpty());
    EXPECT_FALSE(plain.Received().contains("GET"));
}
}  // namespace
