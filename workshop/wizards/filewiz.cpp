// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the page header wizard composes.
#include "workshop/wizards/filewiz.h"

#include "platform/TextFile.h"
#include "text/sysprocs.h"
#include "text/tarvoStr.h"
#include "workshop/collections/ShippedTexts.h"
#include "workshop/settings/EditorOptions.h"
#include "workshop/wizards/WizardNames.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Every line the composers produce ends with this pair, so fragment files and generated lines
// share one line ending.
const QString CrLf = u"\r\n"_s;

QString fileNamePart(const QString &path)
{
    return QFileInfo(path).fileName();
}

// Returns the fragment file's text with CR LF endings. It is empty when the fragment is not
// wanted, no path is given, the path is not a regular file or the read fails, so a missing file is
// skipped without a report.
QString fragmentText(bool wanted, const QString &path)
{
    if (!wanted || path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    const auto bytes = TextFile::readBytes(path);
    if (!bytes)
        return {};
    QString text = TextFile::toCrLf(TextFile::decodeSiteBytes(*bytes).text);
    // The final break is added only when it is missing, so the next tag starts on its own line; an
    // empty file adds nothing.
    if (!text.isEmpty() && !text.endsWith(CrLf))
        text += CrLf;
    return text;
}

// The XML version of an XHTML page's first line.
QString xmlVersion(const QString &doctype)
{
    // The first listed version that the doctype contains wins, checked in this order; for example
    // "-//W3C//DTD XHTML 1.1//EN" gives "1.1". A doctype naming none of them gets "1.0".
    for (const QString &v : {u"1.1"_s, u"1.2"_s, u"2.0"_s, u"2.1"_s, u"3.0"_s, u"3.1"_s}) {
        if (doctype.contains(v))
            return v;
    }
    return u"1.0"_s;
}

} // namespace

QString GeneratorText()
{
    return u"Tarvo Pagekiln 3.5 (pagekiln.tarvo.example)"_s;
}

QString VendorAddress()
{
    return u"https://pagekiln.tarvo.example/"_s;
}

// Copies only the syntax options the page text depends on, so ComposePage needs no TSyntaxOpt; an
// empty author later drops the Author META line.
PageSyntax PageSyntaxOf(const TSyntaxOpt &syntax, const QString &author)
{
    return {syntax.UseXHTML, syntax.Lowercase, syntax.LangName, author};
}

QString ComposeStyleText(const DecorAnswers &d, const QString &pictureRef)
{
    using WizardNames::attributeText;
    // Without CSS the result is attribute text meant to follow "<BODY" directly, so each attribute
    // starts with a space. The hover colour, the font and the background position have no
    // attribute here and are left out.
    if (!d.UseCSS) {
        QString attrs = u" TEXT=\""_s + attributeText(d.TextColor) + u"\" LINK=\""_s
                        + attributeText(d.LinkColor) + u"\" ALINK=\""_s
                        + attributeText(d.ALinkColor) + u"\" VLINK=\""_s
                        + attributeText(d.VLinkColor) + u"\" BGCOLOR=\""_s
                        + attributeText(d.BgColor) + u"\""_s;
        // `pictureRef` is used only when a background picture was chosen; an empty BgPicFn writes
        // no BACKGROUND even if a reference is passed.
        if (!d.BgPicFn.isEmpty())
            attrs += u" BACKGROUND=\""_s + attributeText(pictureRef) + u"\""_s;
        return attrs;
    }
    // An exported style sheet with a name replaces all rules: only the LINK tag comes back,
    // whatever the other answers are.
    if (d.ExportCSS && !d.CSSfilename.isEmpty())
        return u"<LINK REL=STYLESHEET HREF=\""_s + attributeText(d.CSSfilename) + u"\">"_s;

    static const QString horiz[] = {{}, u" left"_s, u" center"_s, u" right"_s};
    static const QString vert[] = {{}, u" top"_s, u" center"_s, u" bottom"_s};
    static const QString repeat[] = {{}, u" repeat-x"_s, u" repeat-y"_s, u" no-repeat"_s};
    // Index 0 (Default) and any value outside 1..3 give an empty piece, so the browser's default
    // is kept and a bad stored index never reads past the arrays.
    auto item = [](const QString(&list)[4], int i) { return i >= 1 && i <= 3 ? list[i] : QString(); };

    // With the default answers (#FFFFFF, no picture, positions 0, not fixed, #000000, no font)
    // this gives "BODY {" CR LF " background: #FFFFFF;" CR LF " color: #000000;}" CR LF.
    QString text = u"BODY {"_s + CrLf + u" background: "_s + d.BgColor;
    if (!d.BgPicFn.isEmpty())
        text += u" URL(\""_s + pictureRef + u"\")"_s;
    text += item(horiz, d.BgHorizPos) + item(vert, d.BgVertPos) + item(repeat, d.BgRepeat);
    if (d.BgFix)
        text += u" fixed"_s;
    text += u";"_s + CrLf + u" color: "_s + d.TextColor + u";"_s;
    if (!d.FontName.isEmpty())
        text += u" font-family: "_s + d.FontName + u";"_s;
    // A size of 0 or less writes no font-size; 12 with unit "pt" gives " font-size: 12pt;".
    if (d.FontSz > 0)
        text += u" font-size: "_s + QString::number(d.FontSz) + d.FontSzUnit + u";"_s;
    text += u"}"_s + CrLf;
    // A rule is written only to switch link underlining off; underlined links need no rule.
    if (!d.UndLink)
        text += u"A {text-decoration: none}"_s + CrLf;
    QString hoverExtra;
    // The hover rule reverses the normal underlining: with underlined links it removes it,
    // otherwise it adds it. hoverExtra is appended to A:hover only.
    if (d.UndHLink)
        hoverExtra = d.UndLink ? u"; text-decoration: none"_s : u"; text-decoration: underline"_s;
    const std::pair<QString, QString> rules[] = {{u"A:link"_s, d.LinkColor},
                                                 {u"A:visited"_s, d.VLinkColor},
                                                 {u"A:active"_s, d.ALinkColor},
                                                 {u"A:hover"_s, d.HLinkColor}};
    // A colour left empty writes no rule for that state; the others keep the order link, visited,
    // active, hover.
    for (const auto &[selector, colour] : rules) {
        if (colour.isEmpty())
            continue;
        text += selector + u" {color: "_s + colour
                + (selector == u"A:hover"_s ? hoverExtra : QString()) + u"}"_s + CrLf;
    }
    return text;
}

