// SPDX-License-Identifier: GPL-3.0-or-later
#include "BuilderWindowFixture.h"
#include "tests/workshop/wizards/WizardTestHost.h"
#include "workshop/console/Masters.h"
#include "workshop/console/RunConsole.h"
#include "workshop/wizards/ui/RegisterBuilders.h"

#include <QSpinBox>

using namespace Qt::StringLiterals;
using namespace WindowDriver;

namespace {

// Every builder word must be registered after RegisterBuilders. Running "masters <word>" through
// the console must then open that builder's window, and pressing OK must wrap the selection.
TEST(BuilderRegistration, EveryBuilderWordStartsItsWindow)
{
    WizardTestHost host;
    MastersRegistry masters;
    QStringList viewed;
    // The lambda fills the (title, text) source-viewer slot and keeps only the titles.
    RegisterBuilders(masters, host, {[&](const QString &title, const QString &) { viewed << title; }, {}, {}});
    for (const QString &word : MastersRegistry::words())
        EXPECT_TRUE(masters.isRegistered(word)) << word.toStdString();

    // fill sets controls in the open window before OK, and inserted is the expected full text of
    // the page afterwards.
    struct Case { QString word; QString title; std::function<void(QWidget *)> fill; QString inserted; };
    const Case cases[] = {
        {u"h0"_s, u"Wizard: H"_s, [](QWidget *w) { control<QSpinBox>(w, u"HeadSpn"_s)->setValue(2); },
         u"<h2>sel</h2>"_s},
        {u"paragraf"_s, u"Wizard: P"_s, [](QWidget *) {}, u"<p>sel</p>"_s},
        {u"applet"_s, u"Wizard: APPLET"_s,
         [](QWidget *w) { control<QComboBox>(w, u"URLEd"_s)->setCurrentText(u"A.class"_s); },
         u"<applet code=\"A.class\">sel</applet>"_s},
        {u"table"_s, u"Table Wizard"_s, [](QWidget *) {},
         u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"0\">\n<tr>\n <td></td>\n</tr>\nsel</table>"_s},
        {u"list"_s, u"List Wizard"_s, [](QWidget *) {}, u"<ul>\n <li>sel</li>\n</ul>"_s},
        {u"links"_s, u"Links"_s,
         [](QWidget *w) { control<QComboBox>(w, u"URLEd"_s)->setCurrentText(u"a.test"_s); },
         u"<a href=\"http://a.test\">sel</a>"_s},
        {u"font"_s, u"Font wizard"_s, [](QWidget *w) { control<QSpinBox>(w, u"FontSzSpn"_s)->setValue(-2); },
         u"<font size=\"-2\">sel</font>"_s},
    };
    for (const Case &c : cases) {
        ScriptedAsker asker;
        MemoryHost pages(asker);
        MemoryPage &page = pages.addPage(std::make_unique<MemoryPage>(u"sel"_s));
        // The whole of "sel" is selected, so each builder wraps it.
        page.select(0, 3);
        // TagStyle {true, true} asks for XHTML and lower case, which is why every expected tag and
        // attribute is in lower case.
        ConsoleContext context{pages, asker, &masters, TagStyle{true, true}, {}, QChar(u'.'), {}};
        QString title;
        // The console command opens a modal window. The handler acts on it as it appears, and
        // clicking OK closes it so that RunConsole returns.
        whileModal([&] { RunConsole(u"masters "_s + c.word, context); },
                   [&](QWidget *window) {
                       title = window->windowTitle();
                       c.fill(window);
                       click(window, u"OkBtn"_s);
                   });
        EXPECT_EQ(title, c.title) << c.word.toStdString();
        EXPECT_EQ(page.text(), c.inserted) << c.word.toStdString();
        EXPECT_TRUE(WizardChecks::WellFormed(page.text())) << c.word.toStdString();
    }
}

} // namespace
