// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/LinkCheck.h"

#include "platform/Charsets.h"
#include "platform/TextFile.h"
#include "workshop/project/klPclasses.h"
#include "workshop/search/ExternalLinks.h"
#include "workshop/search/HtmlLinks.h"
#include "workshop/search/OrderedWork.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace LinkCheck {

namespace {

// Folders end in '/'. Adding '/' to the path lets the folder itself match while "/site2/x" does
// not match "/site/". An empty folder would match every path, so it is skipped.
bool insideAny(const QString &path, const QStringList &folders)
{
    for (const QString &folder : folders) {
        if (!folder.isEmpty() && (path + u'/').startsWith(folder))
            return true;
    }
    return false;
}

// These marks show an address built by server or template code, which cannot be judged on disk.
bool scriptMade(const QString &target)
{
    for (const char16_t *mark : {u"<?", u"<%", u"{{", u"${"}) {
        if (target.contains(QStringView(mark)))
            return true;
    }
    return false;
}

bool isExternal(const QString &target)
{
    return target.startsWith(u"http://"_s, Qt::CaseInsensitive) || target.startsWith(u"https://"_s, Qt::CaseInsensitive);
}

bool isHtmlName(const QString &path)
{
    static const QRegularExpression html(u"\\.(html?|xhtml|shtml)$"_s, QRegularExpression::CaseInsensitiveOption);
    return html.match(path).hasMatch();
}

// The text of a site file as UTF-8, the parsers' input.
QByteArray utf8Text(const QByteArray &bytes)
{
    // A UTF-8 byte order mark is dropped. Valid UTF-8 is passed on as it is, and any other text is
    // decoded as site text and encoded again.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return bytes.sliced(3);
    if (Charsets::isValidUtf8(bytes))
        return bytes;
    return TextFile::decodeSiteBytes(bytes).text.toUtf8();
}

// A file that cannot be read yields an empty page, with no links and no anchors.
HtmlLinks::Page readPage(const QString &path, bool css)
{
    Result<QByteArray> bytes = TextFile::readBytes(path);
    if (!bytes)
        return {};
    const QByteArray text = utf8Text(*bytes);
    return css ? HtmlLinks::Page{HtmlLinks::readCss(text), {}} : HtmlLinks::readHtml(text);
}

// One project file to check. It holds its root's folder, its root's site addresses, whether it is
// read as a style sheet, and the page that run() fills in.
struct ScannedFile
{
    const TUnit *unit;
    QString rootFolder;
    QStringList siteUrls;
    bool css;
    HtmlLinks::Page page;
};

class Checker
{
public:
    // m_siteFolders lists the project root folder and the local folder of each root that is not
    // refused. localTarget judges only paths inside one of these.
    Checker(const TProject &project, const Options &options) : m_options(options)
    {
        if (!project.GetRootDir().isEmpty())
            m_siteFolders.append(project.GetRootDir());
        for (const auto &root : project.Roots()) {
            if (!root->NameRefused && !root->LocalPath.isEmpty())
                m_siteFolders.append(QDir::cleanPath(root->LocalPath) + u'/');
        }
        for (const auto &root : project.Roots()) {
            if (root->NameRefused || root->LocalPath.isEmpty())
                continue;
            QStringList urls;
            // The site addresses of a root are the root's own URL and the project URL, each made
            // to end in '/'.
            for (const QString &url : {root->RootURL, project.ProjUrl}) {
                if (!url.isEmpty())
                    urls.append(url.endsWith(u'/') ? url : url + u'/');
            }
            for (const auto &unit : root->Units()) {
                // Units of type 0 are read as HTML and units of type 1 as CSS. Refused units,
                // units without a path and all other types are not checked.
                const int type = unit->UnitType.TypeIndex;
                if ((type == 0 || type == 1) && !unit->NameRefused && !unit->Path.isEmpty())
                    m_files.push_back({unit.get(), QDir::cleanPath(root->LocalPath) + u'/', urls, type == 1, {}});
            }
        }
    }

    QList<SiteFinding> run()
    {
        const int total = int(m_files.size());
        bool stopped = false;
        // The first function reads file i. The second takes the files in order: it stores an HTML
        // file's anchors, so hasAnchor does not read the file again, and it reports progress. When
        // progress returns false, the run stops and no findings are returned.
        runInOrder(
            total, [this](qsizetype i) { m_files[i].page = readPage(m_files[i].unit->Path, m_files[i].css); },
            [&](qsizetype i) {
                if (!m_files[i].css)
                    m_anchors.insert(m_files[i].unit->Path, m_files[i].page.anchors);
                stopped = m_options.progress && !m_options.progress(int(i) + 1, total);
                return !stopped;
            });
        if (stopped)
            return {};
        // Judging starts only after every file is read, so anchors of project pages already sit in
        // m_anchors.
        for (const ScannedFile &file : m_files)
            judge(file);
        if (m_options.external)
            judgeExternal();
        return m_findings;
    }

private:
    void judge(const ScannedFile &file)
    {
        const QString folder = QFileInfo(file.unit->Path).absolutePath() + u'/';
        for (const HtmlLinks::Link &link : file.page.links) {
            // A link made only of a fragment points into its own file. Style sheets have no
            // anchors, so their fragment links are not judged.
            if (link.target.startsWith(u'#')) {
                if (!file.css && !hasAnchor(file.unit->Path, fragment(link.target)))
                    addInternal(file, link, SiteFinding::Kind::MissingAnchor);
                continue;
            }
            // An empty path means the link leaves the site or cannot be judged. Of those, only
            // http and https addresses without script marks are kept for the external check.
            const QString path = localTarget(link.target, folder, file.rootFolder, file.siteUrls, m_siteFolders);
            if (path.isEmpty()) {
                if (isExternal(link.target) && !scriptMade(link.target))
                    m_external.append({&file, link});
                continue;
            }
            const Target target = lookUp(path);
            // "a.html#x" is reported as BrokenLink when a.html does not exist. It is reported as
            // MissingAnchor when a.html exists but has no x. Folders and files that are not HTML
            // get no anchor check.
            if (!target.exists)
                addInternal(file, link, SiteFinding::Kind::BrokenLink);
            else if (target.isFile && isHtmlName(path) && !hasAnchor(path, fragment(link.target)))
                addInternal(file, link, SiteFinding::Kind::MissingAnchor);
        }
    }

