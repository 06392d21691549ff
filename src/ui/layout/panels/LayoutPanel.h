#pragma once

#include "engine/geometry/RectTransform.h"
#include "engine/objects/Component.h"

namespace Vexlin {

/// Lays its object over a panel window of the layout template, which may live in another scene: it copies the
/// window's anchors and pivot once, and its scale, size and place on the screen whenever they differ.
class LayoutPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Follows `panelRT` from now on, and fits to it at once.
    virtual void RefreshPanelSize(const Ref<RectTransform>& panelRT);
    virtual void RefreshPanelTransform(const Ref<RectTransform>& panelRT);

    Ref<RectTransform> GetRectTransform() const;

protected:
    void LateUpdate() override;

    Ref<RectTransform> cachedPanel;

private:
    mutable Ref<RectTransform> rt;
};

} // namespace Vexlin
