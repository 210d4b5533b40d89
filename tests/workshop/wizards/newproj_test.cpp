// SPDX-License-Identifier: GPL-3.0-or-later
// The new project wizard: step checks, the frameset page, and a whole project built on
// disk and read back by `klc show`.
#include "TidyCheck.h"
#include "WizardTestHost.h"

#include "platform/ProgramDir.h"
#include "tests/support/TestLanguage.h"
#include "tests/support/TestSupport.h"
#include "workshop/wizards/newproj.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Joins with CRLF and ends with one, which is the line form the composed pages use.
QString lines(const QStringList &list) { return list.join(u"\r\n"_s) + u"\r\n"_s; }

// Starts from the defaults and sets folder, file name and a project name with double quotes, so
// the escaping in the title can be checked.
NewProjAnswers answersIn(WizardTestHost &host, const QString &dir)
{
    NewProjAnswers a = DefaultNewProjAnswers(host.settings());
    a.Dir = dir;
    a.Filename = u"site"_s;
    a.ProjName = u"My \"best\" site"_s;
    return a;
}

TEST(NewProjectDefaults, MySiteInHomeAndUserOptions)
{
    WizardTestHost host;
    const NewProjAnswers a = DefaultNewProjAnswers(host.settings());
    // The default file name is a full path inside the default folder, not a bare name.
    EXPECT_EQ(a.Dir, QDir::homePath() + u"/MySite"_s);
    EXPECT_EQ(a.Filename, QDir::homePath() + u"/MySite/project1.klp"_s);
    EXPECT_EQ(a.WWW, u"http://www.site.example/"_s);
    EXPECT_EQ(a.decor.CSSfilename, u"default.css"_s);
    EXPECT_TRUE(a.decor.CSSinFile);
    EXPECT_EQ(a.frames[0].size, u"150"_s);
    EXPECT_EQ(a.frames[3].name, u"Frame4"_s);
}

// The site's language starts as the user's: an English-speaking user gets an English site
// (code page 0), a Russian-speaking one the language of the options (Russian, its charset's
// code page). The template root, and a project given no name, take their names in the user's
// language.
struct LanguageDefault
{
    UiLanguage language;
    QString siteLanguage;
    int codePage;
    QString templateRoot;
    QString untitled;
};

class NewProjectInLanguage : public testing::TestWithParam<LanguageDefault>
{
protected:
    // The language is switched for each parameter, and TearDown restores English so later tests
    // see English texts.
    void SetUp() override { TestSupport::useLanguage(GetParam().language); }
    void TearDown() override { TestSupport::useLanguage(UiLanguage::English); }
};

TEST_P(NewProjectInLanguage, SiteLanguageCodePageAndTemplateRootFollowTheUser)
{
    const LanguageDefault &expected = GetParam();
    WizardTestHost host;
    const QString dir = TestSupport::freshDir(u"language"_s);
    NewProjAnswers a = answersIn(host, dir);
    EXPECT_EQ(a.Lang, expected.siteLanguage);
    // The charset stays Windows-1251 in both languages. Only the site's language follows the user.
    EXPECT_EQ(a.Charset, u"Windows-1251"_s);
    // An empty project name makes the step checks fill in the untitled name in the user's
    // language.
    a.ProjName.clear();
    // The queued Yes answers the folder question that step 1 asks.
    host.scripted.queueAnswer(AskAnswer::Yes);   // create the folder
    for (int step = 1; step <= 4; ++step)
        ASSERT_TRUE(CheckNewProjStep(step, a, host.scripted)) << step;
    EXPECT_EQ(a.ProjName, expected.untitled);
    // On failure, every message shown is printed, joined with " | ".
    ASSERT_TRUE(BuildNewProject(a, host)) << host.scripted.texts().join(u" | "_s).toStdString();
    ASSERT_TRUE(host.project());
    EXPECT_EQ(host.project()->Decoration.CodePage, expected.codePage);
    // The template root is named in the user's language, and a folder of that name is created in
    // the project folder.
    EXPECT_EQ(host.project()->GetRoot(host.project()->TemplateRootId)->Alias, expected.templateRoot);
    EXPECT_TRUE(QFileInfo(dir + u'/' + expected.templateRoot).isDir());
}

INSTANTIATE_TEST_SUITE_P(
    Languages, NewProjectInLanguage,
    testing::Values(LanguageDefault{UiLanguage::English, u"English"_s, 0, u"Template"_s, u"Untitled"_s},
                    LanguageDefault{UiLanguage::Russian, u"Russian"_s, 1251, u"Шаблон"_s, u"Без названия"_s}),
    [](const testing::TestParamInfo<LanguageDefault> &info) {
        return info.param.language == UiLanguage::English ? "English" : "Russian";
    });

