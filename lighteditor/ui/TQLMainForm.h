// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lighteditor/QlSettings.h"
#include "lighteditor/TagSnippets.h"
#include "workshop/workspace/PageOptions.h"

#include <QHash>
#include <QMainWindow>

#include <array>

class Asker;
class QActionGroup;
class QLabel;
class QMenu;
class PagePrinter;
class Registry;
class TFindReplaceForm;
class TMyEdit;
class TSetupForm;
struct QlCommandLine;
namespace QlDocument { struct NewCommand; }

// The light editor's window: one document in one editor, the menus that insert tags, the
// preview programs and the Setup dialog. Settings live in `Settings` from the first show
// until the window closes.
class TQLMainForm : public QMainWindow
{
    Q_OBJECT
public:
    TQLMainForm(Registry &currentUser, Asker &asker, QWidget *parent = nullptr);
    ~TQLMainForm() override;

    QString DocFileName;
    int DocType = 0;
    double SaveTime = 0;        // days; the outside-change test compares with it
    bool CmdLineType = false;
    QlSettings Settings;

    TMyEdit *Editor() const { return m_editor; }
    TSetupForm *SetupForm() const { return m_setup; }
    TFindReplaceForm *FindForm() const { return m_find; }
    QAction *action(const QString &objectName) const;
    QMenu *menu(const QString &objectName) const;
    // True while the document has never been written: Save then asks for a name.
    bool isUntitled() const { return m_untitled; }
    bool isModified() const;

    // Start-up: the command line before the window is shown, the settings when it is.
    void ProcessCommandLine(const QlCommandLine &commandLine);
    void FormShow();

    void SetDocType(int type);
    // Takes the Setup values: font, options, paths; re-chooses the highlighter.
    void ApplySettings();

    // Document commands. The bool results say whether the command went through.
    bool CloseDocument();                       // the save question
    void NewBlank1Click();
    void NewDocument(const QlDocument::NewCommand &command);
    void Open1Click();
    bool LoadDocument(const QString &fileName);
    bool Save1Click();
    bool SaveAs1Click();
    bool WriteDocument(const QString &fileName);
    void Print1Click();
    bool PrintDocument(PagePrinter &printer);   // title, margins and output set by the caller
    void Paste1Click();
    void SearchReplace1Click();
    // Preview and extended editor: writes the text as it is and starts `program` on it.
    bool RunProgram(const QString &program);
    void Setup1Click();

    // Tag insertion.
    void InsertEntry(const TagSnippets::Entry &entry);
    void InsertSnippet(const QString &open, const QString &close, int kind,
                       TagSnippets::Placement placement);
    void TextConversion(TagSnippets::Transform transform);

    // Focus of the application: the outside-change test.
    void ApplicationActivated();
    void ApplicationDeactivated();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createMenus();
    void createToolBar();
    void releaseEditorKeys();
    void updateProgramItems();
    void createStatusBar();
    QString uniqueName(const QString &caption);   // "HTML1", then "HTML2"
    // Menus and items show `caption` translated in `context` and are named after it in
    // English; a null `parent` adds the menu to the menu bar.
    QAction *addItem(QMenu *menu, const char *context, const char *caption, const QString &shortcut = {});
    QMenu *addMenu(QMenu *parent, const char *context, const char *caption);
    QMenu *addSnippetMenu(const char *caption, const QList<TagSnippets::Submenu> &submenus);
    void updateTitle();
    void updateStatus();
    void updateCompletion();
    void applyLanguage();
    QString builtOpenText(const TagSnippets::Entry &entry);
    QString dialogFolder() const;
    void readPlacement();
    void writePlacement();

    Registry &m_registry;
    Asker &m_asker;
    PageOptions m_pageOptions;
    TMyEdit *m_editor;
    TSetupForm *m_setup;
    TFindReplaceForm *m_find;
    QActionGroup *m_highlightGroup = nullptr;
    std::array<QLabel *, 3> m_statusPanels{};
    QHash<QString, int> m_usedNames;
    QList<std::pair<QAction *, QString QlSettings::*>> m_programItems;
    bool m_untitled = true;
    bool m_documentOpened = false;
    bool m_checkArmed = false;
    bool m_shown = false;
};
