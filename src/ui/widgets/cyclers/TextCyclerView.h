#pragma once

#include "engine/objects/Component.h"
#include "engine/typography/TextItem.h"

namespace Vexlin {

/// Shows a cycler's texts in a label.
class TextCyclerView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(const QString& item) { text->SetText(item); }

private:
    AUTHORED_REQUIRED(TextItem, text);
};

} // namespace Vexlin
