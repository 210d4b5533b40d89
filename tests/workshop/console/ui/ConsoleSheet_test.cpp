// SPDX-License-Identifier: GPL-3.0-or-later
// The console sheet: Exec runs the console's lines against the active page, and a palette
// component replaces the console's text with its macro before running it.
#include "workshop/console/ui/ConsoleSheet.h"

#include "platform/ScriptedAsker.h"
#include "tests/support/TestSupport.h"
#include "workshop/collections/ui/ComponentPalette.h"
#include "workshop/console/MemoryPage.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Sends a left-button press and then a release at the same point straight to the widget with
// sendEvent, so both are handled before the function returns. The release carries NoButton as the
// buttons still held.
void pressAndRelease(QWidget *widget, QPoint at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// Each run builds a fresh ConsoleContext over the fixture's host and asker, with '.' as its QChar
// field. asker is declared before host because host is constructed with it, and members are built
// in the order they are declared.
class ConsoleSheetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sheet.setRunner([this](const QString &program) {
            ConsoleContext context{host, asker, nullptr, {}, {}, QChar(u'.'), {}};
            return ::RunConsole(program, context);
        });
        // The sheet is shown at a fixed size so that its Exec panel has a real on-screen position
        // for mapToGlobal and the synthetic clicks.
        sheet.resize(400, 64);
        sheet.show();
    }

    ScriptedAsker asker;
    MemoryHost host{asker};
    ConsoleSheet sheet;
};

// Press and release are sent one at a time so the panel's look can be checked between them: sunken
// while held, raised after release. The program computes 6*7, so the page becomes x42, and the
// console text is left as typed.
TEST_F(ConsoleSheetTest, ExecRunsTheConsoleAgainstTheActivePage)
{
    MemoryPage &page = host.addPage(std::make_unique<MemoryPage>(u"x"_s));
    sheet.ConsoleEd->setPlainText(u"a = 6\nprint a*7\n"_s);

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), sheet.ExecBtnPan->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(sheet.ExecBtnPan, &press);
    EXPECT_EQ(sheet.ExecBtnPan->frameShadow(), QFrame::Sunken);   // pressed look
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5),
                        sheet.ExecBtnPan->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(sheet.ExecBtnPan, &release);
    EXPECT_EQ(sheet.ExecBtnPan->frameShadow(), QFrame::Raised);

    EXPECT_EQ(page.text(), u"x42"_s);
    EXPECT_TRUE(asker.shown.isEmpty());   // the final line break adds no empty line
    EXPECT_EQ(sheet.ConsoleEd->toPlainText(), u"a = 6\nprint a*7\n"_s);
}

// With no page in the host, RunConsole returns false and the exit line never runs, so no exit is
// requested.
TEST_F(ConsoleSheetTest, WithoutAPageExecDoesNothing)
{
    sheet.ConsoleEd->setPlainText(u"exit"_s);
    EXPECT_FALSE(sheet.RunConsole());
    EXPECT_FALSE(host.exitRequested);
}

// cls empties the page, but the console editor keeps the line that was run.
TEST_F(ConsoleSheetTest, ClsKeepsTheConsoleText)
{
    MemoryPage &page = host.addPage(std::make_unique<MemoryPage>(u"old text"_s));
    sheet.ConsoleEd->setPlainText(u"cls"_s);
    pressAndRelease(sheet.ExecBtnPan, QPoint(5, 5));
    EXPECT_EQ(page.text(), QString());
    EXPECT_EQ(sheet.ConsoleEd->toPlainText(), u"cls"_s);
}

// defpkg.ini lists a single pack, r.kpk. That pack's one component stores its macro under the key
// Marco, with \x7f between the two lines; the expected console text below shows \x7f read back as
// \n. The palette's callback hands each macro to sheet.RunMacro.
TEST_F(ConsoleSheetTest, PaletteButtonRunsItsMacroAndKeepsTypedConsoleText)
{
    const QString packages = TestSupport::freshDir(u"packages"_s);
    TestSupport::writeAll(packages + u"defpkg.ini"_s,
                          "[PACKS]\r\nCount=1\r\n[PACK1]\r\nfilename=r.kpk\r\npackname=R\r\n");
    TestSupport::writeAll(packages + u"r.kpk"_s,
                          "[MAINDATA]\r\nName=R\r\nRes=\r\nCompCount=1\r\n[Comp1]\r\nShortName=rule\r\n"
                          "PictureIndex=-1\r\nCaption=HR\r\nMarco=print \"<HR>\"\x7fprint \"<BR>\"\r\n");
    QMainWindow window;
    QMenu *commandMenu = window.menuBar()->addMenu(u"&Command"_s);
    QTabWidget *menuPages = ComponentPalette::CreateMenuPages(&window);
    ComponentPalette palette(menuPages, commandMenu, asker,
                             [this](const QString &macro) { sheet.RunMacro(macro); }, packages);
    palette.BuildPalette();

    MemoryPage &page = host.addPage(std::make_unique<MemoryPage>(u"x"_s));
    sheet.ConsoleEd->setPlainText(u"print \"typed earlier\""_s);
    const QList<TMyBtn *> buttons = menuPages->widget(0)->findChildren<TMyBtn *>();
    ASSERT_EQ(buttons.size(), 1);
    // The console already holds typed text, so the macro runs against the page but the console
    // keeps what was typed.
    buttons[0]->click();
    EXPECT_EQ(sheet.ConsoleEd->toPlainText(), u"print \"typed earlier\""_s);
    EXPECT_EQ(page.text(), u"x<HR><BR>"_s);

    // An empty console shows the component it ran, and keeps showing the latest one.
    const QString macro = u"print \"<HR>\"\nprint \"<BR>\""_s;
    sheet.ConsoleEd->clear();
    buttons[0]->click();
    EXPECT_EQ(sheet.ConsoleEd->toPlainText(), macro);
    sheet.RunMacro(u"print \"!\""_s);
    EXPECT_EQ(sheet.ConsoleEd->toPlainText(), u"print \"!\""_s);
    EXPECT_EQ(page.text(), u"x<HR><BR><HR><BR>!"_s);
}

} // namespace
