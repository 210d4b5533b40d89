// SPDX-License-Identifier: GPL-3.0-or-later
#include "BuilderWindowFixture.h"
#include "platform/ProgramDir.h"
#include "workshop/wizards/ui/JSMasterForm.h"

#include <QDir>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;
using namespace WindowDriver;

namespace {

// Before each test, the fixture writes two script templates into the program's
// templates/JavaScript folder. The comment block at the head of each file serves as its
// description in the list.
class ScriptWindow : public BuilderWindowFixture
{
protected:
    void SetUp() override
    {
        // mkpath makes sure the folder exists, and the files are rewritten each time, since a test
        // below deletes the folder.
        const QString folder = ProgramDirFile(u"templates/JavaScript/"_s);
        QDir().mkpath(folder);
        TestSupport::writeAll(folder + u"alpha.js"_s, "/*\nFirst one.\n*/\nfunction alpha() {}\n");
        TestSupport::writeAll(folder + u"beta.js"_s, "/*\nSecond one.\nCopyright me\n*/\nfunction beta() {}\n");
    }
    // Picking an action radio and pressing OK leaves the first page for that action's page. Action
    // 0 builds a function, 1 links an external file and 2 inserts templates.
    void choose(TJSMasterForm &form, int action)
    {
        control<QRadioButton>(&form, u"MakeRadio%1"_s.arg(action))->setChecked(true);
        click(&form, u"OkBtn"_s);
    }
};

TEST_F(ScriptWindow, FunctionSkeleton)
{
    resetPage(u"x"_s, u"// sel\n"_s);
    TJSMasterForm form(call());
    form.show();
    choose(form, 0);
    EXPECT_EQ(control<QPushButton>(&form, u"OkBtn"_s)->text(), u"&Finish"_s);
    setText(&form, u"FNameEd"_s, u"f"_s);
    setText(&form, u"InValuesEd"_s, u"a, b"_s);
    check(&form, u"InsLoopChk"_s, true);
    click(&form, u"OkBtn"_s);   // a loop without its type
    EXPECT_EQ(asker.texts(), QStringList{u"The entered parameters are not valid."_s});
    // Loop type index 0 yields a "for" loop in the output below.
    control<QComboBox>(&form, u"LoopTypeBox"_s)->setCurrentIndex(0);
    setText(&form, u"LoopCondEd"_s, u"i=0; i<a; i++"_s);
    // The if positions are disabled until "Add if" is checked.
    EXPECT_FALSE(control<QCheckBox>(&form, u"InsIFLoopChk"_s)->isEnabled());
    check(&form, u"InsIFChk"_s, true);
    check(&form, u"InsIFLoopChk"_s, true);
    setText(&form, u"InsIFLoopEd"_s, u"i == 2"_s);
    // Once the if inside the loop is checked, its else checkbox becomes enabled, but the else text
    // stays disabled until that box is checked.
    EXPECT_TRUE(control<QCheckBox>(&form, u"InsIFelseChk2"_s)->isEnabled());
    EXPECT_FALSE(control<QLineEdit>(&form, u"InsIFelseEd2"_s)->isEnabled());
    check(&form, u"InsSwChk"_s, true);
    check(&form, u"InsSwEndChk"_s, true);
    setText(&form, u"InsSwEndEd"_s, u"a"_s);
    // The spin value 2 gives two empty "case :" lines in the switch.
    control<QSpinBox>(&form, u"InsSwEndSpn"_s)->setValue(2);
    grab(&form, u"jsmaster-function"_s);
    // The check button shows the source through the fixture's showSource, which records the title
    // first, then the text.
    click(&form, u"ChkBtn"_s);
    EXPECT_EQ(sources.value(0), u"Source - JavaScript Builder"_s);
    click(&form, u"OkBtn"_s);
    // The selected text stays in place, and the function skeleton is inserted right after it.
    EXPECT_EQ(page.text(), u"x// sel\nfunction f(a, b) {\n\nfor (i=0; i<a; i++) {\n if (i == 2) {\n  \n }\n} //End of for\n"
                           u" switch (a) {\n  case :\n  case :\n }\n\n} //end of f"_s);
}

TEST_F(ScriptWindow, StatementsWithoutName)
{
    TJSMasterForm form(call());
    form.show();
    choose(form, 0);
    check(&form, u"InsIFChk"_s, true);
    check(&form, u"InsIFBeginChk"_s, true);
    setText(&form, u"InsIFBeginEd"_s, u"x"_s);
    check(&form, u"InsIFelseChk1"_s, true);
    click(&form, u"OkBtn"_s);   // No: stays
    EXPECT_EQ(asker.texts().last(), u"No function name is given.\nInsert the statements only?"_s);
    EXPECT_TRUE(form.isVisible());
    asker.queueAnswer(AskAnswer::Yes);
    click(&form, u"OkBtn"_s);
    // After Yes, only the if..else statements are inserted, with no function around them.
    EXPECT_EQ(page.text(), u"\n if (x) {\n  \n } else {\n  \n } //End of if..else\n"_s);
}

TEST_F(ScriptWindow, ExternalFileAndTemplates)
{
    const QString lib = TestSupport::freshDir(u"js"_s) + u"lib.js"_s;
    TestSupport::writeAll(lib, "var x;");
    const QString site = TestSupport::freshDir(u"site"_s);
    page.setFileName(site + u"index.htm"_s);
    {
        TJSMasterForm form(call());
        form.show();
        choose(form, 1);
        // A path that does not exist is reported, and the form stays open.
        setText(&form, u"JSFileEd"_s, lib + u"x"_s);
        click(&form, u"OkBtn"_s);
        EXPECT_EQ(asker.texts(), QStringList{u"The file "_s + lib + u"x was not found."_s});
        EXPECT_TRUE(form.isVisible());
        // The queued file is what the browse dialog returns, so it fills JSFileEd.
        asker.queueFile(lib);
        click(&form, u"JSBrowsBtn"_s);
        click(&form, u"OkBtn"_s);
        // Copying is on by default because the fixture sets copyObj. The script is copied next to
        // the page, and SRC holds just its name.
        EXPECT_EQ(page.text(), u"<SCRIPT SRC=\"lib.js\" TYPE=\"text/JavaScript\"></SCRIPT>"_s);
        EXPECT_EQ(TestSupport::readAll(site + u"lib.js"_s), "var x;");
    }
    resetPage();
    {
        TJSMasterForm form(call());
        form.show();
        choose(form, 1);
        setText(&form, u"JSFileEd"_s, lib);
        check(&form, u"CopyChk"_s, false);
        click(&form, u"OkBtn"_s);
        EXPECT_TRUE(page.text().startsWith(u"<SCRIPT SRC=\"file:///"_s));
        EXPECT_TRUE(WizardChecks::WellFormed(page.text()));
    }
    resetPage();
    TJSMasterForm form(call());
    form.show();
    choose(form, 2);
    auto *list = control<QListWidget>(&form, u"SamplesList"_s);
    ASSERT_EQ(list->count(), 2);
    click(&form, u"OkBtn"_s);
    EXPECT_EQ(asker.texts().last(), u"No item is selected."_s);
    list->setCurrentRow(1);
    // Each line of the header comment gets a trailing space, and the lines are joined with
    // newlines.
    EXPECT_EQ(control<QPlainTextEdit>(&form, u"DescrBox"_s)->toPlainText(), u"Second one. \nCopyright me "_s);
    grab(&form, u"jsmaster-templates"_s);
    // Insertion takes the checked items in list order. Each contributes the code after its comment
    // block, preceded by a newline.
    list->item(0)->setCheckState(Qt::Checked);
    list->item(1)->setCheckState(Qt::Checked);
    click(&form, u"OkBtn"_s);
    EXPECT_EQ(page.text(), u"\nfunction alpha() {}\nfunction beta() {}"_s);
}

// The missing folder is reported as soon as the form is built, before it is shown.
TEST_F(ScriptWindow, MissingTemplateFolderIsReported)
{
    QDir(ProgramDirFile(u"templates/JavaScript/"_s)).removeRecursively();
    TJSMasterForm form(call());
    EXPECT_EQ(asker.texts(),
              QStringList{u"Could not read the script templates in "_s + ProgramDirFile(u"templates/JavaScript/"_s)
                          + u".\nThe program may not be installed completely."_s});
}

} // namespace
