// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/ui/TNewProjForm.h"

#include "platform/ProgramDir.h"
#include "workshop/sitedisk/SiteAdopt.h"
#include "workshop/wizards/WizardHost.h"
#include "workshop/wizards/ui/DecorPage.h"
#include "workshop/wizards/ui/FileField.h"
#include "workshop/publishing/ui/FtpSetupForm.h"
#include "workshop/wizards/ui/SiteTextsPanel.h"
#include "workshop/wizards/ui/TFileWizForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Shown by pageShown as the total in the window title; it equals the number of pages the
// constructor adds to Pages.
constexpr int StepCount = 5;

template <typename W>
W *named(W *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

// Builds an empty page whose first row is its heading, bold and 1.2 times the label's font (a 10
// pt font gives 12 pt). The page's vertical layout is handed back through the out-parameter so the
// caller adds its controls below the heading.
QWidget *page(const QString &name, const QString &heading, QWidget *parent, QVBoxLayout **layout)
{
    auto *w = named(new QWidget(parent), name);
    auto *label = new QLabel(heading, w);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    label->setFont(font);
    *layout = new QVBoxLayout(w);
    (*layout)->addWidget(label);
    return w;
}

// A small picture of a frame layout: the page split as the FRAMESET would split it.
QIcon layoutIcon(int layout)
{
    // Draws on a 40x30 white pixmap with a border at 0..39 by 0..29. Case 1 splits off a top band
    // at y=10, case 2 a left column at x=13, cases 3 and 4 make three rows or three columns, and
    // cases 5 and 6 split the band or column again. Case 7 crosses one full line of each kind,
    // giving four panes. Layout 0 and any other value stay an unsplit frame.
    QPixmap pixmap(40, 30);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setPen(QPen(Qt::darkBlue, 1));
    p.drawRect(0, 0, 39, 29);
    switch (layout) {
    case 1: p.drawLine(0, 10, 39, 10); break;
    case 2: p.drawLine(13, 0, 13, 29); break;
    case 3: p.drawLine(0, 8, 39, 8); p.drawLine(0, 20, 39, 20); break;
    case 4: p.drawLine(12, 0, 12, 29); p.drawLine(26, 0, 26, 29); break;
    case 5: p.drawLine(0, 8, 39, 8); p.drawLine(13, 8, 13, 29); break;
    case 6: p.drawLine(13, 0, 13, 29); p.drawLine(13, 12, 39, 12); break;
    case 7: p.drawLine(0, 12, 39, 12); p.drawLine(16, 0, 16, 29); break;
    default: break;
    }
    return QIcon(pixmap);
}

} // namespace

// m_answers starts from the settings' defaults and is the state that checkPage updates and
// FTPBtnClick edits. Pages are added in step order, so a page index is its step number minus one.
TNewProjForm::TNewProjForm(WizardHost &host, QWidget *parent)
    : WizardDialog(u"NewProjForm"_s, parent), m_host(host),
      m_answers(DefaultNewProjAnswers(host.settings()))
{
    Asker &asker = host.asker();
    Pages->addWidget(firstPage());
    Pages->addWidget(rootsPage());
    QVBoxLayout *layout = nullptr;
    // The same layout pointer is reused. Each call to page() overwrites it with the new page's
    // layout before it is used.
    QWidget *decor = page(u"Decor"_s, tr("Site default decoration for HTML documents"), this, &layout);
    m_decor = new DecorPage(asker, decor);
    m_decor->setExportCaption(tr("Do not define styles here"));
    layout->addWidget(m_decor, 1);
    Pages->addWidget(decor);
    QWidget *description = page(u"Description"_s, tr("Site description, keywords, etc."), this, &layout);
    m_texts = new SiteTextsPanel(asker, description);
    m_texts->setFragmentFolder(ProgramDirFile(u"templates/"_s));
    layout->addWidget(m_texts, 1);
    Pages->addWidget(description);
    Pages->addWidget(framesPage());
    // Must come after every page is built, because it writes into the controls of all five steps
    // and then sets which frame tabs are visible.
    setAnswers(m_answers);
    connect(m_decor, &DecorPage::previewRequested, this, [this] {
        // The preview is composed from the decoration answers alone, with an empty second
        // argument.
        m_preview.show(ComposePreview(m_decor->answers(), {}), this);
    });
    showPage(0);
}

