// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ScriptedAsker.h"
#include "workshop/project/klPclasses.h"
#include "workshop/projecttree/ProjectCommands.h"

#include <QSet>
#include <QStringList>

#include <memory>

class TProjectObserver;

// The sample site of tests/data/projecttree: roots Main (www: index.html, style.css,
// img/logo.gif, docs/about.html, docs/old/history.html; folders img with small, docs with
// old), CGI (cgi: form.pl, its own address) and the template root (tpl: head.html).
namespace SampleProject {

// A fresh copy of the site; the folder ends in '/'.
QString copySite(const QString &name);
// A fresh copy of the site, loaded (the project file lies in the copy's folder).
std::unique_ptr<TProject> load(const QString &folder, TProjectObserver *observer = nullptr);
// The files to add from outside the project: notes.txt, extra.html, photo.gif.
QString incoming(const QString &name);

} // namespace SampleProject

// The command host of the tests: pages are a set of open file names; every change to the
// model is recorded as a line.
class RecordingHost : public ProjectCommandHost
{
public:
    ScriptedAsker scripted;
    QSet<QString> openPages;
    QStringList events;
    bool pagesClose = true;

    Asker &asker() override { return scripted; }
    bool isOpenInPage(const QString &path) const override { return openPages.contains(path); }
    bool closePage(const QString &path) override;
    bool openPage(TUnit &unit) override;
    void unitAdded(TUnit &unit) override;
    void unitChanged(TUnit &unit) override;
    void unitRemoved(TUnit &unit) override;
    void dirAdded(TProjectRoot &root, TDir &dir) override;
    void subDirAdded(TProjectRoot &root, TDir &dir, const QString &subDir) override;
    void dirRemoved(TProjectRoot &root, TDir &dir) override;
    void subDirRemoved(TProjectRoot &root, TDir &dir, const QString &subDir) override;
    void rootRemoved(TProjectRoot &root) override;
};

// Every unit of the project as "root:dir/sub/name" lines (empty parts left out).
QStringList unitList(const TProject &project);
