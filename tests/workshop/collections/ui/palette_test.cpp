// SPDX-License-Identifier: GPL-3.0-or-later
// The palette and the "&Command" menu built from collections on disk, with every button
// running its macro against a page in memory.
#include "workshop/collections/ui/ComponentPalette.h"

#include "platform/ScriptedAsker.h"
#include "tests/support/TestLanguage.h"
#include "tests/support/TestSupport.h"
#include "tests/text/PrintQString.h"
#include "workshop/collections/TAllCmd.h"
#include "workshop/console/MemoryPage.h"
#include "workshop/console/RunConsole.h"

#include <QAction>
#include <QDir>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::dataFile;
using TestSupport::freshDir;
using TestSupport::readAll;
using TestSupport::writeAll;

namespace {

// What a tool tip shows: Qt takes text that looks like markup as rich text.
QString shownText(const QString &toolTip)
{
    // Qt::mightBeRichText decides how a tip is rendered. Plain-looking text is returned as stored.
    // Anything else is parsed as HTML and its plain text taken. Tests therefore compare what the
    // user reads, not the stored string: a tip stored as "Writes &amp; <br>" only comes back
    // unchanged if the palette kept Qt from rendering it.
    if (!Qt::mightBeRichText(toolTip))
        return toolTip;
    QTextDocument document;
    document.setHtml(toolTip);
    return document.toPlainText();
}

// A main window with the palette and the menu, and a page in memory that the console
// runs the components' macros against.
class PaletteWindow : public ::testing::Test
{
protected:
    // The order matters. The palette is built last because it is handed the menu, the tab widget,
    // the asker and the packages directory, and each must already exist.
    void SetUp() override
    {
        packages = freshDir(u"packages"_s);
        commandMenu = window.menuBar()->addMenu(u"&Command"_s);
        commandMenu->setObjectName(u"CommandMPM"_s);
        // The menu starts hidden. Building a palette that has an in-use collection is expected to
        // make it visible.
        commandMenu->menuAction()->setVisible(false);
        // The tab widget is created with the window as parent and then made the central widget, so
        // the window holds it for the test's life.
        menuPages = ComponentPalette::CreateMenuPages(&window);
        window.setCentralWidget(menuPages);
        // The lambda is the only way the palette runs a macro. It records the macro in console
        // before running it, so a test can see which macro a button chose even when no page
        // exists.
        palette = std::make_unique<ComponentPalette>(
            menuPages, commandMenu, asker,
            [this](const QString &macro) {
                console = macro;   // the console shows the component's script
                // A new context is built on each call, with no masters registry and '.' as the
                // decimal separator, so nothing set by one button's macro reaches the next.
                ConsoleContext context{host, asker, nullptr, {}, {}, QChar(u'.'), {}};
                RunConsole(console, context);
            },
            packages);
    }

    // Writes the collection list as INI text with CRLF line ends: a [PACKS] section with Count,
    // then [PACK1], [PACK2] and so on, each with filename, packname "Pack n" and inuse 1 or 0. For
    // {{"a.kpk", true}, {"b.kpk", false}} this gives Count=2, then PACK1 as a.kpk with inuse=1 and
    // PACK2 as b.kpk with inuse=0. Tab titles come from packname, so an entry's tab keeps its list
    // number even when earlier entries are dropped.
    void writeList(const QList<std::pair<QString, bool>> &entries)
    {
        QByteArray text = "[PACKS]\r\nCount=" + QByteArray::number(entries.size()) + "\r\n";
        int n = 0;
        for (const auto &[file, inUse] : entries) {
            const QByteArray number = QByteArray::number(++n);
            text += "[PACK" + number + "]\r\nfilename=" + file.toUtf8() + "\r\npackname=Pack "
                  + number + "\r\ninuse=" + (inUse ? "1" : "0") + "\r\n";
        }
        writeAll(packages + u"defpkg.ini"_s, text);
    }

    // The buttons are found as children of the tab's page widget, in child order, which the tests
    // treat as the palette's left-to-right order.
    QList<TMyBtn *> buttons(int tab) const
    {
        return menuPages->widget(tab)->findChildren<TMyBtn *>();
    }

