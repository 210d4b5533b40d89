// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/projecttree/LinkTexts.h"

#include "workshop/project/ProjectNames.h"
#include "workshop/project/klPclasses.h"
#include "workshop/wizards/ImageSize.h"

#include "text/sysprocs.h"

#include <QFileInfo>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace LinkTexts {

namespace {

// An attribute value between double quotes.
QString quoted(const QString &value)
{
    // Only double quotes are escaped, because every attribute built here is in double quotes.
    return QString(value).replace(u'"', u"&quot;"_s);
}

// The reference to the file from the page: relative inside the project, a "file:" address
// from a page outside it.
QString hrefOf(const TProject &project, const TUnit &unit, const TUnit *pageUnit)
{
    return pageUnit ? UnitHref(project, unit, *pageUnit) : LocalFileUrl(unit.Path);
}

} // namespace

QString LocalFileUrl(const QString &path)
{
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

QString UnitHref(const TProject &project, const TUnit &target, const TUnit &pageUnit)
{
    // For example, a relative folder "../img" and the name "a.gif" give "../img/a.gif".
    return ProjectNames::withTrailingSlash(project.RelativeLink(&target, &pageUnit)) + target.Name;
}

QString UrlText(const TProject &project, const NodeTarget &node, const TUnit *pageUnit)
{
    // For a page outside the project only a file node gives text: its plain path, not a "file:"
    // address.
    if (!pageUnit)
        return node.kind == NodeTarget::Kind::File && node.unit ? node.unit->Path : QString();
    switch (node.kind) {
    case NodeTarget::Kind::Root: {
        const TProjectRoot *root = project.GetRoot(node.rootIndex);
        return root ? root->RootURL : QString();
    }
    case NodeTarget::Kind::Folder:
    case NodeTarget::Kind::SubFolder: {
        // The folder as a file's place: the link rules of files give its reference.
        TUnit place;
        place.RootIndex = node.rootIndex;
        place.Dir = node.dir;
        place.SubDir = node.kind == NodeTarget::Kind::SubFolder ? node.subDir : QString();
        return ProjectNames::withTrailingSlash(project.RelativeLink(&place, pageUnit));
    }
    case NodeTarget::Kind::File:
        return node.unit ? UnitHref(project, *node.unit, *pageUnit) : QString();
    }
    // Reached only for a value outside the enum.
    return {};
}

TagText LinkTag(const TProject &project, const TUnit &unit, const TUnit *pageUnit,
                const QString &selection)
{
    const QString open = u"<A HREF=\""_s + quoted(hrefOf(project, unit, pageUnit)) + u"\">"_s;
    // Outside the project the page wraps its own selection (takeSelection true). Inside it, the
    // link text is built into `open` instead.
    if (!pageUnit)
        return {open, u"</A>"_s, true, 2};
    QString text = selection;
    if (text.isEmpty()) {
        text = unit.Name;
        // Files of types above 10 get their size after the name.
        if (unit.UnitType.TypeIndex > 10)
            text += SizeText(false, QFileInfo(unit.Path).size());
    }
    return {open + text, u"</A>"_s, false, 2};
}

TagText ImageTag(const TProject &project, const TUnit &unit, const TUnit *pageUnit)
{
    QString size;
    // A missing file gives a tag without WIDTH and HEIGHT, and the picture is not read.
    if (QFileInfo::exists(unit.Path)) {
        const PictureSize picture = ReadPictureSize(unit.Path);
        size = u" WIDTH=\""_s + QString::number(picture.width) + u"\" HEIGHT=\""_s
               + QString::number(picture.height) + u'"';
    }
    return {u"<IMG SRC=\""_s + quoted(hrefOf(project, unit, pageUnit)) + u"\" ALT=\""_s
                + quoted(unit.Name) + u'"' + size + u'>',
            QString(), true, 0};
}

TagText StyleTag(const TProject &project, const TUnit &unit, const TUnit *pageUnit)
{
    return {u"<LINK REL=\"Stylesheet\" HREF=\""_s + quoted(hrefOf(project, unit, pageUnit))
                + u"\" TYPE=\"text/css\">"_s,
            QString(), true, 0};
}

} // namespace LinkTexts
