#pragma once

#include "engine/objects/ObjectTemplate.h"
#include "ui/effects/Effect.h"

namespace Vexlin {

/// Makes a copy of a template, or of a packaged file, for a while. The base of the two kinds below.
class InstantiateEffectBase : public Effect {
    Q_OBJECT

public:
    using Effect::Effect;

    void Stop() override;
    /// How long a copy lives; 0 or less for ever.
    virtual float LifeTime() const { return lifeTime; }

protected:
    void CheckSettings() override;
    std::optional<float> PlayEffect() override;
    virtual void DestroyObject();
    /// Ends the copy after its life time, counted from now.
    void ScheduleDestroy();
    /// The template to copy, loaded from the resources on first use if need be.
    ObjectTemplate Template();

    AUTHORED_TEMPLATE(objectToInstantiate);
    /// A file in the app's resources, by name, instead of a template.
    AUTHORED(QString, objectResourcesPath);
    AUTHORED_EXPECTED(SceneObject, parent);
    AUTHORED(float, lifeTime, 0);

    Ref<SceneObject> instantiatedObject;
    ObjectTemplate loadedObjectToInstantiate;

private:
    Routine DestroyLater(float delay);

    Routine pendingDestroy;
};

/// Makes a copy of an effect and plays it.
class InstantiateEffect : public InstantiateEffectBase {
    Q_OBJECT
    QML_ELEMENT

public:
    using InstantiateEffectBase::InstantiateEffectBase;

    std::optional<float> Duration() const override;
    float LifeTime() const override;

protected:
    std::optional<float> PlayEffect() override;
    void DestroyObject() override;

private:
    /// Lets the copy live as long as its own effect lasts.
    AUTHORED(bool, preferEffectDurationAsLifeTime, true);

    /// What the template's effect lasts, learnt from the first copy.
    std::optional<float> templateDuration;
};

/// Makes a copy of an object for a while.
class InstantiateObjectEffect : public InstantiateEffectBase {
    Q_OBJECT
    QML_ELEMENT

public:
    using InstantiateEffectBase::InstantiateEffectBase;

    std::optional<float> Duration() const override;
};

} // namespace Vexlin
