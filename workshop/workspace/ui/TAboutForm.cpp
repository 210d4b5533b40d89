// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/workspace/ui/TAboutForm.h"

#include "platform/ui/Desktop.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;


// Builds the dialog and starts the credits timer at once. The credits label lives in a fixed
// 260×140 panel, which clips it as it scrolls.
TAboutForm::TAboutForm(const QString &appText, const QString &url, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"AboutForm"_s);
    setWindowTitle(tr("About Pagekiln"));
    auto *app = new QLabel(appText, this);
    app->setObjectName(u"AppLbl"_s);
    QFont bold = app->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    app->setFont(bold);
    // The address is HTML-escaped before it goes into the link markup. Clicks reach the lambda
    // through linkActivated, which opens the address on the desktop.
    auto *link = new QLabel(u"<a href=\"%1\">%1</a>"_s.arg(url.toHtmlEscaped()), this);
    link->setObjectName(u"URLLbl"_s);
    link->setToolTip(tr("Tarvo Software online - click here!"));
    connect(link, &QLabel::linkActivated, this, [](const QString &address) { Desktop::OpenUrl(address); });

    m_panel = new QFrame(this);
    m_panel->setObjectName(u"Panel1"_s);
    // m_panel is held as a QWidget, so the cast is needed to reach QFrame's frame shape.
    static_cast<QFrame *>(m_panel)->setFrameShape(QFrame::StyledPanel);
    m_panel->setFixedSize(260, 140);
    m_credits = new QLabel(tr("Pagekiln\n\nA workshop for hand-made web sites\n\n"
                              "Project tree, editor pages,\ntext tools, components,\n"
                              "wizards and FTP publishing\n\n"
                              "Built with Qt and QScintilla\n\n"
                              "Thanks to everyone who\nsent ideas and reports"),
                           m_panel);
    m_credits->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_credits->setFixedWidth(260);
    m_credits->adjustSize();
    // The credits start 60 pixels below the panel's top.
    m_credits->move(0, 60);

    auto *ok = new QPushButton(u"OK"_s, this);
    ok->setObjectName(u"OkBtn"_s);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(app);
    layout->addWidget(link);
    layout->addWidget(m_panel, 0, Qt::AlignHCenter);
    layout->addWidget(ok, 0, Qt::AlignRight);

    m_timer = new QTimer(this);
    m_timer->setInterval(50);
    connect(m_timer, &QTimer::timeout, this, &TAboutForm::scrollCredits);
    m_timer->start();
}

void TAboutForm::scrollCredits()
{
    // Each tick moves the credits up 2 pixels. From 60 it takes 236 ticks to pass -410 (60 - 2 ×
    // 236 = -412). The interval then drops from 50 to 40, which is below 50, so the scroll stops
    // after one round.
    int top = m_credits->y() - 2;
    if (top < -410) {
        top = 60;
        m_timer->setInterval(m_timer->interval() - 10);
        if (m_timer->interval() < 50) {
            m_timer->stop();
            m_credits->setText(tr("Thanks for using this software!"));
            m_credits->adjustSize();
            // The thank-you text is centred vertically in the panel.
            m_credits->move(0, (m_panel->height() - m_credits->height()) / 2);
            return;
        }
    }
    m_credits->move(0, top);
}

int TAboutForm::creditsTop() const
{
    return m_credits->y();
}

bool TAboutForm::creditsRunning() const
{
    return m_timer->isActive();
}
