// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFixture.h"

#include "platform/TextFile.h"
#include "workshop/settings/FileTypes.h"

using namespace Qt::StringLiterals;

TEST(FilesOpt, ParsesLines)
{
    // A line without ";" makes a type with no extensions, and an empty field between two ";" makes
    // an extension with an empty name.
    const TFilesOpt t = TFilesOpt::FromLines({
        u"HTML;htm+1+0+1+text/html;html+0+1+0+text/html"_s,
        u"Only name"_s,
        u"Image;svg+0+0+0+image/svg+xml;gif+true+1;png"_s,
        u"Odd;;x++1"_s,
    });
    ASSERT_EQ(t.Types.size(), 4);
    // The flags follow the name in the order IsDefault, then the two association switches, and the
    // MIME type comes last.
    EXPECT_EQ(t.Types[0].Exts, (TFileExtOpts{{u"htm"_s, true, false, true, u"text/html"_s},
                                             {u"html"_s, false, true, false, u"text/html"_s}}));
    EXPECT_TRUE(t.Types[1].Exts.isEmpty());
    EXPECT_EQ(t.Types[1].Name, u"Only name"_s);
    // "+" inside a MIME type stays; "true" is no "1"; missing fields are off and empty.
    EXPECT_EQ(t.Types[2].Exts, (TFileExtOpts{{u"svg"_s, false, false, false, u"image/svg+xml"_s},
                                             {u"gif"_s, false, true, false, QString()},
                                             {u"png"_s, false, false, false, QString()}}));
    // "x++1" splits into "x", "" and "1": the empty field is off and the "1" turns on the second
    // flag.
    EXPECT_EQ(t.Types[3].Exts, (TFileExtOpts{{QString(), false, false, false, QString()},
                                             {u"x"_s, false, true, false, QString()}}));
}

TEST(FilesOpt, IgnoresLinesPastTheEighteenthAndTrailingBlanks)
{
    QStringList lines;
    for (int i = 0; i < 20; ++i)
        lines << u"T%1;e%1"_s.arg(i);
    // Only the first 18 lines become types.
    EXPECT_EQ(TFilesOpt::FromLines(lines).Types.size(), 18);
    // An empty line between types becomes a type of its own, while empty or blank-only lines at
    // the end are dropped, which leaves A, the empty line and B.
    EXPECT_EQ(TFilesOpt::FromLines({u"A"_s, u""_s, u"B"_s, u""_s, u" "_s}).Types.size(), 3);
}

TEST(FilesOpt, Lookups)
{
    const TFilesOpt t = TFilesOpt::FromLines({
        u"HTML;htm+0+0+0+text/html;html+1+0+0+text/html"_s,
        u"Style Sheet;css+0+0+0+text/css"_s,
        u"Script;js+0+0+0+text/javascript;HTM+1"_s,
    });
    // Lookup ignores letter case and a leading dot, and the first matching type wins: "htm" gives
    // 0 even though Script lists "HTM". An empty name or a bare dot finds nothing.
    const struct { const char16_t *ext; int type; } lookups[] = {
        {u"htm", 0}, {u".HTML", 0}, {u"Css", 1}, {u"js", 2}, {u"xyz", -1}, {u"", -1}, {u".", -1}};
    for (const auto &l : lookups)
        EXPECT_EQ(t.TypeOfExt(QString::fromUtf16(l.ext)), l.type) << QString::fromUtf16(l.ext).toStdString();

    // Each pattern is "*." plus the extension with a trailing ";", and a type index past the end
    // gives an empty string.
    EXPECT_EQ(t.ExtList(0), u"*.htm;*.html;"_s);
    EXPECT_EQ(t.ExtList(7), QString());
    // DefaultExt returns the extension whose first flag is set, keeping its case ("HTM"), or empty
    // when no extension has that flag.
    EXPECT_EQ(t.DefaultExt(0), u"html"_s);
    EXPECT_EQ(t.DefaultExt(1), QString());
    EXPECT_EQ(t.DefaultExt(2), u"HTM"_s);
    // MIME types come back sorted and without duplicates, not in table order.
    EXPECT_EQ(t.AllMimeTypes(), (QStringList{u"text/css"_s, u"text/html"_s, u"text/javascript"_s}));
    // Patterns are joined by spaces inside parentheses after the name, and types are joined by
    // ";;", the Qt file-dialog filter separator.
    EXPECT_EQ(t.DialogFilter(0), u"HTML (*.htm *.html)"_s);
    EXPECT_EQ(t.DialogFilterAll(),
              u"HTML (*.htm *.html);;Style Sheet (*.css);;Script (*.js *.HTM)"_s);
    EXPECT_EQ(t.TextTypes(), (QStringList{u"HTML"_s, u"Style Sheet"_s, u"Script"_s}));
}