TEST(NewProjectSteps, FirstStepCompletesNamesAndCreatesFolder)
{
    WizardTestHost host;
    const QString dir = TestSupport::freshDir(u"step1"_s) + u"deep/site"_s;
    // The folder is given in double quotes. Step 1 strips them, as the resulting Filename shows.
    NewProjAnswers a = answersIn(host, u"\""_s + dir + u"\""_s);
    a.ProjName.clear();
    host.scripted.queueAnswer(AskAnswer::No);
    // No to creating the folder fails the step and leaves no folder on disk.
    EXPECT_FALSE(CheckNewProjStep(1, a, host.scripted));
    EXPECT_FALSE(QFileInfo::exists(dir));
    host.scripted.queueAnswer(AskAnswer::Yes);
    ASSERT_TRUE(CheckNewProjStep(1, a, host.scripted));
    EXPECT_TRUE(QFileInfo(dir).isDir());
    // The bare file name site is completed to a .klp path in the chosen folder, and the empty
    // project name becomes Untitled.
    EXPECT_EQ(a.Filename, dir + u"/site.klp"_s);
    EXPECT_EQ(a.ProjName, u"Untitled"_s);
    EXPECT_EQ(host.scripted.texts().first(), u"Create the folder "_s + dir + u"?"_s);
}

TEST(NewProjectSteps, RootNamesMustDifferAndStayInside)
{
    WizardTestHost host;
    NewProjAnswers a = answersIn(host, TestSupport::freshDir(u"step2"_s));
    a.DefRootName = u"Main"_s;
    a.CgiRoot = true;
    a.CgiRootName = u"Main"_s;
    // The first failure comes from the domain check, before any root name is compared.
    EXPECT_FALSE(CheckNewProjStep(2, a, host.scripted));
    EXPECT_EQ(host.scripted.texts().last(), u"Define the domain information first."_s);
    // Setting Domains to 0 gets past the domain check, so the duplicate root name is reached.
    a.Domains = 0;
    EXPECT_FALSE(CheckNewProjStep(2, a, host.scripted));
    EXPECT_EQ(host.scripted.texts().last(), u"A root named \"Main\" already exists."_s);
    a.CgiRootName = u"../../etc"_s;
    // A root name that climbs out of the project folder is refused.
    EXPECT_FALSE(CheckNewProjStep(2, a, host.scripted));
    EXPECT_TRUE(host.scripted.texts().last().contains(u"must not lead outside the project folder"_s));
    a.CgiRootName = u"cgi-bin"_s;
    EXPECT_TRUE(CheckNewProjStep(2, a, host.scripted));
}

TEST(Frameset, Layout5NestsFramesAndStrictBecomesFrameset)
{
    WizardTestHost host;
    NewProjAnswers a = DefaultNewProjAnswers(host.settings());
    a.ProjName = u"Site"_s;
    a.UseFrames = true;
    a.Layout = 5;
    // Frame fields run name, file, size, a flag and scrolling. In the expected page, false on menu
    // writes NORESIZE and true on main does not.
    a.frames[0] = {u"top"_s, u"top.htm"_s, u"100"_s, false, u"No"_s};
    a.frames[1] = {u"menu"_s, u"menu.htm"_s, u"*"_s, false, u"Auto"_s};
    a.frames[2] = {u"main"_s, u"main.htm"_s, u"200"_s, true, u"Yes"_s};
    const PageSyntax syntax{false, false, u"English"_s, u"Ivan Petrov"_s};
    // Layout 5 puts frame 0 in an outer ROWS set (100,*) and nests frames 1 and 2 in COLS (*,200).
    // The Strict doctype becomes Frameset, the description goes into a META, and the no-frames
    // text gets uppercase tags.
    EXPECT_EQ(ComposeFrameset(a, syntax, u"-//W3C//DTD HTML 4.01 Strict//EN"_s, {}, u"About"_s,
                              u"<p>No frames</p>"_s),
              lines({u"<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Frameset//EN\">"_s,
                     u"<HTML>"_s, u"<HEAD>"_s, u" <TITLE>Site</TITLE>"_s,
                     u" <META NAME=\"Author\" CONTENT=\"Ivan Petrov\">"_s,
                     u" <META NAME=\"Description\" CONTENT=\"About\">"_s,
                     u" <META NAME=\"Generator\" CONTENT=\"Tarvo Pagekiln 3.5 (pagekiln.tarvo.example)\">"_s,
                     u"</HEAD>"_s, u"<FRAMESET ROWS=\"100,*\">"_s,
                     u" <FRAME NAME=\"top\" SRC=\"top.htm\" SCROLLING=\"No\">"_s,
                     u" <FRAMESET COLS=\"*,200\">"_s,
                     u"  <FRAME NAME=\"menu\" SRC=\"menu.htm\" SCROLLING=\"Auto\" NORESIZE>"_s,
                     u"  <FRAME NAME=\"main\" SRC=\"main.htm\" SCROLLING=\"Yes\">"_s,
                     u" </FRAMESET>"_s, u"</FRAMESET>"_s, u"<NOFRAMES>"_s, u"<P>No frames</P>"_s,
                     u"<P>Build your web sites with <A HREF=\"https://pagekiln.tarvo.example/\">Tarvo Pagekiln</A>!</P>"_s,
                     u"</NOFRAMES>"_s, u"</HTML>"_s}));
    a.Layout = 0;
    // Even a 3.2 doctype is replaced by the 4.01 Frameset one.
    EXPECT_TRUE(ComposeFrameset(a, syntax, u"-//W3C//DTD HTML 3.2 Final//EN"_s, {}, {}, {})
                    .startsWith(u"<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Frameset//EN\">\r\n"_s));
}

