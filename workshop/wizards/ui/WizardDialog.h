// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QList>

class QPushButton;
class QStackedWidget;

// A dialog of pages walked with "< &Back" and "&Next >" (BackBtn, CancelBtn, NextBtn,
// HelpBtn). "&Next >" checks the page before moving on; on the last page it reads "&Finish"
// and finishes; going back makes it "&Next >" again.
class WizardDialog : public QDialog
{
    Q_OBJECT
public:
    WizardDialog(const QString &objectName, QWidget *parent);

    QStackedWidget *Pages;
    QPushButton *BackBtn;
    QPushButton *CancelBtn;
    QPushButton *NextBtn;
    QPushButton *HelpBtn;

    int currentPage() const;

protected:
    // The page after `page`, and whether `page` is the last one of the walk.
    virtual int nextPage(int page) const { return page + 1; }
    virtual int previousPage(int page) const { return page - 1; }
    virtual bool isLastPage(int page) const;
    // May "&Next >" leave `page`? (Messages are shown by the check.)
    virtual bool checkPage(int page) { Q_UNUSED(page) return true; }
    // "&Finish": true closes the dialog.
    virtual bool finish() = 0;
    virtual void pageShown(int page) { Q_UNUSED(page) }
    // The help topic of a page.
    virtual int helpTopic(int page) const = 0;

    void showPage(int page);
    // The language file is applied when the dialog is first shown.
    void showEvent(QShowEvent *event) override;
    // The caption of "&Next >" on the last page.
    virtual QString finishCaption() const;

private:
    void NextBtnClick();
    void BackBtnClick();
    void HelpBtnClick();

    bool m_translated = false;
};
