// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/preview/ui/TIEForm.h"

#include "platform/Asker.h"
#include "platform/ui/LanguageFile.h"
#include "workshop/preview/SiteScheme.h"
#include "workshop/preview/ui/PreviewSafety.h"
#include "workshop/preview/ui/SiteSchemeHandler.h"
#include "workshop/settings/SysUser.h"
#include "workshop/settings/Users.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

using namespace Qt::StringLiterals;

namespace {

// Compact text buttons: the panel fits a 600-pixel window.
QToolButton *panelButton(QWidget *parent, const QString &name, const QString &text)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // With tab-only focus, clicking a button leaves keyboard focus where it was, such as in the
    // page.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

QToolButton *foldButton(QWidget *parent, const QString &name, QStyle::StandardPixmap icon)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setAutoRaise(true);   // plain until the mouse is over it, raised then
    b->setIcon(parent->style()->standardIcon(icon));
    b->setIconSize(QSize(10, 16));
    return b;
}

} // namespace

// The widgets are built first, then connected, then sized. A stored placement sets position and
// size, and a user default size, when both its parts are positive, then overrides the width and
// height while keeping the position.
TIEForm::TIEForm(TSysUser &settings, TCurrentUser &user, Asker &asker, QWidget *parent)
    : QWidget(parent, Qt::Window), m_settings(settings), m_user(user), m_asker(asker)
{
    setObjectName(u"IEForm"_s);
    setWindowTitle(u"Browsing..."_s);

    BrowsPan = new QWidget(this);
    BrowsPan->setObjectName(u"BrowsPan"_s);
    FoldBtn = foldButton(BrowsPan, u"FoldBtn"_s, QStyle::SP_ArrowLeft);
    FoldBtn->setToolTip(u"Hide the panel"_s);
    BackBtn = panelButton(BrowsPan, u"BackBtn"_s, u"Back"_s);
    ForwardBtn = panelButton(BrowsPan, u"ForwardBtn"_s, u"Forward"_s);
    StopBtn = panelButton(BrowsPan, u"StopBtn"_s, u"Stop"_s);
    ReloadBtn = panelButton(BrowsPan, u"ReloadBtn"_s, u"Reload"_s);
    Size640Btn = panelButton(BrowsPan, u"Size640Btn"_s, u"640х480"_s);
    Size800Btn = panelButton(BrowsPan, u"Size800Btn"_s, u"800х600"_s);
    Size1024Btn = panelButton(BrowsPan, u"Size1024Btn"_s, u"1024х768"_s);
    CustomBtn = panelButton(BrowsPan, u"CustomBtn"_s, u"Custom..."_s);
    CustomBtn->setToolTip(u"Your default size; with Shift: choose a size"_s);
    CloseBtn = panelButton(BrowsPan, u"CloseBtn"_s, u"Close"_s);
    LogoLbl = new QLabel(u"<a href=\"%1\">Tarvo</a>"_s.arg(VendorSite), BrowsPan);
    LogoLbl->setObjectName(u"LogoLbl"_s);
    LogoLbl->setToolTip(u"Tarvo Software online"_s);
    auto *panel = new QHBoxLayout(BrowsPan);
    panel->setContentsMargins(2, 2, 2, 2);
    panel->setSpacing(2);
    panel->addWidget(FoldBtn);
    for (QToolButton *b : {BackBtn, ForwardBtn, StopBtn, ReloadBtn, Size640Btn, Size800Btn,
                           Size1024Btn, CustomBtn, CloseBtn})
        panel->addWidget(b);
    panel->addStretch();
    panel->addWidget(LogoLbl);

    SubPan = new QWidget(this);
    SubPan->setObjectName(u"SubPan"_s);
    UnfoldBtn = foldButton(SubPan, u"UnfoldBtn"_s, QStyle::SP_ArrowRight);
    UnfoldBtn->setToolTip(u"Show the panel"_s);
    // The unfold arrow is flattened to 16 by 6 so that the folded strip takes little height.
    UnfoldBtn->setIconSize(QSize(16, 6));
    auto *sub = new QHBoxLayout(SubPan);
    sub->setContentsMargins(2, 0, 2, 0);
    sub->addWidget(UnfoldBtn);
    sub->addStretch();
    // The window starts unfolded. setFolded then swaps which of the two panels is visible.
    SubPan->hide();

    SizeGrp = new QGroupBox(u"Window size"_s, this);
    SizeGrp->setObjectName(u"SizeGrp"_s);
    WSpn = new QSpinBox(SizeGrp);
    WSpn->setObjectName(u"WSpn"_s);
    // These ranges bound every size ApplyBtnClick can set and store as the user's default.
    WSpn->setRange(100, 1880);
    HSpn = new QSpinBox(SizeGrp);
    HSpn->setObjectName(u"HSpn"_s);
    HSpn->setRange(100, 1440);
    DefaultChk = new QCheckBox(u"use this size as default"_s, SizeGrp);
    DefaultChk->setObjectName(u"DefaultChk"_s);
    // Checked at start, so Apply also stores the size unless it is unticked. CustomBtnClick checks
    // it again each time the group opens.
    DefaultChk->setChecked(true);
    ApplyBtn = new QPushButton(u"&Apply size"_s, SizeGrp);
    ApplyBtn->setObjectName(u"ApplyBtn"_s);
    auto *size = new QHBoxLayout(SizeGrp);
    size->addWidget(new QLabel(u"Width"_s, SizeGrp));
    size->addWidget(WSpn);
    size->addWidget(new QLabel(u"Height"_s, SizeGrp));
    size->addWidget(HSpn);
    size->addWidget(DefaultChk);
    size->addWidget(ApplyBtn);
    size->addStretch();
    // The group is shown only by Shift+Custom, and is hidden again by Apply or by closing the
    // window.
    SizeGrp->hide();

    WebView = new QWebEngineView(this);
    WebView->setObjectName(u"WebView"_s);
    restrictLocalPageScripts(*WebView);
    // Local pages come through SiteScheme: file:// content may read no other file.
    WebView->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    AddressBar = new QStatusBar(this);
    AddressBar->setObjectName(u"AddressBar"_s);
    AddressBar->setSizeGripEnabled(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(BrowsPan);
    layout->addWidget(SubPan);
    layout->addWidget(SizeGrp);
    // Stretch factor 1 gives all spare height to the page. The panels and the status bar keep
    // their natural height.
    layout->addWidget(WebView, 1);
    layout->addWidget(AddressBar);

    connect(BackBtn, &QToolButton::clicked, this, &TIEForm::BackBtnClick);
    connect(ForwardBtn, &QToolButton::clicked, this, &TIEForm::ForwardBtnClick);
    connect(StopBtn, &QToolButton::clicked, this, &TIEForm::StopBtnClick);
    connect(ReloadBtn, &QToolButton::clicked, this, &TIEForm::ReloadBtnClick);
    connect(Size640Btn, &QToolButton::clicked, this, [this] { resize(640, 480); });
    connect(Size800Btn, &QToolButton::clicked, this, [this] { resize(800, 600); });
    connect(Size1024Btn, &QToolButton::clicked, this, [this] { resize(1024, 768); });
    connect(CustomBtn, &QToolButton::clicked, this, &TIEForm::CustomBtnClick);
    connect(ApplyBtn, &QPushButton::clicked, this, &TIEForm::ApplyBtnClick);
    // close() goes through closeEvent, so this button, like Escape, only hides the window.
    connect(CloseBtn, &QToolButton::clicked, this, &QWidget::close);
    connect(FoldBtn, &QToolButton::clicked, this, [this] { setFolded(true); });
    connect(UnfoldBtn, &QToolButton::clicked, this, [this] { setFolded(false); });
    // The logo link opens inside this window, not in an outside browser.
    connect(LogoLbl, &QLabel::linkActivated, this, [this](const QString &url) { navigate(url); });
    connect(WebView, &QWebEngineView::loadFinished, this, &TIEForm::loadFinished);
    connect(WebView, &QWebEngineView::titleChanged, this, [this](const QString &title) {
        // An empty title keeps the previous one, so an untitled page keeps the file-name title
        // that loadFinished gave it.
        if (!title.isEmpty())
            setWindowTitle(u"Просмотр: "_s + title);
    });

    // 640 by 480 applies when no placement is stored, and to any stored width or height that is
    // not positive.
    resize(640, 480);
    // BrowserWindow is used only when LoadWindow reports success.
    if (m_settings.LoadWindow(m_settings.BrowserWindow, u"IEForm"_s)) {
        const TWindowOpt &w = m_settings.BrowserWindow;
        setGeometry(w.Left, w.Top, w.Width > 0 ? w.Width : width(), w.Height > 0 ? w.Height : height());
        if (w.Max)
            setWindowState(Qt::WindowMaximized);
    }
    // The user's default size wins over the stored size. For example, a stored 900 by 700 window
    // with IEWidth 800 and IEHeight 600 opens at 800 by 600, at the stored position.
    if (m_user.IEHeight > 0 && m_user.IEWidth > 0)
        resize(m_user.IEWidth, m_user.IEHeight);
}

TIEForm::~TIEForm() = default;

void TIEForm::navigate(const QString &address, const QString &siteFolder)
{
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
    // Stop is enabled for the new load, and loadFinished disables it again.
    StopBtn->setEnabled(true);
    AddressBar->showMessage(u"Loading..."_s);
    const SiteScheme::Shown shown = SiteScheme::show(address, siteFolder);
    // The folder must be allowed before load(), or the page's first request would fail as not
    // found. An empty folder, for a remote address, is ignored. Folders are only ever added, so
    // earlier pages stay readable for Back and Reload.
    SiteSchemeHandler::of(*WebView->page()->profile()).allow(shown.folder);
    WebView->load(shown.address);
}

void TIEForm::showEvent(QShowEvent *event)
{
    // This runs on every show, not only once in the constructor.
    ApplyRunLanguageFile(this);
    StopBtn->setEnabled(true);
    QWidget::showEvent(event);
}

void TIEForm::closeEvent(QCloseEvent *event)
{
    // Stopping ends any load still running. The placement is stored while the geometry is still
    // that of the visible window.
    WebView->stop();
    storePlacement();
    SizeGrp->hide();
    // The window is only hidden: it keeps its history for the next preview.
    hide();
    // Ignoring the event keeps the window from closing, so hiding it is all that happens.
    event->ignore();
}

void TIEForm::keyPressEvent(QKeyEvent *event)
{
    // Escape goes through close() and closeEvent, exactly like the Close button.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TIEForm::storePlacement()
{
    TWindowPlacement placement;
    placement.maximized = isMaximized();
    // normalGeometry is the unmaximised rectangle, so a maximised window stores its normal size
    // plus maximized = true. When normalGeometry is not valid, the current geometry is used.
    const QRect g = normalGeometry().isValid() ? normalGeometry() : geometry();
    placement.left = g.left();
    placement.top = g.top();
    placement.width = g.width();
    placement.height = g.height();
    (void)m_settings.SaveWindow(m_settings.BrowserWindow, u"IEForm"_s, placement, QString(), -2);
}

void TIEForm::BackBtnClick()
{
    // Navigation starts only when the history allows it. Otherwise the user is told, and the
    // status bar and Stop keep their current state.
    if (!WebView->history()->canGoBack()) {
        m_asker.inform(u"MSIE: Невозможно вернуться!"_s);
        return;
    }
    AddressBar->showMessage(u"Loading..."_s);
    StopBtn->setEnabled(true);
    WebView->back();
}

void TIEForm::ForwardBtnClick()
{
    if (!WebView->history()->canGoForward()) {
        m_asker.inform(u"MSIE: Невозможно перейти вперед!"_s);
        return;
    }
    AddressBar->showMessage(u"Loading..."_s);
    StopBtn->setEnabled(true);
    WebView->forward();
}

void TIEForm::StopBtnClick()
{
    WebView->stop();
    StopBtn->setEnabled(false);
}

void TIEForm::ReloadBtnClick()
{
    StopBtn->setEnabled(true);
    // The status message is left as it is until loadFinished replaces it with the address.
    WebView->reload();
}

void TIEForm::CustomBtnClick()
{
    // Shift opens the size group, filled in with the current size. A plain click applies the
    // stored default, and a part that is zero or negative keeps the current value: IEWidth 0 and
    // IEHeight 700 on a 640 by 480 window gives 640 by 700.
    if (QApplication::keyboardModifiers() & Qt::ShiftModifier) {
        WSpn->setValue(width());
        HSpn->setValue(height());
        DefaultChk->setChecked(true);
        SizeGrp->show();
        return;
    }
    resize(m_user.IEWidth > 0 ? m_user.IEWidth : width(), m_user.IEHeight > 0 ? m_user.IEHeight : height());
}

void TIEForm::ApplyBtnClick()
{
    SizeGrp->hide();
    // The window is always resized. Only with the box checked does the size become the default,
    // which the constructor and CustomBtnClick then use.
    resize(WSpn->value(), HSpn->value());
    if (DefaultChk->isChecked()) {
        m_user.IEWidth = WSpn->value();
        m_user.IEHeight = HSpn->value();
    }
}

void TIEForm::setFolded(bool folded)
{
    // Exactly one of the two is visible: the full panel, or the strip holding the unfold arrow.
    BrowsPan->setVisible(!folded);
    SubPan->setVisible(folded);
}

void TIEForm::loadFinished(bool ok)
{
    // This runs for failed loads too. Stop is disabled and the address is shown either way, but
    // the title changes only on success, falling back to the URL's file name when the page has no
    // title.
    StopBtn->setEnabled(false);
    const QUrl url = WebView->url();
    AddressBar->showMessage(url.toDisplayString());
    if (ok)
        setWindowTitle(u"Просмотр: "_s + (WebView->title().isEmpty() ? url.fileName() : WebView->title()));
}
