// SPDX-License-Identifier: GPL-3.0-or-later
#include "lighteditor/QlCommandLine.h"

#include "lighteditor/QlDocument.h"

using namespace Qt::StringLiterals;

QlCommandLine ParseQlCommandLine(const QStringList &arguments)
{
    QlCommandLine line;
    // With no arguments `given` stays false, so optionOnly() is false too.
    if (arguments.isEmpty())
        return line;
    line.given = true;
    const QString first = arguments.first();
    static const struct
    {
        const char16_t *option;
        int docType;
    } options[] = {{u"-html", QlDocument::Html},
                   {u"-css", QlDocument::Css},
                   {u"-js", QlDocument::JavaScript}};
    for (const auto &option : options) {
        if (first.compare(QStringView(option.option), Qt::CaseInsensitive) == 0) {
            line.docType = option.docType;
            // value(1) yields an empty string when the option stands alone: ["-css"] gives Css
            // with no file, so optionOnly() holds. Arguments past the second are ignored.
            line.fileName = arguments.value(1);
            return line;
        }
    }
    // ["page.HTM"] gives Html and the file "page.HTM"; any further arguments are ignored.
    line.docType = QlDocument::TypeFromFileName(first);
    line.fileName = first;
    return line;
}
