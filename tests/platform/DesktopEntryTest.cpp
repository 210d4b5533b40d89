// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DesktopEntry.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::readAll;

namespace {

// The trailing slash matches the directory form that applicationsDir and mimePackageFile are
// expected to return.
QString dataHomeEnv()
{
    return qEnvironmentVariable("XDG_DATA_HOME") + u'/';
}

// Each case gives the program, its arguments, an optional field code and the exact Exec value
// expected.
TEST(DesktopEntry, ExecLinesQuoteWhatDesktopsWouldInterpret)
{
    const struct
    {
        QString program;
        QStringList arguments;
        QString fieldCode;
        QString exec;
    } cases[] = {
        {u"/opt/kl/kl"_s, {}, u"%f"_s, u"/opt/kl/kl %f"_s},
        {u"/opt/my apps/kl"_s, {u"-new"_s}, {}, u"\"/opt/my apps/kl\" -new"_s},
        {u"/bin/x"_s, {u"100%"_s}, {}, u"/bin/x 100%%"_s},
        {u"/bin/x"_s, {u"a\"b$c`d\\e"_s}, {}, u"/bin/x \"a\\\"b\\$c\\`d\\\\e\""_s},
        {u"/bin/x"_s, {u""_s, u"semi;colon"_s}, {}, u"/bin/x \"\" \"semi;colon\""_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DesktopEntry::execLine(c.program, c.arguments, c.fieldCode), c.exec);
}

TEST(DesktopEntry, EntriesAreWrittenAndReadBack)
{
    DesktopEntry::Entry entry;
    entry.name = u"Pagekiln"_s;
    entry.genericName = u"Web site workshop"_s;
    entry.comment = u"Web-site workshop\nsecond line"_s;
    // Localized texts are given in the order name, generic name, comment; the German entry has an
    // empty generic name, so its GenericName[de] line must be absent.
    entry.localized.insert(u"ru"_s, {u"Печь"_s, u"Мастерская сайтов"_s, u"Вторая\nстрока"_s});
    entry.localized.insert(u"de"_s, {u"Ofen"_s, {}, u"Werkstatt"_s});
    entry.exec = DesktopEntry::execLine(u"/opt/my apps/kl"_s, {}, u"%F"_s);
    entry.icon = u"/opt/my apps/kl.png"_s;
    entry.mimeTypes = {u"application/x-pagekiln-project"_s, u"text/html"_s};
    entry.categories = {u"Development"_s, u"WebDevelopment"_s};
    // Extra keys are written as given, and reading back yields the single backslash again.
    entry.extra = {{u"X-Weboria-Key"_s, u"Software\\Tarvo"_s}};
    ASSERT_TRUE(DesktopEntry::registerApplication(u"weboria-kl.desktop"_s, entry).ok());

    const QString file = dataHomeEnv() + u"applications/weboria-kl.desktop"_s;
    EXPECT_EQ(DesktopEntry::applicationsDir(), dataHomeEnv() + u"applications/"_s);
    const QMap<QString, QString> keys = DesktopEntry::readDesktopEntry(file);
    EXPECT_EQ(keys.value(u"Type"_s), u"Application"_s);
    EXPECT_EQ(keys.value(u"Name"_s), entry.name);
    EXPECT_EQ(keys.value(u"Comment"_s), entry.comment);
    EXPECT_EQ(keys.value(u"Exec"_s), u"\"/opt/my apps/kl\" %F"_s);
    EXPECT_EQ(keys.value(u"MimeType"_s), u"application/x-pagekiln-project;text/html;"_s);
    EXPECT_EQ(keys.value(u"Categories"_s), u"Development;WebDevelopment;"_s);
    EXPECT_EQ(keys.value(u"Terminal"_s), u"false"_s);
    EXPECT_EQ(keys.value(u"X-Weboria-Key"_s), u"Software\\Tarvo"_s);
    // A newline in a value is stored as backslash-n, and readDesktopEntry turns it back into a
    // real newline, as checked for Comment[ru] below.
    EXPECT_TRUE(readAll(file).contains("Comment=Web-site workshop\\nsecond line\n"));
    // Each translation beside its English key; a language without a text leaves it out.
    EXPECT_TRUE(readAll(file).contains("Name=Pagekiln\nName[de]=Ofen\nName[ru]=Печь\n"
                                       "GenericName=Web site workshop\nGenericName[ru]=Мастерская сайтов\n"
                                       "Comment=Web-site workshop\\nsecond line\nComment[de]=Werkstatt\n"
                                       "Comment[ru]=Вторая\\nстрока\n"))
        << readAll(file).constData();
    EXPECT_EQ(keys.value(u"Comment[ru]"_s), u"Вторая\nстрока"_s);
    // An entry registered as an application is not executable, while writeDesktopEntry with true
    // makes the launcher executable.
    EXPECT_FALSE(QFileInfo(file).isExecutable());

    // A launcher on the desktop is executable.
    const QString launcher = TestSupport::freshDir(u"desk"_s) + u"kl.desktop"_s;
    ASSERT_TRUE(DesktopEntry::writeDesktopEntry(launcher, entry, true).ok());
    EXPECT_TRUE(QFileInfo(launcher).isExecutable());

    ASSERT_TRUE(DesktopEntry::unregisterApplication(u"weboria-kl.desktop"_s).ok());
    EXPECT_FALSE(QFileInfo::exists(file));
    // Unregistering an entry that is already gone still succeeds.
    EXPECT_TRUE(DesktopEntry::unregisterApplication(u"weboria-kl.desktop"_s).ok());
    // Names that leave the applications folder or lack the .desktop suffix are refused.
    EXPECT_FALSE(DesktopEntry::registerApplication(u"../escape.desktop"_s, entry).ok());
    EXPECT_FALSE(DesktopEntry::registerApplication(u"no-suffix"_s, entry).ok());
}

TEST(DesktopEntry, MimeTypesAreRegisteredAsPackages)
{
    const QString type = u"application/x-pagekiln-project"_s;
    ASSERT_TRUE(DesktopEntry::registerMimeType(type, u"Pagekiln project <.klp>"_s, {u"*.klp"_s},
                                               u"weboria-kl"_s).ok());
    // The package name is "weboria-" followed by the type with its slash turned into a dash.
    const QString package = dataHomeEnv() + u"mime/packages/weboria-application-x-pagekiln-project.xml"_s;
    EXPECT_EQ(DesktopEntry::mimePackageFile(type), package);
    const QByteArray xml = readAll(package);
    EXPECT_TRUE(xml.contains("<mime-type type=\"application/x-pagekiln-project\">"));
    // The description is XML-escaped, so < and > appear as &lt; and &gt;.
    EXPECT_TRUE(xml.contains("<comment>Pagekiln project &lt;.klp&gt;</comment>"));
    EXPECT_TRUE(xml.contains("<glob pattern=\"*.klp\"/>"));
    EXPECT_TRUE(xml.contains("<icon name=\"weboria-kl\"/>"));
    // The desktop's globs database is checked only where the update tool is installed.
    if (QFileInfo::exists(u"/usr/bin/update-mime-database"_s)) {
        // The desktop's database now knows the type.
        EXPECT_TRUE(readAll(dataHomeEnv() + u"mime/globs2"_s).contains("application/x-pagekiln-project:*.klp"));
    }
    ASSERT_TRUE(DesktopEntry::unregisterMimeType(type).ok());
    EXPECT_FALSE(QFileInfo::exists(package));
    // Rejected: a path that climbs upward, a type with no slash, one with two slashes, and an
    // empty type.
    for (const QString &bad : {u"../../x"_s, u"text"_s, u"a/b/c"_s, u""_s})
        EXPECT_FALSE(DesktopEntry::registerMimeType(bad, u"x"_s, {u"*.x"_s}).ok()) << bad.toStdString();
}

TEST(DesktopEntry, DefaultApplicationsKeepOtherLinesOfMimeappsList)
{
    const QString list = qEnvironmentVariable("XDG_CONFIG_HOME") + u"/mimeapps.list"_s;
    // Two sections are seeded so the test can show that only the Default Applications section
    // changes.
    TestSupport::writeAll(list, "[Added Associations]\ntext/html=firefox.desktop;\n\n"
                                "[Default Applications]\ntext/plain=gedit.desktop;\n");
    ASSERT_TRUE(DesktopEntry::setDefaultApplication(u"text/html"_s, u"weboria-ql.desktop"_s).ok());
    ASSERT_TRUE(DesktopEntry::setDefaultApplication(u"text/plain"_s, u"weboria-ql.desktop"_s).ok());
    EXPECT_EQ(DesktopEntry::defaultApplication(u"text/html"_s), u"weboria-ql.desktop"_s);
    // An existing key in Default Applications is replaced in place, a new key is appended to the
    // end of that section, and Added Associations is left untouched.
    EXPECT_EQ(readAll(list), "[Added Associations]\ntext/html=firefox.desktop;\n\n"
                             "[Default Applications]\ntext/plain=weboria-ql.desktop;\n"
                             "text/html=weboria-ql.desktop;\n");
    ASSERT_TRUE(DesktopEntry::clearDefaultApplication(u"text/plain"_s).ok());
    // A cleared type and a type that was never set both give an empty string.
    EXPECT_EQ(DesktopEntry::defaultApplication(u"text/plain"_s), QString());
    EXPECT_EQ(DesktopEntry::defaultApplication(u"image/png"_s), QString());
    QFile::remove(list);
    // With no list file present, setting a default creates the file holding only the Default
    // Applications section.
    ASSERT_TRUE(DesktopEntry::setDefaultApplication(u"image/png"_s, u"x.desktop"_s).ok());
    EXPECT_EQ(readAll(list), "[Default Applications]\nimage/png=x.desktop;\n");
}

// Without a user-dirs configuration, the desktop folder falls back to Desktop under the home
// folder.
TEST(DesktopEntry, DesktopFolderFallsBackToHomeDesktop)
{
    // The test home has no user-dirs configuration.
    EXPECT_EQ(DesktopEntry::desktopDir(), QDir::homePath() + u"/Desktop/"_s);
}

} // namespace
