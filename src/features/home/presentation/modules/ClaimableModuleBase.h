#pragma once

#include "core/config/FeatureState.h"
#include "engine/objects/Component.h"

namespace Vexlin {
class LoadingScreenController;
} // namespace Vexlin

namespace Vexlin::Home {

/// The base of the self-contained modules of the home screen and the store. Each reads its own feature flag
/// when it is created and shows its content, an overlay saying the feature is temporarily off, or nothing.
class ClaimableModuleBase : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool hidden READ IsHidden CONSTANT)

public:
    using Component::Component;

    /// A hidden module stays off whatever its flag says.
    virtual bool IsHidden() const { return false; }
    /// The module's flag, read from the keys it names.
    virtual FeatureState GetFeatureState() const = 0;

    /// Shows the content, the temporarily-off overlay or nothing, as the state asks.
    void ApplyFeatureState(FeatureState state);
    FeatureState CurrentFeatureState() const { return featureState; }

protected:
    void Awake() override;

    AUTHORED_REF(LoadingScreenController, loadingScreen);
    /// Shown only while the feature is on.
    AUTHORED_REF(SceneObject, content);
    /// Shown when there is nothing to offer.
    AUTHORED_REF(SceneObject, emptyRoot);
    /// Shown while the feature is temporarily off.
    AUTHORED_REF(SceneObject, disabledRoot);

    FeatureState featureState = FeatureState::On;
};

} // namespace Vexlin::Home
