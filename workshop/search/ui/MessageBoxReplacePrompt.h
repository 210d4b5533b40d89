// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/search/SearchHost.h"

class QWidget;

// The question before each replacement: Yes, No, Cancel and "Yes to All", placed by the
// caret (PageSearch::promptPosition).
class MessageBoxReplacePrompt : public ReplacePrompt
{
public:
    explicit MessageBoxReplacePrompt(QWidget *parent = nullptr) : m_parent(parent) {}
    PromptAnswer askReplace(SearchPage &page, const QString &findText) override;

private:
    QWidget *m_parent;
};
