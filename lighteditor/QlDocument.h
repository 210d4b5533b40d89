// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

struct PageOptions;

// The light editor's one document: its types, the texts of new documents, the names and
// filters of its files, and the program's messages.
namespace QlDocument {

// DocType
enum Type { PlainText = 0, Html = 1, JavaScript = 2, Css = 3, Php = 4 };

// The type a file name suggests by its extension (lower case, with its full stop): PHP when
// it contains "php" or is ".phtml", else CSS with "css", else JavaScript with "js", else
// HTML with "htm" or ".asp", else plain text.
int TypeFromFileName(const QString &fileName);
// The editor's highlighter for a DocType (-1 for plain text).
int HighlighterOf(int docType);

// One of the five "&New" commands.
struct NewCommand
{
    const char *caption;          // "&HTML file"; English, shown translated in "QlDocument"
    const char *toolCaption;      // "New HTML", the tool bar's drop-down
    const char16_t *text;         // line feeds break lines
    int docType;
    int caretLine;                // from 1
    int caretColumn;              // from 1
    const char16_t *extension;    // without the full stop
};
const QList<NewCommand> &NewCommands();

// A new document's name: DefFn + "." + extension; an empty DefFn counts as "untitled", so
// that no document is named by its extension alone (a hidden file).
QString NewDocumentName(const QString &defFn, const QString &extension);
// "New blank" names the document NewDocumentName with the extension of DefFT (0 "txt",
// 1 "html", 2 "css", 3 "js", 4 "php"; anything else "txt").
QString NewBlankName(const QString &defFn, int defFT);
// Where Save As proposes a new document: the user's documents folder, else his home.
QString NewDocumentFolder();
// Captions of DefFT in the Setup dialog's "and type" list.
QStringList DefaultTypeCaptions();

// Save As proposes this extension (without the full stop) for a name of `docType`; empty
// for plain text.
QString DefaultExtension(int docType);
// `fileName` with ".`extension`" appended when it has no extension of its own.
QString WithDefaultExtension(const QString &fileName, const QString &extension);

// The filter of the open and save dialogs, in Qt's form.
QString FileFilter();

// A menu item's object name: the letters and digits of its caption and "1"; the window
// counts on when the name is taken ("HTML1", "HTML2").
QString MenuItemName(const QString &caption, int number = 1);

QString WindowTitle(const QString &docFileName);   // "Tarvo Quillet 2.5.1 - name"
QString CaretText(int line, int column);            // "12:5"
QString ChangedOutsideQuestion(const QString &docFileName);

// The editor look the light editor gives its highlighters: entities green, tags navy,
// attribute values teal; in PHP comments grey, strings teal, variables blue.
void SetLook(PageOptions &options, const QString &fontName, int fontSize);

inline const QString Version = QStringLiteral("2.5.1");
// The texts of the light editor's questions, errors and status bar, in the run's language.
// `reason` is the failure's own text, naming the file.
QString SaveBeforeCloseQuestion();
QString LoadError(const QString &reason);
QString SaveError(const QString &reason);
QString UnknownFileName();
QString LaunchError(const QString &program, const QString &reason);
QString ModifiedText();
QString InsertText();
QString OverwriteText();
inline const QString VendorSite = QStringLiteral("https://quillet.tarvo.example/");
inline constexpr int HelpTopic = 30;

} // namespace QlDocument
