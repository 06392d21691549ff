#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Texture.h"
#include "engine/tasks/Cancellation.h"
#include "engine/text/Color.h"
#include "features/redemption/business/RedemptionSequenceData.h"
#include "ui/directors/DirectorSetSequence.h"

#include <QHash>
#include <QMap>
#include <QUrl>
#include <optional>

namespace Vexlin {
class MeshRenderer;
class ParticleSystem;
} // namespace Vexlin

namespace Vexlin::Collectibles {
class CollectibleController;
} // namespace Vexlin::Collectibles

namespace Vexlin::Redemption {

/// The containers of a claim in playing order, with what the effects need to tell a first copy from the
/// later ones.
class ContainerCelebrationData : public DirectorSetSequenceData {
public:
    ContainerCelebrationData(QList<ContainerDataPtr> containerData, const QString& theme);

    QList<ContainerDataPtr> ContainerData;
    /// [c][i]: which copy of its card, counted from 1 over all containers so far, card i of container c is.
    QList<QList<int>> ContainerCardCounts;
    /// The copies of each card in all the containers.
    QHash<QString, int> CardCountsByCard;
};

/// A material of a container model under its key.
class MaterialPair : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(QString, key);
    AUTHORED(Vexlin::Material*, material, nullptr);
};

/// The materials that a container model can take, by key.
class ContainerCelebrationMaterialMap : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "materials")

public:
    using Component::Component;

    /// Built on first use; a later pair of a key wins.
    const QHash<QString, Material*>& Lookup();

private:
    AUTHORED_LIST(MaterialPair, materials);

    std::optional<QHash<QString, Material*>> lookup;
};

/// The model of a container, which takes the look of the container that plays.
class ContainerCelebrationModel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void SetTexture(const TexturePtr& texture);
    void SetToDefaultTexture();
    void SetMaterial(const QString& materialKey);
    void SetToDefaultMaterial();

private:
    AUTHORED_REQUIRED(MeshRenderer, meshRenderer);
    AUTHORED(QUrl, defaultTexture);
    AUTHORED(QString, defaultMaterialKey);
    AUTHORED_REF(ContainerCelebrationMaterialMap, materials);
};

/// The places that the cards of a container take, one per card on show.
class ContainerCelebrationRig : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    const QList<Ref<SceneObject>>& AttachPoints() const { return attachPoints.Items(); }
    /// Puts the object on that place, at its size and turned as the place is.
    void AttachToPoint(const Ref<SceneObject>& rectTransform, int index);

private:
    AUTHORED_LIST(SceneObject, attachPoints);
};

/// Graphics and particles that take a card's parallel colour, at their own opacity.
class TintGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    void ApplyColor(Color color);

private:
    AUTHORED(float, alpha, 1);
    AUTHORED_LIST(SceneObject, tintableGraphics);
    AUTHORED_LIST(ParticleSystem, tintableParticles);
};

/// The effects that light up in the colour of the card's parallel.
class ContainerCollectibleFx : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void SetColor(Color color);

private:
    AUTHORED_LIST(TintGroup, tintGroups);
};