QString ComposePage(const FileWizAnswers &a, const PageSyntax &syntax, const QString &linkHref)
{
    using WizardNames::attributeText;
    // XHTML syntax closes the empty META and LINK tags with " /".
    const QString close = syntax.UseXHTML ? u" /"_s : QString();
    // The XML prolog, xmlns and text/xml need both the XHTML option and a doctype naming XHTML;
    // XHTML syntax with an HTML doctype only closes the empty tags.
    const bool xml = syntax.UseXHTML && a.Doctype.contains(u"XHTML"_s);
    // Every generated line goes through ApplyTagCase with the lowercase option, so the templates
    // here are written in upper case.
    auto T = [&](const QString &line) { return ApplyTagCase(line, syntax.Lowercase); };
    // Builds one indented META line; only the content is escaped through attributeText, while kind
    // and name are fixed texts.
    auto meta = [&](const QString &kind, const QString &name, const QString &content) {
        return T(u" <META "_s + kind + u"=\""_s + name + u"\" CONTENT=\""_s
                 + attributeText(content) + u"\""_s + close + u">"_s) + CrLf;
    };

    QString text;
    if (xml)
        text += u"<?xml version=\""_s + xmlVersion(a.Doctype) + u"\" encoding=\"UTF-8\"?>"_s + CrLf;
    // The DOCTYPE line depends only on InsDocType, not on XHTML; the doctype text is inserted as
    // typed.
    if (a.InsDocType)
        text += T(u"<!DOCTYPE html PUBLIC \""_s + a.Doctype + u"\">"_s) + CrLf;
    QString x;
    if (xml) {
        // A language name shorter than three characters falls back to "en"; otherwise its first
        // two letters are taken in lower case, so "Deutsch" gives "de".
        const QString lang = syntax.LangName.size() < 3 ? u"en"_s : syntax.LangName.left(2).toLower();
        x = u" xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\""_s + lang + u"\" lang=\""_s
            + lang + u"\""_s;
    }
    text += T(u"<HTML"_s + x + u">"_s) + CrLf;
    text += T(u"<HEAD>"_s) + CrLf;
    if (a.TitleChk)
        text += T(u" <TITLE>"_s + attributeText(a.Title) + u"</TITLE>"_s) + CrLf;
    // The charset is appended to the Content-Type value only when asked, for example "text/html;
    // Charset=UTF-8".
    const QString charset = a.InsCharset ? u"; Charset="_s + a.Charset : QString();
    text += meta(u"HTTP-EQUIV"_s, u"Content-Type"_s,
                 (xml ? u"text/xml"_s : u"text/html"_s) + charset);
    if (a.Refresh)
        text += meta(u"HTTP-EQUIV"_s, u"Refresh"_s, QString::number(a.RefreshSec));
    if (a.KeyChk)
        text += meta(u"NAME"_s, u"KeyWords"_s, a.Key);
    if (a.DescrChk)
        text += meta(u"NAME"_s, u"Description"_s, a.Descr);
    if (!syntax.Author.isEmpty())
        text += meta(u"NAME"_s, u"Author"_s, syntax.Author);
    // The Generator line is always written, after the optional lines.
    text += meta(u"NAME"_s, u"Generator"_s, GeneratorText());
    const DecorAnswers &d = a.decor;
    // The LINK line needs CSS and a non-empty `linkHref`; without CSS no style-sheet reference is
    // written.
    if (d.UseCSS && !linkHref.isEmpty())
        text += T(u" <LINK REL=\"Stylesheet\" HREF=\""_s + attributeText(linkHref)
                  + u"\" TYPE=\"text/css\""_s + close + u">"_s) + CrLf;
    // A picture outside the project was copied next to the page: its name is the reference.
    // In a project the field already holds the link from the page.
    const QString picture = QFileInfo(d.BgPicFn).isAbsolute() ? fileNamePart(d.BgPicFn) : d.BgPicFn;
    // The rules are embedded only when they are not kept in a separate file. They sit in an HTML
    // comment inside the STYLE element, and both tags go through the tag case.
    if (d.UseCSS && !d.CSSinFile)
        text += T(u"<style type=\"text/css\">"_s) + u"<!--"_s + CrLf
                + ComposeStyleText(d, picture) + u"-->"_s + T(u"</style>"_s) + CrLf;
    // An unwanted or missing head fragment adds nothing here.
    text += T(fragmentText(a.ToHead, a.HeadFile));
    text += T(u"</HEAD>"_s) + CrLf;
    // With CSS the BODY tag is bare because the colours live in the rules; otherwise the
    // attributes from ComposeStyleText are appended to "<BODY".
    text += T(d.UseCSS ? u"<BODY>"_s : u"<BODY"_s + ComposeStyleText(d, picture) + u">"_s) + CrLf;
    text += T(fragmentText(a.ToBody, a.BodyFile));
    // An empty line separates the body fragment from the closing tags.
    text += CrLf + T(u"</BODY>"_s) + CrLf + T(u"</HTML>"_s) + CrLf;
    return text;
}

