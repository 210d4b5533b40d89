// SPDX-License-Identifier: GPL-3.0-or-later
#include "BuilderWindowFixture.h"
#include "platform/TextFile.h"
#include "platform/UserState.h"
#include "workshop/wizards/ui/insobjForm.h"

#include <QFile>
#include <QGroupBox>
#include <QSpinBox>

using namespace Qt::StringLiterals;
using namespace WindowDriver;

namespace {

// An empty subclass of BuilderWindowFixture, so these tests share its page, styles and helpers
// under the ObjectWindow suite name.
class ObjectWindow : public BuilderWindowFixture {};

TEST_F(ObjectWindow, EmbedAroundSelectionInEveryStyle)
{
    // The link wizard's tests share these histories in this test program; start without them.
    QFile::remove(UserStateFile(u"lastobj.dat"_s));
    // The test ends by expecting exactly one entry in each file, so both files must be absent
    // before the first style runs.
    QFile::remove(UserStateFile(u"lastplug.dat"_s));
    // Each style starts from a page with "sel" selected, and the wizard wraps that selection
    // between the opening and closing tags.
    for (const Style &style : styles) {
        resetPage({}, u"sel"_s);
        {
            // The inner block destroys the form before the page and the history files are read.
            TInsObjForm form(call(style.tagStyle), u"EMBED"_s);
            form.show();
            EXPECT_EQ(form.windowTitle(), u"Wizard: EMBED"_s);
            control<QComboBox>(&form, u"TypeBox"_s)->setCurrentText(u"http://"_s);
            control<QComboBox>(&form, u"URLEd"_s)->setCurrentText(u"x.test/m.swf"_s);
            control<QComboBox>(&form, u"PluginBox"_s)->setCurrentText(u"http://plug.test/"_s);
            // Only one screenshot is taken, for the style that is neither XHTML nor lowercase.
            if (!style.tagStyle.xhtml && !style.tagStyle.lowercase)
                grab(&form, u"insobj"_s);
            click(&form, u"OkBtn"_s);
        }
        // Only the lowercase flag changes the text, so the XHTML styles expect the same string as
        // their non-XHTML pairs. HIDDEN="False" is written even though the test never sets it.
        const QString expected =
            style.tagStyle.lowercase
                ? u"<embed src=\"http://x.test/m.swf\" hidden=\"False\" pluginspage=\"http://plug.test/\">sel</embed>"_s
                : u"<EMBED SRC=\"http://x.test/m.swf\" HIDDEN=\"False\" PLUGINSPAGE=\"http://plug.test/\">sel</EMBED>"_s;
        EXPECT_EQ(page.text(), expected) << style.name;
        EXPECT_TRUE(WizardChecks::WellFormed(page.text()));
    }
    // Every style enters the same address and plugin, yet each file holds one line, so repeated
    // entries are not stored twice.
    const auto addresses = TextFile::readSuiteLines(UserStateFile(u"lastobj.dat"_s));
    const auto plugins = TextFile::readSuiteLines(UserStateFile(u"lastplug.dat"_s));
    ASSERT_TRUE(addresses && plugins);
    EXPECT_EQ(*addresses, QStringList{u"x.test/m.swf"_s});
    EXPECT_EQ(*plugins, QStringList{u"http://plug.test/"_s});
}

TEST_F(ObjectWindow, DecorationFromTheStyleBuilder)
{
    resetPage();
    TInsObjForm form(call(), u"OBJECT"_s);
    form.show();
    control<QComboBox>(&form, u"URLEd"_s)->setCurrentText(u"movie.mpg"_s);
    control<QComboBox>(&form, u"MimeBox"_s)->setCurrentText(u"video/mpeg"_s);
    // whileModal clicks SpeedButton1 and hands the modal style builder to the second lambda. There
    // the builder shows the OBJECT tag with its text group disabled, and a width of 320 is set.
    whileModal([&] { click(&form, u"SpeedButton1"_s); },
               [](QWidget *builder) {
                   EXPECT_EQ(control<QComboBox>(builder, u"TagBox"_s)->currentText(), u"OBJECT"_s);
                   EXPECT_FALSE(control<QGroupBox>(builder, u"TextGrp"_s)->isEnabled());
                   check(builder, u"WidthChk"_s, true);
                   control<QSpinBox>(builder, u"WidthSpn"_s)->setValue(320);
                   click(builder, u"OkBtn"_s);
               });
    // Accepting the builder turns on the form's CSSChk, which makes the width arrive as a STYLE
    // attribute.
    EXPECT_TRUE(control<QCheckBox>(&form, u"CSSChk"_s)->isChecked());
    click(&form, u"OkBtn"_s);
    // The attributes come out in the order DATA, TYPE, STYLE, and the element is left empty
    // because nothing was selected.
    EXPECT_EQ(page.text(), u"<OBJECT DATA=\"movie.mpg\" TYPE=\"video/mpeg\" STYLE=\"width: 320px;\"></OBJECT>"_s);
}

} // namespace
