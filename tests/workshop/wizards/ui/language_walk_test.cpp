// SPDX-License-Identifier: GPL-3.0-or-later
// Every wizard and builder window, made in English and in Russian, shows only texts of the
// language of the run: no Cyrillic in English, no English words in Russian beyond names.
#include "../WizardTestHost.h"
#include "BuilderWindowFixture.h"
#include "WindowDriver.h"

#include "platform/ProgramDir.h"
#include "tests/support/TestLanguage.h"
#include "tests/support/WindowTexts.h"
#include "workshop/wizards/ui/JSMasterForm.h"
#include "workshop/wizards/ui/TFileWizForm.h"
#include "workshop/wizards/ui/TNewFileForm.h"
#include "workshop/wizards/ui/TNewProjForm.h"
#include "workshop/wizards/ui/TNewRootForm.h"
#include "workshop/wizards/ui/TProjPropForm.h"
#include "workshop/wizards/ui/blockpropForm.h"
#include "workshop/wizards/ui/cssbForm.h"
#include "workshop/wizards/ui/fontForm.h"
#include "workshop/wizards/ui/insertimgForm.h"
#include "workshop/wizards/ui/insobjForm.h"
#include "workshop/wizards/ui/linksForm.h"
#include "workshop/wizards/ui/listForm.h"
#include "workshop/wizards/ui/tablemainForm.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace WindowDriver;

namespace {

// Names a Russian window shows on purpose: HTML and CSS keywords and values, script
// keywords, address schemes, charset and DOCTYPE names, the languages of the code and the
// fonts installed.
QStringList namesShownAsTheyAre()
{
    QStringList names = {u"switch"_s, u"else"_s, u"default"_s, u"mailto"_s, u"news"_s,
                         u"javascript"_s, u"Transitional"_s, u"Strict"_s, u"Final"_s,
                         u"JavaScript"_s, u"VBScript"_s, u"Perl"_s, u"Pascal"_s, u"Java"_s,
                         u"Applet"_s, u"Windows"_s, u"Builder"_s, u"untitled"_s, u"Frame"_s,
                         u"HiddenFrame"_s, u"MainRoot"_s, u"Root"_s, u"import"_s, u"cgi"_s,
                         u"bin"_s,
                         // user data: the test project's template root, the file type table
                         u"Шаблон"_s, u"Image"_s,
                         // the vendor named as the templates' author
                         u"Tarvo"_s, u"Software"_s};
    // The templates and sample scripts are listed by their file names.
    const QString templates = qEnvironmentVariable("WEBORIA_SOURCE_DIR") + u"/data/templates"_s;
    for (QDirIterator it(templates, {u"*.ini"_s, u"*.js"_s}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        names << QFileInfo(it.next()).completeBaseName();
    for (const QString &family : QFontDatabase::families())
        names << family.split(QRegularExpression(u"[^A-Za-z]+"_s), Qt::SkipEmptyParts);
    return names;
}

struct Walk
{
    const char *name;
    // Makes the window; `host` holds an open project, `call` a page of it.
    std::function<std::unique_ptr<QWidget>(WizardTestHost &host, const BuilderCall &call)> make;
};

const Walk walks[] = {
    {"StyleBuilder", [](auto &, const auto &c) { return std::make_unique<TCSSBForm>(c); }},
    {"TableWizard", [](auto &, const auto &c) { return std::make_unique<TTableForm>(c); }},
    {"ListWizard", [](auto &, const auto &c) { return std::make_unique<TListForm>(c, QString()); }},
    {"LinkWizard", [](auto &, const auto &c) { return std::make_unique<TLinkForm>(c, QString()); }},
    {"ObjectWizard", [](auto &, const auto &c) { return std::make_unique<TInsObjForm>(c, u"OBJECT"_s); }},
    {"FontWizard", [](auto &, const auto &c) { return std::make_unique<TFontForm>(c); }},
    {"HeadingWizard", [](auto &, const auto &c) { return std::make_unique<TBlockPropForm>(c, u"H"_s); }},
    {"ScriptBuilder", [](auto &, const auto &c) { return std::make_unique<TJSMasterForm>(c); }},
    {"PictureWizard", [](auto &, const auto &c) { return std::make_unique<TInsertImgForm>(c); }},
    {"NewFile", [](auto &h, const auto &) { return std::make_unique<TNewFileForm>(h); }},
    {"PageHeaderWizard",
     [](auto &h, const auto &) {
         return std::make_unique<TFileWizForm>(
             h, FileWizJob{h.project()->GetRootDir() + u"MainRoot/p.htm"_s, h.project(), 0, {}, {}, false},
             u"P"_s);
     }},
    {"NewRoot", [](auto &h, const auto &) { return std::make_unique<TNewRootForm>(h, *h.project(), nullptr); }},
    {"RootProperties",
     [](auto &h, const auto &) { return std::make_unique<TNewRootForm>(h, *h.project(), h.project()->GetRoot(0)); }},
    {"ProjectProperties", [](auto &h, const auto &) { return std::make_unique<TProjPropForm>(h, *h.project()); }},
    {"NewProject", [](auto &h, const auto &) { return std::make_unique<TNewProjForm>(h); }},
};

using WalkCase = std::tuple<int, UiLanguage>;

class WindowLanguage : public BuilderWindowFixture, public testing::WithParamInterface<WalkCase>
{
protected:
    void SetUp() override
    {
        WindowDriver::installShippedTemplates();   // their names and comments are shown too
        TestSupport::useLanguage(std::get<1>(GetParam()));
    }
    void TearDown() override { TestSupport::useLanguage(UiLanguage::English); }
};

TEST_P(WindowLanguage, ShowsOnlyTheLanguageOfTheRun)
{
    const auto [index, language] = GetParam();
    WizardTestHost host;
    host.makeProject(TestSupport::freshDir(u"walk"_s));
    std::unique_ptr<QWidget> window = walks[index].make(host, call());
    window->show();   // the language file is applied on showing; hidden pages count too
    const QStringList foreign = TestSupport::foreignTexts(*window, language, namesShownAsTheyAre());
    EXPECT_TRUE(foreign.isEmpty()) << foreign.join(u"\n"_s).toStdString();
    EXPECT_FALSE(TestSupport::shownTexts(*window).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowLanguage,
    testing::Combine(testing::Range(0, int(std::size(walks))),
                     testing::Values(UiLanguage::English, UiLanguage::Russian)),
    [](const testing::TestParamInfo<WalkCase> &info) {
        return std::string(walks[std::get<0>(info.param)].name)
            + (std::get<1>(info.param) == UiLanguage::English ? "English" : "Russian");
    });

} // namespace

// Counts take the Russian plural form their number needs.
TEST_F(BuilderWindowFixture, RussianCountsTakeTheirPluralForm)
{
    TestSupport::useLanguage(UiLanguage::Russian);
    {
        TJSMasterForm form(call());
        auto *count = control<QSpinBox>(&form, u"InsSwBeginSpn"_s);
        for (const auto &[n, suffix] : {std::pair{1, u" вариант"_s}, {3, u" варианта"_s}, {5, u" вариантов"_s},
                                        {21, u" вариант"_s}, {12, u" вариантов"_s}}) {
            count->setValue(n);
            EXPECT_EQ(count->suffix(), suffix) << n;
        }
        EXPECT_EQ(control<QPushButton>(&form, u"OkBtn"_s)->text(), u"&Далее >"_s);
    }
    TestSupport::useLanguage(UiLanguage::English);
}
