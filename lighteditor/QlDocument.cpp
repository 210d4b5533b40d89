// SPDX-License-Identifier: GPL-3.0-or-later
#include "lighteditor/QlDocument.h"

#include "workshop/workspace/PageOptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace QlDocument {

int TypeFromFileName(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    // The full stop is prepended so ".asp" and ".phtml" compare whole; a name without a suffix
    // gives an empty ext, which matches nothing and falls through to PlainText.
    const QString ext = suffix.isEmpty() ? QString() : u"."_s + suffix;
    // The tests use contains and run in this order, which settles overlaps: ".phtml" also contains
    // "htm" but is PHP, ".php3" is PHP, ".jsp" and ".json" are JavaScript, ".shtml" is HTML.
    if (ext.contains(u"php"_s) || ext == u".phtml"_s)
        return Php;
    if (ext.contains(u"css"_s))
        return Css;
    if (ext.contains(u"js"_s))
        return JavaScript;
    if (ext.contains(u"htm"_s) || ext == u".asp"_s)
        return Html;
    return PlainText;
}

int HighlighterOf(int docType)
{
    // Highlighter numbers differ from the DocType values: Css (3) maps to 1 and JavaScript (2) to
    // 2, and 3 is never returned.
    switch (docType) {
    case Html: return 0;
    case Css: return 1;
    case JavaScript: return 2;
    case Php: return 4;
    default: return -1;
    }
}

const QList<NewCommand> &NewCommands()
{
    static const QList<NewCommand> commands = {
        {QT_TRANSLATE_NOOP("QlDocument", "&HTML file"), QT_TRANSLATE_NOOP("QlDocument", "New HTML"),
         u"<HTML>\n<HEAD>\n <TITLE>Untitled</TITLE>\n</HEAD>\n<BODY>\n\n</BODY>\n</HTML>", Html,
         6, 2, u"html"},
        {QT_TRANSLATE_NOOP("QlDocument", "HTML &Frameset"), QT_TRANSLATE_NOOP("QlDocument", "New Frameset"),
         u"<HTML>\n<HEAD>\n <TITLE>Untitled</TITLE>\n</HEAD>\n<FRAMESET>\n"
         u" <FRAME SRC=\"\" NAME=\"\">\n <FRAME SRC=\"\" NAME=\"\">\n</FRAMESET>\n</HTML>",
         Html, 6, 14, u"html"},
        {QT_TRANSLATE_NOOP("QlDocument", "&JavaScript file"), QT_TRANSLATE_NOOP("QlDocument", "New JavaScript"), u"//JavaScript\n ",
         JavaScript, 2, 1, u"js"},
        {QT_TRANSLATE_NOOP("QlDocument", "&CSS file"), QT_TRANSLATE_NOOP("QlDocument", "New CSS"), u"/* CSS file */\n ", Css, 2, 1, u"css"},
        {QT_TRANSLATE_NOOP("QlDocument", "&PHP file"), QT_TRANSLATE_NOOP("QlDocument", "New PHP"), u"<?php\n\n?>", Php, 2, 1, u"php"},
    };
    return commands;
}

QString NewDocumentName(const QString &defFn, const QString &extension)
{
    // ("", "css") gives "untitled.css" with "untitled" in the run's language; ("index", "html")
    // gives "index.html".
    const QString base = defFn.isEmpty() ? QCoreApplication::translate("QlDocument", "untitled") : defFn;
    return base + u"."_s + extension;
}

QString NewBlankName(const QString &defFn, int defFT)
{
    static const char16_t *const extensions[] = {u"txt", u"html", u"css", u"js", u"php"};
    // The bounds check keeps the array index valid; the order txt, html, css, js, php follows
    // DefFT, not Type, where Css is 3. A DefFT of 7 gives a name ending in ".txt".
    const bool known = defFT >= 0 && defFT < 5;
    return NewDocumentName(defFn, QString::fromUtf16(extensions[known ? defFT : 0]));
}

