// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/cssb.h"

#include "workshop/wizards/BuilderContext.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

QString length(const CssDeclarationAnswers::Length &l)
{
    // The unit follows the number with no space: 12 and "px" give "12px".
    return QString::number(l.value) + l.unit;
}

void addLength(QString &out, const QString &property, const CssDeclarationAnswers::Length &l)
{
    // A length that is switched off adds nothing. Each written property ends in "; " so the
    // properties chain together.
    if (l.on)
        out += property + u": "_s + length(l) + u"; "_s;
}

QString pick(const QStringList &words, int index)
{
    // An index out of range, such as -1 for no choice, gives an empty string, and the callers then
    // write nothing.
    return index >= 0 && index < words.size() ? words[index] : QString();
}

} // namespace

QString CssDeclaration(const CssDeclarationAnswers &a)
{
    QString out;
    // Offsets and size are written only for block-level elements.
    if (a.blockLevel) {
        addLength(out, u"left"_s, a.left);
        addLength(out, u"top"_s, a.top);
        addLength(out, u"width"_s, a.width);
        addLength(out, u"height"_s, a.height);
    }
    if (a.positioned) {
        // Position indexes 0..3 map to absolute, relative, static and fixed.
        const QString p = pick({u"absolute"_s, u"relative"_s, u"static"_s, u"fixed"_s}, a.position);
        if (!p.isEmpty())
            out += u"position: "_s + p + u"; "_s;
    }
    // Alignment and indent are offered for block-level elements only.
    if (a.blockLevel && a.alignOn && a.align > 0) {
        // Entry 0 is left empty so that 1..4 map to left..justify, the same numbering as the block
        // wizard's align.
        const QString w = pick({{}, u"left"_s, u"right"_s, u"center"_s, u"justify"_s}, a.align);
        if (!w.isEmpty())
            out += u"text-align: "_s + w + u"; "_s;
    }
    // Indent 1 writes a positive value and 2 a negative one: indentBy 2 "em" with indent 2 gives
    // "text-indent: -2em; ".
    if (a.blockLevel && a.indentOn && (a.indent == 1 || a.indent == 2))
        out += u"text-indent: "_s + (a.indent == 2 ? u"-"_s : QString()) + length(a.indentBy)
               + u"; "_s;
    addLength(out, u"letter-spacing"_s, a.letterSpacing);
    addLength(out, u"word-spacing"_s, a.wordSpacing);
    if (a.hidden)
        out += u"visibility: hidden; "_s;
    if (a.halfOpaque)
        out += u"opacity: 50%; "_s;
    // When all four sides are on, they collapse into the shorthand in top, right, bottom, left
    // order. Otherwise each side that is on is written separately.
    if (a.padLeft.on && a.padRight.on && a.padTop.on && a.padBottom.on) {
        out += u"padding: "_s + length(a.padTop) + u' ' + length(a.padRight) + u' '
               + length(a.padBottom) + u' ' + length(a.padLeft) + u"; "_s;
    } else {
        addLength(out, u"padding-left"_s, a.padLeft);
        addLength(out, u"padding-right"_s, a.padRight);
        addLength(out, u"padding-top"_s, a.padTop);
        addLength(out, u"padding-bottom"_s, a.padBottom);
    }
    if (a.borderOn) {
        const QString b = pick({u"none"_s, u"solid"_s, u"double"_s, u"dashed"_s, u"dotted"_s,
                                u"inset"_s, u"outset"_s, u"groove"_s},
                               a.border);
        if (!b.isEmpty())
            out += u"border: "_s + b + u"; "_s;
    }
    // A blank or whitespace-only colour writes nothing, but the untrimmed text is what goes to
    // CssColor.
    if (!a.background.trimmed().isEmpty())
        out += u"background-color: "_s + CssColor(a.background) + u"; "_s;
    if (!a.color.trimmed().isEmpty())
        out += u"color: "_s + CssColor(a.color) + u"; "_s;
    if (a.fontOn && !a.font.trimmed().isEmpty())
        out += u"font-family: "_s + a.font.trimmed() + u"; "_s;
    if (a.italic)
        out += u"font-style: italic; "_s;
    if (a.bold)
        out += u"font-weight: bold; "_s;
    // Each word carries its own leading space, so "text-decoration:" followed by " underline
    // overline" reads correctly.
    QString decoration;
    if (a.lineThrough)
        decoration += u" line-through"_s;
    if (a.underline)
        decoration += u" underline"_s;
    if (a.overline)
        decoration += u" overline"_s;
    if (a.blink)
        decoration += u" blink"_s;
    if (!decoration.isEmpty())
        out += u"text-decoration:"_s + decoration + u"; "_s;
    // The space after the last "; " is dropped: left on at 10 "px" alone gives "left: 10px;". With
    // no answers the result is empty.
    if (out.endsWith(u' '))
        out.chop(1);
    return out;
}

QString CssInlineElement(const QString &tag, const QString &declaration, bool blockLevel)
{
    // The declaration goes in as given, with no escaping. The closing tag is added only for
    // block-level elements; otherwise the open tag stands alone.
    QString text = u"<"_s + tag + u" STYLE=\""_s + declaration + u"\">"_s;
    if (blockLevel)
        text += u"</"_s + tag + u">"_s;
    return text;
}

QString CssRule(const CssSelector &s, const QString &declaration)
{
    // The element is used only when useElement is set. A class adds ".name" and an id adds
    // "#name", so "P", Class and "note" give "P.note { ... }". Any other kind leaves just the
    // element.
    QString selector = s.useElement ? s.element.trimmed() : QString();
    if (s.kind == CssSelector::Class)
        selector += u'.' + s.name.trimmed();
    else if (s.kind == CssSelector::Id)
        selector += u'#' + s.name.trimmed();
    return selector + u" { "_s + declaration + u" }"_s;
}

QString CssStyleOpen(const QString &rules)
{
    // The rules are wrapped in an HTML comment inside STYLE, and CssStyleClose ends both the
    // comment and the element.
    return u"<STYLE TYPE=\"text/css\"><!--\n"_s + rules + u"\n"_s;
}

QString CssStyleClose()
{
    return u"--></STYLE>"_s;
}

QString CssExternalLink(const QString &reference, bool import)
{
    // Import gives a CSS @import statement for use inside a style block. Otherwise the result is
    // an HTML LINK tag.
    if (import)
        return u"@import URL("_s + reference + u");"_s;
    return u"<LINK REL=\"stylesheet\" HREF=\""_s + reference + u"\" TYPE=\"text/css\">"_s;
}

const QStringList &CssElementNames()
{
    // The list is built once, on the first call, by splitting on single spaces, so the words must
    // stay separated by exactly one space or empty entries appear.
    static const QStringList names = QStringLiteral(
        "A ABBR ACRONYM ADDRESS APPLET AREA B BDO BGSOUND BIG BLINK BLOCKQUOTE BODY BR BUTTON "
        "CAPTION CENTER CITE CODE COL COLGROUP DD DEL DFN DIR DIV DL DT EM EMBED FIELDSET FONT "
        "FORM H1 H2 H3 H4 H5 H6 HR I IFRAME IMG INPUT INS KBD LABEL LEGEND LI MAP MARQUEE MENU "
        "NOBR NOFRAMES NOSCRIPT OBJECT OL OPTGROUP OPTION P PRE Q S SAMP SELECT SMALL SPAN STRIKE "
        "STRONG SUB SUP TABLE TBODY TD TEXTAREA TFOOT TH THEAD TR TT U UL VAR")
                                         .split(u' ');
    return names;
}
