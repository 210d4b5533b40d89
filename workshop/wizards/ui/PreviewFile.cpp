// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/ui/PreviewFile.h"

#include "workshop/preview/ui/PreviewSafety.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

using namespace Qt::StringLiterals;

PreviewFile::~PreviewFile()
{
    if (!m_path.isEmpty())
        QFile::remove(m_path);
}

bool PreviewFile::show(const QString &html, QWidget *parent)
{
    if (m_path.isEmpty()) {
        QTemporaryFile file(QDir::tempPath() + u"/weboria_sample_XXXXXX.html"_s);
        file.setAutoRemove(false);
        if (!file.open())
            return false;
        m_path = file.fileName();
    }
    QFile out(m_path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(html.toUtf8()) < 0)
        return false;
    out.close();
    QDialog window(parent);
    window.setObjectName(u"PreviewForm"_s);
    window.setWindowTitle(u"Preview"_s);
    auto *view = new QWebEngineView(&window);
    view->setObjectName(u"PreviewView"_s);
    restrictLocalPageScripts(*view);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &window);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(view, 1);
    layout->addWidget(buttons);
    window.resize(640, 480);
    view->setUrl(QUrl::fromLocalFile(m_path));
    window.exec();
    return true;
}