QWidget *TNewProjForm::firstPage()
{
    Asker &asker = m_host.asker();
    QVBoxLayout *layout = nullptr;
    QWidget *w = page(u"First"_s, tr("Welcome to Project Wizard!"), this, &layout);
    DirEd = new FileField(u"DirEd"_s, FileField::Kind::Folder, asker, w);
    FilenameEd = new FileField(u"FilenameEd"_s, FileField::Kind::SaveFile, asker, w);
    FilenameEd->setFilter(tr("KLP Files (*.klp)"));
    StorePathChk = named(new QCheckBox(tr("Do not store full path in project file"), w), u"StorePathChk"_s);
    ProjNameEd = named(new QLineEdit(w), u"ProjNameEd"_s);
    WWWEd = named(new QLineEdit(w), u"WWWEd"_s);
    // autoDefault is off so that Enter pressed while the button has focus does not open the FTP
    // settings instead of moving the wizard on.
    auto *ftp = named(new QPushButton(u"..."_s, w), u"FTPBtn"_s);
    ftp->setAutoDefault(false);
    ftp->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    ExistingChk = named(new QCheckBox(tr("&Use an existing folder: the site's folder becomes the "
                                         "project's root as it is"), w), u"ExistingChk"_s);
    SecondRootEd = new FileField(u"SecondRootEd"_s, FileField::Kind::Folder, asker, w);
    SecondRootEd->edit()->setPlaceholderText(tr("optional, a folder beside the site such as cgi-bin"));
    StartPageChk = named(new QCheckBox(tr("Write a start page into the site (asks before replacing one)"), w),
                         u"StartPageChk"_s);
    m_dirLabel = new QLabel(w);
    // Kept in a member so existingToggled can hide and show the rows that apply only to an
    // existing folder.
    auto *form = m_firstForm = new QFormLayout;
    form->addRow(QString(), ExistingChk);
    form->addRow(m_dirLabel, DirEd);
    form->addRow(tr("Second root folder:"), SecondRootEd);
    form->addRow(QString(), StartPageChk);
    form->addRow(tr("Name of project file:"), FilenameEd);
    form->addRow(QString(), StorePathChk);
    form->addRow(tr("Project name (alias):"), ProjNameEd);
    form->addRow(tr("Default web address:"), WWWEd);
    form->addRow(tr("Default FTP settings:"), ftp);
    layout->addLayout(form);
    layout->addStretch(1);
    connect(ftp, &QPushButton::clicked, this, &TNewProjForm::FTPBtnClick);
    connect(ExistingChk, &QCheckBox::toggled, this, &TNewProjForm::existingToggled);
    // Over an existing folder the project file and the name follow the folder by default.
    connect(DirEd->edit(), &QLineEdit::textChanged, this, [this](const QString &dir) {
        // Example: with the box checked, "/srv/site/" is cleaned to "/srv/site", and the project
        // name placeholder becomes "site". When unchecked or empty, the placeholders are cleared.
        const QString folder = QDir::cleanPath(dir.trimmed());
        FilenameEd->edit()->setPlaceholderText(ExistingChk->isChecked() && !folder.isEmpty()
                                                   ? DefaultProjectFile(folder) : QString());
        ProjNameEd->setPlaceholderText(ExistingChk->isChecked() ? QFileInfo(folder).fileName() : QString());
    });
    // Runs once before any toggle to set the folder label, the existing-only rows and the Next
    // caption. Its emitted textChanged reaches only the lambda above, since the next connection is
    // not made yet; setAnswers later fills DirEd and fires both.
    existingToggled(false);
    // The project file's dialog starts in the project's folder.
    connect(DirEd->edit(), &QLineEdit::textChanged, this, [this](const QString &dir) {
        // Receives the untrimmed text, unlike answers(), which trims the folder.
        FilenameEd->setStartFolder(dir);
    });
    return w;
}

