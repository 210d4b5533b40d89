// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "setup/proc.h"

#include <QStringList>

// A launcher that records the web sites and read-me files it is asked to open.
class RecordingLauncher : public SetupLauncher
{
public:
    void openUrl(const QString &url) override { opened << url; }
    void showReadme(const QString &file) override { readmes << file; }
    QStringList opened, readmes;
};
