#include <gtest/gtest.h>

#include <QSslConfiguration>

#include "fixtures/CalDavFixture.h"
#include "kelvane_cal/caldav/CalDavClient.h"

// A home server with a certificate of its own (Radicale with TLS on
// 127.0.0.1): trusted for a run with --ca-file, refused without it.
namespace kelvane::cal {
namespace {

using testing::CalRun;

class TlsCalDavTest : public testing::CalDavFixture {
  protected:
    TlsCalDavTest() : CalDavFixture(testing::Tls::On) {}

    QStringList TrustingTheServer() const {
        return {QStringLiteral("--ca-file"), server.CertificateFile()};
    }

    CalRun Import(const QStringList& more = {}) {
        return Run(QStringList{QStringLiteral("import"), url, QStringLiteral("--year"),
                               QStringLiteral("2026"), QStringLiteral("--user"),
                               QStringLiteral("alice"), QStringLiteral("-o"), imported} +
                   more);
    }

    QString imported = folder.filePath(QStringLiteral("imported.cal"));
};

TEST_F(TlsCalDavTest, APublishTrustsTheCertificateGivenWithCaFile) {
    ASSERT_TRUE(url.startsWith(QStringLiteral("https://127.0.0.1:")));
    const CalRun run = Publish(TrustingTheServer());
    EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_EQ(server.Resources(url), AllUids());
    const CalRun again = Publish(TrustingTheServer());
    EXPECT_TRUE(again.Out.contains(QStringLiteral("4 unchanged"))) << again.Out.toStdString();
}

TEST_F(TlsCalDavTest, WithoutCaFileTheServersOwnCertificateIsRefused) {
    const CalRun run = Publish();
    EXPECT_EQ(run.Status, 1);
    EXPECT_TRUE(run.Out.isEmpty()) << run.Out.toStdString();
    EXPECT_TRUE(run.Err.startsWith(QStringLiteral("kelvane-cal: ") + url + QStringLiteral(": ")))
        << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains(QStringLiteral(
        ": SSL handshake failed: The certificate is self-signed, and untrusted; if the server has "
        "a certificate of its own, give that certificate with --ca-file")))
        << run.Err.toStdString();
    EXPECT_TRUE(server.Resources(url).isEmpty());
}

TEST_F(TlsCalDavTest, AnImportTrustsTheCertificateGivenWithCaFileToo) {
    ASSERT_EQ(Publish(TrustingTheServer()).Status, 0);
    const CalRun refused = Import();
    EXPECT_EQ(refused.Status, 1);
    EXPECT_TRUE(refused.Err.contains(QStringLiteral("--ca-file"))) << refused.Err.toStdString();
    EXPECT_FALSE(QFile::exists(imported));
    const CalRun run = Import(TrustingTheServer());
    EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_TRUE(testing::ReadBytes(imported).contains("Stand-up day"));
}

// A bundle: the server's certificate after others.
TEST_F(TlsCalDavTest, ABundleThatHoldsTheCertificateIsTrusted) {
    QByteArray bundle;
    for (const QSslCertificate& certificate : QSslConfiguration::systemCaCertificates().mid(0, 3)) {
        bundle += certificate.toPem();
    }
    bundle += testing::ReadBytes(server.CertificateFile());
    const QString bundleFile = folder.filePath(QStringLiteral("bundle.pem"));
    ASSERT_TRUE(testing::WriteBytes(bundleFile, bundle));
    const CalRun run = Publish({QStringLiteral("--ca-file"), bundleFile});
    EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
}

TEST_F(TlsCalDavTest, AnotherCertificateDoesNotMakeTheServerTrusted) {
    const QStringList others = QDir(QStringLiteral("/etc/ssl/certs")).entryList({"*.pem"});
    if (others.isEmpty()) {
        GTEST_SKIP() << "no certificates in /etc/ssl/certs";
    }
    const CalRun run =
        Publish({QStringLiteral("--ca-file"), QStringLiteral("/etc/ssl/certs/") + others.first()});
    EXPECT_EQ(run.Status, 1);
    EXPECT_TRUE(run.Err.contains(QStringLiteral("--ca-file"))) << run.Err.toStdString();
    EXPECT_TRUE(server.Resources(url).isEmpty());
}

// Each CalDAV command says what is wrong with --ca-file before it sends anything.
class CaFileUsageTest : public ::testing::TestWithParam<const char*> {
  protected:
    CalRun RunWithCaFile(const QString& caFile) {
        const QString command = QString::fromLatin1(GetParam());
        QStringList words{command};
        words << (command == QLatin1String("publish")
                      ? QStringList{QStringLiteral("plan.cal"), QStringLiteral("--url"),
                                    QStringLiteral("https://127.0.0.1:9/alice/plan/")}
                      : QStringList{QStringLiteral("https://127.0.0.1:9/alice/plan/")});
        words << QStringLiteral("--year") << QStringLiteral("2026") << QStringLiteral("--ca-file")
              << caFile;
        return testing::RunCal(words);
    }

    std::string Usage(const QString& problem) const {
        return QStringLiteral("kelvane-cal: %1\nTry 'kelvane-cal %2 --help'.\n")
            .arg(problem, QString::fromLatin1(GetParam()))
            .toStdString();
    }

    QTemporaryDir folder;
};

TEST_P(CaFileUsageTest, AMissingCaFileIsAUsageError) {
    const QString missing = folder.filePath(QStringLiteral("missing.pem"));
    const CalRun run = RunWithCaFile(missing);
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Err.toStdString(),
              Usage(missing + QStringLiteral(": cannot be read: No such file or directory")));
}

TEST_P(CaFileUsageTest, AFolderIsAUsageError) {
    const CalRun run = RunWithCaFile(folder.path());
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Err.toStdString(),
              Usage(folder.path() + QStringLiteral(": is a folder, not a certificate file")));
}

TEST_P(CaFileUsageTest, AFileWithoutACertificateIsAUsageError) {
    const QString key = folder.filePath(QStringLiteral("key.pem"));
    ASSERT_TRUE(testing::WriteBytes(key,
                                    "-----BEGIN PRIVATE KEY-----\nMIGHAgEA\n"
                                    "-----END PRIVATE KEY-----\n"));
    const CalRun run = RunWithCaFile(key);
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Err.toStdString(),
              Usage(key + QStringLiteral(": holds no certificate; give one in PEM form, which "
                                         "begins with -----BEGIN CERTIFICATE-----")));
}

INSTANTIATE_TEST_SUITE_P(CalDavCommands, CaFileUsageTest, ::testing::Values("publish", "import"));

TEST_F(TlsCalDavTest, TheCaFileIsTrustedBesidesTheSystemsCertificates) {
    const QList<QSslCertificate> system = QSslConfiguration::systemCaCertificates();
    const QList<QSslCertificate> own = QSslCertificate::fromPath(server.CertificateFile());
    ASSERT_EQ(own.size(), 1);
    const QList<QSslCertificate> trusted = TrustingConfiguration(own).caCertificates();
    EXPECT_EQ(trusted.size(), system.size() + 1);
    EXPECT_TRUE(trusted.contains(own.first()));
    for (const QSslCertificate& certificate : system) {
        EXPECT_TRUE(trusted.contains(certificate));
    }
}

}  // namespace
}  // namespace kelvane::cal
