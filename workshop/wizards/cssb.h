// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The answers of the style builder's declaration page.
struct CssDeclarationAnswers
{
    struct Length
    {
        bool on = false;
        int value = 0;
        QString unit = QStringLiteral("px");
    };

    bool blockLevel = true;
    Length left{false, 1}, top{false, 1}, width, height;   // the "Sizes" group
    bool positioned = false;
    int position = 0;          // 0 absolute, 1 relative, 2 static, 3 fixed
    bool alignOn = false;
    int align = 0;             // 0 "Default", 1 left, 2 right, 3 center, 4 justify
    bool indentOn = false;
    int indent = 0;            // 0 none, 1 "Indent", 2 "Unindent"
    Length indentBy{false, 0, QStringLiteral("em")};
    Length letterSpacing{false, 0, QStringLiteral("pt")};
    Length wordSpacing{false, 0, QStringLiteral("pt")};
    bool hidden = false;
    bool halfOpaque = false;
    Length padLeft{false, 0, QStringLiteral("em")}, padRight{false, 0, QStringLiteral("em")},
        padTop{false, 0, QStringLiteral("em")}, padBottom{false, 0, QStringLiteral("em")};
    bool borderOn = false;
    int border = 0;            // none, solid, double, dashed, dotted, inset, outset, groove
    QString background;        // colour text, as typed or from the colour dialog
    QString color;
    bool fontOn = false;
    QString font;
    bool italic = false, bold = false;
    bool lineThrough = false, underline = false, overline = false, blink = false;
};

// The declaration: "property: value;" pieces joined by one space; empty when nothing is
// chosen.
QString CssDeclaration(const CssDeclarationAnswers &answers);

// "<TAG STYLE="declaration">", with its closing tag for a block-level element.
QString CssInlineElement(const QString &tag, const QString &declaration, bool blockLevel);

// One document-wide rule: element, then ".class" or "#id", then " { declaration }".
struct CssSelector
{
    bool useElement = false;
    QString element;
    enum Kind { None, Class, Id } kind = None;
    QString name;
};
QString CssRule(const CssSelector &selector, const QString &declaration);

// The STYLE container around the collected rules (opening text; the closing text is
// CssStyleClose()).
QString CssStyleOpen(const QString &rules);
QString CssStyleClose();

// The reference to an external style sheet: an @import line or a LINK element.
QString CssExternalLink(const QString &reference, bool import);

// The element names the builder offers for a tag and a rule: 83 names, "A" to "VAR".
const QStringList &CssElementNames();
