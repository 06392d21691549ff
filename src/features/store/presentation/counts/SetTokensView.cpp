/*
 * Shows an amount beside an icon, and a set chip that can load its own picture and name. Each Show
 * first resets the chip through Cleanup, which also cancels the previous lookup, then either uses
 * the image it was given or starts LookUp with a renewed token. LookUp checks that token after its
 * wait, so an answer for an earlier set can't overwrite the current one.
 */
#include "features/store/presentation/counts/SetTokensView.h"

#include "core/config/URLs.h"
#include "engine/controls/Image.h"
#include "engine/tasks/Tasks.h"
#include "engine/typography/TextItem.h"
#include "features/sets/business/SetCollectionManager.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/utility/UIUtility.h"
#include "ui/widgets/images/ImageView.h"

namespace Vexlin::Store {

void IconWithCount::Init(int amount, const QUrl& iconSprite, const QUrl& bgImage) {
    if (!iconSprite.isEmpty()) {
        iconImage->SetSource(iconSprite);
    }
    if (backgroundImage && !bgImage.isEmpty()) {
        backgroundImage->SetSource(bgImage);
    }
    countText->SetText(UIUtility::FormatNumber(amount, 0));
}

void SetTokensView::Awake() {
    if (button) {
        // The id is read at tap time, so the one handler added here serves every later Show.
        button->OnClick.Add(this, [this] {
            if (!setId.isEmpty()) {
                Clicked.Raise(setId);
            }
        });
    }
}

void SetTokensView::OnDestroy() {
    Cleanup();
}

// Puts the chip in its blank state. Clearing setId also makes the click handler do nothing until
// the next Show.
void SetTokensView::Cleanup() {
    setId.clear();
    cancellationTokenSource.Cancel();
    if (imageView) {
        imageView->Hide();
    }
    nameText.SetText({});
    countText.SetText("---");
    if (loadingScreen) {
        loadingScreen->Hide();
    }
    button.SetInteractable(false);
}

void SetTokensView::Hide() {
    Cleanup();
    Object()->SetActive(false);
}

void SetTokensView::Show(int amount, const QString& shownSetId, const QString& setName,
                         const QString& setImage) {
    Object()->SetActive(true);
    // Must run before the new values are set, because it clears setId, resets the count to dashes
    // and disables the button.
    Cleanup();
    setId = shownSetId;
    countText.SetText(UIUtility::FormatNumber(amount, 0));
    button.SetInteractable(!setId.isEmpty());
    if (!imageView) {
        return;
    }
    // A given image is enough only if there is no name label or a name came with it. An image
    // without a name, on a chip with a label, still goes to the lookup.
    if (!setImage.isEmpty() && (!nameText || !setName.isEmpty())) {
        imageView->Show(URLs::GetSetCollectionImageUrl(setImage));
        return;
    }
    LookUp(amount, setId, cancellationTokenSource.Renew());
}

// The id is taken by value because the coroutine outlives the call that started it.
Task<> SetTokensView::LookUp(int amount, QString shownSetId, CancellationToken token) {
    imageView->ShowLoading();
    if (loadingScreen) {
        loadingScreen->ShowDefault(true);
    }
    const auto [sets, error] =
        co_await Sets::SetCollectionManager::GetGroupedSetImagesAsync({shownSetId}, token);
    // Leaves everything untouched, the overlay included, since the Cleanup that cancelled this
    // lookup has already reset the view.
    if (token.IsCancelled()) {
        co_return;
    }
    // An empty or failed answer shows the chip without a set, and never leaves the overlay up.
    std::optional<Sets::SetCollectionManager::SetInfo> set;
    if (sets && !sets->IsEmpty()) {
        // Only one id was asked for, so the first value is its answer.
        set = sets->Values().first();
    }
    // Replaces the plain amount set by Show: a set named Rare with 5 tokens reads "Rare - 5".
    if (set && showNameWithCount && countText && !set->Name.isEmpty()) {
        countText->SetText(set->Name + " - " + UIUtility::FormatNumber(amount, 0));
    }
    if (set && !set->Image.isEmpty()) {
        imageView->Show(URLs::GetSetCollectionImageUrl(set->Image));
    } else {
        imageView->ShowInvalid();
    }
    nameText.SetText(set ? set->Name : QString());
    if (loadingScreen) {
        loadingScreen->Hide();
    }
}

} // namespace Vexlin::Store
