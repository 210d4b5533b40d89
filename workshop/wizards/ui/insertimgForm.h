// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/wizards/ImageSize.h"
#include "workshop/wizards/insertimg.h"
#include "workshop/wizards/ui/BuilderDialog.h"

class QComboBox;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QListWidget;
class QMovie;
class QTreeView;

// "Insert picture": browse for a picture, preview it, place it and insert an IMG element.
class TInsertImgForm : public BuilderDialog
{
    Q_OBJECT
public:
    explicit TInsertImgForm(BuilderCall call, QWidget *parent = nullptr);
    ~TInsertImgForm() override;

    // Shows the pictures of `folder` (also used by tests to start somewhere).
    void setFolder(const QString &folder);
    QString folder() const { return m_folder; }
    PictureSize pictureSize() const { return m_size; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillFiles();
    void fileClicked();
    void playAnimation();
    void updateCaption();
    void fillDirs();
    void fillSubDirs();
    void newFolder(bool subFolder);
    void okClick();
    QString selectedFile() const;

    QTreeView *ShellTree1 = nullptr;
    QFileSystemModel *m_folders = nullptr;
    QListWidget *FileListBox = nullptr;
    QComboBox *FilterBox = nullptr;
    QGroupBox *PictureBox = nullptr;
    QLabel *Image = nullptr;
    QLabel *GIFAnimator = nullptr;
    QMovie *m_movie = nullptr;
    QString m_folder;
    PictureSize m_size;
    qint64 m_fileSize = 0;
};
