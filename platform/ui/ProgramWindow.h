// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// The main window of a small file editor program: a fixed-size window, centred on its
// screen the first time it is shown, with the row of file commands along its bottom
// (Load, New, Save, Save as, Help, About, Exit). Help opens the program's help topic;
// About names the program and what it is for.
class ProgramWindow : public QWidget
{
    Q_OBJECT
public:
    ProgramWindow(const QString &caption, int helpTopic, const QString &purpose, QWidget *parent = nullptr);

    // The file commands, run by their buttons and shortcuts.
    virtual void LoadBtnClick() = 0;
    virtual void NewBtnClick() = 0;
    virtual void SaveBtnClick() = 0;
    virtual void SaveAsBtnClick() = 0;
    void HelpBtnClick();
    void AboutBtnClick();

protected:
    // The buttons LoadBtn, NewBtn, SaveBtn, SaveAsBtn, HelpBtn, AboutBtn and ExitBtn in a
    // row, each with its keyboard shortcut on this window; "E&xit" closes the window.
    QWidget *buildCommandRow();

    void showEvent(QShowEvent *event) override;

private:
    QString m_caption;
    int m_helpTopic;
    QString m_purpose;
    bool m_centred = false;
};
