// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/project/ProjectObserver.h"
#include "workshop/project/klPclasses.h"

#include <QStringList>

#include <memory>

// Records what LoadFromFile reports, one line per event.
class RecordingObserver : public TProjectObserver
{
public:
    QStringList events;
    bool openSucceeds = true;

    void rootLoaded(TProjectRoot &root) override;
    void dirLoaded(TProjectRoot &root, TDir &dir) override;
    void subDirLoaded(TProjectRoot &root, TDir &dir, const QString &subDir) override;
    void unitLoaded(TProjectRoot &root, TUnit &unit) override;
    bool openUnit(TUnit &unit) override;
    void unitIndexesChanged(const TUnit &unit, int oldRootIndex, int oldIndex) override;
    void message(const QString &text) override;
};

namespace ProjectTest {

std::unique_ptr<TProjectRoot> makeRoot(const QString &alias, const QString &dir, int type = 0,
                                       bool uploaded = true);
// A file of `root` with its Path built as the workspace builds it.
std::unique_ptr<TUnit> makeUnit(const TProjectRoot &root, const QString &name,
                                const QString &dir = {}, const QString &subDir = {});
// A project in `folder` with a main root, and a template root appended last.
std::unique_ptr<TProject> makeProject(const QString &folder,
                                      const TProjectEnvironment &env = {});

// `message` sealed as the older "sbx1:" values were (secretbox under the user's key, bound
// to nothing); makes the key when there is none.
QString legacySealed(const QByteArray &message);

} // namespace ProjectTest
