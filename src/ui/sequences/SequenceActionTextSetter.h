#pragma once

#include "ui/sequences/SequenceAction.h"

namespace Vexlin {

class TextItem;

/// Sets a text as the tree reaches it. An empty text leaves the old one.
class SequenceActionTextSetter : public SequenceAction {
    Q_OBJECT
    QML_ELEMENT

public:
    using SequenceAction::SequenceAction;

    /// Shows the text now, without keeping it for the run.
    void Init(const QString& text);
    /// Keeps the text for the run.
    void SetTarget(const QString& text) { targetText = text; }

protected:
    Task<bool> ExecuteInternal() override;
    void CancelInternal() override { SetTargetText(); }

private:
    void SetTargetText();

    AUTHORED_REQUIRED(TextItem, textField);

    QString targetText;
};

} // namespace Vexlin
