// SPDX-License-Identifier: GPL-3.0-or-later
// The browsing window offscreen: its panel, sizes, history and placement.
#include "platform/ScriptedAsker.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WaitUntil.h"
#include "tests/text/PrintQString.h"
#include "workshop/preview/ui/TIEForm.h"
#include "workshop/settings/SysUser.h"
#include "workshop/settings/Users.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Each test gets a fresh folder with settings in hive.ini, a default user and a scripted asker
// that records every message instead of showing it.
class IEFormTest : public ::testing::Test
{
protected:
    IEFormTest() : folder(TestSupport::freshDir(u"ieform"_s)), settings(folder + u"hive.ini"_s) {}
    QString page(const QString &name, const QString &title)
    {
        const QString path = folder + name;
        TestSupport::writeAll(path, "<html><head><title>" + title.toUtf8() + "</title></head><body>x</body></html>");
        return QUrl::fromLocalFile(path).toString();
    }
    // Waits for one page load; the engine may be slow to start offscreen.
    bool load(TIEForm &form, const QString &url)
    {
        // The spy is created before navigate, so a load that finishes quickly is not missed.
        QSignalSpy finished(form.WebView, &QWebEngineView::loadFinished);
        form.navigate(url);
        // Returns false after sixty seconds without a finished load. Callers assert on it so that
        // a stalled engine stops the test.
        return finished.wait(60000);
    }
    QString folder;
    TSysUser settings;
    TCurrentUser user;
    ScriptedAsker asker;
};

TEST_F(IEFormTest, PanelSizesAndFolding)
{
    // The user's stored size becomes the form's initial size.
    user.IEWidth = 700;
    user.IEHeight = 500;
    TIEForm form(settings, user, asker);
    EXPECT_EQ(form.objectName(), u"IEForm"_s);
    EXPECT_EQ(form.windowTitle(), u"Browsing..."_s);
    EXPECT_EQ(form.size(), QSize(700, 500));
    EXPECT_EQ(form.Size640Btn->text(), u"640\u00D7480"_s);   // the multiplication sign, no letter of either language
    EXPECT_EQ(form.LogoLbl->toolTip(), u"Tarvo Software online"_s);
    form.show();
    // Preset buttons resize to fixed sizes, here 800×600.
    form.Size800Btn->click();
    EXPECT_EQ(form.size(), QSize(800, 600));
    form.CustomBtn->click();                 // without Shift: the user's default size
    EXPECT_EQ(form.size(), QSize(700, 500));
    EXPECT_TRUE(form.SizeGrp->isHidden());

    // Shift is held on the form while CustomBtn is clicked. This opens the size group filled with
    // the user's 700×500 and DefaultChk checked.
    QTest::keyPress(&form, Qt::Key_Shift, Qt::ShiftModifier);   // with Shift: the size group
    form.CustomBtn->click();
    QTest::keyRelease(&form, Qt::Key_Shift);
    EXPECT_FALSE(form.SizeGrp->isHidden());
    EXPECT_EQ(form.WSpn->value(), 700);
    EXPECT_EQ(form.HSpn->value(), 500);
    EXPECT_TRUE(form.DefaultChk->isChecked());
    // Fold hides the main panel and shows the small one, and Unfold reverses it.
    form.FoldBtn->click();
    EXPECT_TRUE(form.BrowsPan->isHidden());
    EXPECT_FALSE(form.SubPan->isHidden());
    form.UnfoldBtn->click();
    EXPECT_FALSE(form.BrowsPan->isHidden());
    EXPECT_TRUE(form.SubPan->isHidden());

    form.WSpn->setValue(50);                 // kept within 100..1880
    EXPECT_EQ(form.WSpn->value(), 100);
    // The height is clamped to at most 1440.
    form.HSpn->setValue(5000);
    EXPECT_EQ(form.HSpn->value(), 1440);
    form.WSpn->setValue(900);
    form.HSpn->setValue(650);
    form.DefaultChk->setChecked(true);
    // Apply resizes to the spin values and hides the group. With DefaultChk checked it also stores
    // 900×650 as the user's default.
    form.ApplyBtn->click();
    EXPECT_EQ(form.size(), QSize(900, 650));
    EXPECT_TRUE(form.SizeGrp->isHidden());
    EXPECT_EQ(user.IEWidth, 900);
    EXPECT_EQ(user.IEHeight, 650);

    form.BackBtn->click();                   // no history yet
    // Each refusal is one asker message, so the second is read with last().
    EXPECT_EQ(asker.texts(), QStringList{u"Cannot go back!"_s});
    form.ForwardBtn->click();
    EXPECT_EQ(asker.texts().last(), u"Cannot go forward!"_s);

    form.move(30, 40);
    // close only hides the form and writes its placement to hive.ini. A fresh TSysUser over the
    // same file reads 900×650 back.
    form.close();                            // hidden, placement stored
    EXPECT_TRUE(form.isHidden());
    TSysUser reread(folder + u"hive.ini"_s);
    ASSERT_TRUE(reread.LoadWindow(reread.BrowserWindow, u"IEForm"_s));
    EXPECT_EQ(reread.BrowserWindow.Width, 900);
    EXPECT_EQ(reread.BrowserWindow.Height, 650);
}

