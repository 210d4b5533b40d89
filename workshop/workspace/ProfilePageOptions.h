// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/workspace/PageOptions.h"

class TEditorOpt;
class TFilesOpt;
struct TSyntaxOpt;

// The page options of a user's profile and the installation's file-type table.
PageOptions pageOptionsFor(const TEditorOpt &editor, const TSyntaxOpt &syntax,
                           const TFilesOpt &fileTypes);
