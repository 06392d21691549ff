#pragma once

#include "engine/geometry/LinearLayoutGroup.h"

namespace Vexlin {

/// A column. Its children are as wide as the group, unless `expandWidth` is turned off.
class VerticalLayoutGroup : public LinearLayoutGroup {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit VerticalLayoutGroup(QQuickItem* parent = nullptr);
};

} // namespace Vexlin
