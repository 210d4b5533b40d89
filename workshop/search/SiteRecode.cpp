// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/SiteRecode.h"

#include "platform/Charsets.h"
#include "platform/TextFile.h"
#include "workshop/project/klPclasses.h"
#include "workshop/search/SiteCharsets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace SiteRecode {

namespace {

// Gives the file's free functions a tr() with the context "SiteRecode".
struct SiteRecodeText
{
    Q_DECLARE_TR_FUNCTIONS(SiteRecode)
};

// The charset a file's bytes are in.
QByteArray sourceCharset(const QByteArray &bytes, bool html, const QByteArray &codePage)
{
    // A byte-order mark or <meta> comes first; otherwise bytes that are valid UTF-8, plain ASCII
    // among them, are taken as UTF-8, and only the rest as the code page.
    if (const auto declared = SiteCharsets::declaration(bytes, html))
        return declared->charset;
    return Charsets::isValidUtf8(bytes) ? QByteArray("UTF-8") : codePage;
}

// Windows' number for a code page name, as the project keeps beside the name.
int codePageNumber(const QByteArray &charset, int old)
{
    // Names are compared through sameCharset, so "UTF8" or "cp1251" match too; a name outside
    // these three keeps the number the decoration had.
    if (SiteCharsets::sameCharset(charset, "utf-8"))
        return 65001;
    if (SiteCharsets::sameCharset(charset, "windows-1251"))
        return 1251;
    if (SiteCharsets::sameCharset(charset, "koi8-r"))
        return 20866;
    return old;
}

class Recoder
{
    // Named as the translation tools name a class in a namespace.
    Q_DECLARE_TR_FUNCTIONS(SiteRecode::Recoder)

public:
    Recoder(TProject &project, const QByteArray &charset, const QDateTime &now, const Progress &progress)
        : m_project(project), m_charset(charset), m_progress(progress)
    {
        const QFileInfo projectFile(project.FileName);
        // The backup folder sits beside the project file: for "/w/site.prj" it is
        // "/w/site-backup-" then `now` as yyyyMMdd-hhmmss and a slash; one recode writes to one
        // folder.
        m_backup = projectFile.absolutePath() + u'/' + projectFile.completeBaseName() + u"-backup-"_s
                   + now.toString(u"yyyyMMdd-hhmmss"_s) + u'/';
    }

    Result<Outcome> run()
    {
        struct Text
        {
            QString path;
            bool html;
            QByteArray codePage;
            QString relative;   // in the backup folder
        };
        std::vector<Text> texts;
        // Files are gathered first so the progress gets the total; roots without a local folder
        // are skipped, and only files that exist are taken.
        for (const auto &root : m_project.Roots()) {
            if (root->NameRefused || root->LocalPath.isEmpty())
                continue;
            const QByteArray codePage = SiteCharsets::codePage(m_project, *root);
            const QString rootFolder = QDir::cleanPath(root->LocalPath) + u'/';
            for (const auto &unit : root->Units()) {
                const int type = unit->UnitType.TypeIndex;
                if (type >= 0 && type <= 10 && !unit->NameRefused && QFileInfo(unit->Path).isFile())
                    texts.push_back({unit->Path, type == 0, codePage, root->RootDir + u'/' + unit->Path.mid(rootFolder.size())});
            }
        }
        const int total = int(texts.size());
        for (int i = 0; i < total; ++i) {
            const Text &text = texts[size_t(i)];
            // Only a backup folder that cannot be made fails the recode; every other trouble
            // leaves the file alone and goes on.
            if (Status done = convert(text.path, text.html, text.codePage, text.relative); !done)
                return done;
            // Stopped, the files done stay converted, the others as they were; the code page
            // stays, as not every file is in the new charset.
            if (m_progress && !m_progress(i + 1, total)) {
                m_outcome.cancelled = true;
                if (!m_outcome.converted.isEmpty())
                    m_outcome.backupFolder = m_backup;
                return m_outcome;
            }
        }
        // Any spelling of UTF-8 is stored as "UTF-8"; other names as given.
        const QString name = SiteCharsets::sameCharset(m_charset, "utf-8") ? u"UTF-8"_s : QString::fromLatin1(m_charset);
        // The project's own decoration and every root's, including roots skipped above, take the
        // new name and number.
        for (TDecoration *decoration : decorations()) {
            decoration->CodePageName = name;
            decoration->CodePage = codePageNumber(m_charset, decoration->CodePage);
        }
        m_project.Modified = true;
        if (!m_outcome.converted.isEmpty())
            m_outcome.backupFolder = m_backup;
        return m_outcome;
    }

private:
    std::vector<TDecoration *> decorations()
    {
        std::vector<TDecoration *> all{&m_project.Decoration};
        for (const auto &root : m_project.Roots())
            all.push_back(&root->Decoration);
        return all;
    }

