// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Asker;
class QWidget;

// Opening documents and help. Failures are told through the Asker with the texts of
// platform/Shell.h.
namespace Desktop {

// Opens a file with the program the desktop associates with it.
bool ShellOpen(const QString &fileName, Asker &asker);
// Opens a web address or "mailto:" address in the desktop's default program.
bool OpenUrl(const QString &url);

// Help: pages in ProgramDir() + "help/": topicN.html per topic number, index.html, and
// keywords.txt with "keyword=topicN.html" lines. Shown in one help window per program.
void ShowHelpTopic(int topic, QWidget *parent = nullptr);
void ShowHelpContents(QWidget *parent = nullptr);
bool HelpKeyword(const QString &keyword, QWidget *parent = nullptr);

} // namespace Desktop
