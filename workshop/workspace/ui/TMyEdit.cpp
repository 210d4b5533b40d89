// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/workspace/ui/TMyEdit.h"

#include "workshop/workspace/PageOptions.h"
#include "workshop/workspace/PageRules.h"
#include "workshop/workspace/ui/Highlighters.h"
#include "workshop/workspace/ui/PagePrinter.h"

#include "platform/TextFile.h"
#include "text/tarvoStr.h"

#include <Qsci/qscilexer.h>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {
// Keys Scintilla would otherwise handle itself, bypassing the page's paste rule and its
// undo limit; the page handles them in keyPressEvent.
constexpr int ctrl = QsciScintillaBase::SCMOD_CTRL << 16;
// Scintilla's key definitions keep the modifier in the upper 16 bits and the key code in the lower
// ones, so 'V' | ctrl names Ctrl+V in the form SCI_CLEARCMDKEY takes.
constexpr int shift = QsciScintillaBase::SCMOD_SHIFT << 16;
constexpr int alt = QsciScintillaBase::SCMOD_ALT << 16;
// Paste (Ctrl+V, Shift+Insert), undo (Ctrl+Z, Alt+Backspace) and redo (Ctrl+Y, Ctrl+Shift+Z).
const int routedKeys[] = {'V' | ctrl, QsciScintillaBase::SCK_INSERT | shift, 'Z' | ctrl,
                          'Y' | ctrl, 'Z' | ctrl | shift, QsciScintillaBase::SCK_BACK | alt};
} // namespace

TMyEdit::TMyEdit(const PageOptions &options, QWidget *parent)
    : QsciScintilla(parent), m_options(&options)
{
    setEolMode(EolUnix);
    setEolVisibility(false);
    // Pasted text takes the document's line-end mode instead of keeping its own.
    SendScintilla(SCI_SETPASTECONVERTENDINGS, 1);
    setUtf8(true);
    setTabWidth(4);
    setIndentationsUseTabs(true);
    setMarginWidth(0, 0);
    setMarginWidth(1, 16);
    setMarginLineNumbers(0, false);
    setAcceptDrops(true);
    // With their Scintilla bindings cleared, these keys do nothing unless keyPressEvent acts on
    // them.
    for (int key : routedKeys)
        SendScintilla(SCI_CLEARCMDKEY, key);
    // onModified keeps the page's own undo count, which canUndo and canRedo check next to
    // Scintilla's.
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this, &TMyEdit::onModified);
    connect(this, &QsciScintilla::cursorPositionChanged, this, &TMyEdit::statusChanged);
    connect(this, &QsciScintilla::modificationChanged, this, &TMyEdit::statusChanged);
    connect(this, &QsciScintilla::textChanged, this,
            [this] { CheckStamp = PageRules::nowDays(); });
    // The page keeps a pointer to the options, so they must outlive it or be replaced by a later
    // applyOptions call.
    applyOptions(options);
}

TMyEdit::~TMyEdit() = default;

void TMyEdit::applyOptions(const PageOptions &options)
{
    m_options = &options;
    applyPlainStyle();
    // A right edge of zero or less shows no edge line.
    if (options.rightEdge > 0) {
        setEdgeMode(EdgeLine);
        setEdgeColumn(options.rightEdge);
    } else {
        setEdgeMode(EdgeNone);
    }
    // The lexer is rebuilt because Highlighters::make takes its styles from the options.
    SetHighlighterByType(m_highlighter);
}

void TMyEdit::applyPlainStyle()
{
    const PageOptions &options = *m_options;
    QFont font(options.fontName, options.fontSize);
    font.setStyleHint(QFont::TypeWriter);
    font.setBold(options.defaults.bold);
    font.setItalic(options.defaults.italic);
    setFont(font);
    setMarginsFont(font);
    // An invalid colour from the options leaves the current colour as it is.
    if (const QColor text = Highlighters::toColor(options.defaults.foreground); text.isValid())
        setColor(text);
    if (const QColor paper = Highlighters::toColor(options.defaults.background); paper.isValid())
        setPaper(paper);
}

void TMyEdit::SetHighlighterByType(int type)
{
    // The old lexer is deleted only after setLexer has replaced it, so the widget never holds a
    // freed lexer.
    QsciLexer *old = lexer();
    m_highlighter = PageRules::highlighterForType(type);
    QsciLexer *fresh = Highlighters::make(m_highlighter, *m_options, this);
    setLexer(fresh);
    delete old;
    // Highlighters::make can return null, leaving the page with no lexer.
    if (!fresh) {
        // Dropping a lexer resets the default style to the widget's font; the page keeps
        // the user's font and plain text colours instead.
        applyPlainStyle();
        SendScintilla(SCI_STYLECLEARALL);
    }
}

