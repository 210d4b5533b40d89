// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/workshop/wizards/WizardChecks.h"
#include "workshop/wizards/insobj.h"

using namespace Qt::StringLiterals;

namespace {

ObjectAnswers object(const QString &element, const QString &mime = {})
{
    ObjectAnswers a;
    a.element = element;
    a.scheme = u"http://"_s;
    a.address = u"site.test/m"_s;
    a.mimeType = mime;
    return a;
}

TEST(ObjectWizard, OpeningText)
{
    struct Case { ObjectAnswers answers; QString expected; };
    ObjectAnswers full = object(u"OBJECT"_s, u"video/mpeg"_s);
    full.autoStart = full.hidden = full.useCss = true;
    full.pluginPage = u"http://p.test/"_s;
    full.declaration = u"width: 10px;"_s;
    // The set identity flag makes NAME repeat the id. The expected order for the full case is
    // DATA, AUTOSTART, HIDDEN, TYPE, PLUGINSPAGE, STYLE, CLASS, ID, NAME, TITLE.
    full.identity = {u"c"_s, u"o"_s, true, u"T"_s};
    ObjectAnswers cssWithoutDeclaration = object(u"EMBED"_s);
    cssWithoutDeclaration.useCss = true;
    ObjectAnswers applet = object(u"APPLET"_s);
    applet.pluginPage = u"http://p.test/"_s;
    // The address attribute follows the element and type: EMBED uses SRC, APPLET uses CODE, OBJECT
    // uses CLASSID for the two listed types and DATA for video/mpeg. Type letter case is kept as
    // given. CSS without a declaration writes no STYLE, and an applet ignores the plugin page.
    const Case cases[] = {
        {object(u"EMBED"_s), u"<EMBED SRC=\"http://site.test/m\" HIDDEN=\"False\">"_s},
        {object(u"OBJECT"_s, u"application/x-shockwave-flash"_s),
         u"<OBJECT CLASSID=\"http://site.test/m\" TYPE=\"application/x-shockwave-flash\">"_s},
        {object(u"OBJECT"_s, u"Application/PDF"_s),
         u"<OBJECT CLASSID=\"http://site.test/m\" TYPE=\"Application/PDF\">"_s},
        {full, u"<OBJECT DATA=\"http://site.test/m\" AUTOSTART=\"True\" HIDDEN=\"True\" TYPE=\"video/mpeg\""
               u" PLUGINSPAGE=\"http://p.test/\" STYLE=\"width: 10px;\" CLASS=\"c\" ID=\"o\" NAME=\"o\""
               u" TITLE=\"T\">"_s},
        {cssWithoutDeclaration, u"<EMBED SRC=\"http://site.test/m\" HIDDEN=\"False\">"_s},
        {applet, u"<APPLET CODE=\"http://site.test/m\">"_s},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ObjectOpenText(c.answers), c.expected);
        EXPECT_TRUE(WizardChecks::WellFormed(ObjectOpenText(c.answers) + ObjectCloseText(c.answers)));
    }
    // The closing text names the same element as the opener.
    EXPECT_EQ(ObjectCloseText(applet), u"</APPLET>"_s);
}

} // namespace
