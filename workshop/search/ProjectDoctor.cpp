// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/ProjectDoctor.h"

#include "platform/Asker.h"
#include "workshop/project/DayCount.h"
#include "workshop/project/klPclasses.h"
#include "workshop/search/HtmlCheck.h"
#include "workshop/search/LinkCheck.h"
#include "workshop/search/SearchHost.h"
#include "workshop/search/SearchTexts.h"
#include "workshop/search/SiteCharsets.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;
using namespace SearchTexts;

namespace {

// Gives the result texts below the translation context ProjectDoctor.
struct ProjectDoctorText
{
    Q_DECLARE_TR_FUNCTIONS(ProjectDoctor)
};

// Diskless removal of a missing file, or deletion from the disk too for a blank one.
class Doctor
{
    // Doctor::tr is also used by runDoctor for the site-check stage names.
    Q_DECLARE_TR_FUNCTIONS(Doctor)

public:
    // The Doctor keeps references to the request, the asker and the callback, so it must not
    // outlive them. runDoctor creates it and uses it only inside its own call.
    Doctor(TProject &project, const DoctorRequest &request, Asker &asker, DoctorTree *tree,
           const std::function<void(const QString &)> &onFinding)
        : m_project(project), m_request(request), m_asker(asker), m_tree(tree), m_onFinding(onFinding)
    {
    }

    QList<SiteFinding> cures() const { return m_cures; }
    QList<SiteFinding> uncured() const { return m_uncured; }

    // Returns the number of findings from the three file checks, whether cured or not.
    int run()
    {
        for (int r = 0; r < m_project.NumRoots(); ++r) {
            TProjectRoot *root = m_project.GetRoot(r);
            // A root whose name was refused is skipped with all of its files.
            if (root->NameRefused)
                continue;
            // Removal renumbers the later files: walk by index, stepping only past kept ones.
            for (int u = 0; u < root->NumUnits();) {
                TUnit *unit = root->unit(u);
                // Open, refused or pathless units are skipped without examination. When examine
                // returns false, index u now holds the next unit. For example, with units A, B, C
                // and B removed, u stays 1 and C is examined next.
                if (unit->IsOpen || unit->NameRefused || unit->Path.isEmpty() || examine(*root, *unit))
                    ++u;
            }
        }
        return m_found;
    }

private:
    // False when the file was removed.
    bool examine(TProjectRoot &root, TUnit &unit)
    {
        const QFileInfo info(unit.Path);
        const bool exists = info.exists();
        if (m_request.dates && exists) {
            const TDateTime onDisk = DayCount::fromDateTime(info.lastModified());
            // Dates are counted in days, so 0.0001 is about 8.6 seconds. This leaves small
            // differences between the disk and the project unreported.
            if (onDisk - unit.Modified > 0.0001) {
                ++m_found;
                if (decide(AskDate(), ModifiedEntry(), SiteFinding::Kind::NewerOnDisk, unit)) {
                    unit.Modified = onDisk;
                    cured(unit, ProjectDoctorText::tr("Date set from the disk"));
                }
            }
        }
        // A missing file also counts as blank here. When the blank cure does not remove it, the
        // missing check below runs and counts a second finding for the same file.
        if (m_request.blankFiles && (!exists || info.size() == 0)) {
            ++m_found;
            // remove runs only when decide chose a cure, because && short-circuits.
            if (decide(AskDelete(), BlankEntry(), SiteFinding::Kind::BlankFile, unit) && remove(root, unit, true))
                return false;
        }
        if (m_request.missingFiles && !exists) {
            ++m_found;
            if (decide(AskDelete(), MissingEntry(), SiteFinding::Kind::MissingFile, unit) && remove(root, unit, false))
                return false;
        }
        return true;
    }

    // True when the finding is to be cured now; otherwise it is listed as found.
    bool decide(const QString &question, const QString &entry, SiteFinding::Kind kind, const TUnit &unit)
    {
        if (m_onFinding)
            m_onFinding(entry.arg(unit.Path));
        // AutoCure cures without asking, AskForCure asks Yes/No, and DetectOnly never cures.
        // onFinding has already heard about the finding in every mode.
        const bool cure = m_request.action == DoctorRequest::AutoCure
                          || (m_request.action == DoctorRequest::AskForCure
                              && m_asker.ask(AskIcon::Question, question.arg(unit.Path),
                                             AskButtons::YesNo) == AskAnswer::Yes);
        if (!cure)
            m_uncured.append(finding(unit, kind, {}));
        return cure;
    }

    static SiteFinding finding(const TUnit &unit, SiteFinding::Kind kind, const QString &target)
    {
        SiteFinding f;
        f.file = unit.Path;
        f.kind = kind;
        f.target = target;
        f.rootIndex = unit.RootIndex;
        f.unitIndex = unit.Index;
        return f;
    }