    // asker is declared before host because host is constructed from it. Members are destroyed in
    // reverse order, so palette goes before window, menu and tabs.
    ScriptedAsker asker;
    MemoryHost host{asker};
    QMainWindow window;
    QMenu *commandMenu = nullptr;
    QTabWidget *menuPages = nullptr;
    std::unique_ptr<ComponentPalette> palette;
    QString packages;
    // Holds the macro of the most recent run, replaced on each run. It stays empty when the
    // palette never calls the runner.
    QString console;
};

TEST_F(PaletteWindow, HandMadeCollectionShowsAsDescribedAndEveryButtonRuns)
{
    writeAll(packages + u"hand.kpk"_s, readAll(dataFile(u"collections/handmade.kpk"_s)));
    writeList({{u"hand.kpk"_s, true}});
    palette->BuildPalette();
    // Building from a readable list and collection must show no message box at all.
    EXPECT_TRUE(asker.shown.isEmpty());
    EXPECT_TRUE(commandMenu->menuAction()->isVisible());

    // One tab with two buttons: the component and the button-only one.
    ASSERT_EQ(menuPages->count(), 1);
    EXPECT_EQ(menuPages->tabText(0), u"Pack 1"_s);
    const QList<TMyBtn *> btns = buttons(0);
    ASSERT_EQ(btns.size(), 2);
    // Buttons are 26 by 25 and start at x = 1 with a one-pixel gap, so the second starts at 1 + 26
    // + 1 = 28.
    EXPECT_EQ(btns[0]->geometry(), QRect(1, 0, 26, 25));
    EXPECT_EQ(btns[1]->geometry(), QRect(28, 0, 26, 25));
    EXPECT_EQ(shownText(btns[0]->toolTip()), u"Wrap the selection in B"_s);
    EXPECT_FALSE(btns[0]->icon().isNull());   // built-in picture 64: the wizard hat
    EXPECT_EQ(btns[1]->text(), u"HR"_s);     // no picture: the caption
    EXPECT_TRUE(btns[1]->icon().isNull());

    // One submenu: the component's entry with its hot key, then a separator line.
    const QList<QAction *> menus = commandMenu->actions();
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0]->text(), u"Pack 1"_s);
    const QList<QAction *> entries = menus[0]->menu()->actions();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0]->text(), u"Bold text"_s);
    EXPECT_EQ(entries[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B));
    EXPECT_TRUE(entries[1]->isSeparator());

    // Each button runs its macro on the page.
    MemoryPage &page = host.addPage(std::make_unique<MemoryPage>(u"a word"_s));
    // Start 2, length 4 selects "word" in "a word".
    page.select(2, 4);
    btns[0]->click();
    EXPECT_EQ(page.text(), u"a <B>word</B>"_s);
    EXPECT_EQ(console, u"editor maketag \"<B>\" {$2,0}"_s);

    btns[1]->click();
    // The print lines insert at the caret, which after the wrap sits just past "</B>".
    EXPECT_EQ(page.text(), u"a <B>word</B><HR><BR>"_s);
    EXPECT_EQ(console, u"print \"<HR>\"\r\nprint \"<BR>\""_s);   // replaced, not appended

    // Selects "a". The menu entry must run the same macro as the first button.
    page.select(0, 1);
    entries[0]->trigger();
    EXPECT_EQ(page.text(), u"<B>a</B> <B>word</B><HR><BR>"_s);
    EXPECT_TRUE(asker.shown.isEmpty());
}

TEST_F(PaletteWindow, ToolTipsShowTagNamesAsText)
{
    // A collection written inline: [MAINDATA] with Name and CompCount, then one [CompN] per
    // component. PictureIndex -1 means no picture, so the caption shows on the button, and
    // LongName becomes the tip.
    writeAll(packages + u"tags.kpk"_s,
             "[MAINDATA]\r\nName=Tags\r\nCompCount=2\r\n"
             "[Comp1]\r\nShortName=b\r\nPictureIndex=-1\r\nCaption=B\r\nLongName=Wraps in <b> and </b> & more\r\n"
             "[Comp2]\r\nShortName=amp\r\nPictureIndex=-1\r\nCaption=A\r\nLongName=Writes &amp; <br>\r\n");
    writeList({{u"tags.kpk"_s, true}});
    palette->BuildPalette();
    const QList<TMyBtn *> btns = buttons(0);
    ASSERT_EQ(btns.size(), 2);
    // Passes only if the tip the user sees equals the stored LongName character for character,
    // markup-like parts included.
    EXPECT_EQ(shownText(btns[0]->toolTip()), u"Wraps in <b> and </b> & more"_s);
    EXPECT_EQ(shownText(btns[1]->toolTip()), u"Writes &amp; <br>"_s);
}