QString NewDocumentFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The home folder is used when no documents location is reported or it is not an existing
    // folder.
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QStringList DefaultTypeCaptions()
{
    return {QCoreApplication::translate("QlDocument", "Text ASCII"),
            QCoreApplication::translate("QlDocument", "Text HTML"),
            QCoreApplication::translate("QlDocument", "Text CSS"),
            QCoreApplication::translate("QlDocument", "Text JavaScript"),
            QCoreApplication::translate("QlDocument", "Text PHP")};
}

QString DefaultExtension(int docType)
{
    switch (docType) {
    case Html: return u"html"_s;
    case JavaScript: return u"js"_s;
    case Css: return u"css"_s;
    case Php: return u"php"_s;
    // PlainText and unknown types give an empty extension, which WithDefaultExtension treats as
    // nothing to append.
    default: return {};
    }
}

QString WithDefaultExtension(const QString &fileName, const QString &extension)
{
    // ("page", "html") gives "page.html"; "page.htm" keeps its own extension; an empty name stays
    // empty.
    if (fileName.isEmpty() || extension.isEmpty() || !QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    return fileName + u"."_s + extension;
}

QString FileFilter()
{
    return QCoreApplication::translate("QlDocument",
                                       "HTML files (*.htm? *.?htm? *.htm);;Style Sheets (*.css);;"
                                       "JavaScript files (*.js);;Text files (*.txt *.me *.diz *.log);;"
                                       "PHP files (*.php *.php? *.phtml);;All files (*)");
}

QString MenuItemName(const QString &caption, int number)
{
    QString name;
    // Letters and digits of any script are kept, while ampersands and spaces are dropped: ("&HTML
    // file", 2) gives "HTMLfile2".
    for (const QChar ch : caption) {
        if (ch.isLetterOrNumber())
            name += ch;
    }
    return name + QString::number(number);
}

QString WindowTitle(const QString &docFileName)
{
    // The two-argument arg fills %1 and %2 in one pass, so a "%1" inside the file name is not
    // replaced again.
    return QCoreApplication::translate("QlDocument", "Tarvo Quillet %1 - %2").arg(Version, docFileName);
}

QString CaretText(int line, int column)
{
    return QString::number(line) + u":"_s + QString::number(column);
}

QString ChangedOutsideQuestion(const QString &docFileName)
{
    return QCoreApplication::translate("QlDocument", "%1 modified by external software\nReload this file?")
        .arg(docFileName);
}

void SetLook(PageOptions &options, const QString &fontName, int fontSize)
{
    constexpr std::uint32_t navy = 0x800000, teal = 0x808000, green = 0x008000,
                            grey = 0x808080, blue = 0xFF0000;   // 0x00BBGGRR
    options.fontName = fontName;
    options.fontSize = fontSize;
    // tables[0] and tables[4] are the numbers HighlighterOf gives Html and Php; only the listed
    // foregrounds change, and everything else in `options` is kept.
    PageColorTable &html = options.tables[0];
    html[2].foreground = navy;    // tags, unknown tags
    html[4].foreground = teal;    // attribute values
    html[5].foreground = green;   // entities
    PageColorTable &php = options.tables[4];
    php[0].foreground = grey;     // comments
    php[4].foreground = teal;     // strings
    php[6].foreground = blue;     // variables
}

QString SaveBeforeCloseQuestion()
{
    return QCoreApplication::translate("QlDocument", "Save current file before close?");
}

QString LoadError(const QString &reason)
{
    return QCoreApplication::translate("QlDocument", "Error on load file:\n%1").arg(reason);
}

QString SaveError(const QString &reason)
{
    return QCoreApplication::translate("QlDocument", "Unable to save file:\n%1").arg(reason);
}

QString UnknownFileName()
{
    return QCoreApplication::translate("QlDocument", "Unknown file name!");
}

QString LaunchError(const QString &program, const QString &reason)
{
    return QCoreApplication::translate("QlDocument", "Error on launch application %1: %2\nCheck Quillet preferences.")
        .arg(program, reason);
}

QString ModifiedText()
{
    return QCoreApplication::translate("QlDocument", "Modified");
}

QString InsertText()
{
    return QCoreApplication::translate("QlDocument", "Insert");
}

QString OverwriteText()
{
    return QCoreApplication::translate("QlDocument", "Overwrite");
}

} // namespace QlDocument
