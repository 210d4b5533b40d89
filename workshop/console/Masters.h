// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/console/TagPair.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class Asker;
class ConsoleHost;
class ConsolePage;

// What a wizard started by `masters WORD` gets: the active page and the workshop.
struct MasterCall
{
    QString word;          // the `masters` argument: "links", "h1", "fontcolor", ...
    ConsolePage &page;
    ConsoleHost &host;
    Asker &asker;
    TagStyle tagStyle;
};

// The wizards the console can start, by their `masters` word. The two colour commands are
// built in; the HTML wizards register here when they exist. A known word without a
// registered wizard tells the user the wizard is not available yet; an unknown word does
// nothing.
class MastersRegistry
{
public:
    using Wizard = std::function<void(const MasterCall &call)>;

    MastersRegistry();   // registers "fontcolor" and "color"

    // Replaces any wizard registered for `word`.
    void registerWizard(const QString &word, Wizard wizard);
    bool isRegistered(const QString &word) const { return m_wizards.contains(word); }
    void run(const MasterCall &call) const;

    // Every word the console knows: links, css, image, javascript, div, paragraf, h0..h6,
    // list, table, font, object, embed, applet, fontcolor, color.
    static const QStringList &words();
    // "The wizard \"WORD\" is not available yet."
    static QString notAvailableText(const QString &word);

private:
    QHash<QString, Wizard> m_wizards;
};
