// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ScriptedAsker.h"
#include "tests/workshop/publishing/FtpTestServer.h"
#include "workshop/project/klPclasses.h"
#include "workshop/publishing/FtpWorker.h"
#include "workshop/publishing/ftpwiz.h"

#include <QByteArray>
#include <QString>

#include <memory>

// A site on disk with its project: roots "Main" (www/) and "Files" (files/), both uploaded,
// and files added with their bytes. Every file counts as changed and never sent.
class TestSite
{
public:
    TestSite();

    QString folder;
    std::unique_ptr<TProject> project;

    TProjectRoot &root(int index) { return *project->GetRoot(index); }
    TUnit &addFile(int rootIndex, const QString &name, const QByteArray &bytes,
                   const QString &dir = {}, const QString &subDir = {}, int type = 0,
                   const QString &chmod = {});
    // The root's account points at the server, with its user and password.
    void pointAt(int rootIndex, const FtpTestServer &server, const QString &startDir = {});
};

// Sends through a real connection run in a local event loop, recording what it reports.
struct RecordingSend
{
    ScriptedAsker asker;
    EventLoopRunner runner;
    QStringList log;
    QStringList greetings;
    FtpConnectOptions options;
    PublishState state;   // in memory unless a test names its file

    RecordingSend();
    FtpWiz::SendContext context() { return {runner, asker, options, {}, &state}; }
};
