// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/LinkCheck.h"

#include "workshop/project/klPclasses.h"
#include "workshop/search/LineIndex.h"
#include "workshop/search/SiteTextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace LinkCheck {

namespace {

const QRegularExpression &attributePattern()
{
    static const QRegularExpression re(
        uR"re((?<![\w-])(?:href|src)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'>]+)))re"_s,
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

const QRegularExpression &cssPattern()
{
    static const QRegularExpression re(
        uR"re(url\(\s*(?:"([^"]*)"|'([^']*)'|([^)\s"']*))\s*\)|@import\s+(?:"([^"]*)"|'([^']*)'))re"_s,
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

void collect(const QString &text, const QRegularExpression &re, QList<Link> &links)
{
    QRegularExpressionMatchIterator it = re.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        for (int group = 1; group <= m.lastCapturedIndex(); ++group) {
            if (m.capturedStart(group) < 0)
                continue;
            QString value = m.captured(group);
            value.replace(u"&amp;"_s, u"&"_s, Qt::CaseInsensitive);
            links.append(Link{value, m.capturedStart(group)});
            break;
        }
    }
}

bool insideAny(const QString &path, const QStringList &folders)
{
    for (const QString &folder : folders) {
        if (!folder.isEmpty() && (path + u'/').startsWith(folder))
            return true;
    }
    return false;
}

bool scriptMade(const QString &target)
{
    for (const char16_t *mark : {u"<?", u"<%", u"{{", u"${"}) {
        if (target.contains(QStringView(mark)))
            return true;
    }
    return false;
}

} // namespace

QList<Link> extractLinks(const QString &text, bool css)
{
    QList<Link> links;
    if (!css)
        collect(text, attributePattern(), links);
    collect(text, cssPattern(), links);
    std::sort(links.begin(), links.end(), [](const Link &a, const Link &b) { return a.offset < b.offset; });
    return links;
}

QString localTarget(const QString &target, const QString &fileFolder, const QString &rootFolder,
                    const QStringList &siteUrls, const QStringList &siteFolders)
{
    QString link = target.trimmed();
    if (link.isEmpty() || link.startsWith(u'#') || link.startsWith(u"//") || scriptMade(link))
        return {};
    QString base = fileFolder;
    static const QRegularExpression scheme(u"^[A-Za-z][A-Za-z0-9+.-]*:"_s);
    if (scheme.match(link).hasMatch()) {
        QString rest;
        for (const QString &url : siteUrls) {
            if (!url.isEmpty() && link.startsWith(url, Qt::CaseInsensitive)) {
                rest = link.mid(url.size());
                break;
            }
        }
        if (rest.isNull())
            return {};
        link = rest;
        base = rootFolder;
    }
    const qsizetype cut = link.indexOf(QRegularExpression(u"[?#]"_s));
    if (cut >= 0)
        link.truncate(cut);
    link = QUrl::fromPercentEncoding(link.toUtf8());
    if (link.isEmpty())
        return {};
    if (link.startsWith(u'/'))
        base = rootFolder;
    const QString path = QDir::cleanPath(base + link);
    if (!insideAny(path, siteFolders))
        return {};
    return path;
}

QList<BrokenLink> findBrokenLinks(const TProject &project)
{
    QStringList siteFolders;
    QStringList siteUrls;
    if (!project.GetRootDir().isEmpty())
        siteFolders.append(project.GetRootDir());
    for (const auto &root : project.Roots()) {
        if (!root->NameRefused && !root->LocalPath.isEmpty())
            siteFolders.append(QDir::cleanPath(root->LocalPath) + u'/');
    }
    QList<BrokenLink> broken;
    for (int r = 0; r < project.NumRoots(); ++r) {
        const TProjectRoot &root = *project.GetRoot(r);
        if (root.NameRefused || root.LocalPath.isEmpty())
            continue;
        const QString rootFolder = QDir::cleanPath(root.LocalPath) + u'/';
        siteUrls = {};
        for (const QString &url : {root.RootURL, project.ProjUrl}) {
            if (!url.isEmpty())
                siteUrls.append(url.endsWith(u'/') ? url : url + u'/');
        }
        for (const auto &unit : root.Units()) {
            const int type = unit->UnitType.TypeIndex;
            if ((type != 0 && type != 1) || unit->NameRefused || !QFileInfo(unit->Path).isFile())
                continue;
            Result<SiteTextFile> file = SiteTextFile::read(unit->Path);
            if (!file)
                continue;
            const QString folder = QFileInfo(unit->Path).absolutePath() + u'/';
            const QList<Link> links = extractLinks(file->text, type == 1);
            if (links.isEmpty())
                continue;
            const LineIndex lines(file->text);
            for (const Link &link : links) {
                const QString path = localTarget(link.target, folder, rootFolder, siteUrls, siteFolders);
                if (path.isEmpty() || QFileInfo::exists(path))
                    continue;
                broken.append(BrokenLink{r, unit->Index, unit->Path, link.target,
                                         lines.lineOf(link.offset), lines.columnOf(link.offset)});
            }
        }
    }
    return broken;
}

} // namespace LinkCheck
