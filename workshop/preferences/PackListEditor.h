// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/collections/TAllCmd.h"

#include <QKeyCombination>
#include <QList>
#include <QString>

class Asker;

// The four values of a component that the "Buttons" page edits.
struct ComponentValues
{
    QKeyCombination HotKey;
    QString ShortName;
    QString LongName;
    QString Macro;   // any line ends; stored with CR LF
};

// The "Panels" and "Buttons" pages: the list of collections ("defpkg.ini") and the
// components of the collections in use. The list file and the collection files are
// written at once by each change, as the list's other users expect; Changed() tells the
// dialog that the palette must be rebuilt.
class PackListEditor
{
public:
    // `packagesDir` ends with '/'; empty means ProgramDir() + "packages/".
    PackListEditor(Asker &asker, QString packagesDir = {});

    // Reads the list and the components of every collection in use again.
    void Reload();
    const TAllCmd &All() const { return m_all; }

    // Ticks or unticks a collection (written to the list file at once).
    void SetInUse(int pack, bool inUse);
    // "Add Existing": asks for a collection file, offers to copy it into the packages
    // folder (and whether to overwrite a file of that name there) and adds it, in use.
    // The index of the new entry, or -1 when the user gave up or nothing was added.
    int AddExisting();
    // "Remove": asks, then takes the entry off the list (the file stays). True when removed.
    bool Remove(int pack);

    // Positions in All().Commands of the components the "Buttons" page lists for `pack`:
    // none for a collection not in use or whose file's name is no longer its list name.
    QList<int> ComponentsOf(int pack) const;
    // "Modify": the values go into the component and its collection file. False (nothing
    // done) for a separator or a position out of range.
    bool Modify(int pack, int position, const ComponentValues &values);

    bool Changed() const { return m_changed; }
    void ClearChanged() { m_changed = false; }

    static QString CopyQuestion();
    static QString OverwriteQuestion(const QString &target);
    static QString RemoveQuestion(const QString &name);

private:
    Asker &m_asker;
    TAllCmd m_all;
    bool m_changed = false;
};
