// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/download.h"
#include "tests/setup/SetupTestTools.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace TestSupport;

namespace {

// Records every URL passed to started, the last received/total pair, how many progress calls
// arrived and how many finished calls arrived; progress can also ask downloadFile to stop.
class Recorder : public DownloadObserver
{
public:
    void started(const QString &url) override { urls << url; }
    bool progress(qint64 received, qint64 total) override
    {
        lastReceived = received;
        lastTotal = total;
        ++calls;
        // Returning false asks for an abort. With abortAfter at -1 every call continues; with
        // abortAfter at 1, the first call that reports one byte or more returns false, so the
        // transfer stops after its first chunk.
        return abortAfter < 0 || received < abortAfter;
    }
    void finished() override { ++finishedCount; }

    QStringList urls;
    qint64 lastReceived = 0;
    qint64 lastTotal = 0;
    // Negative means never abort.
    qint64 abortAfter = -1;
    int calls = 0;
    int finishedCount = 0;
};

class Download : public ::testing::Test
{
protected:
    void SetUp() override
    {
        served = freshDir(u"served"_s);
        target = freshDir(u"target"_s);
        // 3 * 1024 * 1024 = 3,145,728 bytes of 'x'; lastTotal and lastReceived are compared
        // against this size after a full download.
        payload = QByteArray(3 * 1024 * 1024, 'x');
        writeAll(served + u"big.zip"_s, payload);
        // The server is handed the served folder, which already holds big.zip; the ASSERT ends the
        // test early if it did not start.
        server = std::make_unique<SetupTestTools::HttpServer>(served);
        ASSERT_TRUE(server->running());
    }

    // Files left in the target folder, temporary ones included.
    QStringList leftovers() const
    {
        return QDir(target).entryList(QDir::Files | QDir::Hidden);
    }

    QString served, target;
    QByteArray payload;
    std::unique_ptr<SetupTestTools::HttpServer> server;
};

} // namespace

TEST_F(Download, WritesTheBodyAndReportsProgress)
{
    Recorder recorder;
    const Status status = downloadFile(server->url(u"big.zip"_s), target + u"big.zip"_s, &recorder);
    ASSERT_TRUE(status) << status.error().toStdString();
    EXPECT_EQ(readAll(target + u"big.zip"_s), payload);
    // started ran exactly once, with the URL that was requested.
    EXPECT_EQ(recorder.urls, QStringList{server->url(u"big.zip"_s)});
    EXPECT_EQ(recorder.lastTotal, payload.size());
    EXPECT_EQ(recorder.lastReceived, payload.size());
    EXPECT_EQ(recorder.finishedCount, 1);
    // Only the final name is left, so nothing used during the transfer remains beside it.
    EXPECT_EQ(leftovers(), QStringList{u"big.zip"_s});
}

TEST_F(Download, MissingFileFailsAndLeavesNothing)
{
    Recorder recorder;
    const Status status = downloadFile(server->url(u"absent.zip"_s), target + u"a.zip"_s, &recorder);
    EXPECT_FALSE(status);
    // The failure text carries the HTTP status code of the missing file.
    EXPECT_TRUE(status.error().contains(u"404"_s)) << status.error().toStdString();
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(Download, AbortLeavesNothingAndKeepsAnOldFile)
{
    Recorder recorder;
    // The first progress report of at least one byte stops the download.
    recorder.abortAfter = 1;
    // An earlier file under the same name must come through the abort unchanged, as the last check
    // reads back.
    writeAll(target + u"big.zip"_s, "previous");
    const Status status = downloadFile(server->url(u"big.zip"_s), target + u"big.zip"_s, &recorder);
    EXPECT_FALSE(status);
    EXPECT_EQ(status.error(), QString::fromUtf8(DownloadAbortedText));
    // finished still runs once when the observer aborts.
    EXPECT_EQ(recorder.finishedCount, 1);
    EXPECT_EQ(leftovers(), QStringList{u"big.zip"_s});
    EXPECT_EQ(readAll(target + u"big.zip"_s), "previous");
}

TEST_F(Download, RefusesOtherSchemesAndDeadServers)
{
    // Schemes other than HTTP and HTTPS fail; a null observer is accepted.
    EXPECT_FALSE(downloadFile(u"file:///etc/passwd"_s, target + u"p"_s, nullptr));
    EXPECT_FALSE(downloadFile(u"ftp://127.0.0.1/x"_s, target + u"f"_s, nullptr));
    // Nothing listens on port 9 of the loopback; TLS to the plain server fails its handshake.
    EXPECT_FALSE(downloadFile(u"http://127.0.0.1:9/x.zip"_s, target + u"d"_s, nullptr));
    // The same URL with "https:" reaches the plain server, so the TLS handshake fails.
    EXPECT_FALSE(downloadFile(QString(server->url(u"big.zip"_s)).replace(u"http:"_s, u"https:"_s),
                              target + u"s"_s, nullptr));
    // None of the four failed attempts leaves a file behind.
    EXPECT_TRUE(leftovers().isEmpty());
}

// A server whose certificate nobody vouches for is refused.
TEST_F(Download, UntrustedCertificateIsRefused)
{
    // A second server over the same folder, built with true; its certificate is not among those
    // downloadFile accepts by default.
    SetupTestTools::HttpServer tls(served, true);
    ASSERT_TRUE(tls.running());
    const Status status = downloadFile(tls.url(u"big.zip"_s), target + u"big.zip"_s, nullptr);
    EXPECT_FALSE(status);
    EXPECT_TRUE(status.error().contains(u"certificate"_s, Qt::CaseInsensitive))
        << status.error().toStdString();
    EXPECT_TRUE(leftovers().isEmpty());
}

// Trusting the test server's own certificate, a protected download arrives; a redirect to
// plain HTTP is refused and leaves nothing, one to HTTPS is followed.
TEST_F(Download, HttpsRedirectsOnlyToHttps)
{
    SetupTestTools::HttpServer tls(served, true);
    ASSERT_TRUE(tls.running());
    // Passing the server's own CA file as the fourth argument makes its certificate accepted.
    ASSERT_TRUE(downloadFile(tls.url(u"big.zip"_s), target + u"direct.zip"_s, nullptr, tls.caFile()));
    EXPECT_EQ(readAll(target + u"direct.zip"_s), payload);

    // A "redirect/" path followed by a whole URL makes the test server redirect to that URL, here
    // the plain HTTP server.
    const Status toPlain = downloadFile(tls.url(u"redirect/"_s + server->url(u"big.zip"_s)),
                                        target + u"plain.zip"_s, nullptr, tls.caFile());
    EXPECT_FALSE(toPlain);
    EXPECT_TRUE(toPlain.error().contains(u"http"_s, Qt::CaseInsensitive)) << toPlain.error().toStdString();
    EXPECT_FALSE(QFileInfo::exists(target + u"plain.zip"_s));

    ASSERT_TRUE(downloadFile(tls.url(u"redirect/"_s + tls.url(u"big.zip"_s)),
                             target + u"again.zip"_s, nullptr, tls.caFile()));
    EXPECT_EQ(readAll(target + u"again.zip"_s), payload);
    // Sorted listing: the refused plain.zip and any temporary file are absent, the two finished
    // downloads remain.
    EXPECT_EQ(leftovers(), (QStringList{u"again.zip"_s, u"direct.zip"_s}));
}
