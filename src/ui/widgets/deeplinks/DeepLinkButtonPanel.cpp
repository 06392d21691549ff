/*
 * Builds a panel of pooled buttons from a list of links. Show first returns the old buttons to the
 * pool, then filters and orders the links, counts those that would read the same, and sets up a
 * button for each link until the limit is reached. Links whose button can't be set up are passed
 * over. Finally it fits the grid's columns and spacing to the number of buttons and the screen,
 * starting from the values stored in Awake.
 */
#include "ui/widgets/deeplinks/DeepLinkButtonPanel.h"

#include "core/config/GameConfig.h"
#include "engine/geometry/GridLayoutGroup.h"
#include "engine/geometry/RectTransform.h"
#include "engine/objects/Engine.h"
#include "engine/records/StableSort.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"
#include "ui/navigation/deeplinks/DeepLinkRoutes.h"

#include <QQuickItem>

#include <algorithm>

namespace Vexlin {
namespace {

constexpr auto ContestsType = "contests";
/// The reference phone, in canvas units: its screens get the authored spacing.
constexpr float ReferenceWidth = 1125;
constexpr float ReferenceHeight = 2436;
constexpr float MostSpacingFactor = 3;
/// A grid of more full rows than this keeps its last button alone.
constexpr int MostRowsToBalance = 3;

} // namespace

void DeepLinkButtonPanel::Awake() {
    if (grid) {
        // The larger count wins: a grid with 2 and a panel with 4 gives 4. It is kept because Show
        // later overwrites the grid's own count, and each new layout has to start from the
        // authored one.
        grid->SetConstraintCount(std::max(grid->ConstraintCount(), constraintCount));
        initialConstraintCount = grid->ConstraintCount();
        initialHorizontalSpacing = grid->Spacing().x;
    }
    RectTransform::Of(Object())->Resized.Add(this, &DeepLinkButtonPanel::UpdateSpacing);
}

void DeepLinkButtonPanel::OnDestroy() {
    TakeDownButtons();
}

int DeepLinkButtonPanel::Show(const QStringList& deepLinks, TextLookup* deepLinkTextLookup) {
    QList<LinkAndText> pairs;
    for (const QString& link : deepLinks) {
        pairs.append({link, QString()});
    }
    return Show(pairs, deepLinkTextLookup);
}

QList<DeepLinkButtonPanel::Candidate>
DeepLinkButtonPanel::Candidates(const QList<LinkAndText>& deepLinks) const {
    QList<Candidate> candidates;
    for (const auto& [link, linkText] : deepLinks) {
        // The feature state is looked up by the type alone, while the filter and the blacklist
        // here compare the whole link.
        const QString type = DeepLinkManager::GetDeepLinkWithoutArgument(link);
        if (link.isEmpty() || (!deepLinkKeyFilter.isEmpty() && !deepLinkKeyFilter.contains(link)) ||
            deepLinkKeyBlackList.contains(link) ||
            DeepLinkRoutes::GetDeepLinkFeatureState(type) == FeatureState::Off) {
            continue;
        }
        candidates.append({link, type, linkText});
    }
    if (applySortingAsInFilter && !deepLinkKeyFilter.isEmpty()) {
        candidates.removeIf(
            [&](const Candidate& candidate) { return !deepLinkKeyFilter.contains(candidate.type); });
        // Types outside the filter are gone by now, so indexOf can't return -1. Links of the same
        // type keep their incoming order.
        StableSort(candidates, {},
                   [&](const Candidate& candidate) { return deepLinkKeyFilter.indexOf(candidate.type); });
    }
    return candidates;
}

int DeepLinkButtonPanel::Show(const QList<LinkAndText>& deepLinks, TextLookup* deepLinkTextLookup) {
    if (!static_cast<bool>(deepLinkButtonTemplate)) {
        return 0;
    }
    // Must come before the new buttons are taken, so that the old ones can be reused.
    TakeDownButtons();
    if (!deepLinks.isEmpty() && container) {
        const QList<Candidate> candidates = Candidates(deepLinks);
        // Links that would read the same get numbers. A type whose text has a singular form for links with
        // arguments counts those apart.
        const Ref<DeepLinkSimpleButton> sample = SampleButton();
        QStringList keys;
        QHash<QString, int> keyCounts;
        for (const Candidate& candidate : candidates) {
            QString key;
            // Links with a text of their own get an empty key and thus never a number.
            if (!candidate.type.isEmpty() && candidate.linkText.isEmpty()) {
                const bool apart = sample && sample->SupportsPluralFor(candidate.type) &&
                                   DeepLinkManager::HasArguments(candidate.deeplink);
                // The colon only makes a second key for the same type, so singular and plural
                // labels are counted separately.
                key = apart ? candidate.type + ":" : candidate.type;
                ++keyCounts[key];
            }
            keys.append(key);
        }
        QHash<QString, uint> numbersGiven;
        const bool hasContests = GameConfig::HasContestsFor(GameConfig::Bundle());
        for (qsizetype i = 0; i < candidates.size(); ++i) {
            const Candidate& candidate = candidates[i];
            if (candidate.type == ContestsType && !hasContests) {
                continue;
            }
            const Ref<DeepLinkSimpleButton> button = TakeButton();
            if (!button) {
                continue;
            }
            std::optional<uint> number;
            // Two links with the same key become 1 and 2; a link that is alone with its key gets
            // no number.
            if (!keys[i].isEmpty() && keyCounts.value(keys[i]) > 1) {
                number = ++numbersGiven[keys[i]];
            }
            bool shown =
                !candidate.linkText.isEmpty() &&
                button->InitView(candidate.type, candidate.deeplink, number, candidate.linkText, nullptr);
            // The link's own text is tried first; if there is none or the button refuses it, the
            // lookup gets its turn.
            if (!shown) {
                shown = button->InitView(candidate.type, candidate.deeplink, number, {}, deepLinkTextLookup);
            }
            if (!shown) {
                // This button isn't in deepLinkButtons yet, so TakeDownButtons would not find it
                // and it has to go back here.
                deepLinkButtonPool->ReleaseObject(button);
                continue;
            }
            button->DeeplinkClicked.Add(this, [this](const QString& link) { DeeplinkClicked.Raise(link); });
            deepLinkButtons.append(button);
            // Counts only buttons that are shown, so a refused link doesn't use up the limit.
            if (maxButtonCount > 0 && deepLinkButtons.size() >= maxButtonCount) {
                break;
            }
        }
    }
    const int result = static_cast<int>(deepLinkButtons.size());
    container.SetActive(result > 0);
    if (grid) {
        // Needs the new button list, since it does nothing while that is empty.
        UpdateSpacing();
        grid->SetConstraintCount(ColumnCountFor(result));
    }
    return result;
}

// Avoids a last row with a single button by using one column less, if that helps. With 4 columns,
// 5 buttons go into 3 columns as 3 and 2. With 3 columns, 7 buttons stay as they are, because 2
// columns would leave one alone too. With 4 columns, 17 buttons also stay, as they have 4 full
// rows.
int DeepLinkButtonPanel::ColumnCountFor(int buttonCount) const {
    const int columns = initialConstraintCount;
    if (columns < 2) {
        return columns;
    }
    const bool lastAlone = buttonCount % columns == 1 && buttonCount / columns <= MostRowsToBalance;
    const bool fewerLeaveOneToo = buttonCount % (columns - 1) == 1;
    return lastAlone && !fewerLeaveOneToo ? columns - 1 : columns;
}

void DeepLinkButtonPanel::TakeDownButtons() {
    for (const Ref<DeepLinkSimpleButton>& button : deepLinkButtons) {
        if (button) {
            // The button will be reused, and a handler left on it would raise the panel's event
            // twice for one tap after the next Show.
            button->DeeplinkClicked.RemoveAll(this);
            // The pool exists whenever the list has a button, because each one came from
            // TakeButton.
            deepLinkButtonPool->ReleaseObject(button);
        }
    }
    deepLinkButtons.clear();
}

// Prefers a pooled button and creates one from the template only when none is free; the result is
// null if that fails.
Ref<DeepLinkSimpleButton> DeepLinkButtonPanel::TakeButton() {
    if (!deepLinkButtonPool) {
        deepLinkButtonPool = std::make_unique<MonoBehaviourPool<DeepLinkSimpleButton>>(container);
    }
    if (Ref<DeepLinkSimpleButton> pooled = deepLinkButtonPool->TryAcquireObject(container)) {
        return pooled;
    }
    const Ref<DeepLinkSimpleButton> created =
        deepLinkButtonTemplate.Instantiate<DeepLinkSimpleButton>(container);
    if (!created) {
        return {};
    }
    deepLinkButtonPool->AddAndAcquireObject(created);
    created->Object()->SetActive(true);
    return created;
}

// The button is back in the pool when this returns, so it is good for queries only: the next
// TakeButton may hand it out.
Ref<DeepLinkSimpleButton> DeepLinkButtonPanel::SampleButton() {
    const Ref<DeepLinkSimpleButton> button = TakeButton();
    if (button) {
        deepLinkButtonPool->ReleaseObject(button);
    }
    return button;
}

// Runs on each Show and each resize. It starts from the authored spacing, not the current one, so
// repeated calls don't add up.
void DeepLinkButtonPanel::UpdateSpacing() {
    if (!adjustHorizontalSpacing || !grid || initialConstraintCount <= 1 || deepLinkButtons.isEmpty()) {
        return;
    }
    const QQuickItem* stage = Engine::Stage();
    if (!stage || stage->height() <= 0) {
        return;
    }
    // The stage's width once its height is scaled to the reference height.
    const double width = stage->width() * ReferenceHeight / stage->height();
    // For a scaled width of 1200, 3 columns and an authored spacing of 20, the extra is 75 / 5 =
    // 15 and the spacing becomes 35. Narrower screens keep 20, and wide ones stop at 60.
    const double extra = (width - ReferenceWidth) / (initialConstraintCount + 2);
    const float spacing = std::clamp(static_cast<float>(initialHorizontalSpacing + extra),
                                     initialHorizontalSpacing, MostSpacingFactor * initialHorizontalSpacing);
    grid->SetSpacing(Vector2(spacing, grid->Spacing().y));
}

} // namespace Vexlin