void TMyEdit::loadText(const QString &text, TextFile::LineEnd whenNone)
{
    // The line-end mode follows the text's main line end, or `whenNone` when the text has none.
    switch (TextFile::mainLineEnd(text, whenNone)) {
    case TextFile::LineEnd::Lf: setEolMode(EolUnix); break;
    case TextFile::LineEnd::CrLf: setEolMode(EolWindows); break;
    case TextFile::LineEnd::Cr: setEolMode(EolMac); break;
    }
    // With undo collection off, loading is not an undoable step, and onModified returns early
    // because of the check at its SCI_GETUNDOCOLLECTION call.
    SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
    // setText() would stop at the first NUL character; the byte count keeps all of them. A
    // read-only page takes the text all the same, as setText() would.
    const QByteArray bytes = text.toUtf8();
    const bool readOnly = isReadOnly();
    setReadOnly(false);
    SendScintilla(SCI_CLEARALL);
    SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(bytes.size()), bytes.constData());
    setReadOnly(readOnly);
    // The undo history and both counters start empty, so the loaded text is the base that undo
    // cannot go below.
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
    setModified(false);
    m_undoSteps = 0;
    m_redoSteps = 0;
    setCursorPosition(0, 0);
}

TextFile::LineEnd TMyEdit::lineEnd() const
{
    switch (eolMode()) {
    case EolWindows: return TextFile::LineEnd::CrLf;
    case EolMac: return TextFile::LineEnd::Cr;
    case EolUnix: break;
    }
    return TextFile::LineEnd::Lf;
}

QString TMyEdit::documentText() const
{
    // text() would stop at the first NUL character.
    const long length = SendScintilla(SCI_GETLENGTH);
    // A null character pointer gives an empty string.
    const auto *bytes = reinterpret_cast<const char *>(SendScintilla(SCI_GETCHARACTERPOINTER));
    return bytes ? QString::fromUtf8(bytes, length) : QString();
}

void TMyEdit::InsertAtCaret(const QString &text)
{
    beginUndoAction();
    // The inserted text takes the page's line ends first, and the whole insert is one undo step.
    QsciScintilla::replaceSelectedText(TextFile::withLineEnds(text, lineEnd()));
    endUndoAction();
}

void TMyEdit::replaceWholeText(const QString &text)
{
    beginUndoAction();
    QsciScintilla::selectAll(true);
    QsciScintilla::replaceSelectedText(text);
    endUndoAction();
    // The modified mark is set explicitly, whatever the replaced text was.
    setModified(true);
}

bool TMyEdit::hasSelectedText() const
{
    return QsciScintilla::hasSelectedText();
}

QString TMyEdit::selectedText() const
{
    return QsciScintilla::selectedText();
}

int TMyEdit::caretLine() const
{
    int line = 0, index = 0;
    getCursorPosition(&line, &index);
    // Scintilla counts lines from 0; the page reports them from 1.
    return line + 1;
}

int TMyEdit::caretColumn() const
{
    const long pos = SendScintilla(SCI_GETCURRENTPOS);
    // SCI_GETCOLUMN expands tabs by the tab width, so after one tab at width 4 the caret is in
    // column 5.
    return int(SendScintilla(SCI_GETCOLUMN, pos)) + 1;
}

void TMyEdit::setCaret(int line, int column)
{
    // Takes 1-based values, clamped at 1: setCaret(0, 0) goes to the start of the first line.
    const long pos = SendScintilla(SCI_FINDCOLUMN, qMax(0, line - 1), qMax(0, column - 1));
    SendScintilla(SCI_GOTOPOS, pos);
}

QString TMyEdit::wordAtCaret() const
{
    int line = 0, index = 0;
    getCursorPosition(&line, &index);
    return wordAtLineIndex(line, index);
}

bool TMyEdit::canUndo() const
{
    // The counter stops at PageRules::UndoLimit, so older steps that Scintilla still holds cannot
    // be undone through the page.
    return m_undoSteps > 0 && isUndoAvailable();
}

bool TMyEdit::canRedo() const
{
    return m_redoSteps > 0 && isRedoAvailable();
}

void TMyEdit::undo()
{
    if (!canUndo())
        return;
    // The flag keeps onModified from counting the undo's own change as a new user action.
    m_inUndoRedo = true;
    QsciScintilla::undo();
    m_inUndoRedo = false;
    --m_undoSteps;
    ++m_redoSteps;
    emit statusChanged();
}

void TMyEdit::redo()
{
    if (!canRedo())
        return;
    m_inUndoRedo = true;
    QsciScintilla::redo();
    m_inUndoRedo = false;
    ++m_undoSteps;
    --m_redoSteps;
    emit statusChanged();
}

void TMyEdit::onModified(int, int type, const char *, int, int, int, int, int, int, int)
{
    // A new undoable action starts: count it, forgetting the oldest beyond the limit.
    if (m_inUndoRedo || !(type & SC_STARTACTION) || !(type & SC_PERFORMED_USER))
        return;
    if (!SendScintilla(SCI_GETUNDOCOLLECTION))
        return;
    // At the limit the count stays at UndoLimit, so one more edit gives up the oldest step; any
    // new action clears redo.
    m_undoSteps = qMin(m_undoSteps + 1, PageRules::UndoLimit);
    m_redoSteps = 0;
}

