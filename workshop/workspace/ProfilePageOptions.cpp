// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/workspace/ProfilePageOptions.h"

#include "workshop/settings/EditorOptions.h"
#include "workshop/settings/FileTypes.h"

using namespace Qt::StringLiterals;

static PageStyle styleOf(const TFontOpt &font)
{
    PageStyle style;
    // The profile's colour values are copied without remapping; a value above 0xFFFFFF, such as
    // PageStyle::NoColor, is later read as "not set" by Highlighters::toColor.
    style.background = std::uint32_t(font.Background);
    style.foreground = std::uint32_t(font.Foreground);
    style.bold = font.Bold;
    style.italic = font.Italic;
    return style;
}

PageOptions pageOptionsFor(const TEditorOpt &editor, const TSyntaxOpt &syntax,
                           const TFilesOpt &fileTypes)
{
    PageOptions options;
    options.fontName = editor.fontname;
    options.fontSize = editor.fontsize;
    options.rightEdge = editor.RightEdge;
    options.breakLine = editor.BreakLine;
    options.wrapOnLoad = editor.WrapOnLoad;
    options.advancedHtml = editor.AdvHL;
    options.useXhtml = syntax.UseXHTML;
    options.lowercaseTags = syntax.Lowercase;
    options.newPageCharset = syntax.InsCharset;
    options.defaults = styleOf(editor.Default);
    // Highlighter types by position: HTML, CSS, JavaScript, VBScript, PHP, Perl, Java, SQL,
    // C++, Pascal.
    static constexpr TEditorOpt::Language byType[] = {
        TEditorOpt::HTML, TEditorOpt::CSS,  TEditorOpt::JS,  TEditorOpt::VBS, TEditorOpt::PHP,
        TEditorOpt::PERL, TEditorOpt::JAVA, TEditorOpt::SQL, TEditorOpt::CPP, TEditorOpt::PAS};
    // Each of the ten highlighter slots takes the profile's table for the language at the same
    // position of byType, element by element in the profile's order.
    for (std::size_t type = 0; type < options.tables.size(); ++type) {
        const TFontOpts &table = editor.Languages.at(byType[type]);
        for (std::size_t element = 0; element < table.Elements.size(); ++element)
            options.tables[type][element] = styleOf(table.Elements.at(element));
    }
    // The profile's type order is kept, so a list's index is the type index that
    // highlighterForExtension returns; extensions are lowercased here to match the lowercased
    // lookup.
    for (const TFileType &type : fileTypes.Types) {
        QStringList extensions;
        for (const TFileExtOpt &ext : type.Exts)
            extensions.append(ext.Ext.toLower());
        options.fileTypeExtensions.append(extensions);
    }
    const QString filter = fileTypes.DialogFilterAll();
    // An empty filter gives just "All (*)"; "HTML (*.htm *.html)" becomes "HTML (*.htm
    // *.html);;All (*)".
    options.fileFilter = filter.isEmpty() ? u"All (*)"_s : filter + u";;All (*)"_s;
    return options;
}