// The text for browsers without frames is written in the run's language when it is the suite's
// own; a text the user put into templates/noframes.txt goes in as it is.
class FramesetLanguage : public testing::Test
{
protected:
    void TearDown() override { TestSupport::useLanguage(UiLanguage::English); }
};

TEST_F(FramesetLanguage, PageTextFollowsTheRunsLanguage)
{
    // Reads the shipped no-frames text from the source tree named by the environment variable.
    const QString shipped = QString::fromUtf8(
        TestSupport::readAll(qEnvironmentVariable("WEBORIA_SOURCE_DIR") + u"/data/templates/noframes.txt"_s));
    const QString own = u"<p>Your browser shows no frames.</p>"_s;
    const QString link = u"<A HREF=\"https://pagekiln.tarvo.example/\">Tarvo Pagekiln</A>"_s;
    // The shipped text is replaced by the run's language. The user's own text goes in unchanged
    // apart from uppercase tags, while the line under it still follows the language.
    const struct
    {
        UiLanguage language;
        QString stored;
        QString noFrames;
        QString madeWith;
    } cases[] = {
        {UiLanguage::English, shipped, u"<P>This site uses frames, which your browser does not show.</P>"_s,
         u"<P>Build your web sites with "_s + link + u"!</P>"_s},
        {UiLanguage::Russian, shipped, u"<P>Этот сайт построен на фреймах, а ваш браузер их не показывает.</P>"_s,
         u"<P>Для создания сайтов используйте "_s + link + u"!</P>"_s},
        {UiLanguage::Russian, own, u"<P>Your browser shows no frames.</P>"_s,
         u"<P>Для создания сайтов используйте "_s + link + u"!</P>"_s},
    };
    WizardTestHost host;
    NewProjAnswers a = DefaultNewProjAnswers(host.settings());
    a.UseFrames = true;
    a.Layout = 1;
    const PageSyntax syntax{false, false, u"English"_s, u"Ivan Petrov"_s};
    for (const auto &c : cases) {
        TestSupport::useLanguage(c.language);
        const QString page = ComposeFrameset(a, syntax, {}, {}, {}, NoFramesText(c.stored));
        EXPECT_TRUE(page.contains(u"<NOFRAMES>\r\n"_s + c.noFrames + u"\r\n"_s + c.madeWith + u"\r\n</NOFRAMES>"_s))
            << page.toStdString();
    }
}

TEST(NewProjectBuild, DuplicateFrameNamesKeepTheWizardOpen)
{
    WizardTestHost host;
    NewProjAnswers a = answersIn(host, TestSupport::freshDir(u"dupframes"_s));
    ASSERT_TRUE(CheckNewProjStep(1, a, host.scripted));
    a.UseFrames = true;
    a.Layout = 1;
    // Frame 1 takes frame 0's default name, Frame1.
    a.frames[1].name = u"Frame1"_s;
    // The build fails with a message about the duplicate, and the host stays open so the user can
    // fix the answers.
    EXPECT_FALSE(BuildNewProject(a, host));
    EXPECT_EQ(host.scripted.texts().last(), u"The frame name \"Frame1\" is used twice; frame names must be unique."_s);
    EXPECT_FALSE(host.closed);
}

