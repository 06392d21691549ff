/*
 * Applies a variant's data to a set of views and passes activation and reset on to them. The
 * controller holds one current settings object and forwards to it; the settings pass each call to
 * their views, which pick their own value from the data by index. Animator views hold a trigger
 * back until their object is active in the tree.
 */
#include "cards/views/CollectibleVariantController.h"

#include "engine/animation/Animator.h"
#include "engine/controls/Graphic.h"
#include "engine/typography/TextItem.h"

namespace Vexlin::Collectibles {

// An index outside the variant's values leaves the view as it was.

void CollectibleVariantSettings::Init() {
    if (!data) {
        return;
    }
    for (const Ref<CollectibleVariantView>& view : views) {
        if (view) {
            view->Init(*data);
        }
    }
}

void CollectibleVariantSettings::Activate() {
    for (const Ref<CollectibleVariantView>& view : views) {
        if (view) {
            view->Activate();
        }
    }
}

void CollectibleVariantSettings::Reset() {
    for (const Ref<CollectibleVariantView>& view : views) {
        if (view) {
            view->Reset();
        }
    }
}

void CollectibleVariantSettings::SetVisible(bool visible) {
    for (const Ref<CollectibleVariantView>& view : views) {
        if (view) {
            view->SetVisible(visible);
        }
    }
}

void CollectibleVariantController::Init(const Ref<CollectibleVariantSettings>& settings) {
    // Null settings are stored as well, which turns later `Activate` and `Reset` calls into
    // no-ops.
    currentSettings = settings;
    if (!settings) {
        return;
    }
    // Views are shown first, so that objects switched on here can already be active when a trigger
    // is queued. `Init` precedes `Reset` because the animator view takes its trigger names from
    // the data there.
    settings->SetVisible(true);
    settings->Init();
    settings->Reset();
}

void CollectibleVariantController::Activate() {
    if (currentSettings) {
        currentSettings->Activate();
    }
}

void CollectibleVariantController::Reset() {
    if (currentSettings) {
        currentSettings->Reset();
    }
}

void CollectibleVariantViewAnimator::Init(const CollectibleVariantSettingsData& data) {
    const QStringList& triggers = data.animationTriggers;
    // `value` answers an empty string for an index outside the list, such as 2 in a list of two,
    // and `Play` sends no trigger for an empty string.
    resetTrigger = triggers.value(resetTriggerIndex);
    activateTrigger = triggers.value(activateTriggerIndex);
}

void CollectibleVariantViewAnimator::Queue(const QString& trigger) {
    // There is room for one waiting trigger. Queuing "a" and then "b" while the object is inactive
    // plays only "b" once it is enabled.
    triggerToExecute = trigger;
    if (Object()->IsActiveInTree()) {
        Play();
    }
}

void CollectibleVariantViewAnimator::Play() {
    if (!triggerToExecute.isEmpty()) {
        animator->SetTrigger(triggerToExecute);
    }
    // Cleared after use, so that enabling the object again does not replay an old trigger.
    triggerToExecute.clear();
}

void CollectibleVariantViewAnimator::OnEnable() {
    CollectibleVariantView::OnEnable();
    if (!triggerToExecute.isEmpty()) {
        Play();
    }
}

void CollectibleVariantViewGraphicColor::Init(const CollectibleVariantSettingsData& data) {
    const QList<QColor>& colors = data.colors;
    // The check must come before the indexing below, which requires a valid position: with three
    // colours, 0 to 2 are applied and 3 changes nothing.
    if (colorIndex < 0 || colorIndex >= colors.size()) {
        return;
    }
    for (const Ref<Graphic>& graphic : graphics) {
        if (graphic) {
            graphic->SetColor(Color(colors[colorIndex]));
        }
    }
}

void CollectibleVariantViewObjectToggle::SetVisible(bool visible) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) {
            object->SetActive(visible);
        }
    }
}

void CollectibleVariantViewText::Init(const CollectibleVariantSettingsData& data) {
    const QStringList& texts = data.text;
    // An empty list rejects every index, so the fields keep the text they had.
    if (textIndex < 0 || textIndex >= texts.size()) {
        return;
    }
    for (const Ref<TextItem>& field : textFields) {
        if (field) {
            field->SetText(texts[textIndex]);
        }
    }
}

} // namespace Vexlin::Collectibles
