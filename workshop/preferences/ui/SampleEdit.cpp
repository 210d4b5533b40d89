// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/preferences/ui/SampleEdit.h"

#include "workshop/preferences/PrefRules.h"
#include "workshop/workspace/ProfilePageOptions.h"

#include <QFontDatabase>

// The editor is built on SampleOptions, which the SampleOptionsHolder base makes before TMyEdit,
// so the reference it takes is to a live object.
SampleEdit::SampleEdit(QWidget *parent) : TMyEdit(SampleOptions, parent)
{
    setReadOnly(true);
    setMarginWidth(1, 0);
}

int SampleEdit::highlighterOf(TEditorOpt::Language language)
{
    // Highlighter types: HTML, CSS, JavaScript, VBScript, PHP, Perl, Java, SQL, C++, Pascal.
    static constexpr int types[TEditorOpt::LanguageCount] = {0, 1, 5, 2, 3, 4, 6, 7, 8, 9};
    // A language outside 0..LanguageCount-1 gives -1 instead of reading past the table.
    return language >= 0 && language < TEditorOpt::LanguageCount ? types[language] : -1;
}

void SampleEdit::showSample(const TEditorOpt &colours, const EditorPageValues &look,
                            TEditorOpt::Language language)
{
    // The colours are copied so that the editor page's look can be laid over the copy without
    // touching the caller's tables; the syntax and files options are defaults.
    TEditorOpt preview = colours;
    PrefRules::ApplyEditorPage(preview, look);
    SampleOptions = pageOptionsFor(preview, TSyntaxOpt(), TFilesOpt());
    applyOptions(SampleOptions);
    SetHighlighterByType(highlighterOf(language));
    const QString sample = colours.Languages.at(std::size_t(language)).Sample;
    // Loading only when the text differs keeps the same sample from being reloaded on every change
    // of look or colours.
    if (text() != sample)
        loadText(sample);
}

QStringList FixedPitchFamilies()
{
    QStringList families;
    for (const QString &family : QFontDatabase::families()) {
        // Private families and proportional fonts are dropped; the next test drops fonts that list
        // the symbol writing system.
        if (QFontDatabase::isPrivateFamily(family) || !QFontDatabase::isFixedPitch(family))
            continue;
        if (QFontDatabase::writingSystems(family).contains(QFontDatabase::Symbol))
            continue;
        families.append(family);
    }
    // Sorting ignores case, so families that differ only in case sit together.
    families.sort(Qt::CaseInsensitive);
    return families;
}
