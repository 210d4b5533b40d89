// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/workspace/PageText.h"

#include "platform/LineEnds.h"

#include <Qsci/qsciscintilla.h>

#include <functional>

struct PageOptions;
class PagePrinter;

// The editor of one page: QScintilla with the page's own fields. The text keeps the file's
// own line ends, each line its own; lines typed or inserted get the page's main line end.
// NUL characters are held like any other. Tabs are kept as they are and shown four columns
// wide. Undo keeps at most PageRules::UndoLimit steps.
class TMyEdit : public QsciScintilla, public PageText
{
    Q_OBJECT
public:
    explicit TMyEdit(const PageOptions &options, QWidget *parent = nullptr);
    ~TMyEdit() override;

    QString FileName;          // empty for a new blank page
    int UnitIndex = -1;        // -1 outside the project
    int RootIndex = -1;
    double CheckStamp = 0;     // days; see PageRules::isChangedOutside
    QByteArray Encoding = "UTF-8";
    bool Bom = false;

    bool belongsToProject() const { return UnitIndex >= 0 && RootIndex >= 0; }

    // Drops that are neither files nor the editor's own text (a node of the project tree):
    // the handler returns whether it took the drop.
    std::function<bool(const QMimeData *)> otherDrop;

    // Editor look from the user's options; keeps the highlighter, recolouring it.
    void applyOptions(const PageOptions &options);
    // 0..9 as PageRules::highlighterForType; -1 none.
    void SetHighlighterByType(int type);
    int highlighterType() const { return m_highlighter; }

    // Replaces the whole text as a freshly loaded file: no undo history, not modified. The
    // page's line end becomes the text's main one, `whenNone` when it has no line end.
    void loadText(const QString &text, TextFile::LineEnd whenNone = TextFile::LineEnd::Lf);
    TextFile::LineEnd lineEnd() const;
    // The whole text, NUL characters included, with its line ends as they are.
    QString documentText() const;
    // Replaces the selection (or inserts at the caret) as one undo step; the text's line
    // ends become the page's.
    void InsertAtCaret(const QString &text);
    // Caret line and column, counted from 1; setCaret takes the same.
    int caretLine() const;
    int caretColumn() const;
    void setCaret(int line, int column);
    QString wordAtCaret() const;
    int undoSteps() const { return m_undoSteps; }

    // Prints the whole text black on white (the printer sets title, margins and wrap).
    bool print(PagePrinter &printer);
    bool canUndo() const;
    bool canRedo() const;

    // PageText
    bool hasSelectedText() const override;
    QString selectedText() const override;
    void selectAll() override { QsciScintilla::selectAll(true); }
    void replaceSelectedText(const QString &text) override { InsertAtCaret(text); }
    QString wholeText() const override { return documentText(); }
    void replaceWholeText(const QString &text) override;

public Q_SLOTS:
    void paste() override;
    void undo() override;
    void redo() override;

Q_SIGNALS:
    // Caret, modified mark or insert mode changed.
    void statusChanged();
    void filesDropped(const QStringList &fileNames);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void applyPlainStyle();
    void onModified(int position, int type, const char *, int, int, int, int, int, int, int);
    bool breakLineAt(const QString &typed);
    bool isOtherDrag(const QMimeData *mime) const;
    QString breakText(const QString &text, int startColumn) const;

    const PageOptions *m_options;
    int m_highlighter = -1;
    int m_undoSteps = 0;
    int m_redoSteps = 0;
    bool m_inUndoRedo = false;
};
