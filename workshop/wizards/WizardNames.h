// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QString>

// Rules the wizards apply to what the user types.
namespace WizardNames {

// A name typed for a root, folder or file must stay inside the project folder: one name
// without '/', '\', "." or "..". The refusal says so with `what` (fileNameWhat(), ...).
Status checkTypedName(const QString &name, const QString &what);
// "File name", "Folder name", "Root name" in the language of the run.
QString fileNameWhat();
QString folderNameWhat();
QString rootNameWhat();
// "A root named "ALIAS" already exists."
QString rootTakenText(const QString &alias);
// The root ALIAS could not be added to the project or its folder not made.
QString rootNotMadeText(const QString &alias, const QString &folder);
// The extra roots of the new project wizard need the domain answer first.
QString domainFirstText();

// Text for a double-quoted attribute value: '"', '<' and '>' become entities, and '&'
// becomes "&amp;" unless it already starts an entity ("&amp;", "&#169;").
QString attributeText(const QString &text);

// Is `path` (after resolving "." and "..") inside `folder`?
bool isInside(const QString &path, const QString &folder);

// The user's home folder, ending in '/': where "My site" folders are proposed.
QString homeFolder();

} // namespace WizardNames
