/*
 * Builds one mission cell out of a look and keeps it wired while the cell is reused. Initialize
 * swaps the head, expansion and foot when the look changes, then hands the mission to the head and
 * expansion on every call. The foot's button drives the enhanceable panel, and the maximize and
 * minimize hooks tell the expansion when to load or drop its rows. Each part may be null, so each
 * use tests it first.
 */
#include "features/missions/presentation/tabs/TabMissionItemView.h"

#include "engine/controls/Image.h"
#include "features/missions/presentation/tabs/TabMissionItemDefinitionSO.h"
#include "features/missions/presentation/tabs/TabMissionItemParts.h"
#include "ui/enhanceables/Enhanceable.h"
#include "ui/widgets/panels/EnhanceablePanel.h"

namespace Vexlin::Missions {
namespace {

void ApplyPicture(Image* image, const QUrl& picture, const QColor& tint) {
    if (!image) {
        return;
    }
    // An empty picture keeps the sprite already on the image, while the tint is applied either
    // way.
    if (!picture.isEmpty()) {
        image->SetSprite(Sprite::Load(picture));
    }
    image->SetColor(tint);
}

} // namespace

template <class Part>
Ref<Part> TabMissionItemView::Replace(const Ref<SceneObject>& attach, const ObjectTemplate& part) {
    // The old part goes before the template is tested, so a look without a template for this place
    // leaves it without a part and the caller gets null.
    const QList<Ref<SceneObject>> children = attach->Children();
    if (!children.isEmpty()) {
        Destroy(children.first());
    }
    if (!part) {
        return nullptr;
    }
    const Ref<QObject> made = part.Instantiate<QObject>(attach);
    const Ref<SceneObject> object = made ? SceneObject::Of(made) : nullptr;
    return object ? object->GetComponentInChildren<Part>() : nullptr;
}

void TabMissionItemView::Initialize(MissionPtr mission, QString cacheTag, ClaimCallback claimCb,
                                    const Ref<TabMissionItemDefinitionSO>& look) {
    collectiblesCacheTag = cacheTag;
    if (!look) {
        return;
    }
    if (look != lastDefinition) {
        ApplyPicture(backgroundImage.Get(), look->GetBackgroundimage(), look->GetBackgroundTint());
        ApplyPicture(outlineImage.Get(), look->GetOutlineSprite(), look->GetOutlineTint());
        // What the old expansion loaded goes with it.
        if (enhanceablePanel) {
            enhanceablePanel->Reset();
        }
        // This has to run before Replace, which destroys the old expansion and overwrites the only
        // reference this cell holds to it.
        if (expansionView) {
            expansionView->ClearCollectiblePanel();
        }
        itemBaseView = Replace<TabMissionItemBaseView>(baseAttach, look->GetItemBaseView());
        expansionView = Replace<TabMissionExpansionView>(expansionAttach, look->GetExpansionView());
        footerView = Replace<TabMissionFooterView>(footerAttach, look->GetFooterView());
        lastDefinition = look;
    }
    if (itemBaseView) {
        itemBaseView->Setup(mission, cacheTag, std::move(claimCb));
    }
    if (expansionView) {
        expansionView->SetUp(mission, cacheTag);
    }
    ConnectFooterView(footerView);
}

void TabMissionItemView::ConnectFooterView(const Ref<TabMissionFooterView>& footer) {
    if (!footer) {
        return;
    }
    if (const Ref<Enhanceable> follower = footer->RectTransformEnhanceable();
        follower && transitionEnhanceable) {
        // This runs on every Initialize, also when the foot is unchanged; removing first keeps one
        // follower from being added twice.
        transitionEnhanceable->RemoveSynchrony(follower);
        transitionEnhanceable->AddSynchrony(follower);
    }
    if (enhanceablePanel) {
        enhanceablePanel->SetToggleButton(footer->ExpansionButton());
    }
}

void TabMissionItemView::OnEnable() {
    if (enhanceablePanel && !enhanceablePanel->Minimized()) {
        enhanceablePanel->Maximize();
    }
}

void TabMissionItemView::OnMinimizeComplete() {
    if (expansionView) {
        expansionView->OnMinimizeComplete();
    }
}

void TabMissionItemView::OnMaximize() {
    if (expansionView) {
        expansionView->OnMaximize();
    }
}

} // namespace Vexlin::Missions
