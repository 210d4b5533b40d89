// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/workshop/wizards/BuilderProject.h"
#include "tests/workshop/wizards/WizardChecks.h"
#include "platform/ProgramDir.h"
#include "platform/ScriptedAsker.h"
#include "platform/TextFile.h"
#include "platform/UserState.h"
#include "workshop/wizards/BuilderContext.h"
#include "workshop/wizards/links.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

TEST(LinkWizard, OpeningText)
{
    struct Case { LinkAnswers answers; QString expected; };
    // Fields run scheme, address, target, text and identity. The attribute order is CLASS, ID,
    // NAME, TITLE, TARGET, HREF. NAME appears only when the identity flag is set, and any link
    // text follows the tag directly.
    const Case cases[] = {
        {{{}, u"docs/a.htm"_s, {}, u"here"_s, {}}, u"<A HREF=\"docs/a.htm\">here"_s},
        {{u"http://"_s, u"site.test/"_s, u"_blank"_s, {}, {u"ext"_s, u"top"_s, true, u"Up"_s}},
         u"<A CLASS=\"ext\" ID=\"top\" NAME=\"top\" TITLE=\"Up\" TARGET=\"_blank\" HREF=\"http://site.test/\">"_s},
        {{u"mailto:"_s, u"me@site.test"_s, {}, u"Mail"_s, {{}, u"m"_s, false, {}}},
         u"<A ID=\"m\" HREF=\"mailto:me@site.test\">Mail"_s},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(LinkOpenText(c.answers), c.expected);
        // The link text is already part of the opening text, so closing needs only </A>.
        EXPECT_TRUE(WizardChecks::WellFormed(LinkOpenText(c.answers) + u"</A>"_s));
    }
}

TEST(LinkWizard, HistoryKeepsTwentyDistinctEntries)
{
    const QString path = UserStateFile(u"lasturi.dat"_s);
    QFile::remove(path);
    // An older version kept one history for everybody in the program folder: it is read
    // until the user has his own.
    const QString shared = ProgramDirFile(u"init/lasturi.dat"_s);
    QDir().mkpath(ProgramDirFile(u"init"_s));
    ASSERT_TRUE(TextFile::writeSuiteLines(shared, {u"shared.test"_s}).ok());
    // With no per-user file, the history is read from the shared file in the program folder.
    EXPECT_EQ(AddressHistory(u"lasturi.dat"_s).entries, QStringList{u"shared.test"_s});
    // Once the shared file is removed and the user still has no file, a new history starts empty.
    QFile::remove(shared);
    {
        AddressHistory history(u"lasturi.dat"_s);
        EXPECT_TRUE(history.entries.isEmpty());
        // Each add goes to the front, so after twenty adds site20 leads and site1 is last.
        // Re-adding site5 changes nothing. SITE5 is a new entry that goes to the front and pushes
        // site1 out, keeping 20 entries with site20 second.
        for (int i = 1; i <= 20; ++i)
            history.add(u"site%1.test"_s.arg(i));
        history.add(u"site5.test"_s);   // already there: stays where it is
        history.add(u"SITE5.test"_s);   // letter case counts
        EXPECT_EQ(history.entries.size(), 20);
        EXPECT_EQ(history.entries.first(), u"SITE5.test"_s);
        EXPECT_FALSE(history.entries.contains(u"site1.test"_s));
        // An empty address is ignored.
        history.add(QString());
        EXPECT_EQ(history.entries.first(), u"SITE5.test"_s);
        // Saving writes the per-user file, not the shared one read earlier.
        ASSERT_TRUE(history.save().ok());
        EXPECT_EQ(history.path(), path);
    }
    AddressHistory again(u"lasturi.dat"_s);
    EXPECT_EQ(again.entries.size(), 20);
    EXPECT_EQ(again.entries.value(1), u"site20.test"_s);
    // Unlike add, append skips the duplicate site20 but has no cap, so new.test goes to the end
    // and makes 21 entries.
    again.append(u"site20.test"_s);
    again.append(u"new.test"_s);
    EXPECT_EQ(again.entries.size(), 21);
    EXPECT_EQ(again.entries.last(), u"new.test"_s);
}

