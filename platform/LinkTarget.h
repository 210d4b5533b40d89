// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where a write really lands. A symbolic link planted at a file's name (a dangling one
// too) or in its folders sends a write elsewhere; questions and checks look at the end
// of the road, not at the name.
namespace LinkTarget {

// What the symbolic link `link` holds, as written; empty for anything else.
QString linkText(const QString &link);

// The absolute path a write to `path` lands on: "." and ".." are resolved and symbolic
// links in its folders and at its own name are followed, a dangling link to the place it
// names. Empty when the links go round in a loop.
QString realPath(const QString &path);

// True when `path` is a symbolic link, or lies in a linked folder, whose real place is
// outside `folder` (compared with `folder`'s own real place).
bool leadsOutside(const QString &path, const QString &folder);

} // namespace LinkTarget