TEST(FilesOpt, DefaultSwitchIsExclusiveWithinAType)
{
    TFilesOpt t = TFilesOpt::FromLines({u"HTML;htm+1+0+0+text/html;html+0+0+0+text/html"_s,
                                        u"CSS;css+1"_s});
    EXPECT_EQ(t.DefaultExt(0), u"htm"_s);
    // Setting IsDefault on html clears it on htm in the same type only; the CSS default stays, and
    // the change raises AssocChanged.
    t.ModifyExt(0, 1, {u"html"_s, true, false, true, u"text/html"_s});
    EXPECT_EQ(t.DefaultExt(0), u"html"_s);
    EXPECT_FALSE(t.Types[0].Exts[0].IsDefault);
    EXPECT_EQ(t.DefaultExt(1), u"css"_s);
    EXPECT_TRUE(t.AssocChanged);

    // AddExt appends an empty extension and returns its index; for a type that does not exist it
    // returns -1.
    const int added = t.AddExt(1);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(t.Types[1].Exts[1], TFileExtOpt());
    t.RemoveExt(1, 0);
    EXPECT_EQ(t.Types[1].Exts.size(), 1);
    EXPECT_EQ(t.AddExt(5), -1);
}

class FilesOptFiles : public SettingsTest
{
};

TEST_F(FilesOptFiles, LoadSaveCompare)
{
    TFilesOpt t;
    ASSERT_TRUE(t.Load(TestSupport::dataFile(u"settings/ft-small.ini"_s)).ok());
    ASSERT_EQ(t.Types.size(), 4);
    EXPECT_EQ(t.TypeOfExt(u"gif"_s), 3);
    const QString out = initFile(u"ft.ini"_s);
    ASSERT_TRUE(t.Save(out, u"/opt/kl"_s).ok());
    // Written back in the canonical form: every field present, CR LF line ends.
    EXPECT_EQ(TestSupport::readAll(out),
              QByteArray("HTML;htm+1+0+1+text/html;HTML+0+1+0+text/html\r\n"
                         "Style Sheet;css+0+0+0+text/css\r\n"
                         "Empty\r\n"
                         "Image;svg+1+0+0+image/svg+xml;GIF+0+1+0+;png+0+0+0+\r\n"));
    TFilesOpt back;
    ASSERT_TRUE(back.Load(out).ok());
    // Loading the canonical form gives back a table equal to the one saved.
    EXPECT_EQ(back, t);
    // No extension changed: no desktop entries were written.
    EXPECT_FALSE(QFile::exists(m_data + u"applications/kl.desktop"_s));

    // Loading a file that does not exist still succeeds and empties Types, even though they were
    // filled beforehand.
    TFilesOpt missing;
    missing.Types = t.Types;
    EXPECT_TRUE(missing.Load(initFile(u"none.ini"_s)).ok());
    EXPECT_TRUE(missing.Types.isEmpty());
}

TEST_F(FilesOptFiles, ShippedTableHoldsTheEighteenTypes)
{
    TFilesOpt t;
    // The shipped table must give each type a default extension and each extension a MIME type
    // containing "/".
    ASSERT_TRUE(t.Load(qEnvironmentVariable("WEBORIA_SOURCE_DIR") + u"/data/init/ft.ini"_s).ok());
    ASSERT_EQ(t.Types.size(), 18);
    const QStringList names{u"HTML"_s, u"Style Sheet"_s, u"JavaScript"_s, u"VBScript"_s, u"PHP"_s,
                            u"Perl"_s, u"Java source"_s, u"SQL"_s, u"C++"_s, u"Pascal"_s,
                            u"Other text"_s, u"Image"_s, u"Sound"_s, u"Java applet"_s,
                            u"Other object"_s, u"Archive"_s, u"Executable"_s, u"Other binary"_s};
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(t.Types[i].Name, names[i]);
        EXPECT_FALSE(t.DefaultExt(i).isEmpty()) << i;
        for (const TFileExtOpt &e : t.Types[i].Exts)
            EXPECT_TRUE(e.ContentType.contains(u'/')) << e.Ext.toStdString();
    }
    // Sample lookups across the shipped table; "PNG" shows that case is ignored here too.
    const struct { const char16_t *ext; int type; } samples[] = {
        {u"html", 0}, {u"css", 1}, {u"js", 2}, {u"php", 4}, {u"pl", 5}, {u"txt", 10},
        {u"PNG", 11}, {u"svg", 11}, {u"mp3", 12}, {u"zip", 15}, {u"exe", 16}};
    for (const auto &s : samples)
        EXPECT_EQ(t.TypeOfExt(QString::fromUtf16(s.ext)), s.type);
}