    struct Target
    {
        bool exists;
        bool isFile;
    };

    // Many pages link the same files: each is looked up on the disk once.
    Target lookUp(const QString &path)
    {
        // Results are cached by cleaned path, so a file linked from many pages costs one disk
        // query.
        auto it = m_targets.constFind(path);
        if (it == m_targets.cend()) {
            const QFileInfo info(path);
            it = m_targets.insert(path, Target{info.exists(), info.isFile()});
        }
        return *it;
    }

    // An empty fragment, and "top", need no anchor.
    bool hasAnchor(const QString &page, const QString &name)
    {
        // "page.html" has an empty fragment, so it passes here without reading the page.
        if (name.isEmpty() || name.compare(u"top"_s, Qt::CaseInsensitive) == 0)
            return true;
        auto it = m_anchors.constFind(page);
        // A page outside the project files is read as HTML the first time it is asked for, and its
        // anchors are cached. An unreadable page gets no anchors, so every fragment pointing to it
        // is missing.
        if (it == m_anchors.cend())
            it = m_anchors.insert(page, readPage(page, false).anchors);
        return it->contains(name);
    }

    void judgeExternal()
    {
        QStringList urls;
        for (const auto &[file, link] : m_external)
            urls.append(link.target);
        ExternalLinks::Limits limits;
        limits.timeoutMs = m_options.timeoutMs;
        bool stopped = false;
        const QHash<QString, ExternalLinks::Outcome> outcomes = ExternalLinks::check(urls, limits, [&](int done, int total) {
            stopped = m_options.externalProgress && !m_options.externalProgress(done, total);
            return !stopped;
        });
        if (stopped)
            return;   // the addresses not yet answered would show as unreachable
        using State = ExternalLinks::Outcome::State;
        for (const auto &[file, link] : m_external) {
            // Outcomes are keyed by the link text, so links repeated across pages share one
            // outcome.
            const ExternalLinks::Outcome outcome = outcomes.value(link.target);
            HtmlLinks::Link shown = link;
            switch (outcome.state) {
            case State::Ok:
                continue;
            case State::Redirected:
                shown.target += u" -> "_s + outcome.finalUrl;
                add(*file, shown, SiteFinding::Kind::ExternalRedirect);
                break;
            case State::Broken:
                if (!outcome.finalUrl.isEmpty() && outcome.finalUrl != link.target.section(u'#', 0, 0))
                    shown.target += u" -> "_s + outcome.finalUrl;
                shown.target += u" ("_s + outcome.reason + u')';
                add(*file, shown, SiteFinding::Kind::ExternalBroken);
                break;
            case State::Unreachable:
                shown.target += u" ("_s + outcome.reason + u')';
                add(*file, shown, SiteFinding::Kind::ExternalUnreachable);
                break;
            }
        }
    }

    void addInternal(const ScannedFile &file, const HtmlLinks::Link &link, SiteFinding::Kind kind)
    {
        // Only findings inside the site pass through this switch. External findings go straight to
        // add().
        if (m_options.internal)
            add(file, link, kind);
    }

    void add(const ScannedFile &file, const HtmlLinks::Link &link, SiteFinding::Kind kind)
    {
        m_findings.append(SiteFinding{file.unit->Path, link.line, link.column, kind, link.target,
                                      file.unit->RootIndex, file.unit->Index});
    }

    const Options &m_options;
    QStringList m_siteFolders;
    std::vector<ScannedFile> m_files;
    QHash<QString, QSet<QString>> m_anchors;
    QHash<QString, Target> m_targets;
    QList<std::pair<const ScannedFile *, HtmlLinks::Link>> m_external;
    QList<SiteFinding> m_findings;
};

} // namespace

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
        // A null rest means no site address starts the link, so it belongs to another host or
        // scheme.
        if (rest.isNull())
            return {};
        link = rest;
        base = rootFolder;
    }
    // The query is cut first, then the fragment. "a#b?c" becomes "a#b" and then "a".
    for (const char16_t mark : {u'?', u'#'}) {
        if (const qsizetype cut = link.indexOf(mark); cut >= 0)
            link.truncate(cut);
    }
    // Decoding comes after cutting, so an escaped '#' or '?' stays part of the file name:
    // "a%23b.html" names "a#b.html".
    if (link.contains(u'%'))
        link = QUrl::fromPercentEncoding(link.toUtf8());
    if (link.isEmpty())
        return {};
    if (link.startsWith(u'/'))
        base = rootFolder;
    // cleanPath resolves "..", so "../../x" can lead out of every site folder and is then not
    // judged.
    const QString path = QDir::cleanPath(base + link);
    if (!insideAny(path, siteFolders))
        return {};
    return path;
}

QString fragment(const QString &target)
{
    const qsizetype hash = target.indexOf(u'#');
    return hash < 0 ? QString() : QUrl::fromPercentEncoding(target.sliced(hash + 1).toUtf8());
}

QList<SiteFinding> check(const TProject &project, const Options &options)
{
    return Checker(project, options).run();
}

} // namespace LinkCheck