TEST_F(PaletteWindow, WithoutAPageAButtonOnlyFillsTheConsole)
{
    writeAll(packages + u"hand.kpk"_s, readAll(dataFile(u"collections/handmade.kpk"_s)));
    writeList({{u"hand.kpk"_s, true}});
    // No page is ever added, so the macro can only be recorded.
    palette->BuildPalette();
    // Index 1 is the second button, the button-only component.
    buttons(0).value(1)->click();
    EXPECT_EQ(console, u"print \"<HR>\"\r\nprint \"<BR>\""_s);
    EXPECT_EQ(host.pageCount(), 0);
}

TEST_F(PaletteWindow, CollectionsNotInUseAndFailuresAreLeftOut)
{
    writeAll(packages + u"a.kpk"_s, readAll(dataFile(u"collections/handmade.kpk"_s)));
    writeAll(packages + u"b.kpk"_s, readAll(dataFile(u"collections/roundtrip.kpk"_s)));
    // The strip is copied beside the collections so the second collection's button picture can be
    // loaded.
    writeAll(packages + u"strip3.bmp"_s, readAll(dataFile(u"collections/strip3.bmp"_s)));
    // Four entries: a.kpk in use, b.kpk not in use, a missing file in use, then b.kpk again in
    // use. Only entries 1 and 4 become tabs. The missing file yields exactly one message, naming
    // its path inside the packages directory.
    writeList({{u"a.kpk"_s, true}, {u"b.kpk"_s, false}, {u"missing.kpk"_s, true},
               {u"b.kpk"_s, true}});
    palette->BuildPalette();
    EXPECT_EQ(asker.texts(), QStringList{ComponentPalette::oneFailedText(packages + u"missing.kpk"_s)});
    ASSERT_EQ(menuPages->count(), 2);
    EXPECT_EQ(menuPages->tabText(0), u"Pack 1"_s);
    EXPECT_EQ(menuPages->tabText(1), u"Pack 4"_s);
    EXPECT_EQ(commandMenu->actions().size(), 2);

    // The second collection's buttons carry indexes after the first one's components.
    const QList<TMyBtn *> second = buttons(1);
    ASSERT_EQ(second.size(), 3);   // its separator has no button
    // The first collection's components take indexes 1 to 3 (index 2 is its separator, and 4 is
    // out of range for it alone), so the second's start at 4. Four components, with the separator
    // lacking a button, give three buttons numbered 4 to 7.
    EXPECT_EQ(second[0]->CmdIndex, 4);
    EXPECT_EQ(second[2]->CmdIndex, 7);
    EXPECT_FALSE(second[0]->icon().isNull());   // picture 2 of the strip

    // The button-only component has no menu entry, its hot key goes unused.
    const QList<QAction *> entries = commandMenu->actions()[1]->menu()->actions();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_B));
    EXPECT_TRUE(entries[1]->isSeparator());
    EXPECT_EQ(entries[2]->text(), u"Wizard"_s);

    // Tearing down must empty both the tabs and the menu and leave AllCmd null.
    palette->TearDownPalette();
    EXPECT_EQ(menuPages->count(), 0);
    EXPECT_TRUE(commandMenu->actions().isEmpty());
    EXPECT_EQ(palette->AllCmd(), nullptr);
}

TEST_F(PaletteWindow, NoListMeansNothingIsBuilt)
{
    palette->BuildPalette();
    // With no list file at all, one message names the list's own path and no tab is made.
    EXPECT_EQ(asker.texts(), QStringList{ComponentPalette::allFailedText(packages + u"defpkg.ini"_s)});
    EXPECT_EQ(menuPages->count(), 0);
}

TEST_F(PaletteWindow, HotKeysOfTheWorkshopAndDuplicatesAreNotTaken)
{
    // Three components: one with Ctrl+S, which the test treats as a workshop key, and two that
    // both ask for Ctrl+Alt+Q.
    writeAll(packages + u"k.kpk"_s,
             "[MAINDATA]\r\nName=K\r\nRes=\r\nCompCount=3\r\n"
             "[Comp1]\r\nShortName=save\r\nHotKey=Ctrl+S\r\nPictureIndex=-1\r\n"
             "[Comp2]\r\nShortName=first\r\nHotKey=Ctrl+Alt+Q\r\nPictureIndex=-1\r\n"
             "[Comp3]\r\nShortName=second\r\nHotKey=Ctrl+Alt+Q\r\nPictureIndex=-1\r\n");
    writeList({{u"k.kpk"_s, true}});
    palette->BuildPalette();
    const QList<QAction *> entries = commandMenu->actions().value(0)->menu()->actions();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_TRUE(entries[0]->shortcut().isEmpty());
    // The first component to ask for a key keeps it, and the later duplicate gets none.
    EXPECT_EQ(entries[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Q));
    EXPECT_TRUE(entries[2]->shortcut().isEmpty());
}

