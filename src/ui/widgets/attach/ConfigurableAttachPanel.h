#pragma once

#include "ui/widgets/attach/ConfigurableAttachGroup.h"

namespace Vexlin {

/// Shows one of several sets of attach points.
class ConfigurableAttachPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Shows the first group with that key, or failing that the first of all.
    void Configure(const QString& key);
    int NumAttachPoints() const { return ActiveGroup()->NumAttachPoints(); }
    Ref<RectTransform> GetAttachPoint(int index) const;

private:
    Ref<ConfigurableAttachGroup> ActiveGroup() const { return attachGroups[activeGroupIndex]; }

    AUTHORED_LIST(ConfigurableAttachGroup, attachGroups);
    qsizetype activeGroupIndex = 0;
};

} // namespace Vexlin
