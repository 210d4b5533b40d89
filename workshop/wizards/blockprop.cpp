// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/blockprop.h"

#include "workshop/wizards/links.h"

#include <QStringList>

using namespace Qt::StringLiterals;

QString BlockElement(const BlockAnswers &a)
{
    // Only the bare "H" takes the level, so level 3 gives "H3". "H2" passes as it is, and its
    // level is ignored.
    return a.element == u"H" ? u"H"_s + QString::number(a.level) : a.element;
}

QString BlockOpenText(const BlockAnswers &a)
{
    QString text = u"<"_s + BlockElement(a);
    // ALIGN is written only without CSS and only for 1..4. Both 0 ("Default") and -1 write
    // nothing. With CSS on, STYLE is written only when the declaration is not empty.
    if (!a.useCss && a.align >= 1 && a.align <= 4)
        text += u" ALIGN=\""_s
                + QStringList{u"Left"_s, u"Right"_s, u"Center"_s, u"Justify"_s}[a.align - 1]
                + u"\""_s;
    else if (a.useCss && !a.declaration.isEmpty())
        text += u" STYLE=\""_s + a.declaration + u"\""_s;
    return text + IdentityAttributes({a.cssClass, a.id, false, a.title}) + u">"_s;
}

QString BlockCloseText(const BlockAnswers &a)
{
    return u"</"_s + BlockElement(a) + u">"_s;
}

int BlockHelpTopic(const QString &element)
{
    // P maps to 71 and DIV to 72. Every other element, the headings included, maps to 70.
    if (element == u"P")
        return 71;
    if (element == u"DIV")
        return 72;
    return 70;
}
