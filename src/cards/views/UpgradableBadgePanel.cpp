/*
 * Shows a card's upgrades as a title, a tint, groups of marks and a row of trait badges. The
 * `Init` that takes a model either hides the panel or unpacks the model for the other `Init`,
 * which sets the marks, reuses or adds badges, fills them and calls `Show`. Panel and badges share
 * one way of animating: a trigger that comes while the object is inactive is kept in
 * `enableAnimTrigger` and fired by `OnEnable`.
 */
#include "cards/views/UpgradableBadgePanel.h"

#include "engine/animation/Animator.h"
#include "engine/controls/Image.h"
#include "engine/geometry/LinearLayoutGroup.h"
#include "engine/typography/TextItem.h"

namespace Vexlin::Collectibles {

namespace {

/// Fires the trigger now when the object shows, or keeps it for the next time it is enabled.
void FireOrKeep(const Ref<Animator>& animator, const Ref<SceneObject>& object, const QString& trigger,
                QString& waiting) {
    if (!animator) {
        return;
    }
    // An older trigger is dropped even if the new one is empty, so that enabling plays the latest
    // state: a hide asked for after a show, both while inactive, leaves only the hide.
    waiting.clear();
    if (trigger.isEmpty()) {
        return;
    }
    if (object && object->IsActiveInTree()) {
        animator->SetTrigger(trigger);
    } else {
        waiting = trigger;
    }
}

} // namespace

void UpgradableBadgeTrait::Init(int rarity, bool brokenStreak, bool isNew) {
    const QList<QUrl>& icons = badgeIcons;
    // A rarity without an icon hides the image, since its source would still be that of an earlier
    // rarity.
    const bool hasIcon = rarity >= 0 && rarity < icons.size();
    if (hasIcon) {
        badgeImage->SetSource(icons[rarity]);
    }
    badgeImage->Object()->SetActive(hasIcon);
    for (const Ref<SceneObject>& mark : brokenStreakObjects) {
        if (mark) {
            mark->SetActive(brokenStreak);
        }
    }
    QString trigger;
    if (isNew) {
        trigger = brokenStreak ? newBreakTrigger : newTrigger;
    } else if (brokenStreak) {
        trigger = breakTrigger;
    }
    FireOrKeep(animator.Get(), Object(), trigger, enableAnimTrigger);
}

void UpgradableBadgeTrait::OnEnable() {
    Component::OnEnable();
    if (animator && !enableAnimTrigger.isEmpty()) {
        // The exchange empties the field as it reads it, so a later enable does not play the
        // trigger again.
        animator->SetTrigger(std::exchange(enableAnimTrigger, {}));
    }
}

void UpgradableBadgePanel::OnEnable() {
    Component::OnEnable();
    if (animator && !enableAnimTrigger.isEmpty()) {
        animator->SetTrigger(std::exchange(enableAnimTrigger, {}));
    }
}

void UpgradableBadgePanel::OnDestroy() {
    Reset();
    Component::OnDestroy();
}

void UpgradableBadgePanel::Init(const std::shared_ptr<const CollectibleModel>& collectible) {
    if (!collectible || !collectible->IsUpgradable()) {
        // The tint is put back even when the panel is already hidden, where `Hide` does nothing.
        SetTint(Color(defaultColor));
        Hide();
        return;
    }
    QString title;
    switch (titleFormat) {
    case TitleFormat::Long:
        title = collectible->UpgradableTitle();
        break;
    case TitleFormat::Short:
        title = collectible->UpgradableSlashes();
        break;
    case TitleFormat::Default:
        title = collectible->UpgradableAbbr();
        break;
    }
    Init(collectible->FinalUpgradeLevel(), collectible->GetUpgradeTraitRarityIndexes(),
         collectible->IsFullyUpgraded(), collectible->IsUpgradeStreak(), title);
}

void UpgradableBadgePanel::Init(int levels, const QList<int>& rarityIndexes, bool isFinal, bool isStreak,
                                const QString& levelTitle) {
    const int count = static_cast<int>(rarityIndexes.size());
    levelText.SetText(levelTitle);
    bool brokenStreak = false;
    Color tint = Color(defaultColor);
    if (isStreak) {
        if (count > 0) {
            tint = CollectibleModel::GetRarityColor(rarityIndexes.last());
        }
    } else {
        // Outside a streak, a single trait is not yet a broken one: one index keeps the default
        // tint and no marks, two or more bring both the broken colour and its marks.
        brokenStreak = count > 1;
        if (count >= 2) {
            tint = Color(brokenStreakColor);
        }
    }
    SetTint(tint);
    const auto showAll = [](const AuthoredList<SceneObject>& objects, bool visible) {
        for (const Ref<SceneObject>& object : objects) {
            if (object) {
                object->SetActive(visible);
            }
        }
    };
    showAll(streakObjects, isStreak);
    showAll(brokenStreakObjects, brokenStreak);
    showAll(finalObjects, isFinal);
    if (traitLayoutGroup) {
        traitLayoutGroup->SetSpacing(isFinal ? layoutSpacingFinal : layoutSpacingDefault);
    }

    // Only the newest trait, or one badge for each level after the base; with no trait yet there is no
    // newest.
    const int first = onlyShowCurrentTrait ? std::max(count - 1, 0) : 0;
    // With 3 indexes and only the current trait shown, first is 2 and end is 3, so one badge shows
    // index 2. Otherwise 4 levels give 3 badges, whatever the number of indexes.
    const int end = onlyShowCurrentTrait ? count : std::max(levels - 1, 0);
    const int shown = std::max(end - first, 0);
    const Ref<QObject> parent =
        traitLayoutGroup ? Ref<QObject>(traitLayoutGroup.Get()) : Ref<QObject>(Object().Get());
    // Runs over the longer of the wanted and existing badges: missing ones are made, surplus ones
    // are hidden and kept for a later card with more traits.
    for (int index = 0; index < std::max(shown, static_cast<int>(traits.size())); ++index) {
        if (index < shown) {
            if (index >= traits.size()) {
                traits.append(traitTemplate.Instantiate<UpgradableBadgeTrait>(parent));
            }
            if (traits[index]) {
                traits[index]->Object()->SetActive(true);
            }
        } else if (traits[index]) {
            traits[index]->Object()->SetActive(false);
        }
    }
    // Filled only after the loop above has activated them, so that a badge in a visible panel
    // plays its trigger at once instead of keeping it.
    for (int offset = 0; offset < shown; ++offset) {
        const int position = first + offset;
        if (traits[offset]) {
            // Levels beyond the known traits take rarity 0. With 4 levels and 2 indexes, badge 1
            // is the new one and badge 2 gets rarity 0.
            traits[offset]->Init(position < count ? rarityIndexes[position] : 0, brokenStreak,
                                 position == count - 1);
        }
    }
    Show();
}

void UpgradableBadgePanel::SetTint(Color color) {
    for (const Ref<Graphic>& graphic : tintObjects) {
        if (graphic) {
            graphic->SetColor(color);
        }
    }
}

void UpgradableBadgePanel::Show() {
    PlayAnimation(showTrigger);
    isShowing = true;
}

void UpgradableBadgePanel::Hide() {
    // A panel that has not been shown, or is already hidden, plays no hide animation.
    if (!isShowing) {
        return;
    }
    PlayAnimation(hideTrigger);
    isShowing = false;
}

void UpgradableBadgePanel::PlayAnimation(const QString& trigger) {
    FireOrKeep(animator.Get(), Object(), trigger, enableAnimTrigger);
}

void UpgradableBadgePanel::Reset() {
    // The list is emptied before the first object is destroyed, so `traits` holds no badge that is
    // on its way out, and the next `Init` makes new ones.
    for (const Ref<UpgradableBadgeTrait>& trait : std::exchange(traits, {})) {
        if (trait) {
            Destroy(trait->Object());
        }
    }
}

Task<TaskOutcome> UpgradableBadgePanelPropertyField::SetValue(Value value) {
    const auto card = value.AsObject<CollectibleModel>();
    // A value that yields no card fails and leaves the badge as it was; a card without upgrades
    // succeeds and hides it.
    if (!card) {
        co_return TaskOutcome::Failure();
    }
    if (badgePanel) {
        badgePanel->Init(std::shared_ptr<const CollectibleModel>(card));
    }
    co_return TaskOutcome::Success();
}

} // namespace Vexlin::Collectibles
