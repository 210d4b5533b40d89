// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProjectTestSupport.h"

#include "tests/support/TestSupport.h"
#include "workshop/project/ProjectNames.h"
#include "workshop/project/SecretBox.h"

#include <sodium.h>

using namespace Qt::StringLiterals;

// Each hook appends one line to events, so tests compare the whole sequence in order.
void RecordingObserver::rootLoaded(TProjectRoot &root) { events << u"root "_s + root.Alias; }

void RecordingObserver::dirLoaded(TProjectRoot &, TDir &dir) { events << u"dir "_s + dir.Name; }

void RecordingObserver::subDirLoaded(TProjectRoot &, TDir &dir, const QString &subDir)
{
    events << u"subdir "_s + dir.Name + u'/' + subDir;
}

void RecordingObserver::unitLoaded(TProjectRoot &, TUnit &unit)
{
    events << u"unit "_s + unit.Name;
}

// Returns openSucceeds, which lets a test make opening fail.
bool RecordingObserver::openUnit(TUnit &unit)
{
    events << u"open "_s + unit.Path;
    return openSucceeds;
}

// Example line: "moved head.txt 2:0 -> 1:0", giving the old root:index and then the new one.
void RecordingObserver::unitIndexesChanged(const TUnit &unit, int oldRootIndex, int oldIndex)
{
    events << u"moved %1 %2:%3 -> %4:%5"_s.arg(unit.Name).arg(oldRootIndex).arg(oldIndex)
                  .arg(unit.RootIndex).arg(unit.Index);
}

void RecordingObserver::message(const QString &text) { events << u"message "_s + text; }

namespace ProjectTest {

std::unique_ptr<TProjectRoot> makeRoot(const QString &alias, const QString &dir, int type,
                                       bool uploaded)
{
    auto root = std::make_unique<TProjectRoot>();
    root->Alias = alias;
    root->RootDir = dir;
    root->RootType = type;
    root->Uploaded = uploaded;
    return root;
}

// The root must already be in a project: RootIndex comes from RootID and Path from LocalPath, both
// of which AddRoot sets. Index is the position the unit takes if appended.
std::unique_ptr<TUnit> makeUnit(const TProjectRoot &root, const QString &name,
                                const QString &dir, const QString &subDir)
{
    auto unit = std::make_unique<TUnit>();
    unit->Name = name;
    unit->Dir = dir;
    unit->SubDir = subDir;
    unit->RootIndex = root.RootID;
    unit->Index = root.NumUnits();
    unit->Path = ProjectNames::withTrailingSlash(root.LocalPath)
                 + ProjectNames::withTrailingSlash(dir) + ProjectNames::withTrailingSlash(subDir)
                 + name;
    return unit;
}

// The AddRoot results are discarded. Root 1 is of type 4 and not uploaded, and TemplateRootId is
// set to it explicitly.
std::unique_ptr<TProject> makeProject(const QString &folder, const TProjectEnvironment &env)
{
    auto project = std::make_unique<TProject>(u"Site"_s, false, u"http://site.example"_s,
                                              folder + u"site.klp"_s, u"Author"_s, env);
    project->SetRootDir(folder);
    (void)project->AddRoot(makeRoot(u"Main"_s, u"www"_s), true);
    (void)project->AddRoot(makeRoot(u"Шаблон"_s, u"tpl"_s, 4, false), true);
    project->TemplateRootId = 1;
    return project;
}

QString legacySealed(const QByteArray &message)
{
    // The seal is done only so that the key file exists. The sealed value itself is dropped.
    if (!SecretBox::seal(u"x"_s, {}))
        return {};
    const QByteArray key = TestSupport::readAll(SecretBox::keyFile());
    // The buffer layout is nonce, then MAC, then ciphertext. crypto_secretbox_easy writes the MAC
    // and ciphertext, MACBYTES + message size bytes, right after the nonce.
    QByteArray sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + message.size(), '\0');
    auto *nonce = reinterpret_cast<unsigned char *>(sealed.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char *>(message.constData()),
                          size_t(message.size()), nonce,
                          reinterpret_cast<const unsigned char *>(key.constData()));
    // The whole buffer, nonce included, is base64-encoded after the "sbx1:" prefix.
    return u"sbx1:"_s + QString::fromLatin1(sealed.toBase64());
}

} // namespace ProjectTest
