// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class Asker;
class PageText;
struct PictureSize;

// The insertion texts of the light editor's "&HTML", "&JavaScript" and "&CSS" menus and of
// its "Text conversion" submenu. Line feeds in the texts break lines; the window turns them
// into the editor's line ends.
namespace TagSnippets {

// Where the selected text goes: between the open and the close text, or behind both.
enum class Placement { Inside, After };

// The text that replaces the selection and the caret's offset in it afterwards.
struct Insertion
{
    QString text;
    int caret = 0;
    bool operator==(const Insertion &) const = default;
};

// InsertSnippet. The close text is used for kind 2, and for kind 1 when `selection` is not
// empty and goes inside; otherwise it is dropped. When a used close text does not hold the
// selection, the caret stands where the close text begins; else after the whole text.
Insertion InsertSnippet(const QString &open, const QString &close, int kind,
                        Placement placement, const QString &selection);

// Where an entry's open text comes from: the table, or built when it is chosen (from the
// Setup "Name", or from a file the user picks).
enum class Source { Fixed, Author, LinkToFile, UrlFromFile, ImageFromFile };

// One menu entry. Menu items are named after their caption (QlDocument::MenuItemName).
struct Entry
{
    const char *caption;        // English; shown translated in the context "TagSnippets"
    const char16_t *shortcut;   // QKeySequence text, or empty
    const char16_t *open;
    const char16_t *close;
    int kind;
    Placement placement = Placement::Inside;
    Source source = Source::Fixed;
};

// A submenu of entries.
struct Submenu
{
    const char *caption;        // as Entry::caption
    QList<Entry> entries;
};

// The submenus of "&HTML", "&JavaScript" and "&CSS", in menu order.
const QList<Submenu> &HtmlMenu();
const QList<Submenu> &JavaScriptMenu();
const QList<Submenu> &CssMenu();

// The open texts of the entries built at run time.
QString AuthorOpen(const QString &userName);
// A file as a link target: "file://" and its absolute path, quotes escaped.
QString FileUrl(const QString &path);
QString LinkToFileOpen(const QString &path);
// The target of an Internet shortcut (".url", value URL of [InternetShortcut], else
// `defaultUrl`); for any other file its file address.
QString UrlFromFileTarget(const QString &path, const QString &defaultUrl);
QString UrlFromFileOpen(const QString &target);
QString ImageFromFileOpen(const QString &path, const PictureSize &size);

QString ImageFilter();
QString UrlFilter();

// "Text conversion"
using Transform = QString (*)(const QString &);
struct Conversion
{
    const char *caption;        // as Entry::caption
    Transform transform;
};
const QList<Conversion> &Conversions();
QString NothingSelectedQuestion();
// Without a selection asks (Yes/Cancel) and on Yes selects the whole text; then replaces
// the selection by its transform as one step. Returns whether the text changed.
bool ApplyConversion(PageText &text, Asker &asker, Transform transform);

// Words of the completion list for a DocType: tag names for HTML and PHP, the script words
// of the menu for JavaScript, property names for CSS; empty for plain text.
QStringList CompletionWords(int docType);

} // namespace TagSnippets
