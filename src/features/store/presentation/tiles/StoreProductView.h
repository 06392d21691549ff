/*
 * Declares the product tile and the divider rules it applies. A tile is set up through Initialize,
 * which can be repeated for another product. The stored product, the countdown and the header URL
 * are the state that carries over between calls, and each call replaces or compares them. Taps on
 * deep links leave the tile through its event, while purchases, product taps and expiry go through
 * the callbacks given to Initialize.
 */
#pragma once

#include "engine/objects/Component.h"
#include "engine/rendering/Texture.h"
#include "engine/tasks/Routine.h"
#include "features/store/data/StoreModels.h"
#include "features/store/presentation/items/StoreItemView.h"

namespace Vexlin {
class AspectRatioFitter;
class ButtonPresenter;
class DeepLinkButtonPanel;
class RawImage;
class TextItem;
class TextureFetchAsync;
} // namespace Vexlin

namespace Vexlin::Store {

class StoreItemList;

/// One divider rule of a tile: its dividers show between sections that are shown.
class SplittersInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    // A rule with no targets, or with nothing to enable, is skipped and leaves its dividers as
    // they are.
    AUTHORED_LIST(SceneObject, targetObjects);
    // May be empty, which changes the test from any active target to all targets active.
    AUTHORED_LIST(SceneObject, splittingObjects);
    AUTHORED_LIST(SceneObject, objectsToEnable);
};

/// The tile of one store product: texts, pictures, an expiry countdown, its tags, its store items, deep-link
/// buttons and dividers between the sections that show.
class StoreProductView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;
    using ProductAction = OwnedCallback<const ProductPtr&>;

    Event<QString> DeeplinkClicked;

    void Initialize(const ProductPtr& product, StoreItemView::PurchaseAction onPurchase,
                    ProductAction onProduct, OwnedCallback<> onExpiration);
    void UpdateSplitters();
    // Also called by Initialize and at expiry, so a value set from outside lasts only until then.
    void SetExpiringSelectablesInteractable(bool interactable);
    void SetTitle(const QString& text);
    void SetDescription(const QString& text);
    QString StoreProductID() const { return product ? product->Data().Id : QString(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void SetOptionalText(const Ref<TextItem>& field, const QString& text);
    void ShowTags();
    void StopCountdown();
    Routine Countdown(DateTime expiration, OwnedCallback<> onExpiration);
    QString TimeLeftText(TimeSpan left) const;
    Task<> ShowHeaderImage();
    void RememberDefaultHeader();
    void UpdateAspectRatio();

    AUTHORED_REF(TextItem, titleText);
    AUTHORED_REF(TextItem, descriptionText);
    AUTHORED_REF(RawImage, image);
    AUTHORED_REF(TextureFetchAsync, fetchTexture);
    AUTHORED_REF(TextItem, expirationText);
    AUTHORED_REF(StoreItemList, storeItemList);
    AUTHORED_REF(StoreItemView, storeItemView);
    AUTHORED_REF(ButtonPresenter, productButton);
    AUTHORED_REF(SceneObject, footer);
    AUTHORED_REF(SceneObject, soldOutTag);
    AUTHORED_REF(SceneObject, newTag);
    AUTHORED_REF(SceneObject, lastChanceTag);
    AUTHORED_REF(SceneObject, tagsRoot);
    AUTHORED_REF(DeepLinkButtonPanel, deepLinkButtonPanel);
    AUTHORED_REF(RawImage, headerImage);
    AUTHORED_REF(TextureFetchAsync, headerFetchTexture);
    AUTHORED_REF(AspectRatioFitter, headerImageAspectRatioFitter);
    // Buttons that are usable only until the product expires; null entries are skipped.
    AUTHORED_LIST(ButtonPresenter, expiringSelectables);
    // A localization key, not the text itself. If empty, the time stands alone.
    AUTHORED(QString, expiresInTerm, "Common/Expires In");
    AUTHORED_LIST(SplittersInfo, splittersInfo);

    ProductPtr product;
    Routine expirationCountdown;
    TexturePtr defaultHeaderImage;
    bool defaultHeaderImageInitialized = false;
    float defaultImageAspectRatio = 1;
    // The URL last requested for the header; empty while the default picture shows for lack of a
    // name.
    QString headerUrl;
};

} // namespace Vexlin::Store