// Runs klc show on the project, waits up to 30 seconds and expects exit code 0. Output that is not
// JSON gives an empty object.
QJsonObject klcShow(const QString &file)
{
    QProcess klc;
    klc.start(TestSupport::binDir() + u"klc"_s, {u"show"_s, file});
    EXPECT_TRUE(klc.waitForFinished(30000));
    EXPECT_EQ(klc.exitCode(), 0) << klc.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(klc.readAllStandardOutput()).object();
}

// Everything the wizard can make at once: all roots, a frameset with a hidden frame, an FTP
// account, a style sheet, HEAD and BODY fragments; then the project as klc reads it.
TEST(NewProjectBuild, WholeProjectOnDiskAndListedByKlc)
{
    WizardTestHost host;
    const QString dir = TestSupport::freshDir(u"whole"_s) + u"MySite"_s;
    const QString frags = TestSupport::freshDir(u"frags"_s);
    TestSupport::writeAll(frags + u"head.htm"_s, "<META NAME=\"Robots\" CONTENT=\"all\">\r\n");
    TestSupport::writeAll(frags + u"body.htm"_s, "<P>Footer</P>\r\n");
    QDir().mkpath(ProgramDir() + u"templates"_s);
    // A no-frames text in the program's templates folder is used instead of the shipped one, so it
    // reaches index.htm.
    TestSupport::writeAll(ProgramDir() + u"templates/noframes.txt"_s, "<p>Your browser shows no frames.</p>\r\n");

    NewProjAnswers a = answersIn(host, dir);
    a.FTP.Server = u"ftp.site.example"_s;
    a.FTP.User = u"ivan"_s;
    a.FTP.Dir = u"/www"_s;
    // This domain setting plus the three extra roots gives five roots, counting the template root.
    a.Domains = 1;
    a.CgiRoot = a.FtpRoot = a.ImgRoot = true;
    a.CgiHost = u"http://cgi.site.example/"_s;
    a.FtpHost = u"ftp://ftp.site.example/"_s;
    a.ImgHost = u"http://img.site.example/"_s;
    a.KeyChk = a.DescrChk = true;
    a.Key = u"keys"_s;
    a.Descr = u"descr"_s;
    a.ToHead = a.ToBody = true;
    a.HeadFile = frags + u"head.htm"_s;
    a.BodyFile = frags + u"body.htm"_s;
    // For this charset, klc reports code page 8 further down.
    a.Lang = u"Russian"_s;
    a.Charset = u"KOI8-R"_s;
    a.UseFrames = true;
    a.Layout = 2;
    a.frames[0].file = u"menu.htm"_s;
    a.frames[1].file = u"main.htm"_s;
    // The hidden frame is written with NORESIZE and SCROLLING="No" regardless of other frame
    // settings.
    a.Hidden = true;
    a.hidden.file = u"hidden.htm"_s;
    host.scripted.queueAnswer(AskAnswer::Yes);   // create the folder
    for (int step = 1; step <= 4; ++step)
        ASSERT_TRUE(CheckNewProjStep(step, a, host.scripted)) << step;
    const auto made = BuildNewProject(a, host);
    ASSERT_TRUE(made) << host.scripted.texts().join(u" | "_s).toStdString();
    // A successful build returns the path of the project file and closes the host.
    EXPECT_EQ(made.value(), dir + u"/site.klp"_s);
    EXPECT_TRUE(host.closed);
    ASSERT_TRUE(host.project());
    EXPECT_EQ(host.project()->NumRoots(), 5);

    // CgiRoot, FtpRoot and ImgRoot are checked only as folders. The HEAD and BODY fragments are
    // copied into the template root.
    for (const QString &file : {u"site.klp"_s, u"MainRoot/default.css"_s, u"MainRoot/index.htm"_s,
                                u"MainRoot/menu.htm"_s, u"MainRoot/main.htm"_s,
                                u"MainRoot/hidden.htm"_s, u"CgiRoot"_s, u"FtpRoot"_s, u"ImgRoot"_s,
                                u"Template/head.htm"_s, u"Template/body.htm"_s})
        EXPECT_TRUE(QFileInfo::exists(dir + u'/' + file)) << file.toStdString();
    EXPECT_TRUE(TidyClean(dir + u"/MainRoot/index.htm"_s));
    EXPECT_TRUE(TidyClean(dir + u"/MainRoot/menu.htm"_s));
    const QByteArray index = TestSupport::readAll(dir + u"/MainRoot/index.htm"_s);
    // Layout 2 takes frame 0's default size of 150 for the first column.
    EXPECT_TRUE(index.contains("<FRAMESET COLS=\"150,*\">")) << index.constData();
    EXPECT_TRUE(index.contains(" <FRAME NAME=\"HiddenFrame\" SRC=\"hidden.htm\" NORESIZE SCROLLING=\"No\">"));
    EXPECT_TRUE(index.contains("<P>Your browser shows no frames.</P>"));
    // The double quotes in the project name are escaped in the title but kept raw in the project
    // file, as klc shows below.
    EXPECT_TRUE(index.contains("<TITLE>My &quot;best&quot; site</TITLE>"));
    // The frame pages come from the header wizard with the site's fragments and sheet.
    const QByteArray menu = TestSupport::readAll(dir + u"/MainRoot/menu.htm"_s);
    EXPECT_TRUE(menu.contains("<META NAME=\"Robots\" CONTENT=\"all\">"));
    EXPECT_TRUE(menu.contains("<P>Footer</P>"));
    EXPECT_TRUE(menu.contains("HREF=\"default.css\""));

    const QJsonObject shown = klcShow(made.value());
    EXPECT_EQ(shown[u"Alias"_s].toString(), u"My \"best\" site"_s);
    EXPECT_EQ(shown[u"FTP"_s].toObject()[u"Server"_s].toString(), u"ftp.site.example"_s);
    const QJsonObject decoration = shown[u"Decoration"_s].toObject();
    EXPECT_EQ(decoration[u"CodePage"_s].toInt(), 8);
    EXPECT_EQ(decoration[u"HeadIns"_s].toString(), u"head.htm"_s);
    EXPECT_EQ(decoration[u"BodyIns"_s].toString(), u"body.htm"_s);
    const QJsonArray roots = shown[u"Roots"_s].toArray();
    ASSERT_EQ(roots.size(), 5);
    QStringList aliases;
    QStringList files;
    // Collects each root's alias and its units as alias/name. The CGI, FTP and image roots have no
    // units.
    for (const QJsonValue &root : roots) {
        aliases << root[u"Alias"_s].toString();
        for (const QJsonValue &unit : root[u"Units"_s].toArray())
            files << root[u"Alias"_s].toString() + u'/' + unit[u"Name"_s].toString();
    }
    EXPECT_EQ(aliases, (QStringList{u"MainRoot"_s, u"CgiRoot"_s, u"FtpRoot"_s, u"ImgRoot"_s, u"Template"_s}));
    files.sort();
    EXPECT_EQ(files, (QStringList{u"MainRoot/default.css"_s, u"MainRoot/hidden.htm"_s,
                                  u"MainRoot/index.htm"_s, u"MainRoot/main.htm"_s,
                                  u"MainRoot/menu.htm"_s, u"Template/body.htm"_s, u"Template/head.htm"_s}));
    // Root 1, the CGI root, carries its own address and the project's FTP server.
    EXPECT_EQ(roots[1][u"RootURL"_s].toString(), u"http://cgi.site.example/"_s);
    EXPECT_EQ(roots[1][u"FTP"_s].toObject()[u"Server"_s].toString(), u"ftp.site.example"_s);
}

