// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QToolButton>

#include <functional>
#include <memory>

class Asker;
class QMenu;
class QTabWidget;
class TAllCmd;

// A palette button: a flat 26x25 button that remembers its component's CmdIndex.
class TMyBtn : public QToolButton
{
    Q_OBJECT
public:
    TMyBtn(int cmdIndex, QWidget *parent);
    int CmdIndex;
};

// The component palette (`MenuPages`, one tab of buttons per collection in use) and the
// "&Command" menu (`CommandMPM`, one submenu per collection). Both widgets belong to the
// main window; the palette fills and empties them. A click on a button or a menu entry
// hands the component's macro to `runMacro`, which puts it into the console and runs it.
//
// Hot keys: a component's hot key is not given to its menu entry when it is one of the
// workshop's own shortcuts or an earlier component already took it.
class ComponentPalette : public QObject
{
    Q_OBJECT
public:
    using MacroRunner = std::function<void(const QString &macro)>;

    // `packagesDir` ends with '/'; empty means ProgramDir() + "packages/".
    ComponentPalette(QTabWidget *menuPages, QMenu *commandMenu, Asker &asker,
                     MacroRunner runMacro, QString packagesDir = {}, QObject *parent = nullptr);
    ~ComponentPalette() override;

    // A tab widget set up as `MenuPages`: hot-tracking tabs, no frame, one row of buttons.
    static QTabWidget *CreateMenuPages(QWidget *parent);

    // Loads "defpkg.ini" and every collection in use and fills the palette and the menu;
    // failures are told with allFailedText() (nothing built) or oneFailedText() (that
    // collection left out). The menu is shown after the build.
    void BuildPalette();
    // Empties the palette and the menu and frees the loaded collections.
    void TearDownPalette();
    void Rebuild();
    // Runs the component with this CmdIndex; an index out of range does nothing.
    void RunComponent(int cmdIndex);

    // The loaded collections between a build and a tear-down, else null.
    const TAllCmd *AllCmd() const { return m_all.get(); }

    // The list of collections `listFile` is missing or names none.
    static QString allFailedText(const QString &listFile);
    // The collection `file` is missing, holds no component or its picture strip is unreadable.
    static QString oneFailedText(const QString &file);

private:
    QTabWidget *m_menuPages;
    QMenu *m_commandMenu;
    Asker &m_asker;
    MacroRunner m_runMacro;
    QString m_packagesDir;
    std::unique_ptr<TAllCmd> m_all;
};
