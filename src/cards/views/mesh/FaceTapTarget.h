#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/objects/Component.h"

namespace Vexlin::Collectibles {

/// Turns a tap on a face of a 3D card (its mesh, hit through the screen's camera) into the template's
/// `onTapped`, which names the face to the card view.
class FaceTapTarget : public Component, public IPointerClickHandler {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void OnPointerClick(PointerEventData& event) override;

    Q_SIGNAL void tapped();
};

} // namespace Vexlin::Collectibles
