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

struct ProjectDoctorText
{
    Q_DECLARE_TR_FUNCTIONS(ProjectDoctor)
};

// Diskless removal of a missing file, or deletion from the disk too for a blank one.
class Doctor
{
public:
    Doctor(TProject &project, const DoctorRequest &request, Asker &asker, MessageSink &messages,
           DoctorTree *tree, const std::function<void(const QString &)> &onFinding)
        : m_project(project), m_request(request), m_asker(asker), m_messages(messages), m_tree(tree),
          m_onFinding(onFinding)
    {
    }

    QStringList cures() const { return m_cures; }

    int run()
    {
        for (int r = 0; r < m_project.NumRoots(); ++r) {
            TProjectRoot *root = m_project.GetRoot(r);
            if (root->NameRefused)
                continue;
            // Removal renumbers the later files: walk by index, stepping only past kept ones.
            for (int u = 0; u < root->NumUnits();) {
                TUnit *unit = root->unit(u);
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
            if (onDisk - unit.Modified > 0.0001) {
                ++m_found;
                if (decide(AskDate(), ModifiedEntry(), unit)) {
                    unit.Modified = onDisk;
                    m_cures << ProjectDoctorText::tr("Date set from the disk: %1").arg(unit.Path);
                }
            }
        }
        if (m_request.blankFiles && (!exists || info.size() == 0)) {
            ++m_found;
            if (decide(AskDelete(), BlankEntry(), unit) && remove(root, unit, true))
                return false;
        }
        if (m_request.missingFiles && !exists) {
            ++m_found;
            if (decide(AskDelete(), MissingEntry(), unit) && remove(root, unit, false))
                return false;
        }
        return true;
    }

    // True when the finding is to be cured now.
    bool decide(const QString &question, const QString &entry, const TUnit &unit)
    {
        if (m_onFinding)
            m_onFinding(entry.arg(unit.Path));
        switch (m_request.action) {
        case DoctorRequest::AutoCure:
            return true;
        case DoctorRequest::AskForCure:
            return m_asker.ask(AskIcon::Question, question.arg(unit.Path),
                               AskButtons::YesNo) == AskAnswer::Yes;
        case DoctorRequest::DetectOnly:
            m_messages.addMessage(entry.arg(unit.Path), 0, unit.RootIndex, unit.Index, 0);
            return false;
        }
        return false;
    }

    // A file leaves the disk only after a question that names it; "Ask for cure" has just
    // asked one, "Auto cure" asks now. Declined, the file leaves the project only.
    bool remove(TProjectRoot &root, TUnit &unit, bool fromDisk)
    {
        if (m_tree && !m_tree->selectUnitNode(unit)) {
            m_asker.error(NodeMissing());
            return false;
        }
        const QString path = unit.Path;
        if (fromDisk && QFileInfo::exists(path)) {
            const bool confirmed = m_request.action == DoctorRequest::AskForCure
                                   || m_asker.ask(AskIcon::Question, ProjectDoctorText::tr("Delete the blank file %1 from the disk?").arg(path),
                                                  AskButtons::YesNo) == AskAnswer::Yes;
            if (!confirmed)
                m_cures << ProjectDoctorText::tr("Removed from the project, kept on the disk: %1").arg(path);
            else if (QFile::remove(path))
                m_cures << ProjectDoctorText::tr("Deleted from the disk and the project: %1").arg(path);
            else
                m_cures << ProjectDoctorText::tr("Removed from the project; could not be deleted from the disk: %1").arg(path);
        } else {
            m_cures << ProjectDoctorText::tr("Removed from the project: %1").arg(path);
        }
        std::unique_ptr<TUnit> removed = m_project.RemoveUnit(&unit, &root);
        if (m_tree && removed)
            m_tree->deleteUnitNode(*removed);
        return true;
    }

    TProject &m_project;
    const DoctorRequest &m_request;
    Asker &m_asker;
    MessageSink &m_messages;
    DoctorTree *m_tree;
    const std::function<void(const QString &)> &m_onFinding;
    int m_found = 0;
    QStringList m_cures;
};

} // namespace

DoctorResult runDoctor(TProject &project, const DoctorRequest &request, Asker &asker,
                       MessageSink &messages, DoctorTree *tree,
                       const std::function<void(const QString &)> &onFinding)
{
    DoctorResult result;
    Doctor doctor(project, request, asker, messages, tree, onFinding);
    result.found = doctor.run();
    result.cures = doctor.cures();
    for (const QString &cure : std::as_const(result.cures)) {
        messages.addMessage(cure);
        if (onFinding)
            onFinding(cure);
    }
    if (result.found > 0 && request.action != DoctorRequest::DetectOnly)
        project.Modified = true;
    if (request.links || request.externalLinks) {
        LinkCheck::Options options;
        options.internal = request.links;
        options.external = request.externalLinks;
        result.findings = LinkCheck::check(project, options);
    }
    if (request.html)
        result.findings += HtmlCheck::checkProject(project);
    if (request.encodings)
        result.findings += SiteCharsets::auditProject(project);
    SiteFindings::report(result.findings, messages);
    if (onFinding) {
        for (const SiteFinding &f : std::as_const(result.findings))
            onFinding(SiteFindings::lineText(f));
    }
    return result;
}
