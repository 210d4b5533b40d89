// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFixture.h"

#include "platform/DesktopEntry.h"
#include "tests/platform/DesktopEntryLanguages.h"
#include "tests/text/PrintQString.h"
#include "workshop/settings/Associations.h"
#include "workshop/settings/FileTypes.h"

using namespace Qt::StringLiterals;

namespace {

// Reads the whole file and decodes it as UTF-8, so the generated desktop entry, shared MIME
// package XML and mimeapps list can be searched as text.
QString text(const QString &path)
{
    return QString::fromUtf8(TestSupport::readAll(path));
}

// Returns what follows the first "MimeType=" line; mid(9) skips exactly the nine characters of
// that key, and a file without such a line gives an empty string, which matches no expected list.
QString mimeTypesLine(const QString &desktop)
{
    for (const QString &line : desktop.split(u'\n')) {
        if (line.startsWith(u"MimeType="_s))
            return line.mid(9);
    }
    return {};
}

} // namespace

class AssociationsTest : public SettingsTest
{
};

TEST_F(AssociationsTest, SwitchesDecideWhatIsRegistered)
{
    // Each line is a type name, then ";"-separated extensions of the form ext+flag+flag+flag+MIME.
    // The assertions below show that the second flag makes the workshop the default, the third
    // only lists it, and the first flag alone (css) registers nothing.
    TFilesOpt table = TFilesOpt::FromLines({
        u"HTML;htm+1+1+0+text/html;html+0+0+1+text/html;shtml+0+0+0+text/html"_s,
        u"Image;svg+0+0+1+image/svg+xml;xyz+0+1+0+"_s,
        u"CSS;css+1+0+0+text/css"_s,
    });
    // With AssocChanged still false, Save writes the table but leaves the association files
    // untouched.
    ASSERT_TRUE(table.Save(initFile(u"ft.ini"_s), u"/opt/web site/kl"_s).ok());
    EXPECT_FALSE(QFile::exists(Associations::DesktopFile()));   // nothing changed yet

    // Raising AssocChanged makes Save run the registration step, and Save lowers the flag again
    // once it succeeds.
    table.AssocChanged = true;
    ASSERT_TRUE(table.Save(initFile(u"ft.ini"_s), u"/opt/web site/kl"_s).ok());
    EXPECT_FALSE(table.AssocChanged);
    EXPECT_TRUE(Associations::DesktopFile().startsWith(m_data));
    EXPECT_TRUE(Associations::MimePackageFile().startsWith(m_data));

    const QString desktop = text(Associations::DesktopFile());
    EXPECT_TRUE(desktop.startsWith(u"[Desktop Entry]\n"_s));
    // The program path holds a space, so Exec must quote it; %F then hands over the opened files.
    EXPECT_TRUE(desktop.contains(u"Exec=\"/opt/web site/kl\" %F\n"_s));
    EXPECT_EQ(TestSupport::desktopEntryLanguageFaults(DesktopEntry::readDesktopEntry(Associations::DesktopFile())),
              QStringList());
    // The project type comes first, then each registered MIME type once in table order: text/html
    // appears once for htm and html, shtml and css are left out, and xyz, having no MIME type,
    // gets a derived one.
    EXPECT_EQ(mimeTypesLine(desktop),
              u"application/x-pagekiln-project;text/html;image/svg+xml;application/x-extension-xyz;"_s);

    const QString xml = text(Associations::MimePackageFile());
    EXPECT_TRUE(xml.contains(u"<mime-type type=\"application/x-pagekiln-project\">"_s));
    EXPECT_TRUE(xml.contains(u"<glob pattern=\"*.klp\"/>"_s));
    EXPECT_TRUE(xml.contains(u"<comment>Tarvo Pagekiln project</comment>"_s));
    // Both text/html globs sit next to each other under a single mime-type element, four spaces
    // in.
    EXPECT_TRUE(xml.contains(u"<glob pattern=\"*.htm\"/>\n    <glob pattern=\"*.html\"/>"_s));
    EXPECT_FALSE(xml.contains(u"*.shtml"_s));
    EXPECT_FALSE(xml.contains(u"*.css"_s));
    EXPECT_TRUE(xml.contains(u"<glob pattern=\"*.xyz\"/>"_s));

    // "open" makes the workshop the default; "menu" alone only offers it.
    const QString apps = text(Associations::MimeAppsFile());
    // Only extensions with the second flag get a default entry; svg has just the third flag, so it
    // never appears here.
    EXPECT_TRUE(apps.contains(u"[Default Applications]\ntext/html=kl.desktop;\n"_s));
    EXPECT_TRUE(apps.contains(u"application/x-extension-xyz=kl.desktop;"_s));
    EXPECT_FALSE(apps.contains(u"image/svg+xml"_s));
}

