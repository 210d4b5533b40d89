// SPDX-License-Identifier: GPL-3.0-or-later
#include "lighteditor/TagSnippets.h"

#include "lighteditor/QlDocument.h"

#include "platform/Asker.h"
#include "platform/IniFile.h"
#include "text/tarvoStr.h"
#include "workshop/wizards/ImageSize.h"
#include "workshop/workspace/PageText.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace TagSnippets {

// Worked cases with open "<B>" and close "</B>". Kind 1, Inside, selection "hi": the close is
// used, the text is "<B>hi</B>" and the caret is 9. Kind 1 with an empty selection: the close is
// dropped, the text is "<B>" and the caret is 3. Kind 2, After, selection "hi": the text is
// "<B></B>hi" and the caret is 3. Any kind other than 1 or 2 never uses the close text.
Insertion InsertSnippet(const QString &open, const QString &close, int kind,
                        Placement placement, const QString &selection)
{
    const bool inside = placement == Placement::Inside;
    const bool useClose = kind == 2 || (kind == 1 && inside && !selection.isEmpty());
    const QString usedClose = useClose ? close : QString();
    Insertion result;
    result.text = inside ? open + selection + usedClose : open + usedClose + selection;
    // With the selection between the tags the caret follows everything; an empty pair
    // (or one with the selection behind it) waits for the text between its tags.
    const bool selectionInside = inside && !selection.isEmpty();
    // With no close text in use there is no gap to wait in, so the caret goes to the end of the
    // text.
    result.caret = !usedClose.isEmpty() && !selectionInside ? int(open.size())
                                                            : int(result.text.size());
    return result;
}

QString AuthorOpen(const QString &userName)
{
    return u"<META NAME=\"Author\" CONTENT=\""_s + userName + u"\">"_s;
}

// A relative path is resolved against the current directory. Backslashes become slashes, and only
// double quotes are escaped, as %22, so the address cannot end the HREF attribute early. Spaces
// and other characters stay as they are.
QString FileUrl(const QString &path)
{
    QString absolute = QDir::fromNativeSeparators(QFileInfo(path).absoluteFilePath());
    absolute.replace(u'"', u"%22"_s);
    return u"file://"_s + absolute;
}

QString LinkToFileOpen(const QString &path)
{
    return u"<A HREF=\""_s + FileUrl(path) + u"\">"_s;
}

QString UrlFromFileTarget(const QString &path, const QString &defaultUrl)
{
    // The suffix is lowered before the comparison, so ".URL" and ".Url" shortcuts are read as
    // well. Only the text after the last dot counts.
    if (QFileInfo(path).suffix().toLower() != u"url"_s)
        return FileUrl(path);
    const IniFile shortcut(path);
    return shortcut.readString(u"InternetShortcut"_s, u"URL"_s, defaultUrl);
}

QString UrlFromFileOpen(const QString &target)
{
    return u"<A HREF=\""_s + target + u"\">"_s;
}

QString ImageFromFileOpen(const QString &path, const PictureSize &size)
{
    // Width and height are written as plain decimal numbers from whatever ReadPictureSize or the
    // caller supplied.
    return u"<IMG SRC=\""_s + FileUrl(path) + u"\" WIDTH=\""_s + QString::number(size.width)
           + u"\" HEIGHT=\""_s + QString::number(size.height) + u"\">"_s;
}

namespace {
// These wrappers fix CapitalizeWords' flag, so each one fits the one-argument Transform signature
// the table needs.
QString capitalise(const QString &text) { return CapitalizeWords(text, false); }
QString strictCapitalise(const QString &text) { return CapitalizeWords(text, true); }
} // namespace

const QList<Conversion> &Conversions()
{
    // The table is built once, on the first call, and lives until exit, so the returned reference
    // stays valid. Captions are only marked for translation here and are translated where they are
    // shown.
    static const QList<Conversion> conversions = {
        {QT_TRANSLATE_NOOP("TagSnippets", "Remove extra &Spases"), &CollapseSpaces},
        {QT_TRANSLATE_NOOP("TagSnippets", "Remove HTML &Tags"), &StripTags},
        {QT_TRANSLATE_NOOP("TagSnippets", "To &Uppercase"), &ToUpper},
        {QT_TRANSLATE_NOOP("TagSnippets", "To &Lowercase"), &ToLower},
        {QT_TRANSLATE_NOOP("TagSnippets", "&Capitalise"), &capitalise},
        {QT_TRANSLATE_NOOP("TagSnippets", "Strict capitalise"), &strictCapitalise},
    };
    return conversions;
}

