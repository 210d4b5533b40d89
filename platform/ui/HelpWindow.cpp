// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/HelpWindow.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Qt::Window makes it a separate top-level window even when it has a parent.
HelpWindow::HelpWindow(const QString &helpDir, QWidget *parent)
    : QWidget(parent, Qt::Window), m_helpDir(helpDir), m_browser(new QTextBrowser(this))
{
    setObjectName(u"HelpForm"_s);
    setWindowTitle(QCoreApplication::translate("HelpWindow", "Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(760, 560);

    m_browser->setObjectName(u"HelpBrowser"_s);
    // Relative links and images in the pages resolve inside the help folder; links to outside
    // addresses are handed to the desktop.
    m_browser->setSearchPaths({helpDir});
    m_browser->setOpenExternalLinks(true);

    auto *contents = new QPushButton(QCoreApplication::translate("HelpWindow", "&Contents"), this);
    contents->setObjectName(u"ContentsBtn"_s);
    auto *back = new QPushButton(QCoreApplication::translate("HelpWindow", "&Back"), this);
    back->setObjectName(u"BackBtn"_s);
    // Back and Forward start disabled and then follow the browser's history through the
    // availability signals connected below.
    back->setEnabled(false);
    auto *forward = new QPushButton(QCoreApplication::translate("HelpWindow", "&Forward"), this);
    forward->setObjectName(u"ForwardBtn"_s);
    forward->setEnabled(false);
    connect(contents, &QPushButton::clicked, this, [this] { showPage(u"index.html"_s); });
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    // Escape closes the window, and with WA_DeleteOnClose closing also deletes it.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);
}

void HelpWindow::showPage(const QString &page)
{
    const QString path = m_helpDir + page;
    // A missing page shows a note instead of an empty browser; the name is escaped after being
    // inserted, so characters such as < or & appear as text.
    if (QFileInfo::exists(path))
        m_browser->setSource(QUrl::fromLocalFile(path));
    else
        m_browser->setHtml(u"<p>"_s
                           + QCoreApplication::translate("HelpWindow", "The help page \"%1\" is not installed.")
                                 .arg(page).toHtmlEscaped()
                           + u"</p>"_s);
    // Raising and activating also bring an already open window to the front.
    show();
    raise();
    activateWindow();
}

QString HelpWindow::currentPage() const
{
    // Only the file name of the browser's current source, without the help folder.
    return QFileInfo(m_browser->source().toLocalFile()).fileName();
}