TEST_F(AssociationsTest, RemovingTakesTheEntriesAwayAndKeepsOtherDefaults)
{
    // Seeds defaults of other applications and an [Added Associations] section, so the test can
    // check that only the workshop's own entries change.
    TestSupport::writeAll(Associations::MimeAppsFile(),
                          "[Default Applications]\nimage/png=viewer.desktop\n"
                          "text/html=browser.desktop\n[Added Associations]\ntext/plain=ed.desktop;\n");
    // Apply registers directly, without Save; htm's second flag replaces the other program's
    // text/html default while image/png stays.
    TFilesOpt table = TFilesOpt::FromLines({u"HTML;htm+1+1+1+text/html;php+0+0+1+application/x-php"_s});
    ASSERT_TRUE(Associations::Apply(table, u"/usr/bin/kl"_s).ok());
    QString apps = text(Associations::MimeAppsFile());
    EXPECT_TRUE(apps.contains(u"text/html=kl.desktop;"_s));
    EXPECT_FALSE(apps.contains(u"browser.desktop"_s));
    EXPECT_TRUE(apps.contains(u"image/png=viewer.desktop"_s));

    // RemoveExt marks the table as changed, so the following Save registers again.
    table.RemoveExt(0, 0);   // htm
    ASSERT_TRUE(table.AssocChanged);
    ASSERT_TRUE(table.Save(initFile(u"ft.ini"_s), u"/usr/bin/kl"_s).ok());
    EXPECT_EQ(mimeTypesLine(text(Associations::DesktopFile())),
              u"application/x-pagekiln-project;application/x-php;"_s);
    EXPECT_FALSE(text(Associations::MimePackageFile()).contains(u"*.htm"_s));
    apps = text(Associations::MimeAppsFile());
    // Taking htm away drops the text/html default completely and does not bring back the earlier
    // browser entry.
    EXPECT_FALSE(apps.contains(u"kl.desktop"_s));
    EXPECT_TRUE(apps.contains(u"image/png=viewer.desktop"_s));
    EXPECT_TRUE(apps.contains(u"[Added Associations]\ntext/plain=ed.desktop;"_s));

    // Switching the last extension off leaves only the project type.
    table.ModifyExt(0, 0, {u"php"_s, false, false, false, u"application/x-php"_s});
    // With php switched off too, no extension is registered any more.
    ASSERT_TRUE(table.Save(initFile(u"ft.ini"_s), u"/usr/bin/kl"_s).ok());
    EXPECT_EQ(mimeTypesLine(text(Associations::DesktopFile())), u"application/x-pagekiln-project;"_s);
}

TEST(AssociationsNames, MimeTypeOfAnExtension)
{
    // A given MIME type is kept as it is, whatever the case of the extension.
    EXPECT_EQ(Associations::MimeTypeOf(u"HTM"_s, u"text/html"_s), u"text/html"_s);
    // Without a MIME type the name is derived from the lower-cased extension: "Foo" gives
    // application/x-extension-foo.
    EXPECT_EQ(Associations::MimeTypeOf(u"Foo"_s, QString()), u"application/x-extension-foo"_s);
}
