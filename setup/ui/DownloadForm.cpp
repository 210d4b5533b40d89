// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/ui/DownloadForm.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TDownloadForm::TDownloadForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(u"DownloadForm"_s);
    setWindowTitle(tr("Download component(s). Please wait..."));
    auto *layout = new QVBoxLayout(this);
    Progress = new QProgressBar(this);
    Progress->setObjectName(u"Progress"_s);
    Progress->setMinimumWidth(320);
    Button1 = new QPushButton(tr("Abort"), this);
    Button1->setObjectName(u"Button1"_s);
    layout->addWidget(Progress);
    layout->addWidget(Button1, 0, Qt::AlignHCenter);
    connect(Button1, &QPushButton::clicked, this, &TDownloadForm::Button1Click);
}

void TDownloadForm::started(const QString &url)
{
    m_aborted = false;
    // A range of 0 to 0 puts the bar in busy mode until a progress call with a known total sets
    // real bounds.
    Progress->setRange(0, 0);
    Progress->setValue(0);
    setToolTip(url);
    adjustSize();
    // The dialog is sized first so its frame size is known, then placed 20 pixels in from the
    // bottom-right corner of the primary screen's available area; with no primary screen it stays
    // where it is.
    if (const QScreen *screen = QApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        const QSize size = frameGeometry().size();
        move(area.right() - size.width() - 20, area.bottom() - size.height() - 20);
    }
    show();
    // Paints the window now, before the caller's transfer starts to block.
    QApplication::processEvents();
}

bool TDownloadForm::progress(qint64 received, qint64 total)
{
    // The bar counts kilobytes so that large archives fit an int.
    if (total > 0) {
        // The extra 1 keeps the maximum above zero for a file under 1024 bytes. Without it the bar
        // would fall back to busy mode. For example, a total of 5000 gives a range of 0 to 5, and
        // 2048 received sets 2.
        Progress->setRange(0, int(total / 1024) + 1);
        Progress->setValue(int(received / 1024));
    }
    QApplication::processEvents();
    // Turns false once Abort is clicked; that click is only delivered through the processEvents
    // call above.
    return !m_aborted;
}

void TDownloadForm::finished()
{
    hide();
}

void TDownloadForm::Button1Click()
{
    m_aborted = true;
    hide();
}
