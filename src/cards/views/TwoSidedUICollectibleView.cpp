/*
 * Runs a card made of two faces that are turned and hidden in opposition. `Build` switches the
 * overlays by ownership and gives them tinted materials from a store that all views share.
 * `FlipImmediate` and `ResetOrientation` place the faces at once through `RotateView`, while
 * `FlipAsync` turns them step by step. The member `step` is both the progress of a turn and the
 * signal between overlapping turns: a new call writes 1 to it to end the loop of the one before.
 */
#include "cards/views/TwoSidedUICollectibleView.h"

#include "core/config/ConfigManager.h"
#include "engine/animation/Animator.h"
#include "engine/controls/Graphic.h"
#include "engine/geometry/RectTransform.h"
#include "engine/rendering/Material.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Clock.h"

#include <QCoreApplication>

namespace Vexlin::Collectibles {

namespace {

constexpr float HALF_TURN = 180;
// At this angle both faces stand edge-on to the viewer, which is where a turn swaps them.
constexpr float QUARTER_TURN = 90;
// The pause between two steps of a turn. The turn advances by the clock's delta, so this value
// does not set its speed.
constexpr Seconds STEP_WAIT{0.001};

/// Each overlay material and its tinted copy, shared by every flat card for the whole run. A copy is found
/// by its source only while that source lives, so that a material made later at the same address never
/// takes another's copy.
struct TintedMaterials {
    struct Entry {
        Ref<Material> source;
        Ref<Material> copy;
    };

    Ref<Material> CopyOf(const Ref<Material>& source) const {
        // An address not seen before gives an empty Entry, whose null source does not match, so
        // the caller gets a null copy and makes one.
        const Entry found = copies.value(source.Get());
        return found.source.Get() == source.Get() ? found.copy : Ref<Material>();
    }

