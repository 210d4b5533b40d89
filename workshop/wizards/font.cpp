// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/font.h"

#include "workshop/wizards/links.h"

using namespace Qt::StringLiterals;

QString FontElement(const FontAnswers &a)
{
    // CSS answers give a SPAN and the others a FONT element; the opening and closing texts both
    // use this choice, so they always match.
    return a.useCss ? u"SPAN"_s : u"FONT"_s;
}

QString FontOpenText(const FontAnswers &a)
{
    QString text = u"<"_s + FontElement(a);
    if (a.useCss) {
        QString style;
        // The relative size becomes points as 12 + 2 × size, so -2 gives 8pt and 3 gives 18pt.
        // Size 0 writes no font-size, and the builder's declaration follows after one space.
        if (a.size != 0)
            style = u"font-size: "_s + QString::number(12 + 2 * a.size) + u"pt;"_s;
        if (!a.declaration.isEmpty())
            style += (style.isEmpty() ? QString() : u" "_s) + a.declaration;
        if (!style.isEmpty())
            text += u" STYLE=\""_s + style + u"\""_s;
    } else {
        if (!a.face.isEmpty())
            text += u" FACE=\""_s + a.face + u"\""_s;
        if (!a.color.isEmpty())
            text += u" COLOR=\""_s + a.color + u"\""_s;
        // A positive size gets a '+' (3 gives SIZE="+3"); negative sizes carry their own '-'.
        if (a.size != 0)
            text += u" SIZE=\""_s + (a.size > 0 ? u"+"_s : QString()) + QString::number(a.size)
                    + u"\""_s;
    }
    // Only class and id are passed, without the NAME copy or a title.
    return text + IdentityAttributes({a.cssClass, a.id, false, {}}) + u">"_s;
}

QString FontCloseText(const FontAnswers &a)
{
    return u"</"_s + FontElement(a) + u">"_s;
}
