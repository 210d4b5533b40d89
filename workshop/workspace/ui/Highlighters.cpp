// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/workspace/ui/Highlighters.h"

#include "workshop/workspace/PageOptions.h"

#include <QCoreApplication>
#include <Qsci/qscilexercpp.h>
#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerjava.h>
#include <Qsci/qscilexerjavascript.h>
#include <Qsci/qscilexerpascal.h>
#include <Qsci/qscilexerperl.h>
#include <Qsci/qscilexersql.h>

#include <QFont>
#include <QFontDatabase>

#include <initializer_list>

namespace Highlighters {
namespace {

// Scintilla's own VBScript lexer; QScintilla ships no class for it.
class VbsLexer : public QsciLexer
{
public:
    using QsciLexer::QsciLexer;
    const char *language() const override { return "VBScript"; }
    // This name selects Scintilla's built-in VBScript lexer; the class adds only names, keywords
    // and default looks.
    const char *lexer() const override { return "vbscript"; }
    const char *keywords(int set) const override
    {
        // Only keyword set 1 is filled; every other set gets null, meaning no words.
        if (set != 1)
            return nullptr;
        return "and as byref byval call case class const dim do each else elseif empty end "
               "eqv erase error exit explicit false for function get goto if imp in is let "
               "like loop me mod new next not nothing null on option or preserve private "
               "property public randomize redim rem resume select set step stop sub then to "
               "true until wend while with xor";
    }
    QColor defaultColor(int style) const override
    {
        // Colours not listed fall back to QsciLexer's default.
        switch (style) {
        case Comment: return QColor(0x00, 0x7f, 0x00);
        case Number: return QColor(0x00, 0x7f, 0x7f);
        case Keyword: return QColor(0x00, 0x00, 0x7f);
        case String: return QColor(0x7f, 0x00, 0x7f);
        default: return QsciLexer::defaultColor(style);
        }
    }
    QFont defaultFont(int style) const override
    {
        QFont font = QsciLexer::defaultFont(style);
        // Keywords are bold and comments italic by default; make() later sets one font for every
        // style, so only the colour table can bring this back.
        font.setBold(style == Keyword);
        font.setItalic(style == Comment);
        return font;
    }
    QString description(int style) const override
    {
        static const char *const names[] = {"Default", "Comment", "Number", "Keyword",
                                            "String", "Preprocessor", "Operator",
                                            "Identifier"};
        // Names exist for styles 0..7 in the enum's order; any other number gets an empty string.
        return style >= 0 && style < 8 ? QString::fromLatin1(names[style]) : QString();
    }
    // The order follows the style numbers that Scintilla's VB lexer assigns, 0 to 7.
    enum { Default, Comment, Number, Keyword, String, Preprocessor, Operator, Identifier };
};

using Styles = std::initializer_list<int>;

// For each highlighter, the lexer styles of the eight elements of its colour table
// (comment, identifier, key, symbol, text, Over1, Over2, Over3).
struct ElementStyles
{
    // Indexed like PageColorTable; an empty list means that element colours no lexer style.
    Styles elements[8];
};

// The lists use the style numbers of the lexer that newLexer builds for each type: PHP uses the
// HTML lexer's PHP styles, and JavaScript, Java and C++ share the C++ lexer's numbers because
// QScintilla's JavaScript and Java lexers derive from QsciLexerCPP.
const ElementStyles &elementStyles(int type)
{
    using H = QsciLexerHTML;
    using C = QsciLexerCPP;
    using S = QsciLexerCSS;
    using P = QsciLexerPerl;
    using Q = QsciLexerSQL;
    using A = QsciLexerPascal;
    using V = VbsLexer;
    // In HTML, entities take Over1, while Over2 and Over3 colour nothing.
    static const ElementStyles html{{{H::HTMLComment, H::SGMLComment},
                                     {H::Attribute, H::UnknownAttribute},
                                     {H::Tag, H::UnknownTag},
                                     {H::OtherInTag, H::XMLTagEnd},
                                     {H::HTMLDoubleQuotedString, H::HTMLSingleQuotedString,
                                      H::HTMLNumber},
                                     {H::Entity}, {}, {}}};
    static const ElementStyles css{{{S::Comment},
                                    {S::Tag, S::ClassSelector, S::IDSelector, S::PseudoClass},
                                    {S::CSS1Property, S::CSS2Property, S::CSS3Property, S::AtRule, S::Important},
                                    {S::Operator},
                                    {S::Value, S::DoubleQuotedString, S::SingleQuotedString},
                                    {}, {}, {}}};
    // For C-like languages, numbers take Over1 and preprocessor lines take Over2.
    static const ElementStyles cLike{{{C::Comment, C::CommentLine, C::CommentDoc,
                                       C::CommentLineDoc},
                                      {C::Identifier},
                                      {C::Keyword, C::KeywordSet2},
                                      {C::Operator},
                                      {C::DoubleQuotedString, C::SingleQuotedString,
                                       C::Regex},
                                      {C::Number},
                                      {C::PreProcessor}, {}}};
    static const ElementStyles vbs{{{V::Comment}, {V::Identifier}, {V::Keyword},
                                    {V::Operator}, {V::String}, {V::Number}, {}, {}}};
    // PHP's identifier element maps to PHP default text, and variables take Over2.
    static const ElementStyles php{{{H::PHPComment, H::PHPCommentLine},
                                    {H::PHPDefault},
                                    {H::PHPKeyword},
                                    {H::PHPOperator},
                                    {H::PHPDoubleQuotedString, H::PHPSingleQuotedString},
                                    {H::PHPNumber},
                                    {H::PHPVariable, H::PHPDoubleQuotedVariable}, {}}};
    static const ElementStyles perl{{{P::Comment, P::POD},
                                     {P::Identifier},
                                     {P::Keyword},
                                     {P::Operator},
                                     {P::DoubleQuotedString, P::SingleQuotedString},
                                     {P::Number},
                                     {P::Scalar, P::Array, P::Hash}, {}}};
    static const ElementStyles sql{{{Q::Comment, Q::CommentLine, Q::CommentDoc},
                                    {Q::Identifier},
                                    {Q::Keyword},
                                    {Q::Operator},
                                    {Q::DoubleQuotedString, Q::SingleQuotedString},
                                    {Q::Number}, {}, {}}};
    static const ElementStyles pascal{{{A::Comment, A::CommentParenthesis, A::CommentLine},
                                       {A::Identifier},
                                       {A::Keyword},
                                       {A::Operator},
                                       {A::SingleQuotedString},
                                       {A::Number},
                                       {A::Asm}, {}}};
    switch (type) {
    case 0: return html;
    case 1: return css;
    case 3: return vbs;
    case 4: return php;
    case 5: return perl;
    case 7: return sql;
    case 9: return pascal;
    // The default branch also catches types outside 0..9, but make() has already returned null for
    // those.
    default: return cLike;   // JavaScript, Java, C++
    }
}

QsciLexer *newLexer(int type, QObject *parent)
{
    switch (type) {
    // PHP gets the HTML lexer, which highlights PHP embedded in a page; numbers outside 0..9 give
    // no lexer.
    case 0: case 4: return new QsciLexerHTML(parent);
    case 1: return new QsciLexerCSS(parent);
    case 2: return new QsciLexerJavaScript(parent);
    case 3: return new VbsLexer(parent);
    case 5: return new QsciLexerPerl(parent);
    case 6: return new QsciLexerJava(parent);
    case 7: return new QsciLexerSQL(parent);
    case 8: return new QsciLexerCPP(parent);
    case 9: return new QsciLexerPascal(parent);
    default: return nullptr;
    }
}

// The plain HTML highlighter leaves script and style sections in the text colour.
void flattenEmbedded(QsciLexer *lexer, const QColor &text)
{
    // Every style from the first JavaScript style to the last PHP style takes the text colour and
    // the Default style's font, so embedded scripts read as plain text.
    for (int style = QsciLexerHTML::JavaScriptStart; style <= QsciLexerHTML::PHPCommentLine;
         ++style) {
        if (style == QsciLexerHTML::PHPStart || style == QsciLexerHTML::ASPStart)
            continue;
        lexer->setColor(text, style);
        lexer->setFont(lexer->font(QsciLexerHTML::Default), style);
    }
}

} // namespace

QString caption(int type)
{
    static const char16_t *const captions[] = {u"HTML", u"CSS", u"JavaScript", u"VB Script",
                                               u"PHP",  u"Perl", u"Java", u"SQL", u"C++",
                                               u"Pascal"};
    // Types 0..9 give fixed names that are not translated; any other value gives the translated
    // "(none)".
    return type >= 0 && type <= 9 ? QString::fromUtf16(captions[type])
                                  : QCoreApplication::translate("Highlighters", "(none)");
}

QColor toColor(std::uint32_t value)
{
    // Values above 0xFFFFFF, including PageStyle::NoColor, give an invalid QColor, meaning "not
    // set".
    if (value > 0xFFFFFF)
        return {};
    // The layout is 0x00BBGGRR: 0x000080FF gives red 0xFF, green 0x80 and blue 0, an orange.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QsciLexer *make(int type, const PageOptions &options, QObject *parent)
{
    QsciLexer *lexer = newLexer(type, parent);
    // This null check must come first, since an unknown type would make options.tables.at throw.
    if (!lexer)
        return nullptr;
    QFont font(options.fontName, options.fontSize);
    font.setStyleHint(QFont::TypeWriter);
    font.setBold(options.defaults.bold);
    font.setItalic(options.defaults.italic);
    lexer->setDefaultFont(font);
    // The page font goes to the default and to every style (-1), replacing each lexer's own
    // per-style fonts.
    lexer->setFont(font, -1);
    const QColor paper = toColor(options.defaults.background);
    const QColor text = toColor(options.defaults.foreground);
    // Unset colours leave the lexer's own defaults in place.
    if (paper.isValid()) {
        lexer->setDefaultPaper(paper);
        lexer->setPaper(paper, -1);
    }
    if (text.isValid())
        lexer->setDefaultColor(text);
    // Flattening happens only for HTML with enhanced highlighting off, and before the table loop,
    // so the table can still recolour HTML's own styles.
    if (type == 0 && !options.advancedHtml)
        flattenEmbedded(lexer, text.isValid() ? text : lexer->color(QsciLexerHTML::Default));

    const PageColorTable &table = options.tables.at(std::size_t(type));
    const ElementStyles &styles = elementStyles(type);
    for (std::size_t element = 0; element < table.size(); ++element) {
        const PageStyle &style = table.at(element);
        for (int id : styles.elements[element]) {
            // Each element's colours apply to every style in its list; an unset foreground or
            // background keeps the earlier value.
            if (const QColor fg = toColor(style.foreground); fg.isValid())
                lexer->setColor(fg, id);
            if (const QColor bg = toColor(style.background); bg.isValid())
                lexer->setPaper(bg, id);
            // Bold and italic can only be added to the page font, never removed: with a bold
            // default and an italic element the style becomes bold italic, and an element asking
            // for neither keeps the font set above.
            if (style.bold || style.italic) {
                QFont styled = font;
                styled.setBold(style.bold || font.bold());
                styled.setItalic(style.italic || font.italic());
                lexer->setFont(styled, id);
            }
        }
    }
    return lexer;
}

} // namespace Highlighters
