// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QWidget>

class Asker;
class HotKeyEdit;
class PackListEditor;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;

// "Panels": the installed collections, which of them are shown, adding and removing them,
// and the collection editor for editing one or making a new one (offered only when that
// program is known).
class PanelsPage : public QWidget
{
    Q_OBJECT
public:
    PanelsPage(PackListEditor &packs, Asker &asker, QString collectionEditor,
               QWidget *parent = nullptr);
    // Fills the list from the editor and selects the first entry.
    void refresh();

    QListWidget *PackChkBox;
    QPlainTextEdit *PackDescrMemo;
    QLineEdit *PackFileNameEd;
    QPushButton *EditPkBtn, *AddPkBtn, *RemovePkBtn, *NewPkBtn;

Q_SIGNALS:
    // Collections were added or removed: the "Buttons" page lists them again.
    void listChanged();

private:
    void entryChosen();
    void entryTicked(QListWidgetItem *item);
    void addClicked();
    void removeClicked();

    PackListEditor &m_packs;
    Asker &m_asker;
    QString m_collectionEditor;
    bool m_filling = false;
};

// "Buttons": the components of a collection in use, with their hot key, menu name, tool
// tip and macro; "Modify" writes them into the collection file.
class ButtonsPage : public QWidget
{
    Q_OBJECT
public:
    ButtonsPage(PackListEditor &packs, QWidget *parent = nullptr);
    // Lists the collections again and selects the first.
    void refresh();

    QListWidget *PackListBox, *CompsList;
    HotKeyEdit *HotKeyEd;
    QLineEdit *ShortNameEd, *LongNameEd;
    QPlainTextEdit *MacroMemo;
    QPushButton *CompModBtn;

private:
    void packChosen();
    void componentChosen();
    void modifyClicked();
    // A text of the chosen collection as the user sees it.
    QString shown(const QString &stored) const;

    PackListEditor &m_packs;
    QList<int> m_positions;   // per line of CompsList: its place in the loaded components
};
