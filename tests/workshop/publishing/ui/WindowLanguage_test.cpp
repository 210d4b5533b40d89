// SPDX-License-Identifier: GPL-3.0-or-later
// The FTP settings window, the upload wizard and its progress window speak one language: every text they show,
// English or Russian. Nothing here connects: the wizard lists what changed on the disk.
#include "platform/ScriptedAsker.h"
#include "tests/support/LanguageWalk.h"
#include "tests/support/TestSupport.h"
#include "tests/workshop/publishing/PublishFixture.h"
#include "workshop/publishing/ui/FTPWizForm.h"
#include "workshop/publishing/ui/FTPWorkForm.h"
#include "workshop/publishing/ui/FtpSetupForm.h"
#include "workshop/settings/SysUser.h"

#include <QTreeWidget>

#include <functional>
#include <iterator>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A site with a page, a picture and an archive waiting for their first upload.
struct Services
{
    Services()
    {
        site.addFile(0, u"index.html"_s, "<p>home</p>");
        site.addFile(0, u"logo.gif"_s, "GIF89a", u"img"_s, {}, 11);
        site.addFile(1, u"setup.zip"_s, "PK", {}, {}, 15);
    }

    TestSite site;
    TSysUser sysUser{TestSupport::scratchDir() + u"registry.ini"_s};
    ScriptedAsker asker;
};

struct WindowCase
{
    const char *name;
    std::function<std::unique_ptr<QWidget>(Services &)> make;
};

const WindowCase Windows[] = {
    {"FtpSetupForm", [](Services &) { return std::make_unique<TFtpSetupForm>(); }},
    {"FTPWizForm", [](Services &s) {
         auto wizard = std::make_unique<TFTPWizForm>(
             *s.site.project, TFTPWizForm::Services{s.sysUser, s.asker, {}, {}, {}});
         wizard->RefreshBtnClick();
         EXPECT_EQ(wizard->ListV->topLevelItemCount(), 3);   // the rows are walked too
         return wizard;
     }},
    // The upload's progress window as it opens, before any server answers.
    {"FTPWorkForm", [](Services &) { return std::make_unique<TFTPWorkForm>(); }},
};

const char *windowName(int index)
{
    return Windows[index].name;
}

class PublishingWindowLanguage : public TestSupport::LanguageWalk<>
{
};

TEST_P(PublishingWindowLanguage, ShowsNoTextOfTheOtherLanguage)
{
    Services services;
    const std::unique_ptr<QWidget> form = Windows[window()].make(services);
    // The test project's root names are the user's data.
    EXPECT_EQ(TestSupport::foreignTexts(*form, language(), {u"Main"_s, u"Files"_s}), QStringList());
}

WEBORIA_WALK_WINDOWS(PublishingWindowLanguage, std::size(Windows), windowName);

} // namespace