    // A failure here is the backup folder's: nothing can be converted safely without it.
    Status convert(const QString &path, bool html, const QByteArray &codePage, const QString &relative)
    {
        Result<QByteArray> read = TextFile::readBytes(path);
        if (!read) {
            m_outcome.leftAlone.append({path, read.error()});
            return {};
        }
        const QByteArray &bytes = *read;
        const QByteArray from = sourceCharset(bytes, html, codePage);
        if (SiteCharsets::firstBadByte(bytes, from) >= 0) {
            m_outcome.leftAlone.append({path, SiteRecodeText::tr("its bytes are not all %1").arg(QString::fromLatin1(from))});
            return {};
        }
        // The UTF-8 byte-order mark is cut before decoding so it does not become a character of
        // the text, and put back below only when the new charset is UTF-8 too.
        const bool bom = bytes.startsWith("\xEF\xBB\xBF");
        QString text = Charsets::decode(bom ? bytes.sliced(3) : bytes, from);
        if (html)
            text = withCharset(text);
        bool lossless = true;
        // An encoding that would lose a character leaves the file unchanged, before any backup is
        // made.
        QByteArray converted = Charsets::encode(text, m_charset, &lossless);
        if (!lossless) {
            m_outcome.leftAlone.append({path, SiteRecodeText::tr("%1 cannot hold all its characters").arg(QString::fromLatin1(m_charset))});
            return {};
        }
        if (bom && SiteCharsets::sameCharset(m_charset, "utf-8"))
            converted.prepend("\xEF\xBB\xBF");
        // Bytes that come out the same need no backup or write and are not listed as converted.
        if (converted == bytes)
            return {};
        // The copy is made before the file is overwritten; without it the file is left alone, not
        // converted.
        const QString copy = m_backup + relative;
        if (!QDir().mkpath(QFileInfo(copy).absolutePath()))
            return Status::failure(SiteRecodeText::tr("Cannot create the backup folder %1").arg(QFileInfo(copy).absolutePath()));
        if (!QFile::copy(path, copy)) {
            m_outcome.leftAlone.append({path, SiteRecodeText::tr("no backup copy could be made in %1").arg(copy)});
            return {};
        }
        if (Status written = TextFile::writeBytes(path, converted); !written) {
            m_outcome.leftAlone.append({path, written.error()});
            return {};
        }
        m_outcome.converted.append(path);
        return {};
    }

    // The first <meta> charset names the new charset.
    QString withCharset(QString text) const
    {
        // Group 1 is "<meta" up to "charset=" and an optional quote, group 2 the name; only the
        // first match's name is replaced, lower-cased. Example: <meta charset="Windows-1251">
        // recoded to "UTF-8" becomes <meta charset="utf-8">.
        static const QRegularExpression meta(u"(<meta\\b[^>]*?\\bcharset\\s*=\\s*[\"']?)([A-Za-z0-9_.:-]+)"_s,
                                             QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = meta.match(text);
        if (m.hasMatch())
            text.replace(m.capturedStart(2), m.capturedLength(2), QString::fromLatin1(m_charset).toLower());
        return text;
    }

    TProject &m_project;
    QByteArray m_charset;
    const Progress &m_progress;
    QString m_backup;
    Outcome m_outcome;
};

} // namespace

Result<Outcome> recode(TProject &project, const QByteArray &charset, const QDateTime &now,
                       const Progress &progress)
{
    // The Recoder is a temporary, so its reference to `progress` is held only for this call.
    return Recoder(project, charset, now, progress).run();
}

} // namespace SiteRecode
