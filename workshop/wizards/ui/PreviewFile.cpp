// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/ui/PreviewFile.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Default page view: a plain text browser that loads the written file through its local URL. It is
// used whenever no other maker is installed.
QWidget *newTextBrowser(const QUrl &page, QWidget *parent)
{
    auto *view = new QTextBrowser(parent);
    view->setSource(page);
    return view;
}

// One maker is shared by every PreviewFile in the process, so setPageViewMaker affects all later
// previews.
PreviewFile::PageViewMaker pageViewMaker = &newTextBrowser;
} // namespace

void PreviewFile::setPageViewMaker(PageViewMaker maker)
{
    // A null maker restores the text browser, so show never calls a null pointer.
    pageViewMaker = maker ? maker : &newTextBrowser;
}

PreviewFile::~PreviewFile()
{
    // A file exists only after a show has created one, so a preview that was never shown removes
    // nothing.
    if (!m_path.isEmpty())
        QFile::remove(m_path);
}

bool PreviewFile::show(const QString &html, QWidget *parent)
{
    // The unique name is chosen on the first show only. Later shows truncate and rewrite the same
    // file.
    if (m_path.isEmpty()) {
        QTemporaryFile file(QDir::tempPath() + u"/weboria_sample_XXXXXX.html"_s);
        // Keeps the file after this QTemporaryFile goes out of scope at the end of the block; the
        // destructor removes it instead.
        file.setAutoRemove(false);
        if (!file.open())
            return false;
        m_path = file.fileName();
    }
    QFile out(m_path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(html.toUtf8()) < 0)
        return false;
    // Closed before the view loads the page, so the written bytes are on disk.
    out.close();
    QDialog window(parent);
    window.setObjectName(u"PreviewForm"_s);
    window.setWindowTitle(QCoreApplication::translate("PreviewFile", "Preview"));
    QWidget *view = pageViewMaker(QUrl::fromLocalFile(m_path), &window);
    view->setObjectName(u"PreviewView"_s);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &window);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(view, 1);
    layout->addWidget(buttons);
    window.resize(640, 480);
    // Blocks until the dialog closes. The dialog and the view it owns exist only in this stack
    // frame.
    window.exec();
    return true;
}