QWidget *TNewProjForm::rootsPage()
{
    QVBoxLayout *layout = nullptr;
    QWidget *w = page(u"Roots"_s, tr("Project Roots and Specific"), this, &layout);
    DefRootNameEd = named(new QLineEdit(w), u"DefRootNameEd"_s);
    DefRootTypeBox = named(new QComboBox(w), u"DefRootTypeBox"_s);
    // The item order is the DefRootType value that setAnswers and answers pass by index: 0 WWW, 1
    // FTP, 2 CGI, 3 Images.
    DefRootTypeBox->addItems({tr("WWW (HTML)"), u"FTP"_s, u"CGI"_s, tr("Images")});
    auto *top = new QGridLayout;
    top->addWidget(new QLabel(tr("The default root is named:"), w), 0, 0);
    top->addWidget(DefRootNameEd, 0, 1);
    top->addWidget(new QLabel(tr("and has the type"), w), 0, 2);
    top->addWidget(DefRootTypeBox, 0, 3);
    layout->addLayout(top);
    auto *question = named(new QGroupBox(tr("Before defining new roots, answer this question:"), w),
                           u"BeforeDefineRootsR"_s);
    m_single = named(new QRadioButton(tr("This site is hosted in a single domain"), question), u"SingleDomainR"_s);
    m_multiple = named(new QRadioButton(tr("This site is hosted in several domains"), question), u"MultipleDomainsR"_s);
    auto *qLayout = new QVBoxLayout(question);
    qLayout->addWidget(m_single);
    qLayout->addWidget(m_multiple);
    layout->addWidget(question);
    auto *grid = new QGridLayout;
    // Row order Cgi, Ftp, Img is the index into m_extra and must match the tuples in setAnswers
    // and the pointer arrays in answers.
    const struct { const char *prefix; QString caption; } rows[] = {
        {"Cgi", tr("CGI folder, root named")}, {"Ftp", tr("FTP server, root named")},
        {"Img", tr("Images, root named")}};
    for (int i = 0; i < 3; ++i) {
        const QString prefix = QString::fromLatin1(rows[i].prefix);
        m_extra[i].chk = named(new QCheckBox(rows[i].caption, w), prefix + u"RootChk"_s);
        m_extra[i].name = named(new QLineEdit(w), prefix + u"RootEd"_s);
        m_extra[i].host = named(new QLineEdit(w), prefix + u"HostEd"_s);
        m_extra[i].host->setPlaceholderText(u"http://"_s);
        grid->addWidget(m_extra[i].chk, i, 0);
        grid->addWidget(m_extra[i].name, i, 1);
        grid->addWidget(new QLabel(tr("and hosted at"), w), i, 2);
        grid->addWidget(m_extra[i].host, i, 3);
        // Each extra root stays disabled until a domain radio button is chosen; domainAnswered
        // enables all three. Neither radio starts checked, so answers() reports Domains as -1
        // until one is.
        m_extra[i].chk->setEnabled(false);
    }
    grid->setColumnStretch(3, 1);
    layout->addLayout(grid);
    layout->addStretch(1);
    // Both buttons are connected, so one click calls domainAnswered twice, once for the button
    // going off and once for the one going on. It reads the current state each time, so both calls
    // end the same.
    connect(m_single, &QRadioButton::toggled, this, &TNewProjForm::domainAnswered);
    connect(m_multiple, &QRadioButton::toggled, this, &TNewProjForm::domainAnswered);
    return w;
}