/// Opens the containers of a claim one after another on timelines: each container's model takes its
/// material and art, opens, and brings its cards out one by one on a rig, playing each card's status,
/// parallel and card effects as it arrives; then it closes and the camera and background move on. The host
/// calls `Skip` at every continue tap.
class ContainerCelebrationSequence : public DirectorSetSequence {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto CAMERA_IN_KEY = "CamIn";
    static constexpr auto CAMERA_OUT_KEY = "CamOut";
    static constexpr auto BG_OPEN_KEY = "BGOpen";
    static constexpr auto BG_CLOSE_KEY = "BGClose";
    static constexpr auto CONTAINER_OPEN_KEY = "ContainerOpen";
    static constexpr auto CONTAINER_CLOSE_KEY = "ContainerClose";
    static constexpr auto COLLECTIBLE_RIG_SHOW_KEY = "RigShow";
    static constexpr auto COLLECTIBLE_RIG_NEXT_KEY = "RigNext";
    static constexpr auto COLLECTIBLE_RIG_HIDE_KEY = "RigHide";
    static constexpr auto COLLECTIBLE_FX_GROUP = "CollectibleFX";
    static constexpr auto PARALLEL_FX_GROUP = "ParallelFX";
    static constexpr auto STATUS_FX_GROUP = "StatusFX";
    static constexpr auto NEW_COLLECTIBLE_KEY = "New";
    static constexpr auto COLLECTIBLE_SHOWN_EVENT_KEY = "CollectibleShown";
    static const QStringList CAMERA_KEYS;
    static const QStringList BG_KEYS;
    static const QStringList CONTAINER_KEYS;
    static const QStringList COLLECTIBLE_RIG_KEYS;
    static const QStringList FX_GROUP_KEYS;

    enum class SequenceState {
        None = 0,
        Init = 1,
        SetupContainer = 2,
        OpenContainer = 3,
        ShowCollectible = 4,
        CloseContainer = 5,
        Exit = 6
    };
    Q_ENUM(SequenceState)

    using DirectorSetSequence::DirectorSetSequence;

    void Init(const DirectorSetSequenceData& data, OwnedCallback<> completeCb,
              OwnedCallback<> iterateCb) override;
    void Reset() override;
    void Play() override;
    /// The continue tap.
    void Skip() override;

    /// The effects of a card by group. `duplicateCount` is the number of its copies later in the claim.
    static SetKeys GetFxKeys(const Collectibles::CollectibleModelPtr& collectible, int duplicateCount);
    static Color GetFxColor(const Collectibles::CollectibleModelPtr& collectible);

    SequenceState State() const { return state; }
    int ContainerIndex() const { return collectibleContainerIndex; }
    int CollectibleIndex() const { return collectibleIndex; }
    int ContainerCount() const;
    /// The card controllers on the rig, by card index.
    const QMap<int, Ref<Collectibles::CollectibleController>>& ActiveCollectibleControllers() const {
        return activeCollectibleControllers;
    }

protected:
    void ViewAdded(const Ref<SceneObject>& view, const QString& groupKey, const QString& setKey) override;

private:
    void SetState(SequenceState newState);
    void IncrementState();
    Task<> InitContainers();
    void SetupCurrentContainer();
    void OnCollectibleShown();
    void ShowNextCollectible();
    void UpdateCollectibles(int shift);
    void ReturnCollectible(int index);
    void ClearCollectibles();
    void OnContainerClosed();
    void ShowNextBackground();
    void NextContainer();
    /// From 0, where the group has that set; with a completion or an arrival callback when given.
    void PlaySet(const QString& groupKey, const QString& setKey, OwnedCallback<> completed = {},
                 OwnedCallback<> shown = {});
    OwnedCallback<> ShownCallback();

    ContainerDataPtr CurrentContainerData() const;
    QString CurrentContainerGroup() const;
    Ref<ContainerCelebrationModel> CurrentContainerView() const;
    Ref<ContainerCelebrationRig> CurrentContainerRig() const;
    Collectibles::CollectibleModelPtr CurrentCollectible() const;

    SequenceState state = SequenceState::None;
    int collectibleContainerIndex = 0;
    int collectibleIndex = 0;
    QMap<int, Ref<Collectibles::CollectibleController>> activeCollectibleControllers;
    int closeContainerCount = 0;
    std::optional<ContainerCelebrationData> containerData;
    QHash<QString, Ref<ContainerCelebrationModel>> containerViews;
    QHash<QString, Ref<ContainerCelebrationRig>> containerRigs;
    Ref<ContainerCollectibleFx> parallelFx;
    QHash<QString, TexturePtr> containerTextures;
    QList<CancellationSource> cancellationTokens;
};

} // namespace Vexlin::Redemption
