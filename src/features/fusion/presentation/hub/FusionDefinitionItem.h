#pragma once

#include "core/localization/TextLookup.h"
#include "engine/objects/Component.h"
#include "features/fusion/business/FusionModels.h"

namespace Vexlin {
class Button;
class CompletableComplexMeter;
class DeepLinkButtonPanel;
class LoadingScreenController;
class TextItem;
class TimerView;
} // namespace Vexlin

namespace Vexlin::Redemption {
class RedeemableItemPanel;
} // namespace Vexlin::Redemption

namespace Vexlin::Fusion {

class FusionRequirementsRedeemableItemPanel;

/// One fusion recipe drawn as a card: its name, reward, requirements, progress, limits and timer, and the
/// one button that fits its state. It raises events; its owner acts on them.
class FusionDefinitionItem : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto HourTimerFormat = "{0:D2}:{1:D2}:{2:D2}";

    Event<Ref<FusionDefinitionItem>, FusionDefinitionModelPtr> SkipCraftClicked;
    Event<Ref<FusionDefinitionItem>, FusionDefinitionModelPtr> CraftDetailsClicked;
    Event<Ref<FusionDefinitionItem>, FusionDefinitionModelPtr> ShowRewardClicked;
    Event<Ref<FusionDefinitionItem>, FusionDefinitionModelPtr> CraftTimerCompleted;
    Event<Ref<FusionDefinitionItem>, FusionDefinitionModelPtr> GroupTimerCompleted;
    Event<Ref<FusionDefinitionItem>, FusionDefinitionModelPtr, bool> ClaimCraftClicked;

    virtual void Show(const FusionDefinitionModelPtr& recipe, const QString& collectiblesCacheTag);
    virtual void Hide();
    const FusionDefinitionModelPtr& Model() const { return model; }

protected:
    void Awake() override;
    void RefreshState();

    FusionDefinitionModelPtr model;

private:
    AUTHORED_REQUIRED(TextItem, titleText);
    AUTHORED_REF(Redemption::RedeemableItemPanel, redeemableItemPanel);
    AUTHORED_REF(FusionRequirementsRedeemableItemPanel, fusionRequirementsItemPanel);
    AUTHORED_REF(CompletableComplexMeter, progressBar);
    AUTHORED_REF(SceneObject, globalLimitTagRoot);
    AUTHORED_REF(TextItem, globalLimitTagText);
    AUTHORED_REF(SceneObject, userLimitTagRoot);
    AUTHORED_REF(TextItem, userLimitTagText);
    AUTHORED_REF(SceneObject, timerTagRoot);
    AUTHORED_REQUIRED(TimerView, craftingTimer);
    AUTHORED_REF(SceneObject, startCraftButtonRoot);
    AUTHORED_REF(Button, startCraftButton);
    AUTHORED_REF(SceneObject, claimButtonRoot);
    AUTHORED_REF(Button, claimButton);
    AUTHORED_REF(SceneObject, skipButtonRoot);
    AUTHORED_REF(Button, skipButton);
    AUTHORED_REF(TextItem, gemCost);
    AUTHORED_REF(SceneObject, hiddenReward);
    AUTHORED_REF(DeepLinkButtonPanel, deepLinkButtonPanel);
    AUTHORED_REF(SceneObject, storeDeeplinkRoot);
    AUTHORED_REF(Button, storeDeeplinkButton);

    std::unique_ptr<ChainedTextLookup> linkTexts;

    void ShowLinks();
    void OnDeeplinkClicked(const QString& deeplink);
    void StoreDeeplinkButtonClicked();

public:
    /// A store link names a product; the first one belongs to the store button.
    static bool IsStoreLink(const DeeplinkDTO& link);
    /// The links of the panel: every other link with a route, then the store links after the first.
    static QList<DeeplinkDTO> PanelLinks(const QList<DeeplinkDTO>& links);
};

/// A recipe card as a cell of the fusion hub: with its group's header and timer, a tap area that opens
/// the recipe, a locked face while its parent recipe is unclaimed, and a loading face.
class FusionHubDefinitionItem : public FusionDefinitionItem {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(const FusionDefinitionModelPtr& recipe, const QString& collectiblesCacheTag) override;
    void Hide() override;
    void ShowLoading();

protected:
    void Awake() override;

private:
    void SetLoadingIndicatorVisible(bool visible);
    void RaiseGroupTimerCompleted();

    AUTHORED_REF(SceneObject, setRoot);
    AUTHORED_REF(TextItem, setTitle);
    AUTHORED_REQUIRED(TimerView, setTimer);
    AUTHORED_REF(Button, overlayButton);
    AUTHORED_REF(SceneObject, lockedOverlayRoot);
    AUTHORED_REF(SceneObject, content);
    AUTHORED_LIST(SceneObject, objectsToShowOnLoading);
    AUTHORED_LIST(SceneObject, objectsToHideOnLoading);
    AUTHORED_REQUIRED(LoadingScreenController, loadingScreen);

    /// The group whose ended header has asked for a reload already: it asks once.
    QString endedGroupReported;
};

} // namespace Vexlin::Fusion
