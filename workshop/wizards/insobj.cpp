// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/insobj.h"

using namespace Qt::StringLiterals;

QString ObjectOpenText(const ObjectAnswers &a)
{
    // EMBED takes SRC and APPLET takes CODE. Any other element takes CLASSID when the MIME type
    // contains "application" (ignoring case), else DATA; the element comparisons are
    // case-sensitive.
    QString addressAttr = u" DATA=\""_s;
    if (a.element == u"EMBED")
        addressAttr = u" SRC=\""_s;
    else if (a.element == u"APPLET")
        addressAttr = u" CODE=\""_s;
    else if (a.mimeType.toLower().contains(u"application"_s))
        addressAttr = u" CLASSID=\""_s;
    QString text = u"<"_s + a.element + addressAttr + a.scheme + a.address + u"\""_s;
    if (a.autoStart)
        text += u" AUTOSTART=\"True\""_s;
    // HIDDEN="False" is written only for EMBED; the other elements just omit the attribute.
    if (a.hidden)
        text += u" HIDDEN=\"True\""_s;
    else if (a.element == u"EMBED")
        text += u" HIDDEN=\"False\""_s;
    if (!a.mimeType.isEmpty())
        text += u" TYPE=\""_s + a.mimeType + u"\""_s;
    // APPLET gets no PLUGINSPAGE even when one is given.
    if (!a.pluginPage.isEmpty() && a.element != u"APPLET")
        text += u" PLUGINSPAGE=\""_s + a.pluginPage + u"\""_s;
    // The style declaration is written only when CSS is chosen and the builder produced text.
    if (a.useCss && !a.declaration.isEmpty())
        text += u" STYLE=\""_s + a.declaration + u"\""_s;
    return text + IdentityAttributes(a.identity) + u">"_s;
}

QString ObjectCloseText(const ObjectAnswers &a)
{
    return u"</"_s + a.element + u">"_s;
}
