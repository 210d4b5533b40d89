// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/ui/FileField.h"

#include "platform/Asker.h"
#include "text/tarvoStr.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

FileField::FileField(const QString &objectName, Kind kind, Asker &asker, QWidget *parent)
    : QWidget(parent), m_kind(kind), m_asker(asker), m_edit(new QLineEdit(this))
{
    // The object name goes on the line edit, not on this wrapper, so a lookup by the control's
    // name finds the edit itself; the button gets the same name plus "Btn".
    m_edit->setObjectName(objectName);
    auto *button = new QToolButton(this);
    button->setObjectName(objectName + u"Btn"_s);
    button->setText(u"..."_s);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_edit, 1);
    layout->addWidget(button);
    // Focus given to the field passes on to the edit, so tab order and focus calls can treat the
    // whole field as one control.
    setFocusProxy(m_edit);
    connect(button, &QToolButton::clicked, this, &FileField::browse);
}

QString FileField::text() const { return m_edit->text(); }
void FileField::setText(const QString &text) { m_edit->setText(text); }

void FileField::browse()
{
    // The dialog starts at the field's own location only when the unquoted text holds a '/'. For a
    // Folder that is the text itself; for a file it is the file's folder, e.g. "C:/site/a.css"
    // starts in "C:/site". Otherwise it starts at m_startFolder.
    const QString current = Unquote(m_edit->text().trimmed());
    QString start = m_startFolder;
    if (!current.isEmpty() && current.contains(u'/'))
        start = m_kind == Kind::Folder ? current : QFileInfo(current).absolutePath();
    QString path;
    switch (m_kind) {
    case Kind::OpenFile: path = m_asker.chooseOpenFile(m_caption, start, m_filter); break;
    case Kind::SaveFile: path = m_asker.chooseSaveFile(m_caption, start, m_filter); break;
    case Kind::Folder: path = m_asker.chooseFolder(m_caption, start); break;
    }
    // An empty answer leaves the text unchanged and emits no chosen signal.
    if (path.isEmpty())
        return;
    m_edit->setText(path);
    Q_EMIT chosen(path);
}

QWidget *ColourField(const QString &objectName, Asker &asker, QLineEdit **edit, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *field = new QLineEdit(box);
    field->setObjectName(objectName);
    field->setMaxLength(16);
    auto *button = new QToolButton(box);
    button->setObjectName(objectName + u"Btn"_s);
    button->setText(u"..."_s);
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(field, 1);
    layout->addWidget(button);
    // The lambda holds `asker` by reference, so the Asker must outlive the box. The current text
    // seeds the dialog through HtmlToColor, and the field changes only when a colour comes back.
    QObject::connect(button, &QToolButton::clicked, box, [field, &asker] {
        if (const auto colour = asker.chooseColor(std::uint32_t(HtmlToColor(field->text()))))
            field->setText(ColorToHtml(int(*colour)));
    });
    *edit = field;
    return box;
}
