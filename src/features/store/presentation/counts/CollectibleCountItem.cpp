/*
 * Fills one requirement row that can be used again: Init wipes it through Clear and writes the
 * counts, then a setter for the kind of thing required adds its picture, avatar or set tokens and
 * its tap. Those setters must follow Init, because Clear drops earlier taps and hides the avatar
 * and token parts. Picture taps go through productButton; taps on set tokens come from
 * setTokensView, ask the stored handler first and otherwise open a deep link.
 */
#include "features/store/presentation/counts/CollectibleCountItem.h"

#include "core/config/URLs.h"
#include "core/utility/Check.h"
#include "engine/controls/Button.h"
#include "engine/controls/Image.h"
#include "engine/rendering/Texture.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"
#include "engine/typography/TextItem.h"
#include "features/profile/presentation/ProfileAvatar.h"
#include "features/store/presentation/counts/SetTokensView.h"
#include "ui/navigation/deeplinks/DeepLinkConstants.h"
#include "ui/navigation/deeplinks/DeepLinkRoutes.h"
#include "ui/widgets/images/TextureFetchAsync.h"
#include "ui/widgets/meters/ComplexMeter.h"

namespace Vexlin::Store {
namespace {

// Skips a null part, so callers can pass optional parts untested.
void SetShown(const Ref<QObject>& part, bool shown) {
    if (part) {
        SceneObject::Of(part)->SetActive(shown);
    }
}

} // namespace

// Clear leaves this subscription in place and only empties setClickHandler, so the handler is
// picked when the tap comes.
void CollectibleCountItem::Awake() {
    if (setTokensView) {
        setTokensView->Clicked.Add(this, [this](const QString& setId) { OnSetTokensClicked(setId); });
    }
}

void CollectibleCountItem::OnDestroy() {
    if (setTokensView) {
        setTokensView->Hide();
    }
}

void CollectibleCountItem::Init(int currentCount, int totalCount, const QColor& textColor,
                                const QString& titleText) {
    Clear();
    countText->SetText(Format("{0} / {1}", currentCount, totalCount));
    countText->SetColor(textColor);
    if (complexMeter) {
        complexMeter->SetProgress(currentCount, totalCount);
    }
    SetOptionalTitle(titleText);
}

void CollectibleCountItem::Clear() {
    SetShown(parallelImage, false);
    SetShown(avatar, false);
    SetShown(setTokensRoot, false);
    if (setTokensView) {
        setTokensView->Hide();
    }
    SetShown(storeIconImage, false);
    countText->SetText(" ");
    if (complexMeter) {
        complexMeter->SetProgress(0, 0);
    }
    SetShown(genericText, false);
    // AddTap registers its callbacks under this row, so this drops them all; otherwise a tap on a
    // refilled row would run the old action along with the new one.
    productButton->Clicked.RemoveAll(this);
    setClickHandler = {};
}

void CollectibleCountItem::SetOptionalTitle(const QString& titleText) {
    if (titleText.isEmpty()) {
        SetShown(title, false);
        return;
    }
    // Tested after the empty case, since an empty title also trims to nothing and would then leave
    // the label showing instead of hiding it.
    if (titleText.trimmed().isEmpty()) {
        return;
    }
    title.SetText(titleText);
    SetShown(title, true);
}

void CollectibleCountItem::SetParallelColor(const QColor& parallelColor) {
    QColor opaque = parallelColor;
    // Only the alpha changes: a colour at alpha 0.4 is drawn at 1 with the same red, green and
    // blue.
    opaque.setAlphaF(1);
    parallelImage->SetColor(opaque);
    SetShown(parallelImage, true);
}

void CollectibleCountItem::AddTap(OwnedCallback<> callback) {
    if (callback) {
        productButton->Clicked.Add(this, std::move(callback));
    }
}

void CollectibleCountItem::ShowPicture(const QUrl& picture) {
    productImage->SetTexture(picture.isEmpty() ? nullptr : Texture::Load(picture));
    // Brings the picture back if SetDeeplinkCallback had made the image transparent, which Clear
    // does not undo.
    productImage->SetColor(Color::White());
    SetShown(productImage, true);
}

void CollectibleCountItem::SetProduct(const QString& url, OwnedCallback<> callback) {
    SetShown(productImage, true);
    SetShown(storeIconImage, true);
    AddTap(std::move(callback));
    if (textureFetchAsync) {
        textureFetchAsync->Init(URLs::GetStoreProductImageUrl(url), productImage);
        textureFetchAsync->FetchAsync(true);
    }
}

void CollectibleCountItem::SetCraft(OwnedCallback<> callback) {
    ShowPicture(craftImage);
    SetShown(storeIconImage, false);
    AddTap(std::move(callback));
}

void CollectibleCountItem::SetNewsItem(OwnedCallback<> callback) {
    ShowPicture(articleImage);
    SetShown(storeIconImage, false);
    AddTap(std::move(callback));
}

void CollectibleCountItem::SetDeeplinkCallback(OwnedCallback<> callback) {
    productImage->SetColor(Color::Clear());
    SetShown(productImage, true);
    AddTap(std::move(callback));
}

void CollectibleCountItem::SetAvatar(const Customization::AvatarDefinitionPtr& avatarData,
                                     OwnedCallback<> onClick) {
    // Without a definition or an avatar part the row keeps its counts and title and gets no tap.
    if (!avatarData || !avatar) {
        return;
    }
    avatar->Initialize(avatarData, {}, false, std::nullopt);
    SetPictureTap(std::move(onClick));
    SetShown(avatar, true);
    SetOptionalTitle(avatarData->Name());
}

void CollectibleCountItem::SetSetTokens(const QString& setId, int tokenCount, const QString& setName,
                                        const QString& setImage, SetClickHandler clickHandler) {
    setClickHandler = std::move(clickHandler);
    if (!setTokensView) {
        return;
    }
    SetShown(setTokensRoot, true);
    // The view looks the set's picture and name up by id.
    setTokensView->Show(tokenCount, setId, setImage, QString());
    SetOptionalTitle(setName);
}

void CollectibleCountItem::SetGenericText(const QString& text) {
    if (!Check(this, genericText, "genericText")) {
        return;
    }
    genericText->SetText(text);
    SetShown(genericText, true);
}

// The id is taken by value because the coroutine still needs it after waiting for the handler,
// when the caller's string may be gone.
Task<> CollectibleCountItem::OnSetTokensClicked(QString setId) {
    // A copy, since the row may be filled again while the handler runs.
    const SetClickHandler handler = setClickHandler;
    // The deep link is skipped only for an answer of true; no answer and an answer of false both
    // go on to it.
    if (const std::optional<Task<bool>> handled = handler(setId); handled && co_await *handled) {
        co_return;
    }
    co_await DeepLinkRoutes::ProcessDeepLink(DeepLinkConstants::SETS, {setId}, false);
}

} // namespace Vexlin::Store