QString ComposePreview(const DecorAnswers &d, const QString &cssFolder)
{
    const QString picture = d.BgPicFn.isEmpty() ? QString() : u"file://"_s + QFileInfo(d.BgPicFn).absoluteFilePath();
    QString text = u"<html>"_s + CrLf;
    if (d.UseCSS) {
        if (d.ExportCSS && !d.CSSfilename.isEmpty()) {
            // A style-sheet name without '/' is taken to lie in `cssFolder`, which is put in front
            // as a file URL. A name with a folder, or an empty `cssFolder`, is used as it stands.
            const bool bare = !d.CSSfilename.contains(u'/');
            const QString prefix = bare && !cssFolder.isEmpty() ? u"file://"_s + AddBackslash(cssFolder) : QString();
            text += u" <LINK REL=\"Stylesheet\" HREF=\""_s
                    + WizardNames::attributeText(prefix + d.CSSfilename)
                    + u"\" TYPE=\"text/css\">"_s + CrLf + u"<body>"_s + CrLf;
        } else {
            text += u"<style type=\"text/css\"><!--\n"_s + ComposeStyleText(d, picture)
                    + u"--></style>"_s + CrLf + u"<body>"_s + CrLf;
        }
    } else {
        // Without CSS the preview body carries the same attributes the page would get.
        text += u"<body"_s + ComposeStyleText(d, picture) + u">"_s + CrLf;
    }
    text += u"<h1>"_s + QCoreApplication::translate("FileWizard", "Hello!") + u"</h1>"_s
            + QCoreApplication::translate("FileWizard", "This is a %1 sample output.").arg(u"Tarvo Pagekiln"_s) + CrLf;
    text += u"<p><a href=\"foo\">"_s + QCoreApplication::translate("FileWizard", "Unvisited link") + u"</a></p>"_s + CrLf;
    text += u"<p><a href=\""_s + VendorAddress() + u"\">Tarvo Pagekiln</a></p>"_s + CrLf;
    // The closing sample text comes from the shipped template, with ReadSampleText's text passed
    // to ShippedTexts::Shown.
    text += ShippedTexts::Shown(u"templates/forsample.txt"_s, ReadSampleText()) + CrLf;
    text += u"</body>"_s + CrLf + u"</html>"_s + CrLf;
    return text;
}