TEST_F(PaletteWindow, OutOfRangeIndexDoesNothing)
{
    writeAll(packages + u"hand.kpk"_s, readAll(dataFile(u"collections/handmade.kpk"_s)));
    writeList({{u"hand.kpk"_s, true}});
    palette->BuildPalette();
    // Zero, a negative index and indexes past the last component are all ignored.
    for (int index : {0, -1, 4, 100})
        palette->RunComponent(index);
    EXPECT_TRUE(console.isEmpty());
    // Whether the runner is skipped or given the empty macro, console stays empty.
    palette->RunComponent(2);   // the separator: its macro is empty
    EXPECT_TRUE(console.isEmpty());
}

// The shipped collections are English on disk and shown in the run's language, except a text
// the user changed; building the palette writes nothing.
class ShippedPalette : public PaletteWindow
{
protected:
    // Puts English back after each test, so a language a case switched to does not reach later
    // tests.
    void TearDown() override { TestSupport::useLanguage(UiLanguage::English); }
};

TEST_F(ShippedPalette, ShippedTextsFollowTheLanguageAndEditedOnesShowAsStored)
{
    // Copies every shipped collection file and the shipped list from the source tree, named by an
    // environment variable, into the test's packages directory.
    const QDir shipped(qEnvironmentVariable("WEBORIA_SOURCE_DIR") + u"/data/packages"_s);
    for (const QString &name : shipped.entryList(QDir::Files))
        writeAll(packages + name, readAll(shipped.filePath(name)));
    QByteArray chars = readAll(packages + u"chars.kpk"_s);
    // Changes one stored ShortName, so that entry must show the stored text in every language
    // while its neighbours are translated.
    chars.replace("ShortName=&Non-breaking space\r\n", "ShortName=&Hard space\r\n");
    writeAll(packages + u"chars.kpk"_s, chars);

    // Per language: the expected tab titles, the edited entry's text, the next entry's text, and
    // the tip of the first button on the second tab.
    const struct
    {
        UiLanguage language;
        QStringList tabs;
        QString edited;
        QString shipped;
        QString toolTip;
    } cases[] = {
        {UiLanguage::Russian, {u"HTML"_s, u"Символы"_s, u"Мастера"_s}, u"&Hard space"_s, u"Знак «&меньше»"_s,
         u"Неразрывный пробел: мнемоника &nbsp; в позицию курсора"_s},
        {UiLanguage::English, {u"HTML"_s, u"Characters"_s, u"Wizards"_s}, u"&Hard space"_s, u"&Less-than sign"_s,
         u"Non-breaking space: the entity &nbsp; at the caret"_s},
    };
    for (const auto &c : cases) {
        TestSupport::useLanguage(c.language);
        // Rebuilds from disk after each language switch, so the texts come from the files every
        // time.
        palette->Rebuild();
        EXPECT_TRUE(asker.shown.isEmpty());
        QStringList tabs;
        for (int i = 0; i < menuPages->count(); ++i)
            tabs << menuPages->tabText(i);
        EXPECT_EQ(tabs, c.tabs);
        ASSERT_EQ(commandMenu->actions().size(), 3);
        EXPECT_EQ(commandMenu->actions()[1]->text(), c.tabs[1]);
        const QList<QAction *> entries = commandMenu->actions()[1]->menu()->actions();
        ASSERT_GT(entries.size(), 1);
        EXPECT_EQ(entries[0]->text(), c.edited);
        EXPECT_EQ(entries[1]->text(), c.shipped);
        EXPECT_EQ(shownText(buttons(1).value(0)->toolTip()), c.toolTip);
    }
    // After both rebuilds the collection and the list are byte-for-byte as written: translating
    // happens only on display.
    EXPECT_EQ(readAll(packages + u"chars.kpk"_s), chars);
    EXPECT_EQ(readAll(packages + u"defpkg.ini"_s), readAll(shipped.filePath(u"defpkg.ini"_s)));
}

} // namespace
