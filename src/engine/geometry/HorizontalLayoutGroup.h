#pragma once

#include "engine/geometry/LinearLayoutGroup.h"

namespace Vexlin {

/// A row. Its children keep their own heights and are centred vertically, unless told otherwise.
class HorizontalLayoutGroup : public LinearLayoutGroup {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit HorizontalLayoutGroup(QQuickItem* parent = nullptr);
};

} // namespace Vexlin