    void cured(const TUnit &unit, const QString &what)
    {
        // The target carries the text of what was done, which cureLine then prints before the
        // path.
        m_cures.append(finding(unit, SiteFinding::Kind::Cured, what));
        if (m_onFinding)
            m_onFinding(cureLine(m_cures.last()));
    }

    // A file leaves the disk only after a question that names it; "Ask for cure" has just
    // asked one, "Auto cure" asks now. Declined, the file leaves the project only.
    bool remove(TProjectRoot &root, TUnit &unit, bool fromDisk)
    {
        // With a tree, the unit's node must be selectable first. If it is not, an error is shown,
        // the finding is listed as uncured and nothing is removed, so examine goes on to its next
        // check.
        if (m_tree && !m_tree->selectUnitNode(unit)) {
            m_asker.error(NodeMissing());
            m_uncured.append(finding(unit, fromDisk ? SiteFinding::Kind::BlankFile : SiteFinding::Kind::MissingFile, {}));
            return false;
        }
        // path refers into the unit, so it is used only before RemoveUnit below.
        const QString &path = unit.Path;
        if (fromDisk && QFileInfo::exists(path)) {
            // remove is reached only after decide chose a cure, so under AskForCure the Yes
            // already given counts as confirmation. AutoCure asks here instead.
            const bool confirmed = m_request.action == DoctorRequest::AskForCure
                                   || m_asker.ask(AskIcon::Question, ProjectDoctorText::tr("Delete the blank file %1 from the disk?").arg(path),
                                                  AskButtons::YesNo) == AskAnswer::Yes;
            if (!confirmed)
                cured(unit, ProjectDoctorText::tr("Removed from the project, kept on the disk"));
            else if (QFile::remove(path))
                cured(unit, ProjectDoctorText::tr("Deleted from the disk and the project"));
            else
                cured(unit, ProjectDoctorText::tr("Removed from the project; could not be deleted from the disk"));
        } else {
            cured(unit, ProjectDoctorText::tr("Removed from the project"));
        }
        // Gone from the project, the file is no longer reached through it.
        m_cures.last().rootIndex = m_cures.last().unitIndex = -1;
        // RemoveUnit hands back ownership of the unit, so the unit stays alive for deleteUnitNode
        // until this scope ends.
        std::unique_ptr<TUnit> removed = m_project.RemoveUnit(&unit, &root);
        if (m_tree && removed)
            m_tree->deleteUnitNode(*removed);
        return true;
    }

    TProject &m_project;
    const DoctorRequest &m_request;
    Asker &m_asker;
    DoctorTree *m_tree;
    const std::function<void(const QString &)> &m_onFinding;
    // m_found counts every finding of the three checks, so a file can add up to three.
    int m_found = 0;
    QList<SiteFinding> m_cures;
    QList<SiteFinding> m_uncured;
};

} // namespace

// The target comes first, then the path, e.g. "Removed from the project: /a/b.html".
QString cureLine(const SiteFinding &cure)
{
    return cure.target + u": "_s + cure.file;
}

DoctorResult runDoctor(TProject &project, const DoctorRequest &request, Asker &asker, DoctorTree *tree,
                       const std::function<void(const QString &)> &onFinding)
{
    DoctorResult result;
    Doctor doctor(project, request, asker, tree, onFinding);
    result.found = doctor.run();
    result.cures = doctor.cures();
    result.uncured = doctor.uncured();
    // Under DetectOnly nothing was changed, so the project is not marked.
    if (result.found > 0 && request.action != DoctorRequest::DetectOnly)
        project.Modified = true;
    // Each site check reports under its own stage; a stop ends the remaining ones too.
    const auto stage = [&](const QString &name) {
        // The callback captures the request and the result by reference and the stage name by
        // copy. It is used only inside the checks below, so the references stay valid. Without
        // request.progress it never cancels.
        return [&request, &result, name](int done, int total) {
            if (request.progress && !request.progress(name, done, total))
                result.cancelled = true;
            return !result.cancelled;
        };
    };
    // The link check runs first, so its result can be assigned to findings, while the later checks
    // append theirs.
    if (request.links || request.externalLinks) {
        LinkCheck::Options options;
        options.internal = request.links;
        options.external = request.externalLinks;
        options.progress = stage(Doctor::tr("Reading the pages"));
        options.externalProgress = stage(Doctor::tr("Checking links to other sites"));
        result.findings = LinkCheck::check(project, options);
    }
    // Once any stage has cancelled, the later checks are skipped, while findings gathered so far
    // are kept.
    if (request.html && !result.cancelled)
        result.findings += HtmlCheck::checkProject(project, stage(Doctor::tr("Checking HTML")));
    if (request.encodings && !result.cancelled)
        result.findings += SiteCharsets::auditProject(project, stage(Doctor::tr("Checking encodings")));
    // The site findings are reported only after all checks have run, not as each one is found.
    if (onFinding) {
        for (const SiteFinding &f : std::as_const(result.findings))
            onFinding(SiteFindings::lineText(f));
    }
    return result;
}
