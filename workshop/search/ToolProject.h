// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QString>

#include <memory>

class TProject;
class ToolAsker;

// A project loaded by a command-line tool: every load question answered Yes and told on
// standard error, no backup copy made.
struct ToolProject
{
    std::unique_ptr<ToolAsker> asker;
    std::unique_ptr<TProject> project;

    ToolProject();
    ToolProject(ToolProject &&) noexcept;
    ToolProject &operator=(ToolProject &&) noexcept;
    ~ToolProject();
};

// Fails with one line for the user: the file is missing, is an old-format project, or is no
// readable project.
Result<ToolProject> loadToolProject(const QString &path);
