#pragma once

#include "cards/effects/steps/CollectibleVfxAttribute.h"
#include "core/motion/GyroscopeData.h"

#include <QHash>

#include <optional>

namespace Vexlin {
class SceneObject;
namespace Fields {
class PropertyFieldEvaluatorGroup;
}
} // namespace Vexlin

namespace Vexlin::Collectibles {

/// Runs child steps in order; the first that fails ends it. Its reset does not reach the children: its
/// clean-up does.
class VfxAttributeGroup : public CollectibleVfxAttribute {
    Q_OBJECT
    QML_ELEMENT

public:
    using CollectibleVfxAttribute::CollectibleVfxAttribute;

    int GetOffset() override;
    /// The queue passes through the children in turn, each getting what the one before returned.
    int SetRenderQueue(int queue) override;
    void Cleanup() override;
    void EnableInteraction(DisplayableItems::InteractionLayer layer, bool enable) override;

protected:
    Task<TaskOutcome> EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) override;

private:
    AUTHORED_LIST(CollectibleVfxAttribute, attributes);
};

/// One choice of a branch step.
class KeyCollectibleVfxAttributePair : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(QString, key);
    AUTHORED_REF(CollectibleVfxAttribute, value);
};

/// Runs the child step that a card's text picks from a table, or a default one.
class VfxAttributeStringAttributeBranch : public CollectibleVfxAttribute {
    Q_OBJECT
    QML_ELEMENT

public:
    using CollectibleVfxAttribute::CollectibleVfxAttribute;

    int GetOffset() override;
    int SetRenderQueue(int queue) override;
    void Cleanup() override;
    void EnableInteraction(DisplayableItems::InteractionLayer layer, bool enable) override;

protected:
    Task<TaskOutcome> EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) override;

private:
    Task<TaskOutcome> Select(Ref<CollectibleVfxAttribute> child, CollectibleVfxDataPtr groupData);

    AUTHORED(QString, attributeKey);
    AUTHORED_LIST(KeyCollectibleVfxAttributePair, pairs);
    /// The child run when no pair matches; a branch may have none.
    AUTHORED_REF(CollectibleVfxAttribute, defaulAttriute);

    std::optional<QHash<QString, Ref<CollectibleVfxAttribute>>> attributeLookup;
    Ref<CollectibleVfxAttribute> selectedAttribute;
    bool hasSelection = false;
};

/// Fills the card's property fields inside the effect.
class VfxAttributeCollectibleModel : public CollectibleVfxAttribute {
    Q_OBJECT
    QML_ELEMENT

public:
    using CollectibleVfxAttribute::CollectibleVfxAttribute;

    void Reset() override;

protected:
    Task<TaskOutcome> EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) override;

private:
    AUTHORED_REF(Vexlin::Fields::PropertyFieldEvaluatorGroup, propertyGroup);
};

/// The same for any evaluator group, which reads the card as the keyed model it is.
class VfxAttributePropertyFieldEvaluator : public CollectibleVfxAttribute {
    Q_OBJECT
    QML_ELEMENT

public:
    using CollectibleVfxAttribute::CollectibleVfxAttribute;

    void Reset() override;

protected:
    Task<TaskOutcome> EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) override;

private:
    AUTHORED_REF(Vexlin::Fields::PropertyFieldEvaluatorGroup, propertyEvaluator);
};

/// Puts a shown copy of an object on every renderer of some groups, until its next reset.
class VfxAttributeAttachToRenderers : public CollectibleVfxAttribute {
    Q_OBJECT
    QML_ELEMENT

public:
    using CollectibleVfxAttribute::CollectibleVfxAttribute;

    void Reset() override;

protected:
    Task<TaskOutcome> EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) override;

private:
    /// The object put on each renderer, made afresh for each one.
    AUTHORED_TEMPLATE(templateTransform);
    AUTHORED(QList<int>, selectedRenderGroups);

    QList<Ref<SceneObject>> copies;
};

/// Shows or hides the renderers of some groups.
class VfxAttributeRendererSetActive : public CollectibleVfxAttribute {
    Q_OBJECT
    QML_ELEMENT

public:
    using CollectibleVfxAttribute::CollectibleVfxAttribute;

protected:
    Task<TaskOutcome> EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) override;

private:
    AUTHORED(QList<int>, selectedRenderGroups);
    AUTHORED(bool, isActive, true);
};

/// Plays authored reactions while the device is shaken: at the start, on every frame of the shake and at its
/// end, which comes `shakeDuration` seconds after the last shaking snapshot.
class VfxAttributeGyroShake : public CollectibleVfxAttribute {
    Q_OBJECT
    QML_ELEMENT

public:
    using CollectibleVfxAttribute::CollectibleVfxAttribute;

    void Cleanup() override;
    void GyroShake(const GyroscopeData& data);
    bool IsShaking() const { return isShaking; }

signals:
    void shakeStart();
    void duringShake();
    void shakeEnd();

protected:
    Task<TaskOutcome> EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) override;

private:
    Task<> Shake();

    AUTHORED(float, shakeDuration, 2);

    bool isShaking = false;
    bool subscribed = false;
    float shakeTimer = 0;
};

} // namespace Vexlin::Collectibles
