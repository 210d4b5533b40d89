// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/settings/EditorOptions.h"
#include "workshop/workspace/PageOptions.h"
#include "workshop/workspace/ui/TMyEdit.h"

struct EditorPageValues;

// The page options a sample shows; a base of SampleEdit so that they exist before the
// editor that keeps a reference to them.
struct SampleOptionsHolder
{
    PageOptions SampleOptions;
};

// A sample of the preferences: a read-only editor page that shows a language's sample text
// with the workshop's own highlighter, in the look and colours being edited.
class SampleEdit : private SampleOptionsHolder, public TMyEdit
{
public:
    explicit SampleEdit(QWidget *parent = nullptr);

    // Shows `language`'s sample in the editor look `look` with the colour tables of
    // `colours`.
    void showSample(const TEditorOpt &colours, const EditorPageValues &look,
                    TEditorOpt::Language language);
    const PageOptions &sampleOptions() const { return SampleOptions; }

    // The highlighter type (0..9) of a language of the colour tables.
    static int highlighterOf(TEditorOpt::Language language);
};

// The fixed-pitch fonts of this desktop that are not symbol fonts, sorted.
QStringList FixedPitchFamilies();