TEST_F(IEFormTest, LoadsPagesAndKeepsHistoryAcrossClosing)
{
    TIEForm form(settings, user, asker);
    ASSERT_TRUE(load(form, page(u"one.html"_s, u"First page"_s)));
    // Once loading is done, Stop is disabled and the status bar ends with the loaded file's name.
    EXPECT_FALSE(form.StopBtn->isEnabled());
    EXPECT_TRUE(form.AddressBar->currentMessage().endsWith(u"one.html"_s)) << form.AddressBar->currentMessage().toStdString();
    // The title may change after loadFinished, so it is polled for up to ten seconds. The next
    // line reports if it never came.
    TestSupport::waitUntil([&] { return form.windowTitle() == u"Preview: First page"_s; }, 10s);
    EXPECT_EQ(form.windowTitle(), u"Preview: First page"_s);

    ASSERT_TRUE(load(form, page(u"two.html"_s, u"Second"_s)));
    form.close();
    EXPECT_TRUE(form.isHidden());
    // Navigating after close shows the form again, and history is kept: three entries.
    ASSERT_TRUE(load(form, page(u"three.html"_s, u"Third"_s)));   // shown again
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.WebView->history()->count(), 3);
    QSignalSpy finished(form.WebView, &QWebEngineView::loadFinished);
    form.BackBtn->click();
    // Back puts "Loading..." in the status bar at once, before the load finishes.
    EXPECT_EQ(form.AddressBar->currentMessage(), u"Loading..."_s);
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_TRUE(form.WebView->url().toString().endsWith(u"two.html"_s));
    // With pages behind, Back asks nothing.
    EXPECT_TRUE(asker.shown.isEmpty());
}

// The page's script asks for the file next to it and for a system file, by request and
// through a frame, as a hostile page copied into a site would: it reads nothing, while the
// page's own picture and style sheet (one folder up, in the site) still load.
TEST_F(IEFormTest, PreviewedScriptsCannotReadLocalFiles)
{
    TestSupport::writeAll(folder + u"docs/secret.txt"_s, "SECRET-CONTENT");
    TestSupport::writeAll(folder + u"look.css"_s, "body { color: rgb(1, 2, 3); }");
    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // The style sheet and the picture sit one folder above the page, the secret beside it in docs.
    ASSERT_TRUE(picture.save(folder + u"pic.png"_s));
    TestSupport::writeAll(folder + u"docs/thief.html"_s, R"(<html><head>
<link rel="stylesheet" href="../look.css"><title>start</title></head><body>
<img id="pic" src="../pic.png">
<iframe id="near" src="secret.txt"></iframe>
<iframe id="system" src="file:///etc/hostname"></iframe>
<script>
function read(url) {
  try {
    var request = new XMLHttpRequest();
    request.open("GET", url, false);
    request.send();
    return request.responseText;
  } catch (e) { return ""; }
}
var got = read("secret.txt") + read("file:///etc/hostname") + read("/etc/hostname");
document.title = got === "" ? "blocked" : "read:" + got;
</script></body></html>)");

    TIEForm form(settings, user, asker);
    form.show();
    QSignalSpy finished(form.WebView, &QWebEngineView::loadFinished);
    // The second argument is the site folder, which lets the page's ../look.css and ../pic.png
    // load from above its own folder.
    form.navigate(QUrl::fromLocalFile(folder + u"docs/thief.html"_s).toString(), folder);
    ASSERT_TRUE(finished.wait(60000));
    // Runs a script asynchronously and polls until the callback sets done, for up to thirty
    // seconds. Without a result it returns an invalid QVariant.
    const auto evaluate = [&form](const QString &script) {
        QVariant result;
        bool done = false;
        form.WebView->page()->runJavaScript(script, [&](const QVariant &value) {
            result = value;
            done = true;
        });
        TestSupport::waitUntil([&] { return done; }, 30s);
        return result;
    };
    // The page's script sets the title to "blocked" only when all three reads returned empty.
    EXPECT_EQ(evaluate(u"document.title"_s).toString(), u"blocked"_s);
    // A frame of the file beside it is another origin; the system file does not load at all.
    const QString hostname = QString::fromUtf8(TestSupport::readAll(u"/etc/hostname"_s)).trimmed();
    for (const auto &[frame, shown] : {std::pair{u"near"_s, u"denied"_s}, std::pair{u"system"_s, QString()}}) {
        // Reading the frame's body throws or fails for another origin, which the script turns into
        // 'denied'. A frame that never loaded yields empty text.
        const QString text = evaluate(u"(function() { try { return document.getElementById('%1')"
                                      u".contentDocument.body.innerText; } catch (e) { return 'denied'; } })()"_s
                                          .arg(frame)).toString();
        EXPECT_EQ(text, shown) << frame.toStdString();
        // Whatever a frame gives back, it must not include the host name.
        EXPECT_TRUE(hostname.isEmpty() || !text.contains(hostname)) << frame.toStdString();
    }
    // The picture loads once the page's own loading is done.
    TestSupport::waitUntil([&] { return evaluate(u"document.getElementById('pic').naturalWidth"_s).toInt() != 0; }, 30s);
    // The width 7 matches the picture saved above, so ../pic.png was served.
    EXPECT_EQ(evaluate(u"document.getElementById('pic').naturalWidth"_s).toInt(), 7);
    // The computed color comes from ../look.css, so the style sheet was served too.
    EXPECT_EQ(evaluate(u"getComputedStyle(document.body).color"_s).toString(), u"rgb(1, 2, 3)"_s);
}

} // namespace