QString ImageFilter()
{
    // Translated on every call so the current UI language applies. ";;" separates the filter
    // entries of a Qt file dialog.
    return QCoreApplication::translate("TagSnippets", "All (*.png *.gif *.jpg *.jpeg);;Portable Network Graphics (*.png);;"
                                                      "JPEG Image File (*.jpg);;JPEG Image File (*.jpeg)");
}

QString UrlFilter()
{
    return QCoreApplication::translate("TagSnippets", "URL Shortcuts (*.url)");
}

QString NothingSelectedQuestion()
{
    return QCoreApplication::translate("TagSnippets", "Selected text not found.\nApply action to all document?");
}

bool ApplyConversion(PageText &text, Asker &asker, Transform transform)
{
    // Any answer other than Yes returns false and leaves the text and the selection as they were.
    if (!text.hasSelectedText()) {
        if (asker.ask(AskIcon::Warning, NothingSelectedQuestion(), AskButtons::YesCancel)
            != AskAnswer::Yes)
            return false;
        text.selectAll();
    }
    // The whole replacement goes through replaceSelectedText, so the transform sees exactly the
    // selected text or, after selectAll, the entire document.
    text.replaceSelectedText(transform(text.selectedText()));
    return true;
}

namespace {

// The tag or word that starts an open text: "P" of "<P ALIGN=...>", "document" of
// "document.", "font-family" of "font-family:".
QString leadingWord(const QString &open)
{
    // The pattern is an optional "<", then a letter, then letters, digits or hyphens. "</P>" gives
    // no match, because "/" is not a letter, and an open text starting with a space gives none
    // either. It is compiled once as a static.
    static const QRegularExpression word(u"^<?([A-Za-z][A-Za-z0-9-]*)"_s);
    const QRegularExpressionMatch match = word.match(open);
    return match.hasMatch() ? match.captured(1) : QString();
}

QStringList wordsOf(const QList<Submenu> &menu, const QStringList &more)
{
    QStringList words = more;
    for (const Submenu &submenu : menu) {
        for (const Entry &entry : submenu.entries) {
            const QString word = leadingWord(QString::fromUtf16(entry.open));
            if (!word.isEmpty())
                words.append(word);
        }
    }
    // removeDuplicates compares case-sensitively, so "a" and "A" both survive. Only the sort that
    // follows ignores case.
    words.removeDuplicates();
    words.sort(Qt::CaseInsensitive);
    return words;
}

} // namespace

// Php shares the HTML list. Every other type, plain text included, gets an empty list. The list is
// rebuilt from the menu tables on each call.
QStringList CompletionWords(int docType)
{
    switch (docType) {
    case QlDocument::Html:
    case QlDocument::Php:
        return wordsOf(HtmlMenu(), {u"A"_s, u"IMG"_s, u"META"_s, u"TABLE"_s, u"TR"_s,
                                    u"TD"_s, u"TH"_s, u"SPAN"_s, u"SCRIPT"_s, u"STYLE"_s,
                                    u"LINK"_s, u"H1"_s, u"H2"_s, u"H3"_s, u"EM"_s,
                                    u"STRONG"_s, u"OPTION"_s, u"FRAME"_s, u"NOFRAMES"_s});
    case QlDocument::JavaScript:
        return wordsOf(JavaScriptMenu(), {u"var"_s, u"return"_s, u"if"_s, u"else"_s,
                                          u"break"_s, u"case"_s, u"default"_s, u"new"_s,
                                          u"this"_s, u"true"_s, u"false"_s, u"null"_s});
    case QlDocument::Css:
        return wordsOf(CssMenu(), {u"background"_s, u"font"_s, u"display"_s, u"position"_s,
                                   u"float"_s, u"clear"_s, u"line-height"_s,
                                   u"vertical-align"_s, u"list-style"_s});
    default:
        return {};
    }
}

} // namespace TagSnippets
