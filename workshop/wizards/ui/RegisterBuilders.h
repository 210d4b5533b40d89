// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class MastersRegistry;
class QWidget;
class WizardHost;

// Hooks of the main window the builders use when they are given; without them the
// builders show generated text in a window of their own and have no help.
struct BuilderServices
{
    std::function<void(const QString &title, const QString &text)> showSource;   // source viewer
    std::function<void(int topic)> showHelp;
    std::function<QWidget *()> parentWindow;   // the dialogs' parent, null: none
};

// Registers the HTML builders with the console's `masters` words: css, table, list, links,
// object, embed, applet, font, div, paragraf, h0..h6, javascript and image. `host` must
// outlive the registry (the main window owns both).
void RegisterBuilders(MastersRegistry &registry, WizardHost &host, BuilderServices services = {});
