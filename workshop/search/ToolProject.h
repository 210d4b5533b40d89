// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QString>

#include <memory>

class TProject;
class TProjectObserver;
class ToolAsker;

// A project loaded by a command-line tool: every load question answered Yes and told on
// standard error, no backup copy made.
struct ToolProject
{
    std::unique_ptr<ToolAsker> asker;
    std::unique_ptr<TProject> project;

    // True when the project loaded with problems (told on standard error): a tool still
    // shows what was read but ends with status 1, and never saves the project back, which
    // would drop what could not be read.
    bool damaged() const;

    ToolProject();
    ToolProject(ToolProject &&) noexcept;
    ToolProject &operator=(ToolProject &&) noexcept;
    ~ToolProject();
};

// Loads what the workshop loads. Fails with one line for the user: the file is missing, is an
// old-format project (converting it would rewrite it), or is no readable project. An
// observer hears of the roots and files as they are read.
Result<ToolProject> loadToolProject(const QString &path, TProjectObserver *observer = nullptr);