TEST(NewProjectBuild, ChosenSheetIsCopiedIntoFirstRoot)
{
    WizardTestHost host;
    const QString dir = TestSupport::freshDir(u"export"_s) + u"Site"_s;
    const QString own = TestSupport::freshDir(u"ownsheet"_s) + u"mine.css"_s;
    TestSupport::writeAll(own, "BODY { color: red }\r\n");
    NewProjAnswers a = answersIn(host, dir);
    // With export on and a sheet outside the project, the sheet is copied into the first root
    // under its own name.
    a.decor.ExportCSS = true;
    a.decor.CSSfilename = own;
    host.scripted.queueAnswer(AskAnswer::Yes);
    for (int step = 1; step <= 4; ++step)
        ASSERT_TRUE(CheckNewProjStep(step, a, host.scripted)) << step;
    ASSERT_TRUE(BuildNewProject(a, host));
    EXPECT_EQ(TestSupport::readAll(dir + u"/MainRoot/mine.css"_s), "BODY { color: red }\r\n");
    // Nothing is copied to the project folder's top level. The sheet is the first unit of root 0,
    // and index.htm links it by its bare name.
    EXPECT_FALSE(QFileInfo::exists(dir + u"/mine.css"_s));
    TProject *project = host.project();
    ASSERT_TRUE(project);
    EXPECT_EQ(project->GetRoot(0)->unit(0)->Name, u"mine.css"_s);
    EXPECT_TRUE(TestSupport::readAll(dir + u"/MainRoot/index.htm"_s).contains("HREF=\"mine.css\""));
}

} // namespace
