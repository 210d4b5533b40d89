// SPDX-License-Identifier: GPL-3.0-or-later
// Links to other sites checked against real servers on loopback: Python's http.server for
// files, and a small server that answers 301, 404, 500, refuses HEAD, or never answers.
#include "tests/setup/SetupTestTools.h"
#include "tests/support/TestSupport.h"
#include "tests/workshop/search/SearchFixture.h"
#include "tests/workshop/search/StatusServer.h"
#include "workshop/search/ExternalLinks.h"
#include "workshop/search/LinkCheck.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ExternalLinksTest : public ::testing::Test
{
protected:
    // The members are built in the order they are declared, so served exists before files takes it
    // as the folder it serves; here.html is written into that folder once both servers stand.
    ExternalLinksTest() : served(TestSupport::freshDir(u"served"_s)), files(served)
    {
        TestSupport::writeAll(served + u"here.html"_s, "<p>here</p>");
    }
    QString served;
    SetupTestTools::HttpServer files;
    StatusServer status;
};

TEST_F(ExternalLinksTest, EachAddressIsAskedOnceAndJudgedByItsAnswer)
{
    ASSERT_TRUE(files.running());
    // The test goes no further unless the status server gives an address at all.
    ASSERT_FALSE(status.url(u""_s).isEmpty());
    ExternalLinks::Limits limits;
    // The 1500 ms limit bounds how long /never can hold the check, and it is what turns that
    // address into Unreachable with the reason "no answer in time".
    limits.timeoutMs = 1500;
    // /gone and /gone#part are both expected as 404, yet only one HEAD /gone reaches the server.
    // Port 1 on loopback gives no answer, and the outcome for it still carries a reason.
    const QStringList urls{files.url(u"here.html"_s), files.url(u"gone.html"_s), status.url(u"/moved"_s),
                           status.url(u"/gone"_s), status.url(u"/gone#part"_s), status.url(u"/fail"_s),
                           status.url(u"/never"_s), status.url(u"/nohead"_s), u"http://127.0.0.1:1/"_s};
    const QHash<QString, ExternalLinks::Outcome> outcomes = ExternalLinks::check(urls, limits);
    using State = ExternalLinks::Outcome::State;
    // Status 0 stands where no answer came at all. /moved is Redirected with the 200 of the
    // address it led to, and /nohead is Ok with 200 because the GET after the refused HEAD
    // answered.
    const struct
    {
        QString url;
        State state;
        long status;
    } expected[] = {
        {urls[0], State::Ok, 200},        {urls[1], State::Broken, 404},   {urls[2], State::Redirected, 200},
        {urls[3], State::Broken, 404},    {urls[4], State::Broken, 404},   {urls[5], State::Broken, 500},
        {urls[6], State::Unreachable, 0}, {urls[7], State::Ok, 200},       {urls[8], State::Unreachable, 0},
    };
    for (const auto &e : expected) {
        // ASSERT rather than EXPECT, so a missing address stops the loop before operator[] hands
        // back a default outcome.
        ASSERT_TRUE(outcomes.contains(e.url)) << e.url.toStdString();
        EXPECT_EQ(outcomes[e.url].state, e.state) << e.url.toStdString();
        EXPECT_EQ(outcomes[e.url].status, e.status) << e.url.toStdString();
    }
    EXPECT_EQ(outcomes[urls[2]].finalUrl, status.url(u"/ok"_s));
    EXPECT_EQ(outcomes[urls[6]].reason, u"no answer in time"_s);
    EXPECT_FALSE(outcomes[urls[8]].reason.isEmpty());
    // HEAD first, GET only when HEAD was refused; /gone once though linked twice; the
    // address that never answers is not asked again.
    const QStringList seen = status.requests();
    // /gone is asked once with HEAD and once with GET, while /ok, the target of /moved, never gets
    // a GET.
    EXPECT_EQ(seen.count(u"HEAD /gone"_s), 1);
    EXPECT_EQ(seen.count(u"GET /gone"_s), 1);
    EXPECT_EQ(seen.count(u"GET /ok"_s), 0);
    EXPECT_EQ(seen.count(u"HEAD /never"_s), 1);
    EXPECT_EQ(seen.count(u"GET /never"_s), 0);
    EXPECT_EQ(seen.count(u"GET /nohead"_s), 1);
}

TEST_F(ExternalLinksTest, TheLinkCheckListsWhatOtherSitesAnswer)
{
    const SiteFixture site(u"external"_s);
    const QString page = site.path(u"www/about.html"_s);
    TestSupport::writeAll(page, (u"<a href=\""_s + files.url(u"here.html"_s) + u"\">a</a>\n<a href=\""_s
                                 + status.url(u"/moved#x"_s) + u"\">b</a> <img src=\""_s + status.url(u"/fail"_s)
                                 + u"\">\n<a href=\""_s + status.url(u"/gone"_s) + u"\">c</a><a href=missing.html>"_s)
                                    .toUtf8());
    LinkCheck::Options options;
    options.internal = false;
    options.external = true;
    options.timeoutMs = 1500;
    QStringList lines;
    for (const SiteFinding &f : LinkCheck::check(site.project(), options)) {
        // Only about.html's findings are kept, and the path is cut off so each line starts at
        // ":line:column".
        if (f.file == page)
            lines << SiteFindings::lineText(f).mid(page.size());
    }
    EXPECT_EQ(lines, (QStringList{u":2:10: redirected link: "_s + status.url(u"/moved#x -> "_s) + status.url(u"/ok"_s),
                                  u":2:%1: broken external link: "_s.arg(28 + status.url(u"/moved#x"_s).size())
                                      + status.url(u"/fail (500)"_s),
                                  u":3:10: broken external link: "_s + status.url(u"/gone (404)"_s)}));
}

// Stopped while another site keeps it waiting, the check ends at once and judges no link.
TEST_F(ExternalLinksTest, AStoppedCheckReportsNoLinkAsUnreachable)
{
    const SiteFixture site(u"externalstop"_s);
    TestSupport::writeAll(site.path(u"www/index.html"_s), "<p>no links</p>");
    // The page holds two distinct addresses, which is why every progress call must report a total
    // of 2.
    TestSupport::writeAll(site.path(u"www/about.html"_s),
                          (u"<a href=\""_s + status.url(u"/never"_s) + u"\">n</a><a href=\""_s + status.url(u"/gone"_s) + u"\">g</a>"_s)
                              .toUtf8());
    LinkCheck::Options options;
    options.internal = false;
    options.external = true;
    int calls = 0;
    options.externalProgress = [&](int done, int total) {
        EXPECT_EQ(total, 2);
        ++calls;
        // Go on until /gone has answered, then stop while /never keeps silent.
        return done < 1;
    };
    // /gone has answered 404 by then, and still no finding comes back for it.
    EXPECT_TRUE(LinkCheck::check(site.project(), options).isEmpty());
    EXPECT_GT(calls, 0);
    // This proves that /never was really being waited on when the stop came, not skipped.
    EXPECT_TRUE(status.requests().contains(u"HEAD /never"_s));
}

} // namespace
