// SPDX-License-Identifier: GPL-3.0-or-later
// "Upload pages when saved" against a real FTP server on loopback: a saved page goes at
// once with its bookkeeping; with the switch off, unchanged, or in a root not uploaded,
// nothing goes.
#include "tests/support/TestSupport.h"
#include "tests/workshop/publishing/PublishFixture.h"
#include "workshop/publishing/PublishState.h"
#include "workshop/publishing/SaveUploader.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::readAll;

namespace {

// Server, site and uploader are built in this order; the uploader is given the site's project, so
// it must be declared after the site.
struct SavedPages
{
    FtpTestServer server;
    TestSite site;
    SaveUploader uploader{*site.project, FtpConnectOptions{}};
    QStringList sent, failed;

    SavedPages()
    {
        // Only root 0 is pointed at the server; the switch is on for every test unless one turns
        // it off.
        site.pointAt(0, server);
        site.project->UploadOnSave = true;
        QObject::connect(&uploader, &SaveUploader::fileSent, [this](const QString &path, const QString &) { sent << path; });
        QObject::connect(&uploader, &SaveUploader::fileFailed,
                         [this](const QString &path, const QString &error) { failed << path + u": "_s + error; });
    }

    // Waits until nothing is on its way; false when that takes too long.
    bool settle()
    {
        QEventLoop loop;
        QObject::connect(&uploader, &SaveUploader::idle, &loop, &QEventLoop::quit);
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        loop.exec();
        return !uploader.busy();
    }

