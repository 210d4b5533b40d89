// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"
#include "workshop/settings/FileTypes.h"

#include <QCoreApplication>
#include <QSet>
#include <QString>
#include <QStringList>

class Asker;

// What the template editor's fields hold.
struct TemplateFields
{
    QString picture;           // "Picture file:" as typed or chosen
    QString alias;             // "Template name": the content file's base name
    QString info;              // "Description"
    QString author;            // "Vendor name"
    QString over;              // "Notes"
    int type = -1;             // "Template type": index into the file types, -1 none
    QStringList resources;     // "Template resources", one file per line
    bool operator==(const TemplateFields &) const = default;
};

// The template editor without its window: one template of the workshop's template store
// (ProgramDir of the workshop + "templates/" + type name + "/"), a content file with a
// description file of the same base name + ".ini":
//   [TEMPLATE] info, author, over, picture      [RES] rescount, res0 ... res(rescount-1)
// The window copies its controls into `fields` (and the "Copy files" box into CopyFiles)
// before each command and shows `fields` again afterwards. Questions, messages and file
// choices go through the Asker. Files are written atomically.
class TemplateEditor
{
public:
    // `workshopFolder` ends with '/'; the file types are read from its "init/ft.ini" (the
    // first MaxTypes types).
    TemplateEditor(const QString &workshopFolder, Asker &asker);

    static constexpr int MaxTypes = 15;

    const TFilesOpt &types() const { return m_types; }
    QString templatesFolder() const { return m_templatesFolder; }
    // File-dialog filters (Qt form): one per type and "All (*)"; the pictures: the "Image"
    // type's extensions and *.bmp.
    QString contentFilter() const;
    QString pictureFilter() const;

    QString TemplateFile;      // the content file; empty when none
    bool IsNew = false;        // "&New..." until the first save: "&Save..." saves as
    bool ResChanged = false;   // an associated file was added or removed
    bool CopyFiles = true;     // copy the picture and associated files next to the content
    TemplateFields fields;

    // Edits since the template was loaded, made new or saved: any field or the resources.
    bool isDirty() const { return ResChanged || fields != m_savedFields; }
    // The picture to preview: `fields.picture` as written or, when no file is there, the
    // file of that name in the content file's folder. Empty when there is no picture.
    QString picturePath() const;

    // Loads `contentFile` and its description, if there is one. Fails for a file that does
    // not exist.
    Status Load(const QString &contentFile);

    // The commands. Each returns true when it did what it was asked; false when the user
    // cancelled or it failed (the failure has been told).
    bool LoadCommand();        // asks about unsaved edits, then chooses a file and loads it
    bool NewCommand();         // asks about unsaved edits, clears, chooses the content file
    bool SaveCommand();
    bool SaveAsCommand();
    // Asks about unsaved edits before the window closes; false: stay open.
    bool MayClose();
    bool AddResourceCommand();
    void DeleteResource(int row);

    static constexpr char SaveChangesText[] =
        QT_TRANSLATE_NOOP("TemplateEditor", "Save changes in existing template?");
    static constexpr char NoFileText[] =
        QT_TRANSLATE_NOOP("TemplateEditor", "File for template not set,\nload file for template first!");
    static constexpr char NoTypeText[] = QT_TRANSLATE_NOOP("TemplateEditor", "Type of template is unknown!");
    static constexpr char NoNameText[] = QT_TRANSLATE_NOOP("TemplateEditor", "Set template name first!");

private:
    // Unsaved edits: "Save changes in existing template?" Yes saves first; false to stop.
    bool settleEdits();
    Status writeDescription();
    void clear();
    // The name under which `source` goes into `folder`: its own, unless a different file of
    // that name is there and belongs to another template (`reserved`) or, when `ask`, the user
    // declines to replace it; then a free name.
    QString placeFor(const QString &source, const QString &folder, const QSet<QString> &reserved,
                     bool ask);
    // A stored file name: as written when absolute, else in `m_resourceFolder`.
    QString sourceOf(const QString &value) const;

    Asker &m_asker;
    TFilesOpt m_types;
    QString m_templatesFolder;
    // The folder that bare names of the loaded description refer to.
    QString m_resourceFolder;
    TemplateFields m_savedFields;
};