TEST(LinkWizard, PickedAddress)
{
    const QString dir = TestSupport::freshDir(u"shortcuts"_s);
    // A .URL shortcut is read from its InternetShortcut section, and the URL is split into scheme
    // and the rest. The extension's letter case does not matter.
    TestSupport::writeAll(dir + u"a.URL"_s, "[InternetShortcut]\r\nURL=ftp://x/pub/file.zip\r\n");
    TestSupport::writeAll(dir + u"b.url"_s, "[Other]\r\n");
    const PickedAddress a = ReadPickedAddress(dir + u"a.URL"_s);
    EXPECT_EQ(a.scheme, u"ftp://"_s);   // one-letter host names stay whole
    EXPECT_EQ(a.address, u"x/pub/file.zip"_s);
    const PickedAddress b = ReadPickedAddress(dir + u"b.url"_s);
    // A shortcut without that section falls back to MakerSiteAddress.
    EXPECT_EQ(b.scheme + b.address, MakerSiteAddress());
    // Any other file is returned as a path with no scheme, and it need not exist on disk.
    const PickedAddress c = ReadPickedAddress(dir + u"page.htm"_s);
    EXPECT_EQ(c.scheme, QString());
    EXPECT_EQ(c.address, dir + u"page.htm"_s);
    // A file URL keeps all three slashes in its scheme, while a relative path has no scheme.
    EXPECT_EQ(SplitAddress(u"file:///C:/x"_s).scheme, u"file:///"_s);
    EXPECT_EQ(SplitAddress(u"../docs/"_s).scheme, QString());
}

TEST(LinkWizard, ProjectFilesAreLinkedRelatively)
{
    BuilderProject p(u"linkproject"_s);
    TUnit *page = p.addFile(0, u"index.htm"_s);
    TUnit *doc = p.addFile(0, u"a.htm"_s, u"docs"_s, u"old"_s);
    TUnit *pic = p.addFile(1, u"p.gif"_s);
    ProjectPage projectPage(*page);
    const PageProject where{p.project.get(), &projectPage};
    ScriptedAsker asker;
    // A unit in another folder of the same root is linked relative to the page, including its
    // subfolder.
    EXPECT_EQ(OfferAndLink(where, doc->Path, 0, asker, {}), u"docs/old/a.htm"_s);
    // A unit in root 1 is linked through that root's address, and no project file triggers a
    // question.
    EXPECT_EQ(OfferAndLink(where, pic->Path, 11, asker, {}), u"http://img.test/p.gif"_s);
    EXPECT_TRUE(asker.shown.isEmpty());

    // A file outside the project is offered; the dialog's added file is linked.
    const QString outside = TestSupport::freshDir(u"elsewhere"_s) + u"b.htm"_s;
    asker.queueAnswer(AskAnswer::Yes);
    AddFilePreset seen;
    // After Yes, the callback gets a preset split from the outside path and returns the path of
    // the unit it added. That new unit is linked relatively.
    const QString linked = OfferAndLink(where, outside, 0, asker, [&](const AddFilePreset &preset) {
        seen = preset;
        return p.addFile(0, u"b.htm"_s, u"docs"_s)->Path;
    });
    EXPECT_EQ(linked, u"docs/b.htm"_s);
    EXPECT_EQ(asker.texts(), QStringList{u"Add the file "_s + outside + u" to the project?"_s});
    EXPECT_EQ(seen.name, u"b"_s);
    EXPECT_EQ(seen.ext, u"htm"_s);
    EXPECT_EQ(seen.sourcePath, outside);

    // Declined, or cancelled in the dialog: the full path stays.
    asker.queueAnswer(AskAnswer::No);
    // A No answer keeps the full path unchanged.
    EXPECT_EQ(OfferAndLink(where, outside + u"x"_s, 0, asker, {}), outside + u"x"_s);
    asker.queueAnswer(AskAnswer::Yes);
    // An empty path from the dialog counts as cancelled, so the full path is kept.
    EXPECT_EQ(OfferAndLink(where, outside + u"x"_s, 0, asker, [](const AddFilePreset &) { return QString(); }),
              outside + u"x"_s);
    // Outside a project nothing is asked.
    MemoryPage loose;
    // A page that is not a project unit gets no offer: the path comes back as given, and no queued
    // answer is used.
    EXPECT_EQ(OfferAndLink({p.project.get(), &loose}, outside, 0, asker, {}), outside);
}

} // namespace
