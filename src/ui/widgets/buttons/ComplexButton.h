#pragma once

#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"

namespace Vexlin {

/// A button with a label that code sets.
class ComplexButton : public Button {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetText(const QString& text) { label.SetText(text); }

private:
    AUTHORED_REF(TextItem, label);
};

} // namespace Vexlin
