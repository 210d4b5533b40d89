// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/workspace/ui/Pages.h"

#include <QObject>
#include <QStringList>

#include <functional>

class Asker;
class QTabWidget;
class QMenu;
class QMimeData;
class TPageHost;
struct PageOptions;

// The editor pages of one window, held in the tab control `EditPages`: making, loading,
// saving and closing pages, their opening copies and the outside-change check.
class TEditPages : public QObject, public TPages
{
    Q_OBJECT
public:
    // `tabs`, `options`, `asker` and `host` outlive the pages.
    TEditPages(QTabWidget *tabs, const PageOptions &options, Asker &asker, TPageHost &host,
               QObject *parent = nullptr);
    ~TEditPages() override;

    // The pop-up menu of every editor (`EditPopUp`).
    void setEditorMenu(QMenu *menu) { m_editorMenu = menu; }
    // Drops on a page that are neither files nor text (the project tree's nodes).
    void setOtherDropHandler(std::function<bool(const QMimeData *)> handler);
    // The options changed: every page takes the new look.
    void optionsChanged();

    int PageCount() const override;
    TMyEdit *PageEditor(int index) const override;
    TMyEdit *ActiveEditor() const override;
    void setActivePage(int index) override;
    int FindPageByName(const QString &fileName) const override;
    TMyEdit *EditorOfUnit(int unitIndex, int rootIndex) const override;
    TMyEdit *NewPage() override;
    bool LoadPage(const QString &fileName, int unitIndex, int rootIndex) override;
    bool SavePage(TMyEdit *editor, bool preview) override;
    bool SaveActivePage() override;
    bool SaveActivePageAs() override;
    bool SaveAllPages(bool closing) override;
    bool ClosePage(TMyEdit *editor, bool ask, bool noSave) override;
    bool CloseAll() override;
    // One question over every modified page and the modified project (their names with a
    // check box each), then: Save writes the checked ones (a failed or cancelled save stops
    // here, every page still open) and discards the others; Discard discards all; Cancel
    // does nothing. A discarded page gets its opening copy back. Then every page closes.
    // False, with nothing closed, on Cancel or a failed save.
    bool closeAllAsking();
    void InsertAtCaret(const QString &text) override;
    void InsertTagPair(const QString &open, const QString &close, bool takeSelection,
                       int stepBack, int kind) override;
    void SetHighlighterByType(int type) override;

    // Reads the file into the page again (outside change); false after telling the user.
    bool reloadPage(TMyEdit *editor);
    // Highlighter by the file's extension and the file-type table.
    int highlighterForFile(const QString &fileName) const;
    void nextPage(int step);                    // "Next page >>" (+1), "Prev. page <<" (-1)

    // The outside-change check, driven by the application's activation.
    bool SkipChangeCheck = true;
    void applicationDeactivated();
    void applicationActivated();

Q_SIGNALS:
    // The active page, or its caret, modified mark or insert mode changed.
    void statusChanged();
    void filesDropped(const QStringList &fileNames);

private:
    bool saveAs(TMyEdit *editor, bool renameTab);
    bool saveByCommand(TMyEdit *editor);       // "&Save": the dialog for a page without a file
    void removePage(TMyEdit *editor);
    // Closes a page whose unsaved edits were already answered for: the project hears of it and
    // its opening copy goes.
    void closeAnswered(TMyEdit *editor);
    // Writes the page's opening copy; a failure is shown and leaves no copy behind.
    void keepOpeningCopy(const QString &fileName, const QByteArray &bytes);
    // Puts the opening copy back over the file (a preview may have written it).
    void discardChanges(TMyEdit *editor);
    void setTabCaption(TMyEdit *editor);

    QTabWidget *m_tabs;
    const PageOptions &m_options;
    Asker &m_asker;
    TPageHost &m_host;
    QMenu *m_editorMenu = nullptr;
    std::function<bool(const QMimeData *)> m_otherDrop;
};
