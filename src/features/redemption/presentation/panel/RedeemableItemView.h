#pragma once

#include "engine/events/OwnedCallback.h"
#include "features/redemption/presentation/panel/RedeemableItemViewData.h"
#include "ui/loading/LoadingManager.h"

#include <QUrl>

namespace Vexlin {
class Button;
class LoadingScreenController;
class RawImage;
class TextItem;
class TextBlock;
} // namespace Vexlin

namespace Vexlin::Collectibles {
class CollectibleController;
} // namespace Vexlin::Collectibles

namespace Vexlin::Packs {
class PackController;
} // namespace Vexlin::Packs

namespace Vexlin::Profile {
class ProfileAvatar;
} // namespace Vexlin::Profile

namespace Vexlin::Trophies {
class TrophyController;
} // namespace Vexlin::Trophies

namespace Vexlin::Redemption {

/// A small button that runs the action its item gives it; without an action it does not show, so that it
/// promises nothing.
class InfoButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void SetOnInfoButtonPressedAction(OwnedCallback<> action);
    void OnInfoPress();

protected:
    void Awake() override;
    void OnDestroy() override { onInfoButtonPressedAction = {}; }

private:
    AUTHORED_REQUIRED(Button, infoButton);

    OwnedCallback<> onInfoButtonPressedAction;
};

/// One reward item in a reward panel: an icon, a pack, card or trophy view, an avatar, a parallel's colour
/// or a set's tokens, with its texts, info buttons, a remove button and a loading look.
class RedeemableItemView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Kind = RedeemableItemData::Type;
    using Action = OwnedCallback<>;

    using Component::Component;

    /// `index` is the item's place among the panel's items of its kind; `onAction` runs on a tap of its
    /// card, trophy or avatar, `onRemove` on its remove button.
    void Init(RedeemableItemViewDataPtr data, int index, const QString& collectiblesCacheTag, Action onAction,
              Action onRemove);
    void SetRemoveButtonVisible(bool visible);
    void ShowLoading();
    void HideLoading() { HideLoadingIndicator(); }
    void ShowLoadingIndicator(LoadingScreenType kind);
    void HideLoadingIndicator();
    void SetParallelColor(const Color& colour);
    void DisplayText(const QString& text, Kind kind);
    void DisplaySecondaryText(const QString& text);
    void SetTextVisible(bool visible);
    void OnRemoveButtonClicked();
    void OnSetClicked(const QString& setId);

    /// Hides the parts; with `clearData` also gives back the views it built and forgets the item.
    virtual void Reset(bool clearData);

    const RedeemableItemViewDataPtr& ViewData() const { return viewData; }

protected:
    void Awake() override;
    void OnDestroy() override;

    virtual void InitData(const RedeemableItemViewDataPtr& data, int index, Action onAction, Action onRemove);
    virtual void InitDisplay(const RedeemableItemViewDataPtr& data, int index,
                             const QString& collectiblesCacheTag);

private:
    void ShowPart(const Ref<SceneObject>& part, bool shown);
    void SetIcon(const QUrl& icon);
    Ref<QObject> PackParent() const;

    AUTHORED_REF(LoadingScreenController, loadingScreen);
    AUTHORED_REF(SceneObject, textRoot);
    AUTHORED_REF(TextItem, text);
    AUTHORED_REF(SceneObject, secondaryTextRoot);
    AUTHORED_REF(TextItem, secondaryText);
    /// The kinds whose main text shows, as the numbers of RedeemableItemData::Type. A card's count or name
    /// is left out unless a template asks for it.
    AUTHORED(QList<int>, showText, static_cast<int>(Kind::Coin), static_cast<int>(Kind::Gem),
             static_cast<int>(Kind::XP), static_cast<int>(Kind::Pack), static_cast<int>(Kind::Parallel),
             static_cast<int>(Kind::OddsBucket), static_cast<int>(Kind::SetTokens));
    AUTHORED_REF(SceneObject, imageRoot);
    AUTHORED_REF(RawImage, image);
    AUTHORED(QUrl, coinIcon);
    AUTHORED(QUrl, gemIcon);
    AUTHORED(QUrl, xpIcon);
    AUTHORED(QUrl, userTitleIcon);
    AUTHORED_REF(SceneObject, collectibleRoot);
    AUTHORED_REF(SceneObject, collectibleAttach);
    AUTHORED_REF(SceneObject, invalidCollectibleMark);
    AUTHORED(bool, hideCollectibleLayersOverlay, false);
    AUTHORED_REF(SceneObject, avatarRoot);
    AUTHORED_REF(Profile::ProfileAvatar, avatar);
    AUTHORED_REF(SceneObject, setTokensRoot);
    AUTHORED_REF(Button, setTokensButton);
    AUTHORED_REF(SceneObject, parallelRoot);
    AUTHORED_REF(RawImage, parallelImage);
    /// The parallel's name beside its chip, which its colour alone does not tell.
    AUTHORED_REF(TextItem, parallelName);
    AUTHORED_REF(InfoButton, parallelImageButton);
    AUTHORED_REF(InfoButton, parallelInfoButton);
    AUTHORED_REF(SceneObject, craftInfoRoot);
    AUTHORED_REF(InfoButton, craftInfoButton);
    AUTHORED_REF(InfoButton, craftInfoImage);
    AUTHORED_REF(SceneObject, trophyRoot);
    AUTHORED_REF(SceneObject, trophyAttach);
    AUTHORED_REF(Button, removeButton);

    RedeemableItemViewData::Layers defaultCollectibleLayers{DisplayableItems::LayerType::Type};

    RedeemableItemViewDataPtr viewData;
    Ref<Collectibles::CollectibleController> collectible;
    Ref<Trophies::TrophyController> trophy;
    Ref<Packs::PackController> pack;
    Action onRemove;
    bool removeButtonEnabled = false;
};

/// A bundle's gems, coins and number of packs in three text blocks.
class RedeemableView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto PACK_PREFIX = "x";

    using Component::Component;

    void Initialize(const Redeemable* redeemable);

private:
    AUTHORED_REQUIRED(TextBlock, gemBlock);
    AUTHORED_REQUIRED(TextBlock, coinBlock);
    AUTHORED_REQUIRED(TextBlock, packBlock);
};

} // namespace Vexlin::Redemption