QString TMyEdit::breakText(const QString &text, int startColumn) const
{
    // Text is returned unchanged unless line breaking is on and the right edge is above 1.
    if (!m_options->breakLine || m_options->rightEdge <= 1)
        return text;
    return TextFile::toCrLf(WrapLongLines(text, m_options->rightEdge, startColumn));
}

void TMyEdit::paste()
{
    const QString clip = QApplication::clipboard()->text();
    if (clip.isEmpty())
        return;
    // The clipboard text is wrapped from the caret's 0-based column; InsertAtCaret then turns its
    // CRLF line ends into the page's own.
    InsertAtCaret(breakText(TextFile::toCrLf(clip), caretColumn() - 1));
}

bool TMyEdit::breakLineAt(const QString &typed)
{
    // Only a single typed character with the caret past the edge qualifies: with edge 80 and the
    // caret in column 81, a space becomes a line break.
    if (!m_options->breakLine || typed.size() != 1 || caretColumn() <= m_options->rightEdge)
        return false;
    const QChar ch = typed.at(0);
    if (ch == u' ') {
        InsertAtCaret(u"\r\n"_s);
    } else if (ch == u'!' || ch == u',' || ch == u';' || ch == u'?') {
        InsertAtCaret(typed + u"\r\n"_s);
    } else {
        return false;
    }
    return true;
}

void TMyEdit::keyPressEvent(QKeyEvent *event)
{
    // Shift+Insert is checked apart from QKeySequence::Paste, so both always go through paste().
    if (event->matches(QKeySequence::Paste)
        || (event->key() == Qt::Key_Insert && event->modifiers() == Qt::ShiftModifier)) {
        paste();
    } else if (event->matches(QKeySequence::Undo)) {
        undo();
    } else if (event->matches(QKeySequence::Redo)) {
        redo();
    } else if (!breakLineAt(event->text())) {
        QsciScintilla::keyPressEvent(event);
        // Insert switches overwrite mode, which the status shows.
        if (event->key() == Qt::Key_Insert)
            emit statusChanged();
        return;
    }
    event->accept();
}

static QStringList localFiles(const QMimeData *mime)
{
    QStringList files;
    if (!mime || !mime->hasUrls())
        return files;
    for (const QUrl &url : mime->urls()) {
        // Only local file URLs count; other URLs are dropped from the list.
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    return files;
}

// Drags the handler of other drops may take: not files, not text.
bool TMyEdit::isOtherDrag(const QMimeData *mime) const
{
    // Needs a handler set and data in at least one format that is neither URLs nor text.
    return otherDrop && mime && !mime->hasUrls() && !mime->hasText() && !mime->formats().isEmpty();
}

void TMyEdit::dragEnterEvent(QDragEnterEvent *event)
{
    // Text drags are left to Scintilla's own handling.
    if (!localFiles(event->mimeData()).isEmpty() || isOtherDrag(event->mimeData()))
        event->acceptProposedAction();
    else
        QsciScintilla::dragEnterEvent(event);
}

void TMyEdit::dragMoveEvent(QDragMoveEvent *event)
{
    if (!localFiles(event->mimeData()).isEmpty() || isOtherDrag(event->mimeData()))
        event->acceptProposedAction();
    else
        QsciScintilla::dragMoveEvent(event);
}

void TMyEdit::dropEvent(QDropEvent *event)
{
    const QStringList files = localFiles(event->mimeData());
    // Dropped files are reported through filesDropped and never inserted as text.
    if (files.isEmpty()) {
        if (isOtherDrag(event->mimeData())) {
            // What the handler inserts goes where the drop landed.
            const QPoint at = event->position().toPoint();
            // The caret moves to the drop point before the handler runs.
            SendScintilla(SCI_GOTOPOS, SendScintilla(SCI_POSITIONFROMPOINT, at.x(), at.y()));
            if (otherDrop(event->mimeData())) {
                event->acceptProposedAction();
                return;
            }
        }
        // When the handler refuses the drop, Scintilla handles it instead.
        QsciScintilla::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    emit filesDropped(files);
}

bool TMyEdit::print(PagePrinter &printer)
{
    const long mode = SendScintilla(SCI_GETPRINTCOLOURMODE);
    // Printing is always black on white; the page's own colour mode is restored afterwards.
    SendScintilla(SCI_SETPRINTCOLOURMODE, SC_PRINT_BLACKONWHITE);
    // True only when printRange returns a count above zero.
    const bool printed = printer.printRange(this) > 0;
    SendScintilla(SCI_SETPRINTCOLOURMODE, mode);
    return printed;
}