QWidget *TNewProjForm::framesPage()
{
    QVBoxLayout *layout = nullptr;
    QWidget *w = page(u"Frames"_s, tr("Define the frames of this site."), this, &layout);
    UseFramesChk = named(new QCheckBox(tr("Use Frames"), w), u"UseFramesChk"_s);
    HiddenChk = named(new QCheckBox(tr("Add hidden"), w), u"HiddenChk"_s);
    auto *radios = named(new QGroupBox(w), u"FrameRadio"_s);
    FrameRadio = new QButtonGroup(this);
    auto *radioLayout = new QHBoxLayout(radios);
    // Button ids 0-7 are the layout numbers: they feed layoutIcon, FrameRadio->button(a.Layout) in
    // setAnswers and checkedId in answers.
    for (int i = 0; i < 8; ++i) {
        auto *button = named(new QToolButton(radios), u"FrameRadio"_s + QString::number(i));
        button->setCheckable(true);
        button->setIcon(layoutIcon(i));
        button->setIconSize(QSize(40, 30));
        FrameRadio->addButton(button, i);
        radioLayout->addWidget(button);
    }
    radioLayout->addStretch(1);
    auto *top = new QHBoxLayout;
    top->addWidget(UseFramesChk);
    top->addWidget(HiddenChk);
    top->addStretch(1);
    layout->addLayout(top);
    layout->addWidget(radios);
    m_frameTabs = named(new QTabWidget(w), u"FrameTabs"_s);
    // Tabs 0-3 are Frame 1-4 and tab 4 is the hidden frame; the NoFrames tab added after them is
    // index 5. updateFrameTabs relies on these indexes. Object names follow the tab, e.g. "fn1Ed"
    // or "fnHiddenEd".
    for (int i = 0; i < 5; ++i) {
        const bool hidden = i == 4;
        const QString n = hidden ? u"Hidden"_s : QString::number(i + 1);
        auto *tab = new QWidget(m_frameTabs);
        auto *form = new QFormLayout(tab);
        FrameControls &f = m_frames[i];
        f.name = named(new QLineEdit(tab), u"fn"_s + n + u"Ed"_s);
        f.file = named(new QLineEdit(tab), u"ff"_s + n + u"Ed"_s);
        form->addRow(tr("Frame name"), f.name);
        form->addRow(tr("Frame filename"), f.file);
        // Null pointers mark the hidden frame. setAnswers and answers test size to skip the size,
        // fixed and scroll fields, which that frame lacks.
        f.size = nullptr;
        f.fixed = nullptr;
        f.scroll = nullptr;
        if (!hidden) {
            f.size = named(new QLineEdit(tab), u"fs"_s + n + u"Ed"_s);
            f.fixed = named(new QCheckBox(tr("Fixed"), tab), u"fix"_s + n + u"Chk"_s);
            f.scroll = named(new QComboBox(tab), u"ScrollBox"_s + n);
            // Shown in the user's language; the frame keeps the attribute's value (item data).
            for (const auto &[value, caption] :
                 {std::pair{u"Auto"_s, tr("Auto")}, {u"Yes"_s, tr("Yes")}, {u"No"_s, tr("No")}})
                f.scroll->addItem(caption, value);
            form->addRow(tr("Size ( * = auto )"), f.size);
            form->addRow(QString(), f.fixed);
            form->addRow(tr("Scroll:"), f.scroll);
        }
        m_frameTabs->addTab(tab, hidden ? tr("Hidden frame") : tr("Frame %1").arg(n));
    }
    auto *noFrames = new QWidget(m_frameTabs);
    NoFramesEd = new FileField(u"NoFramesEd"_s, FileField::Kind::OpenFile, m_host.asker(), noFrames);
    NoFramesEd->setText(ProgramDirFile(u"templates/noframes.txt"_s));
    NoFramesEd->setEnabled(false);   // the NOFRAMES text always comes from the template folder
    auto *nf = new QVBoxLayout(noFrames);
    nf->addWidget(new QLabel(tr("Select a file with HTML code for <NOFRAMES>"), noFrames));
    nf->addWidget(NoFramesEd);
    nf->addStretch(1);
    m_frameTabs->addTab(noFrames, tr("NoFrames"));
    layout->addWidget(m_frameTabs, 1);
    // idClicked fires only for user clicks, not for setChecked, so choices made in code must call
    // updateFrameTabs themselves.
    connect(FrameRadio, &QButtonGroup::idClicked, this, &TNewProjForm::layoutChosen);
    connect(UseFramesChk, &QCheckBox::toggled, this, [this](bool on) {
        // Turning frames off falls back to the unsplit layout 0. setChecked does not emit
        // idClicked, so layoutChosen is not run and the tabs are refreshed directly.
        if (!on)
            FrameRadio->button(0)->setChecked(true);
        updateFrameTabs();
    });
    connect(HiddenChk, &QCheckBox::toggled, this, &TNewProjForm::updateFrameTabs);
    return w;
}

void TNewProjForm::layoutChosen(int layout)
{
    // Picking a split layout turns frames on. Picking 0 leaves the checkbox alone but marks frame
    // 1 as fixed.
    if (layout > 0)
        UseFramesChk->setChecked(true);
    if (layout == 0 && m_frames[0].fixed)
        m_frames[0].fixed->setChecked(true);
    updateFrameTabs();
}

void TNewProjForm::updateFrameTabs()
{
    const bool on = UseFramesChk->isChecked();
    // checkedId is passed to FramesOfLayout, and tabs 0-3 are shown for indexes below its result.
    // For example, a result of 3 shows Frame 1-3 and hides Frame 4. With frames off none is shown.
    const int shown = on ? FramesOfLayout(FrameRadio->checkedId()) : 0;
    for (int i = 0; i < 4; ++i)
        m_frameTabs->setTabVisible(i, i < shown);
    HiddenChk->setEnabled(on);
    // The hidden-frame tab needs both checkboxes; the NoFrames tab (5) follows UseFramesChk alone.
    m_frameTabs->setTabVisible(4, on && HiddenChk->isChecked());
    m_frameTabs->setTabVisible(5, on);
}

void TNewProjForm::domainAnswered()
{
    const bool single = m_single->isChecked();
    for (ExtraRoot &r : m_extra) {
        r.chk->setEnabled(true);
        if (single)
            r.host->setText(WWWEd->text());
        r.host->setEnabled(!single);
    }
}

