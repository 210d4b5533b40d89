// SPDX-License-Identifier: GPL-3.0-or-later
// The "&Show" commands: preview, the extended editor and the Setup dialog.
#include "lighteditor/ui/TQLMainForm.h"

#include "lighteditor/QlDocument.h"
#include "lighteditor/ui/TSetupForm.h"
#include "platform/Asker.h"
#include "platform/Shell.h"
#include "workshop/workspace/PageFile.h"
#include "workshop/workspace/ui/TMyEdit.h"

#include <QDialog>

using namespace Qt::StringLiterals;

bool TQLMainForm::RunProgram(const QString &program)
{
    if (DocFileName.isEmpty()) {
        m_asker.error(QlDocument::UnknownFileName());
        return false;
    }
    if (program.trimmed().isEmpty())
        return false;
    // A document that never had a name of the user's gets one first.
    if (m_untitled && !SaveAs1Click())
        return false;
    const Result<QByteArray> written =
        writePageFile(DocFileName, m_editor->documentText(), m_editor->Encoding, m_editor->Bom);
    if (!written)
        return false;
    if (const QString failed = Shell::startProgram(program, {DocFileName}); !failed.isEmpty()) {
        m_asker.error(QlDocument::LaunchError(program, failed));
        return false;
    }
    return true;
}

void TQLMainForm::Setup1Click()
{
    m_setup->setSettings(Settings);
    if (m_setup->exec() != QDialog::Accepted)
        return;
    Settings = m_setup->settings(Settings);
    ApplySettings();
}
