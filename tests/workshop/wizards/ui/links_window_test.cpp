// SPDX-License-Identifier: GPL-3.0-or-later
#include "BuilderWindowFixture.h"
#include "platform/ProgramDir.h"
#include "platform/TextFile.h"
#include "platform/UserState.h"
#include "text/tarvoStr.h"
#include "workshop/wizards/ui/linksForm.h"

#include <QFile>

using namespace Qt::StringLiterals;
using namespace WindowDriver;

namespace {

// An empty subclass of BuilderWindowFixture that gives these tests the LinkWindow suite name.
class LinkWindow : public BuilderWindowFixture {};

TEST_F(LinkWindow, LinkAroundTextAndHistory)
{
    // Removing the history first means the checks at the end see only the addresses entered here,
    // plus the maker's address.
    QFile::remove(UserStateFile(u"lasturi.dat"_s));
    for (const Style &style : styles) {
        resetPage(u"see "_s, u"here"_s);
        {
            TLinkForm form(call(style.tagStyle), page.selectedText());
            form.show();
            control<QComboBox>(&form, u"TypeBox"_s)->setCurrentText({});
            control<QComboBox>(&form, u"URLEd"_s)->setCurrentText(u"docs/a.htm"_s);
            if (!style.tagStyle.xhtml && !style.tagStyle.lowercase)
                grab(&form, u"links"_s);
            click(&form, u"OkBtn"_s);
        }
        const QString expected = style.tagStyle.lowercase ? u"see <a href=\"docs/a.htm\">here</a>"_s
                                                          : u"see <A HREF=\"docs/a.htm\">here</A>"_s;
        EXPECT_EQ(page.text(), expected) << style.name;
        // The caret ends right after "</A>", so for the uppercase style it sits at the full length
        // of the expected text.
        EXPECT_EQ(page.caretPosition(), expected.size());   // behind the closing tag
    }
    // Without link text the caret stays between the tags; the attributes keep their order.
    resetPage();
    {
        // With empty link text the element is inserted empty.
        TLinkForm form(call(), {});
        control<QComboBox>(&form, u"URLEd"_s)->setCurrentText(u"site.test/"_s);
        control<QComboBox>(&form, u"TargetBox"_s)->setCurrentText(u"_blank"_s);
        setText(&form, u"IdEd"_s, u"top"_s);
        check(&form, u"AndNameChk"_s, true);
        setText(&form, u"TitleEd"_s, u"Up"_s);
        click(&form, u"OkBtn"_s);
    }
    // The attributes are written in the order ID, NAME, TITLE, TARGET, HREF. AndNameChk copies the
    // ID value into NAME.
    EXPECT_EQ(page.text(), u"<A ID=\"top\" NAME=\"top\" TITLE=\"Up\" TARGET=\"_blank\" HREF=\"http://site.test/\"></A>"_s);
    // "</A>" is 4 characters long, so size minus 4 puts the caret between the two tags.
    EXPECT_EQ(page.caretPosition(), page.text().size() - 4);

    // The history file: the newest address first, no duplicates, the maker's address kept.
    const auto lines = TextFile::readSuiteLines(UserStateFile(u"lasturi.dat"_s));
    ASSERT_TRUE(lines);
    // The newest address comes first, stored without the scheme that TypeBox added to HREF.
    EXPECT_EQ(lines->value(0), u"site.test/"_s);
    EXPECT_EQ(lines->value(1), u"docs/a.htm"_s);
    EXPECT_EQ(lines->count(u"docs/a.htm"_s), 1);
    // The maker's address is in the file even though the test never entered it, stored without its
    // scheme.
    EXPECT_TRUE(lines->contains(StripUrlScheme(MakerSiteAddress())));

    // A new form fills URLEd from the history file, so its first item is the last address used.
    TLinkForm next(call(), {});
    EXPECT_EQ(control<QComboBox>(&next, u"URLEd"_s)->itemText(0), u"site.test/"_s);
}

TEST_F(LinkWindow, WebShortcutFillsTypeAndAddress)
{
    const QString dir = TestSupport::freshDir(u"url"_s);
    // A web shortcut in INI form with CRLF line ends. Its URL is split into the scheme for TypeBox
    // and the rest for URLEd.
    TestSupport::writeAll(dir + u"news.url"_s, "[InternetShortcut]\r\nURL=ftp://ftp.site.test/pub/\r\n");
    TLinkForm form(call(), {});
    // The queued name answers the file dialog that SelectUrlBtn opens.
    asker.queueFile(dir + u"news.url"_s);
    click(&form, u"SelectUrlBtn"_s);
    EXPECT_EQ(control<QComboBox>(&form, u"TypeBox"_s)->currentText(), u"ftp://"_s);
    EXPECT_EQ(control<QComboBox>(&form, u"URLEd"_s)->currentText(), u"ftp.site.test/pub/"_s);
}

} // namespace