void TNewProjForm::existingToggled(bool existing)
{
    m_dirLabel->setText(existing ? tr("Folder of the existing site:") : tr("Path to the root of this project:"));
    m_firstForm->setRowVisible(SecondRootEd, existing);
    m_firstForm->setRowVisible(StartPageChk, existing);
    // StorePathChk is disabled while an existing folder is used.
    StorePathChk->setEnabled(!existing);
    if (existing) {
        // The defaults of a new site name no existing one: the folder names the project.
        const NewProjAnswers defaults = DefaultNewProjAnswers(m_host.settings());
        // A field still holding the new-site default is emptied so the placeholder derived from
        // the folder shows instead. A value the user typed is kept.
        if (FilenameEd->text() == defaults.Filename)
            FilenameEd->setText({});
        if (ProjNameEd->text() == defaults.ProjName)
            ProjNameEd->setText({});
    }
    // Emitted by hand so the placeholders follow the new checkbox state even though the folder
    // text has not changed.
    emit DirEd->edit()->textChanged(DirEd->text());
    // isLastPage depends on ExistingChk, so the caption is recomputed: with an existing folder,
    // page 0 shows the finish caption.
    NextBtn->setText(isLastPage(currentPage()) ? finishCaption() : tr("&Next >"));
}

bool TNewProjForm::isLastPage(int page) const
{
    return ExistingChk->isChecked() ? page == 0 : WizardDialog::isLastPage(page);
}

void TNewProjForm::FTPBtnClick()
{
    // Edits the account inside m_answers in place. answers() starts from a copy of m_answers, so
    // the account reaches the result without a control of its own.
    EditFtpSettings(m_answers.FTP, this);
}

void TNewProjForm::setAnswers(const NewProjAnswers &a)
{
    DirEd->setText(a.Dir);
    FilenameEd->setText(a.Filename);
    StorePathChk->setChecked(a.StorePath);
    ProjNameEd->setText(a.ProjName);
    WWWEd->setText(a.WWW);
    DefRootNameEd->setText(a.DefRootName);
    DefRootTypeBox->setCurrentIndex(a.DefRootType);
    const std::tuple<bool, QString, QString> extra[] = {{a.CgiRoot, a.CgiRootName, a.CgiHost},
                                                        {a.FtpRoot, a.FtpRootName, a.FtpHost},
                                                        {a.ImgRoot, a.ImgRootName, a.ImgHost}};
    for (int i = 0; i < 3; ++i) {
        m_extra[i].chk->setChecked(std::get<0>(extra[i]));
        m_extra[i].name->setText(std::get<1>(extra[i]));
        m_extra[i].host->setText(std::get<2>(extra[i]));
    }
    m_decor->setAnswers(a.decor);
    SiteTexts t;
    t.KeyChk = a.KeyChk;
    t.Key = a.Key;
    t.DescrChk = a.DescrChk;
    t.Descr = a.Descr;
    t.ToHead = a.ToHead;
    t.HeadFile = a.HeadFile;
    t.ToBody = a.ToBody;
    t.BodyFile = a.BodyFile;
    t.Lang = a.Lang;
    t.Charset = a.Charset;
    t.AddCharset = a.AddCharset;
    t.CharsetOnFtp = a.CharsetOnFtp;
    t.ConvertOnFtp = a.ConvertOnFtp;
    m_texts->setTexts(t);
    UseFramesChk->setChecked(a.UseFrames);
    // a.Layout must be one of the button ids 0-7; any other value gives no button to check.
    FrameRadio->button(a.Layout)->setChecked(true);
    HiddenChk->setChecked(a.Hidden);
    for (int i = 0; i < 5; ++i) {
        const FrameAnswers &f = i < 4 ? a.frames[i] : a.hidden;
        m_frames[i].name->setText(f.name);
        m_frames[i].file->setText(f.file);
        if (m_frames[i].size) {
            m_frames[i].size->setText(f.size);
            m_frames[i].fixed->setChecked(f.fixed);
            // findData matches exactly, so a stored value other than "Auto", "Yes" or "No" (e.g.
            // "no") returns -1 and std::max selects index 0, Auto.
            m_frames[i].scroll->setCurrentIndex(std::max(0, m_frames[i].scroll->findData(f.scroll)));
        }
    }
    // Needed because checking a radio button in code does not emit idClicked, and the checkboxes
    // emit toggled only when their state changes.
    updateFrameTabs();
}

