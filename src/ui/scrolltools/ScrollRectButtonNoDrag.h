#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/objects/Component.h"

namespace Vexlin {

class ScrollRect;

/// A click target on a scroll rect: drags still scroll it, and only a real tap clicks.
class ScrollRectButtonNoDrag : public Component, public IPointerClickHandler {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& event) override;

Q_SIGNALS:
    void clicked();

protected:
    void Awake() override;
    void OnDestroy() override { onClick.Clear(); }

private:
    Ref<ScrollRect> myScrollRect;
};

} // namespace Vexlin
