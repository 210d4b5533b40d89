// SPDX-License-Identifier: GPL-3.0-or-later
#include "BuilderWindowFixture.h"
#include "tests/workshop/wizards/BuilderProject.h"
#include "workshop/wizards/ui/insertimgForm.h"

#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMovie>
#include <QSpinBox>
#include <QMouseEvent>

using namespace Qt::StringLiterals;
using namespace WindowDriver;

namespace {

class PictureWindow : public BuilderWindowFixture
{
protected:
    // Each test gets a fresh folder with four data pictures plus an 88x31 JPEG drawn here, so
    // sizes are known without reading the data files.
    void SetUp() override
    {
        pictures = TestSupport::freshDir(u"pictures"_s);
        for (const char *name : {"static.gif", "anim.gif", "wide.png", "top-down.bmp"})
            QFile::copy(TestSupport::dataFile(u"wizards/"_s + QString::fromLatin1(name)),
                        pictures + QString::fromLatin1(name));
        QImage logo(88, 31, QImage::Format_RGB32);
        logo.fill(Qt::darkGreen);
        // ASSERT stops the fixture setup if the JPEG cannot be written, since every test selects
        // it.
        ASSERT_TRUE(logo.save(pictures + u"logo.jpg"_s, "JPEG"));
    }
    // Clears the list, then selects each name. A name missing or listed twice fails through
    // ASSERT, which returns from this helper only, not from the calling test.
    void select(TInsertImgForm &form, const QStringList &names)
    {
        auto *list = control<QListWidget>(&form, u"FileListBox"_s);
        list->clearSelection();
        for (const QString &name : names) {
            const auto items = list->findItems(name, Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1) << name.toStdString();
            items.first()->setSelected(true);
        }
    }
    QString pictures;
};

TEST_F(PictureWindow, SizesPreviewAndAnimation)
{
    TInsertImgForm form(call());
    form.show();
    // The folder is set after show, and that fills FileListBox.
    form.setFolder(pictures);
    // The page is not in a project, so the group for copying into one stays hidden.
    EXPECT_FALSE(control<QGroupBox>(&form, u"NewPUGrp"_s)->isVisible());
    select(form, {u"wide.png"_s});
    // The group title reports the file's own size, 600x200, while the preview label is shown at
    // 300x100.
    EXPECT_TRUE(control<QGroupBox>(&form, u"PictureBox"_s)->title().startsWith(u"Picture: 600x200, "_s));
    EXPECT_EQ(control<QLabel>(&form, u"Image"_s)->size(), QSize(300, 100));
    select(form, {u"top-down.bmp"_s});
    // pictureSize gives the file's dimensions, not the preview's: the bitmap is 100x50 though its
    // preview is 300x162.
    EXPECT_EQ(form.pictureSize(), (PictureSize{100, 50}));
    EXPECT_EQ(control<QLabel>(&form, u"Image"_s)->size(), QSize(300, 162));
    select(form, {u"logo.jpg"_s});
    EXPECT_EQ(form.pictureSize(), (PictureSize{88, 31}));
    select(form, {u"static.gif"_s});
    EXPECT_EQ(form.pictureSize(), (PictureSize{40, 20}));

    select(form, {u"anim.gif"_s});
    // A mouse release on the preview starts the animation. The label is replaced by GIFAnimator
    // playing GIFMovie. This local named click hides the helper of that name for the rest of the
    // test.
    QMouseEvent click(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control<QLabel>(&form, u"Image"_s), &click);
    auto *movie = form.findChild<QMovie *>(u"GIFMovie"_s);
    ASSERT_TRUE(movie);
    EXPECT_EQ(movie->state(), QMovie::Running);
    EXPECT_EQ(movie->frameCount(), 3);
    EXPECT_TRUE(control<QLabel>(&form, u"GIFAnimator"_s)->isVisible());
    EXPECT_FALSE(control<QLabel>(&form, u"Image"_s)->isVisible());
    // For the animation, pictureSize is the GIF's own 30x10, not the earlier static picture's
    // 40x20.
    EXPECT_EQ(form.pictureSize(), (PictureSize{30, 10}));
    grab(&form, u"insertimg"_s);
}

TEST_F(PictureWindow, OutsideProjectInEveryStyle)
{
    const QString site = TestSupport::freshDir(u"site"_s);
    // The page's file puts its folder at `site`, so a picture from outside it is copied there and
    // referred to by its bare name.
    page.setFileName(site + u"index.htm"_s);
    const QString expected[] = {
        u"<IMG SRC=\"logo.jpg\" HEIGHT=\"31\" WIDTH=\"88\" ALT=\"\" BORDER=\"0\">"_s,
        u"<IMG SRC=\"logo.jpg\" HEIGHT=\"31\" WIDTH=\"88\" ALT=\"\" BORDER=\"0\" />"_s,
        u"<img src=\"logo.jpg\" height=\"31\" width=\"88\" alt=\"\" border=\"0\">"_s,
        u"<img src=\"logo.jpg\" height=\"31\" width=\"88\" alt=\"\" border=\"0\" />"_s};
    for (int i = 0; i < 4; ++i) {
        resetPage();
        TInsertImgForm form(call(styles[i].tagStyle));
        form.show();
        form.setFolder(pictures);
        select(form, {u"logo.jpg"_s, u"wide.png"_s});
        // OK does nothing while two files are selected; the form stays open.
        click(&form, u"OkBtn"_s);   // two files: nothing happens
        EXPECT_TRUE(form.isVisible());
        select(form, {u"logo.jpg"_s});
        click(&form, u"OkBtn"_s);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(page.text(), expected[i]) << styles[i].name;
    }
    // Only the lowercase XHTML form is checked for well-formedness, since the others are not meant
    // to be XML.
    EXPECT_TRUE(WizardChecks::WellFormed(expected[3]));
    EXPECT_TRUE(QFile::exists(site + u"logo.jpg"_s));

    // A different picture of that name is next to the page: asked; No writes a free name.
    QImage other(5, 5, QImage::Format_RGB32);
    other.fill(Qt::red);
    // A different picture now has the same name next to the page, which triggers the question
    // answered below.
    ASSERT_TRUE(other.save(site + u"logo.jpg"_s, "JPEG"));
    resetPage();
    TInsertImgForm form(call());
    form.setFolder(pictures);
    select(form, {u"logo.jpg"_s});
    control<QComboBox>(&form, u"AlignBox"_s)->setCurrentIndex(1);
    control<QSpinBox>(&form, u"BorderSpn"_s)->setValue(2);
    // Answering No keeps the existing file and copies the picture under a free name, logo_2.jpg.
    // Align index 1 gives ALIGN="Left" and the border spinner gives BORDER="2".
    asker.queueAnswer(AskAnswer::No);
    click(&form, u"OkBtn"_s);
    EXPECT_EQ(page.text(), u"<IMG SRC=\"logo_2.jpg\" HEIGHT=\"31\" WIDTH=\"88\" ALT=\"\" BORDER=\"2\" ALIGN=\"Left\">"_s);
    EXPECT_TRUE(QFile::exists(site + u"logo_2.jpg"_s));
}

TEST_F(PictureWindow, CopiedIntoTheProject)
{
    BuilderProject project(u"imgwindow"_s);
    ProjectPage projectPage(*project.addFile(0, u"a.htm"_s, u"docs"_s));
    QStringList treeNodes;
    BuilderCall c = call();
    c.page = &projectPage;
    // The call is pointed at a page inside the project, and unitAdded records each unit the form
    // adds, standing in for the project tree.
    c.where = {project.project.get(), &projectPage};
    c.unitAdded = [&](TUnit *unit) { treeNodes << unit->Name; };
    TInsertImgForm form(c);
    form.show();
    auto *NewPUGrp = control<QGroupBox>(&form, u"NewPUGrp"_s);
    EXPECT_TRUE(NewPUGrp->isVisible());
    EXPECT_EQ(control<QComboBox>(&form, u"RootBox"_s)->currentText(), u"Main"_s);
    // The root and folder start at the page's own location, root "Main" and folder "docs".
    // SubDirBox names a folder below that.
    EXPECT_EQ(control<QComboBox>(&form, u"DirBox"_s)->currentText(), u"docs"_s);
    control<QComboBox>(&form, u"SubDirBox"_s)->setCurrentText(u"old"_s);
    form.setFolder(pictures);
    select(form, {u"wide.png"_s});
    // The file name field starts with the chosen file's base name; the typed name replaces it and
    // keeps the .png extension.
    EXPECT_EQ(control<QLineEdit>(&form, u"FNEd"_s)->text(), u"wide"_s);
    setText(&form, u"FNEd"_s, u"banner"_s);
    grab(&form, u"insertimg-project"_s);
    click(&form, u"OkBtn"_s);
    // Inside the project, SRC is relative to the page's folder and ALT holds the file name, unlike
    // the empty ALT outside a project.
    EXPECT_EQ(projectPage.text(),
              u"<IMG SRC=\"old/banner.png\" HEIGHT=\"200\" WIDTH=\"600\" ALT=\"banner.png\" BORDER=\"0\">"_s);
    EXPECT_EQ(treeNodes, QStringList{u"banner.png"_s});
    // The copy lands in the root's folder under the page's folder and the chosen subfolder, and is
    // added as one unit.
    EXPECT_TRUE(QFile::exists(project.folder + u"www/docs/old/banner.png"_s));
}

} // namespace
