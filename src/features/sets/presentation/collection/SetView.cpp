/*
 * Fills one tile from a set model and passes a tap on it to a callback that the owner supplies.
 * Initialize writes the texts, starts the cover fetch and switches the marks on or off, so showing
 * another set means calling it again. Cleanup works on the cover fetch alone and leaves the texts
 * and marks as they are.
 */
#include "features/sets/presentation/collection/SetView.h"

#include "core/config/ConfigManager.h"
#include "core/config/URLs.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/controls/RawImage.h"
#include "engine/typography/TextItem.h"
#include "ui/utility/UIUtility.h"
#include "ui/widgets/images/TextureFetchAsync.h"

namespace Vexlin::SetCollection {

void SetView::Awake() {
    if (button) {
        button->Clicked.Add(this, &SetView::OnClicked);
    }
}

void SetView::OnDestroy() {
    onSelect = {};
}

void SetView::OnClicked() {
    if (onSelect) {
        onSelect();
    }
}

void SetView::Initialize(const Sets::SetModelPtr& data) {
    // A null model leaves the tile as it was, with its earlier texts and cover.
    if (!data) {
        return;
    }
    title->SetText(data->name);
    if (image) {
        textureFetch->Init(URLs::GetSetCollectionImageUrl(data->image), image);
        textureFetch->Fetch();
    }
    date.SetText(I2Loc::Get("Sets/MODIFIED_AT", {UIUtility::FormatToDateAndTimeEST(data->lastModified)}));
    if (description) {
        QString text = data->description;
        // A set without its own text gets the default one, unless the configuration turns that
        // off; then the field is emptied.
        if (text.isEmpty()) {
            text = ConfigManager::Get<bool>(ConfigSection::UI, "ShowDefaultSetDescription", true)
                       ? I2Loc::Get("Sets/DEFAULT_SET_DESC")
                       : QString("");
        }
        description->SetText(text);
    }
    const bool released = data->publishStatus != Sets::PublishStatus::coming_soon;
    if (date) {
        date->Object()->SetActive(released);
    }
    for (const Ref<SceneObject>& unreleased : unreleasedObjects) {
        unreleased->SetActive(!released);
    }
    claimableAwardIcon.SetActive(data->HasClaimableAward);
    upgradeableMark.SetActive(data->upgradable);
}

void SetView::SetDescriptionVisible(bool visible) {
    description.SetActive(visible);
}

void SetView::Cleanup() {
    textureFetch->Cleanup();
}

} // namespace Vexlin::SetCollection
