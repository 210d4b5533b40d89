// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

class Asker;
class QLineEdit;
class QToolButton;

// A file or folder name field with its "..." button. The edit carries the control's name
// (`ToHeadFnEd`), so tests and the language file reach it; the button asks the Asker.
class FileField : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { OpenFile, SaveFile, Folder };
    FileField(const QString &objectName, Kind kind, Asker &asker, QWidget *parent = nullptr);

    QLineEdit *edit() const { return m_edit; }
    QString text() const;
    void setText(const QString &text);
    void setFilter(const QString &filter) { m_filter = filter; }
    void setCaption(const QString &caption) { m_caption = caption; }
    // Where the dialog starts when the field holds no folder.
    void setStartFolder(const QString &folder) { m_startFolder = folder; }
    QString startFolder() const { return m_startFolder; }

Q_SIGNALS:
    void chosen(const QString &path);   // a file or folder was chosen through the dialog

private:
    void browse();

    Kind m_kind;
    Asker &m_asker;
    QLineEdit *m_edit;
    QString m_filter;
    QString m_caption;
    QString m_startFolder;
};

// A colour text field ("#RRGGBB") with its "..." button opening the colour choice.
QWidget *ColourField(const QString &objectName, Asker &asker, QLineEdit **edit, QWidget *parent);
