/*
 * Declares the overlay that stands behind the ICollectibleDetailView interface, so the screen can
 * drive it without knowing its widgets. Commands come in through the overrides and presses leave
 * through events. Of what it is told, the view keeps only the mode and the sale state; the other
 * values go straight into widgets. The widgets declared as required are used without a null check,
 * while optional buttons are tested first, so making a required one optional means adding checks
 * in the source file.
 */
#pragma once

#include "engine/objects/Component.h"
#include "features/collection/presentation/detail/ICollectibleDetailView.h"

namespace Vexlin {
class Animator;
class Button;
class Enhanceable;
class Image;
class SnapScrollView;
class TextItem;
namespace Collectibles {
class CollectibleTypeView;
} // namespace Collectibles
} // namespace Vexlin

namespace Vexlin::CollectibleDetail {

class CollectibleDetailInfoView;

/// The detail screen's overlay: the action bar, the tag bar with the card's counts and parallel, the switch
/// between the 3D card and its info pages, and the second bar with the theater, interact, trade and store
/// buttons. It only shows what the screen tells it and reports the presses.
class CollectibleDetailView : public Component, public ICollectibleDetailView {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    // Call it to start from the card, as it resets the mode even if the info pages were open.
    void Init() override;
    void SetVisible(bool visible) override;
    void SetFavorited(bool canFavorite, bool isFavorited) override;
    void SetLocked(bool canLock, bool isLocked) override;
    void SetInCustomSet(bool canAddToSet, bool isInSet) override;
    void SetInList(bool canAddToList, bool isInList) override;
    void SetTheaterButton(bool canInteract, bool active) override;
    void SetInteractModeEnabled(bool isEnabled) override;
    void SetCollectibleCount(int count, bool isMyVersionOfCollectible) override;
    void SetSaleState(const QString& state) override;
    // A negative count stands for an unknown number.
    void SetInstanceCount(int count) override;
    void SetParallel(const QString& name, Color color) override;
    void SetCollectibleTypes(const DisplayableItems::LayerTemplateTypes& types) override;
    void SetCanTrade(bool canTrade) override;
    // While pending is true the button is shown disabled, whatever canSearchStore says.
    void SetCanSearchStore(bool canSearchStore, bool pending) override;
    void SetCanShare(bool canShare) override;
    // Raises no event; ModeEvent comes only from the user's own presses.
    void SetMode(bool isInfoMode) override;
    void SetInputBlocker(bool state) override;
    bool GetMode() const override { return infoMode; }
    // Skips the feature state that SetCanShare looks at, and leaves the button's visibility alone.
    void SetButtonStateForShareButton(bool canShare) override;

    const QString& SaleState() const { return state; }

protected:
    void Awake() override;

private:
    // The two roots are optional: buttons that do not swap icons leave them out and change only in
    // interactability and tint.
    void SetButtonState(const Ref<Button>& button, bool interactable, bool active,
                        const Ref<SceneObject>& notActiveRoot = {}, const Ref<SceneObject>& activeRoot = {});
    void OnModeClicked();
    void OnInfoClosed();

    // The action bar.
    AUTHORED_REF(Button, favoriteButton);
    // In each icon pair exactly one is meant to show: this one when the state is active and the
    // button usable, its partner otherwise.
    AUTHORED_REF(SceneObject, favoriteIcon);
    AUTHORED_REF(SceneObject, makeFavoriteIcon);
    AUTHORED_REF(Button, lockButton);
    AUTHORED_REF(SceneObject, lockedIcon);
    AUTHORED_REF(SceneObject, unlockedIcon);
    AUTHORED_REF(Button, customSetButton);
    AUTHORED_REF(SceneObject, inCustomSetIcon);
    AUTHORED_REF(SceneObject, addToCustomSetIcon);
    AUTHORED_REF(Button, listButton);
    AUTHORED_REF(SceneObject, inListIcon);
    AUTHORED_REF(SceneObject, addToListIcon);
    AUTHORED_REQUIRED(Button, shareButton);
    AUTHORED(QColor, normalStateButtonImageCollor, QColor(255, 255, 255));
    // Half-transparent white, so a disabled button looks faded beside the normal one.
    AUTHORED(QColor, disabledStateButtonImageCollor, QColor(255, 255, 255, 128));

    // The tag bar.
    AUTHORED_REQUIRED(TextItem, collectibleCount);
    AUTHORED_REQUIRED(Image, collectibleCountBackgroundImage);
    AUTHORED(QColor, myCountBackgroundColor, QColor(255, 255, 255));
    AUTHORED(QColor, otherUserCountBackgroundColor, QColor(255, 255, 255));
    AUTHORED_REF(SceneObject, forSaleTag);
    AUTHORED_REF(SceneObject, soldOutTag);
    AUTHORED_REF(SceneObject, comingSoonTag);
    AUTHORED_REQUIRED(TextItem, instanceCount);
    AUTHORED_REQUIRED(TextItem, parallelName);
    AUTHORED_REQUIRED(Image, parallelImage);
    // Replaces the alpha of each parallel's colour, so all parallels are tinted equally strongly.
    AUTHORED(float, parallelAlpha, 0.5F);
    AUTHORED_REF(Collectibles::CollectibleTypeView, collectibleTypeView);

    // The mode switch.
    AUTHORED_REF(SnapScrollView, scrollView);
    AUTHORED_REQUIRED(Button, modeButton);
    AUTHORED_REF(TextItem, modeText);
    AUTHORED_REF(SceneObject, collectibleModeRoot);
    AUTHORED_REF(SceneObject, infoModeRoot);
    AUTHORED_REF(SceneObject, infoBackground);

    // The second bar.
    AUTHORED_REF(Button, theaterModeButton);
    AUTHORED_REF(Button, interactModeButton);
    AUTHORED_REF(Enhanceable, interactModeEnhanceable);
    // Trade, store and share are required because their setters reach through them to show or hide
    // the whole object.
    AUTHORED_REQUIRED(Button, tradeButton);
    AUTHORED_REQUIRED(Button, storeButton);
    AUTHORED_REF(SceneObject, inputBlocker);

    AUTHORED_REF(Animator, visibilityAnimator);
    // These names must match triggers in the animator that the layout assigns.
    AUTHORED(QString, isVisibleTrigger, "show");
    AUTHORED(QString, notVisibleTrigger, "hide");

    // Written only by SetMode, which also updates everything that depends on it, so do not set it
    // elsewhere.
    bool infoMode = false;
    QString state;
    // Filled by the first SetMode that finds pages, then reused. Entries are tested for null
    // before each use.
    QList<Ref<CollectibleDetailInfoView>> infoViews;
};

} // namespace Vexlin::CollectibleDetail