    // Each STOR the server logged is one upload, so this counts files actually sent.
    int stores() const { return int(server.commands().filter(u"STOR "_s).size()); }
};

TEST(SaveUploader, ASavedPageGoesAtOnceWithItsMarkAndSentDate)
{
    SavedPages s;
    ASSERT_TRUE(s.server.running());
    // Placed in the docs folder, so it must reach docs/index.html under the server's home.
    TUnit &page = s.site.addFile(0, u"index.html"_s, "<p>one</p>", u"docs"_s);
    s.site.addFile(0, u"other.html"_s, "<p>not saved</p>");
    // Cleared so the check below shows that a save upload marks the project modified by setting
    // the sent date.
    s.site.project->Modified = false;

    ASSERT_TRUE(s.uploader.pageSaved(0, page.Index));
    ASSERT_TRUE(s.settle());
    EXPECT_TRUE(s.failed.isEmpty()) << s.failed.join(u'\n').toStdString();
    EXPECT_EQ(s.sent, QStringList{page.Path});
    EXPECT_EQ(readAll(s.server.home() + u"docs/index.html"_s), "<p>one</p>");
    EXPECT_FALSE(QFile::exists(s.server.home() + u"other.html"_s));
    // The sent date is at least the file's modified date, with a tiny margin for floating point.
    EXPECT_GT(page.Sent, page.Modified - 1e-9);
    EXPECT_TRUE(s.site.project->Modified);

    // The mark is in the file beside the project, as the wizard keeps it.
    PublishState state(PublishState::pathFor(s.site.project->FileName));
    ASSERT_TRUE(state.load().ok());
    // The mark is keyed by the path relative to the root, docs/index.html.
    const SentRecord *mark = state.find(PublishState::accountKey(s.site.root(0).FTP), u"docs/index.html"_s);
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(changedSinceSent(mark, QFileInfo(page.Path)));

    // Saved again without a change: nothing goes. Changed: it goes again.
    ASSERT_TRUE(s.uploader.pageSaved(0, page.Index));
    ASSERT_TRUE(s.settle());
    EXPECT_EQ(s.stores(), 1);
    TestSupport::writeAll(page.Path, "<p>two</p>");
    ASSERT_TRUE(s.uploader.pageSaved(0, page.Index));
    ASSERT_TRUE(s.settle());
    EXPECT_EQ(s.stores(), 2);
    EXPECT_EQ(readAll(s.server.home() + u"docs/index.html"_s), "<p>two</p>");
}

TEST(SaveUploader, APageChangedOnTheServerSinceOurUploadIsNotOverwritten)
{
    SavedPages s;
    ASSERT_TRUE(s.server.running());
    TUnit &page = s.site.addFile(0, u"index.html"_s, "<p>ours</p>", u"docs"_s);
    TUnit &other = s.site.addFile(0, u"other.html"_s, "<p>other</p>", u"docs"_s);
    ASSERT_TRUE(s.uploader.pageSaved(0, page.Index));
    ASSERT_TRUE(s.uploader.pageSaved(0, other.Index));
    ASSERT_TRUE(s.settle());
    ASSERT_TRUE(s.failed.isEmpty()) << s.failed.join(u'\n').toStdString();
    const QString account = PublishState::accountKey(s.site.root(0).FTP);
    {
        // The mark knows what the server then held, so that a later change there shows.
        PublishState state(PublishState::pathFor(s.site.project->FileName));
        ASSERT_TRUE(state.load().ok());
        const SentRecord *mark = state.find(account, u"docs/index.html"_s);
        ASSERT_NE(mark, nullptr);
        // 11 is the length of "<p>ours</p>": the server's size at upload, recorded with its time.
        EXPECT_EQ(mark->remoteSize, 11);
        EXPECT_FALSE(mark->remoteTime.isEmpty());
    }

    // Someone else edits the server's copy; we edit and save both pages.
    TestSupport::writeAll(s.server.home() + u"docs/index.html"_s, "<p>theirs, longer</p>");
    TestSupport::writeAll(page.Path, "<p>ours again</p>");
    TestSupport::writeAll(other.Path, "<p>other again</p>");
    const TDateTime sentBefore = page.Sent;
    s.sent.clear();
    ASSERT_TRUE(s.uploader.pageSaved(0, page.Index));
    ASSERT_TRUE(s.uploader.pageSaved(0, other.Index));
    ASSERT_TRUE(s.settle());

    // Only the page changed on the server is refused, with a message naming its path; its sent
    // date and mark stay as they were, so it still counts as changed locally.
    EXPECT_EQ(readAll(s.server.home() + u"docs/index.html"_s), "<p>theirs, longer</p>");
    ASSERT_EQ(s.failed.size(), 1);
    EXPECT_TRUE(s.failed[0].startsWith(page.Path + u": "_s)) << s.failed[0].toStdString();
    EXPECT_TRUE(s.failed[0].contains(u"changed since the last upload"_s)) << s.failed[0].toStdString();
    EXPECT_EQ(page.Sent, sentBefore);
    // The other page of the same folder went as usual.
    EXPECT_EQ(s.sent, QStringList{other.Path});
    EXPECT_EQ(readAll(s.server.home() + u"docs/other.html"_s), "<p>other again</p>");
    PublishState state(PublishState::pathFor(s.site.project->FileName));
    ASSERT_TRUE(state.load().ok());
    EXPECT_TRUE(changedSinceSent(state.find(account, u"docs/index.html"_s), QFileInfo(page.Path)));
}

TEST(SaveUploader, SendsNothingWhenTheSwitchIsOffOrTheFileIsNotToBeSent)
{
    SavedPages s;
    ASSERT_TRUE(s.server.running());
    TUnit &page = s.site.addFile(0, u"index.html"_s, "<p>one</p>");
    TUnit &kept = s.site.addFile(0, u"draft.html"_s, "<p>draft</p>");
    // Excluded from upload; pageSaved must return false for it.
    kept.Uploadable = false;
    // Root 1 is pointed at a working server first, so only its Uploaded flag keeps its file from
    // going.
    s.site.pointAt(1, s.server);
    TUnit &elsewhere = s.site.addFile(1, u"file.zip"_s, "PK");
    s.site.root(1).Uploaded = false;

    EXPECT_FALSE(s.uploader.pageSaved(0, kept.Index));
    EXPECT_FALSE(s.uploader.pageSaved(1, elsewhere.Index));
    s.site.project->UploadOnSave = false;
    EXPECT_FALSE(s.uploader.pageSaved(0, page.Index));
    EXPECT_FALSE(s.uploader.busy());
    EXPECT_EQ(s.stores(), 0);
    // Refused saves do not create the journal beside the project.
    EXPECT_FALSE(QFileInfo::exists(PublishState::pathFor(s.site.project->FileName)));
    EXPECT_EQ(page.Sent, 0);
}

TEST(SaveUploader, AFailedUploadLeavesNoMarkAndNamesTheFile)
{
    SavedPages s;
    ASSERT_TRUE(s.server.running());
    TUnit &page = s.site.addFile(0, u"index.html"_s, "<p>one</p>");
    // The login fails; the error must name the file, and no sent date or mark is left.
    s.site.root(0).FTP.Password = u"wrong"_s;

    ASSERT_TRUE(s.uploader.pageSaved(0, page.Index));
    ASSERT_TRUE(s.settle());
    ASSERT_EQ(s.failed.size(), 1);
    EXPECT_TRUE(s.failed[0].startsWith(page.Path)) << s.failed[0].toStdString();
    EXPECT_TRUE(s.sent.isEmpty());
    EXPECT_EQ(page.Sent, 0);
    PublishState state(PublishState::pathFor(s.site.project->FileName));
    ASSERT_TRUE(state.load().ok());
    EXPECT_EQ(state.find(PublishState::accountKey(s.site.root(0).FTP), u"index.html"_s), nullptr);
}

TEST(SaveUploader, AnAccountWithoutItsPasswordAsksOnceAndSendsNothingWhenRefused)
{
    SavedPages s;
    ASSERT_TRUE(s.server.running());
    TUnit &page = s.site.addFile(0, u"index.html"_s, "<p>one</p>");
    TFTPInfo &account = s.site.root(0).FTP;
    account.SavePass = false;
    account.Password.clear();
    int asked = 0;
    // Without a saved password the hook is called; the comma expression counts the call and
    // returns false, a refusal that must produce one failure and no STOR.
    s.uploader.completeAccount = [&](TProjectRoot &) { return ++asked, false; };

    ASSERT_TRUE(s.uploader.pageSaved(0, page.Index));
    ASSERT_TRUE(s.settle());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(s.failed.size(), 1);
    EXPECT_EQ(s.stores(), 0);

    // This time the hook fills in the right password and accepts, so the same save is asked once
    // more and the page reaches the server.
    s.uploader.completeAccount = [&](TProjectRoot &root) {
        root.FTP.Password = s.server.options().password;
        return ++asked, true;
    };
    ASSERT_TRUE(s.uploader.pageSaved(0, page.Index));
    ASSERT_TRUE(s.settle());
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(readAll(s.server.home() + u"index.html"_s), "<p>one</p>");
}

} // namespace
