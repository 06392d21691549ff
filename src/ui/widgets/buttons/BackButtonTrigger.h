#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {

/// Lets the back key press the button of its object, for as long as it is enabled.
class BackButtonTrigger : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// When false, the key goes on to the next handler.
    OBSERVABLE(bool, answersBack, AnswersBack, true);

    /// Returns whether the key was used up.
    bool OnBack() { return AnswersBack() && IsActiveInTree() && TryPress(); }

protected:
    virtual bool TryPress();

    void OnEnable() override;
    void OnDisable() override;

    /// The button's object, if it is not the own one.
    Ref<SceneObject> ButtonObject() const { return btn ? btn.GetRef() : Object(); }

private:
    AUTHORED_REF(SceneObject, btn);
};

/// The same for a design button.
class BackButtonPresenterTrigger : public BackButtonTrigger {
    Q_OBJECT
    QML_ELEMENT

protected:
    bool TryPress() override;
};

} // namespace Vexlin