    QHash<const Material*, Entry> copies;
    // Addresses of the copies themselves, so that an overlay already wearing one is not taken for
    // a fresh source and tinted again.
    QSet<const Material*> tinted;
    QObject owner;
};

TintedMaterials& Tinted() {
    static TintedMaterials materials;
    return materials;
}

void SetYaw(const Ref<RectTransform>& rect, float degrees) {
    // The angles are read back first so that the turn about the other two axes is kept.
    Vector3 angles = rect->LocalEulerAngles();
    angles.y = degrees;
    rect->SetLocalEulerAngles(angles);
}

/// A wait of the frame loop that a cancelled token ends without an error.
Task<> WaitStep(CancellationToken token) {
    // Only the cancellation is swallowed, which lets `FlipAsync` end with false instead of
    // throwing; other exceptions still reach it.
    try {
        co_await Delay(STEP_WAIT, token);
    } catch (const OperationCancelled&) {
        // The caller looks at the token.
    }
}

} // namespace

void TwoSidedUICollectibleView::Awake() {
    MainCollectibleView::Awake();
    // The test covers `Trigger()` too, which is what allows the dereference below.
    if (ShowLongPressProgress()) {
        Trigger()->OnLongPressProgress.Add(this, &TwoSidedUICollectibleView::OnLongPressProgress);
    }
}

bool TwoSidedUICollectibleView::ShowLongPressProgress() const {
    return Trigger() && !longPressAnimators.Items().isEmpty();
}

void TwoSidedUICollectibleView::OnLongPressProgress(float progress) {
    for (const Ref<Animator>& animator : longPressAnimators) {
        if (animator && animator->Object()->IsActiveInTree()) {
            animator->SetFloat(longPressProgressParameter, progress);
        }
    }
}

void TwoSidedUICollectibleView::Build(const Templates::TemplatableModelPtr& model,
                                      const Templates::CreationDataPtr& creationData) {
    MainCollectibleView::Build(model, creationData);
    bool anyOverlay = false;
    for (const Ref<SceneObject>& overlay : disabledOverlays) {
        if (overlay) {
            // Set both ways on every build, so a view reused for an owned card hides overlays that
            // an earlier card left showing.
            overlay->SetActive(IsDisabled());
            anyOverlay = true;
        }
    }
    if (IsDisabled() && !disabledOverlayColorName.isEmpty() && anyOverlay) {
        TintOverlays();
    }
}

Color TwoSidedUICollectibleView::DisabledOverlayColor() {
    // Read once, at the first call, and kept for the run. Without a configured colour the tint is
    // black at 0.451 opacity.
    static const Color color =
        ConfigManager::TryGetColor(ConfigSection::Color, "UnownedCollectiblesMarkColor")
            .value_or(Color(0, 0, 0, 0.451F));
    return color;
}

void TwoSidedUICollectibleView::TintOverlays() {
    TintedMaterials& shared = Tinted();
    const Color color = DisabledOverlayColor();
    for (const Ref<SceneObject>& overlay : disabledOverlays) {
        auto* const graphic = overlay ? qobject_cast<Graphic*>(overlay->Item()) : nullptr;
        const Ref<Material> current = graphic ? graphic->GetMaterial() : Ref<Material>();
        // After a rebuild the overlay still wears its copy, and this skips it. A second card with
        // the same source material gets past here and finds the first card's copy below.
        if (!current || shared.tinted.contains(current.Get())) {
            continue;
        }
        Ref<Material> copy = shared.CopyOf(current);
        if (!copy) {
            copy = current->Copy(&shared.owner);
            copy->SetColor(disabledOverlayColorName, color);
            const std::optional<float> blur =
                ConfigManager::TryGet<float>(ConfigSection::Config, "UnownedCollectiblesMarkBlur");
            // Blur is optional: without a configured value or either of the two names, the copy
            // gets the colour alone.
            if (blur && !disabledOverlayBlurXName.isEmpty() && !disabledOverlayBlurYName.isEmpty()) {
                copy->SetFloat(disabledOverlayBlurXName, *blur);
                copy->SetFloat(disabledOverlayBlurYName, *blur);
            }
            shared.copies.insert(current.Get(), {current, copy});
            shared.tinted.insert(copy.Get());
        }
        graphic->SetMaterial(copy);
    }
}

Task<bool> TwoSidedUICollectibleView::Activate(DisplayableItems::ActionParamsPtr parameters,
                                               CancellationToken /*token*/) {
    return ActivateFaces(DisplayableItems::DisplayableItemAction::ACTIVATE, std::move(parameters));
}

Task<bool> TwoSidedUICollectibleView::Deactivate(DisplayableItems::ActionParamsPtr parameters,
                                                 CancellationToken /*token*/) {
    return ActivateFaces(DisplayableItems::DisplayableItemAction::DEACTIVATE, std::move(parameters));
}

// The id and parameters are taken by value because a coroutine's reference parameters could dangle
// across the wait. Both faces' tasks are gathered first and awaited together, so a false from one
// does not keep the other from being asked.
Task<bool> TwoSidedUICollectibleView::ActivateFaces(QString actionId,
                                                    DisplayableItems::ActionParamsPtr parameters) {
    QList<Task<bool>> runs;
    for (const Ref<CollectibleSubView>& face : {Front(), Back()}) {
        if (face) {
            runs.append(face->ExecuteAction(actionId, parameters));
        }
    }
    const QList<bool> results = co_await WhenAll(std::move(runs));
    // With no faces the list is empty and `all_of` gives true.
    co_return std::ranges::all_of(results, [](bool done) { return done; });
}

void TwoSidedUICollectibleView::OnFrontTapped() {
    if (OnViewTapped.HasListeners()) {
        OnViewTapped.RaiseGuarded(Front());
    }
}

void TwoSidedUICollectibleView::OnBackTapped() {
    if (OnViewTapped.HasListeners()) {
        OnViewTapped.RaiseGuarded(Back());
    }
}

bool TwoSidedUICollectibleView::RotateView(const QString& viewTemplateKey, bool visible) {
    const Ref<DisplayableItems::SubView> data = GetSubViewData(viewTemplateKey);
    // All the lookups come before the first change, so a false result means the face was left as
    // it was.
    if (!data || !GetSubView(viewTemplateKey) || !data->attach) {
        return false;
    }
    const Ref<RectTransform> rect = RectTransform::Of(data->attach.Get());
    if (!rect) {
        return false;
    }
    SetYaw(rect, visible ? 0 : HALF_TURN);
    data->attach->SetActive(visible);
    return true;
}

bool TwoSidedUICollectibleView::FlipImmediate(bool rotateToFront) {
    // Checked before the front is touched, so that a card without a back does not have its only
    // face turned away.
    if (!Back()) {
        return false;
    }
    if (!RotateView(FRONT_VIEW_TEMPLATE_KEY, rotateToFront)) {
        return false;
    }
    return RotateView(BACK_VIEW_TEMPLATE_KEY, !rotateToFront);
}

void TwoSidedUICollectibleView::ResetOrientation() {
    RotateView(FRONT_VIEW_TEMPLATE_KEY, true);
    RotateView(BACK_VIEW_TEMPLATE_KEY, false);
}

std::pair<const RenderQueueMap*, QString> TwoSidedUICollectibleView::SortRenderQueue() {
    // The pointer is to a member of this view and must not be used after the view is gone.
    return {&emptyDictionary, QString()};
}

Task<bool> TwoSidedUICollectibleView::FlipAsync(bool rotateFront, float time, CancellationToken token) {
    // `step` starts at 1, so a view's first turn comes through here as well, as does a turn after
    // one cancelled part way, which leaves `step` above 0.
    if (step > 0) {
        // A turn is running, or none has run yet: start from the side this one leaves, and let the running
        // one end at its next step.
        FlipImmediate(!rotateFront);
        // A running loop tests `step < 1` after its wait, so this value makes it leave without
        // setting another angle.
        step = 1;
        co_await WaitStep(token);
        if (token.IsCancelled()) {
            co_return false;
        }
        step = 0;
    }
    const Ref<DisplayableItems::SubView> front = FrontData();
    const Ref<DisplayableItems::SubView> back = BackData();
    const Ref<RectTransform> frontRect =
        front && Front() && front->attach ? RectTransform::Of(front->attach.Get()) : Ref<RectTransform>();
    const Ref<RectTransform> backRect =
        back && Back() && back->attach ? RectTransform::Of(back->attach.Get()) : Ref<RectTransform>();
    // A card that lacks a face has nothing to turn, and that counts as success.
    if (!frontRect || !backRect) {
        step = 0;
        co_return true;
    }
    step = 0;
    bool swapped = false;
    while (step < 1) {
        if (token.IsCancelled()) {
            co_return false;
        }
        // Progress is the share of `time` that has passed: with time 0.5 and a delta of 0.1 it
        // grows by 0.2. The cap at 1 makes the last step land on exactly 180 degrees however long
        // the frame was.
        step = std::min(step + Clock::DeltaTime() / time, 1.0F);
        const float t = std::max(step, 0.0F);
        // Eases in and out: t = 0.25 gives 0.1875 - 0.03125 = 0.15625, an angle of 28.125 degrees,
        // while t = 0.5 gives exactly 90.
        const float eased = 3 * t * t - 2 * t * t * t;
        const float angle = HALF_TURN * eased;
        // The two yaws add up to 180 at every step, which keeps the faces back to back.
        SetYaw(frontRect, rotateFront ? HALF_TURN - angle : angle);
        SetYaw(backRect, rotateFront ? angle : HALF_TURN - angle);
        // A long frame can jump past 90, hence the `>=`; the flag keeps the swap to one per turn.
        if (!swapped && angle >= QUARTER_TURN) {
            front->attach->SetActive(rotateFront);
            back->attach->SetActive(!rotateFront);
            swapped = true;
        }
        co_await WaitStep(token);
        // The token is tested again because the wait ends quietly on cancellation. The faces then
        // stay at the angle they had reached.
        if (token.IsCancelled()) {
            co_return false;
        }
    }
    step = 0;
    co_return true;
}

} // namespace Vexlin::Collectibles
