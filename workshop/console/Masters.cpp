// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/console/Masters.h"

#include "platform/Asker.h"
#include "text/tarvoStr.h"
#include "workshop/console/ConsolePage.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

// The colour dialog; when confirmed, the selection is wrapped in a FONT COLOR pair.
void fontColor(const MasterCall &call)
{
    const auto color = call.asker.chooseColor(0);
    if (!color)
        return;
    InsertTagPair(call.page, call.tagStyle,
                  u"<FONT COLOR=\""_s + ColorToHtml(int(*color)) + u"\">"_s, u"</FONT>"_s,
                  true, 0, 2);
}

// The colour dialog preset to the selected text; the selection is replaced by the colour,
// without its '#' when the word at the caret already begins with one.
void color(const MasterCall &call)
{
    const auto color = call.asker.chooseColor(std::uint32_t(HtmlToColor(call.page.selectedText())));
    if (!color)
        return;
    QString value = ColorToHtml(int(*color));
    if (call.page.wordAtCaret().startsWith(u'#'))
        value.remove(0, 1);
    call.page.insertAtCaret(value);
}

} // namespace

MastersRegistry::MastersRegistry()
{
    registerWizard(u"fontcolor"_s, fontColor);
    registerWizard(u"color"_s, color);
}

void MastersRegistry::registerWizard(const QString &word, Wizard wizard)
{
    m_wizards.insert(word, std::move(wizard));
}

void MastersRegistry::run(const MasterCall &call) const
{
    const auto it = m_wizards.constFind(call.word);
    if (it != m_wizards.constEnd())
        (*it)(call);
    else if (words().contains(call.word))
        call.asker.inform(notAvailableText(call.word));
}

const QStringList &MastersRegistry::words()
{
    static const QStringList list = {
        u"links"_s, u"css"_s,  u"image"_s, u"javascript"_s, u"div"_s,   u"paragraf"_s,
        u"h0"_s,    u"h1"_s,   u"h2"_s,    u"h3"_s,         u"h4"_s,    u"h5"_s,
        u"h6"_s,    u"list"_s, u"table"_s, u"font"_s,       u"object"_s, u"embed"_s,
        u"applet"_s, u"fontcolor"_s, u"color"_s};
    return list;
}

QString MastersRegistry::notAvailableText(const QString &word)
{
    return QCoreApplication::translate("MastersRegistry", "The wizard \"%1\" is not available yet.").arg(word);
}