NewProjAnswers TNewProjForm::answers() const
{
    NewProjAnswers a = m_answers;   // keeps the FTP account
    a.Existing = ExistingChk->isChecked();
    a.SecondRoot = SecondRootEd->text().trimmed();
    a.StartPage = StartPageChk->isChecked();
    a.Dir = DirEd->text().trimmed();
    a.Filename = FilenameEd->text().trimmed();
    a.StorePath = StorePathChk->isChecked();
    a.ProjName = ProjNameEd->text().trimmed();
    a.WWW = WWWEd->text().trimmed();
    a.DefRootName = DefRootNameEd->text().trimmed();
    a.DefRootType = DefRootTypeBox->currentIndex();
    // 0 means a single domain, 1 several, and -1 that the question is unanswered.
    a.Domains = m_single->isChecked() ? 0 : m_multiple->isChecked() ? 1 : -1;
    bool *on[] = {&a.CgiRoot, &a.FtpRoot, &a.ImgRoot};
    QString *names[] = {&a.CgiRootName, &a.FtpRootName, &a.ImgRootName};
    QString *hosts[] = {&a.CgiHost, &a.FtpHost, &a.ImgHost};
    for (int i = 0; i < 3; ++i) {
        *on[i] = m_extra[i].chk->isChecked();
        *names[i] = m_extra[i].name->text().trimmed();
        *hosts[i] = m_extra[i].host->text().trimmed();
    }
    a.decor = m_decor->answers();
    const SiteTexts t = m_texts->texts();
    a.KeyChk = t.KeyChk;
    a.Key = t.Key;
    a.DescrChk = t.DescrChk;
    a.Descr = t.Descr;
    a.ToHead = t.ToHead;
    a.HeadFile = t.HeadFile;
    a.ToBody = t.ToBody;
    a.BodyFile = t.BodyFile;
    a.Lang = t.Lang;
    a.Charset = t.Charset;
    a.AddCharset = t.AddCharset;
    a.CharsetOnFtp = t.CharsetOnFtp;
    a.ConvertOnFtp = t.ConvertOnFtp;
    a.UseFrames = UseFramesChk->isChecked();
    // With no button checked, checkedId is -1, and it is stored as layout 0.
    a.Layout = qMax(0, FrameRadio->checkedId());
    a.Hidden = HiddenChk->isChecked();
    for (int i = 0; i < 5; ++i) {
        FrameAnswers &f = i < 4 ? a.frames[i] : a.hidden;
        f.name = m_frames[i].name->text().trimmed();
        f.file = m_frames[i].file->text().trimmed();
        if (m_frames[i].size) {
            f.size = m_frames[i].size->text().trimmed();
            f.fixed = m_frames[i].fixed->isChecked();
            f.scroll = m_frames[i].scroll->currentData().toString();
        }
    }
    return a;
}

bool TNewProjForm::checkPage(int page)
{
    // Page 4, the frames step, is not checked here, and neither is any page while an existing
    // folder is used.
    if (page >= 4 || ExistingChk->isChecked())   // an existing site is checked as it is adopted
        return true;
    NewProjAnswers a = answers();
    // CheckNewProjStep is given the step number (page + 1) and may rewrite fields of a; on
    // refusal, m_answers and the controls keep their old values.
    if (!CheckNewProjStep(page + 1, a, m_host.asker()))
        return false;
    // Keeps the account edited through the FTP button whatever the step check does to a.FTP.
    const auto keepFtp = m_answers.FTP;
    m_answers = a;
    m_answers.FTP = keepFtp;
    setAnswers(m_answers);   // the corrected names
    return true;
}

void TNewProjForm::pageShown(int page)
{
    // Page 0 gives "Step 1 of 5".
    setWindowTitle(tr("Project Wizard - Step %1 of %2").arg(page + 1).arg(StepCount));
}

bool TNewProjForm::finish()
{
    // Each page the project needs opens a modal TFileWizForm. An empty Status is returned whatever
    // the user does in it.
    const StartPageMaker showWizard = [this](const FileWizJob &job, const QString &title) {
        TFileWizForm wizard(m_host, job, title, this);
        wizard.exec();   // a page the user cancels is simply not made
        return Status();
    };
    // Reads the controls afresh rather than m_answers. Over an existing folder checkPage never
    // stored them, so m_answers holds only the defaults and the FTP account.
    if (ExistingChk->isChecked())
        return bool(AdoptExistingSite(answers(), m_host, showWizard));
    return bool(BuildNewProject(answers(), m_host, showWizard));
}
