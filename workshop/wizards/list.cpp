// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/list.h"

using namespace Qt::StringLiterals;

namespace {

// Pairs each StyleBox item with its CSS list-style keyword (leading space included) and its TYPE
// attribute value.
struct ListStyle
{
    const char16_t *keyword;   // style form
    const char16_t *type;      // attribute form; null: the style form is always used
};

// Indexed by ListAnswers::style 0..13. Item 0 has an empty form of both kinds, and item 13 has no
// keyword, so markerPart writes the marker image URL in its place. For example, item 7 gives
// TYPE="I" when CSS is not used.
constexpr ListStyle listStyles[] = {
    {u"", u""},
    {u" disc", u"disc"},
    {u" circle", u"circle"},
    {u" square", u"square"},
    {u" decimal", u"1"},
    {u" decimal-leading-zero", nullptr},
    {u" lower-roman", u"i"},
    {u" upper-roman", u"I"},
    {u" lower-alpha", u"a"},
    {u" upper-alpha", u"A"},
    {u" lower-latin", u"a"},
    {u" upper-latin", u"A"},
    {u" none", nullptr},
    {nullptr, nullptr},   // the marker image
};

QString markerPart(const ListAnswers &a)
{
    // A style outside 0..13 falls back to item 0, which yields no attribute.
    const int index = a.style >= 0 && a.style < 14 ? a.style : 0;
    const ListStyle &s = listStyles[index];
    // The style form is used when CSS is preferred, when inside alignment is asked for (TYPE
    // cannot carry it) or when the item has no attribute form.
    if (a.mostCss || a.inside || !s.type) {
        QString m = u" STYLE=\"list-style:"_s;
        m += s.keyword ? QString::fromUtf16(s.keyword) : u" URL("_s + a.markerImage + u")"_s;
        m += a.inside ? u" inside;\""_s : u"\""_s;
        // With item 0 and no inside alignment, m is just the bare ` STYLE="list-style:"`, so
        // nothing is written. With inside alignment, ` STYLE="list-style: inside;"` is kept.
        return m == u" STYLE=\"list-style:\""_s ? QString() : m;
    }
    const QString type = QString::fromUtf16(s.type);
    return type.isEmpty() ? QString() : u" TYPE=\""_s + type + u"\""_s;
}

} // namespace

ListKind ListKindOfStyle(int style)
{
    // Items 0 and 12 and any out-of-range number leave the list kind unchanged.
    if (style >= 1 && style <= 3)
        return ListKind::Unordered;
    if ((style >= 4 && style <= 11) || style == 13)
        return ListKind::Ordered;
    return ListKind::Unchanged;
}

QString ListOpenText(const ListAnswers &a)
{
    // The marker attribute comes first, then ID and CLASS, each only when it is not empty.
    QString text = (a.ordered ? u"<OL"_s : u"<UL"_s) + markerPart(a);
    if (!a.id.isEmpty())
        text += u" ID=\""_s + a.id + u"\""_s;
    if (!a.cssClass.isEmpty())
        text += u" CLASS=\""_s + a.cssClass + u"\""_s;
    text += u">\n"_s;
    // Every item, empty ones included, becomes its own LI line.
    for (const QString &item : a.items)
        text += u" <LI>"_s + item + u"</LI>\n"_s;
    return text;
}

QString ListCloseText(const ListAnswers &a)
{
    return a.ordered ? u"</OL>"_s : u"</UL>"_s;
}
