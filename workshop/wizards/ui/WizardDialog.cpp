// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/ui/WizardDialog.h"

#include "platform/ProgramDir.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/LanguageFile.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Builds the shared frame: the Pages stack above the button row. Subclasses add their pages to
// Pages and call showPage to show the first one.
WizardDialog::WizardDialog(const QString &objectName, QWidget *parent) : QDialog(parent)
{
    setObjectName(objectName);
    Pages = new QStackedWidget(this);
    Pages->setObjectName(u"Pages"_s);
    auto button = [this](const QString &name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        // With autoDefault off on every button and NextBtn as the default, Enter always means
        // "&Next >" or "&Finish".
        b->setAutoDefault(false);
        return b;
    };
    BackBtn = button(u"BackBtn"_s, tr("< &Back"));
    NextBtn = button(u"NextBtn"_s, tr("&Next >"));
    CancelBtn = button(u"CancelBtn"_s, tr("&Cancel"));
    HelpBtn = button(u"HelpBtn"_s, tr("&Help"));
    NextBtn->setDefault(true);
    // Back starts disabled because the walk begins at page 0.
    BackBtn->setEnabled(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BackBtn);
    buttons->addWidget(NextBtn);
    buttons->addSpacing(12);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(HelpBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Pages, 1);
    layout->addLayout(buttons);
    connect(NextBtn, &QPushButton::clicked, this, &WizardDialog::NextBtnClick);
    connect(BackBtn, &QPushButton::clicked, this, &WizardDialog::BackBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, &WizardDialog::HelpBtnClick);
}

// The language file is applied on the first show rather than in this constructor, so the widgets
// that subclass constructors add afterwards are already there. m_translated stops it from running
// again when the dialog is shown a second time.
void WizardDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_translated) {
        m_translated = true;
        ApplyRunLanguageFile(this);
    }
}

int WizardDialog::currentPage() const { return Pages->currentIndex(); }

bool WizardDialog::isLastPage(int page) const { return page == Pages->count() - 1; }

QString WizardDialog::finishCaption() const { return tr("&Finish"); }

// The "&Finish" caption is set on the last page but never reset here; BackBtnClick restores "&Next
// >" before it moves back. pageShown runs after the page and buttons are updated.
void WizardDialog::showPage(int page)
{
    Pages->setCurrentIndex(page);
    BackBtn->setEnabled(page > 0);
    if (isLastPage(page))
        NextBtn->setText(finishCaption());
    pageShown(page);
}

// The current page must pass checkPage first. On the last page, finish() decides whether the
// dialog is accepted; on any other page the walk moves to nextPage.
void WizardDialog::NextBtnClick()
{
    const int page = currentPage();
    if (!checkPage(page))
        return;
    if (isLastPage(page)) {
        if (finish())
            accept();
        return;
    }
    showPage(nextPage(page));
}

// On page 0 this does nothing, although Back is disabled there anyway.
void WizardDialog::BackBtnClick()
{
    const int page = currentPage();
    if (page == 0)
        return;
    NextBtn->setText(tr("&Next >"));
    showPage(previousPage(page));
}

// The page name is built from helpTopic; for example, topic 30 gives "topic30.html". Each click
// opens a new window parented to the dialog.
void WizardDialog::HelpBtnClick()
{
    auto *help = new HelpWindow(ProgramDirFile(u"help/"_s), this);
    help->showPage(u"topic"_s + QString::number(helpTopic(currentPage())) + u".html"_s);
}
