/*
 * Runs one playback per layer and replaces it when a state is entered. Play enters at once, while
 * triggers and `when` changes are queued and served at the start of the next Advance, which the
 * frame loop calls while the component is enabled. Before a playback first writes to a property,
 * its value is remembered, so that Reset can put it back.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Playback.h"
#include "engine/events/EngineLog.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameLoop.h"

#include <QQuickItem>
#include <QVarLengthArray>

namespace Vexlin {
namespace {

/// QML properties cannot begin with a capital, as the names of parameters may.
QByteArray PropertyName(const QString& parameter) {
    // Lowers the first letter alone, so "IsOpen" becomes "isOpen".
    return (parameter.left(1).toLower() + parameter.mid(1)).toUtf8();
}

} // namespace

void Animator::Play(const QString& state, int layer, float normalizedTime) {
    if (const Ref<AnimationClip> clip = FindClip(state, layer)) {
        Enter(clip.Get(), normalizedTime);
    } else {
        EngineLog::Warning(QString("The animator of \"%1\" has no state \"%2\".").arg(Name(), state));
    }
}

void Animator::Stop() {
    // The map is emptied before any playback is abandoned, so the layers already count as idle by
    // then.
    for (const auto& [layer, playback] : std::exchange(layers, {})) {
        playback->Abandon();
    }
}

void Animator::Rebind() {
    Reset();
    if (IsActiveAndEnabled()) {
        EnterInitialStates();
    }
}

void Animator::Advance(float seconds) {
    TakeRequests();
    // A copy, since an event may play another state; on the stack, as this runs every frame.
    const QVarLengthArray<std::pair<int, std::shared_ptr<Playback>>, 4> playing(layers.begin(), layers.end());
    for (const auto& [layer, playback] : playing) {
        // An event of an earlier layer may have replaced or stopped this playback since the copy
        // was made.
        if (playback != Current(layer)) {
            continue;
        }
        playback->Advance(seconds * Speed());
        // Checked again because advancing may itself raise an event that plays another state,
        // which `next` must not override.
        if (playback == Current(layer) && playback->IsAtEnd() && !playback->Clip()->Next().isEmpty()) {
            Play(playback->Clip()->Next(), layer);
        }
    }
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    const std::shared_ptr<Playback> playback = Current(layer);
    if (!playback) {
        return {};
    }
    const AnimationClip& clip = *playback->Clip();
    return {clip.Name(), clip.Duration(), float(playback->NormalizedTime()), clip.Loops()};
}

bool Animator::IsPlaying(int layer) const {
    const AnimatorStateInfo state = GetCurrentStateInfo(layer);
    // An idle layer yields empty info with a time of 0, which would pass for playing without the
    // check for a playback.
    return Current(layer) && (state.loop || state.normalizedTime < 1);
}

std::optional<Seconds> Animator::TimeToEnter(const QString& state, int layer) const {
    const std::shared_ptr<Playback> playback = Current(layer);
    if (!playback || !IsActiveAndEnabled() || Speed() <= 0) {
        return std::nullopt;
    }
    const AnimationClip& clip = *playback->Clip();
    if (clip.Loops() || clip.IsScrubbed() || clip.Duration() <= 0 || clip.Next() != state ||
        playback->IsAtEnd()) {
        return std::nullopt;
    }
    // A clip of 2 seconds at a quarter of its length, at speed 1.5, has 0.75 * 2 / 1.5 = 1 second
    // left.
    return Seconds(std::max(1 - playback->NormalizedTime(), 0.0) * clip.Duration() / Speed());
}

Ref<AnimationClip> Animator::FindClip(const QString& state, int layer) const {
    const auto found = std::ranges::find_if(clips, [&](const Ref<AnimationClip>& clip) {
        return (state.isEmpty() || clip->Name() == state) && (layer == AnyLayer || clip->Layer() == layer);
    });
    return found == clips.end() ? nullptr : *found;
}

void Animator::SetTrigger(const QString& trigger) {
    if (HasTrigger(trigger)) {
        // A trigger is held once at most, and setting it again moves it behind the others.
        triggers.removeAll(trigger);
        triggers.append(trigger);
    }
}

bool Animator::HasTrigger(const QString& trigger) const {
    return !trigger.isEmpty() && std::ranges::any_of(clips, [&](const Ref<AnimationClip>& clip) {
        return clip->Trigger() == trigger;
    });
}

void Animator::componentComplete() {
    Component::componentComplete();
    for (const Ref<AnimationClip>& clip : clips) {
        // Connected only now, so a `when` that was true from the outset is not in `wanted`;
        // EnterInitialStates handles it. One that turns false before its clip could start
        // withdraws the request.
        connect(clip.Get(), &AnimationClip::whenChanged, this, [this, changed = clip.Get()] {
            if (changed->When()) {
                wanted.insert(changed);
            } else {
                wanted.remove(changed);
            }
        });
    }
}

void Animator::OnEnable() {
    FrameLoop::Animating.Add(this, &Animator::OnAnimating);
    // Still set after a mere pause, in which case the layers go on from where they were.
    if (!begun) {
        EnterInitialStates();
    }
}

void Animator::OnDisable() {
    FrameLoop::Animating.Remove(this, &Animator::OnAnimating);
    // If the object is still active, only this component was disabled, and that is a pause.
    if (!IsActiveInTree() && !KeepStateOnDisable()) {
        Reset();
    }
}

void Animator::OnAnimating() {
    if (IsActiveAndEnabled()) {
        Advance(Clock::DeltaTime());
    }
}

void Animator::EnterInitialStates() {
    begun = true;
    for (const Ref<AnimationClip>& clip : clips) {
        // The first initial clip declared for a layer wins. Clips with a true `when` then fill
        // just the layers still idle.
        if (clip->IsInitial() && !Current(clip->Layer())) {
            Enter(clip.Get(), 0);
        }
    }
    for (const Ref<AnimationClip>& clip : clips) {
        // A clip in `wanted` is left to TakeRequests, which plays it from its start instead of
        // showing its end.
        if (clip->When() && !wanted.contains(clip.Get()) && !Current(clip->Layer())) {
            Enter(clip.Get(), 1, clip->Loops());
        }
    }
}

void Animator::Enter(AnimationClip* clip, float normalizedTime, bool raisesEvents) {
    const auto playback = std::make_shared<Playback>(clip, Item(), normalizedTime);
    // Must come before Sample, which writes the first animated values; afterwards the originals
    // could no longer be read.
    RememberOriginals(*playback);
    if (const std::shared_ptr<Playback> previous = std::exchange(layers[clip->Layer()], playback)) {
        previous->Abandon();
    }
    if (!raisesEvents) {
        // Abandoning silences the playback's events, yet the Sample below still shows its pose.
        playback->Abandon();
    }
    playback->Sample();
}

void Animator::TakeRequests() {
    for (const Ref<AnimationClip>& clip : clips) {
        if (wanted.contains(clip.Get()) && MayEnter(*clip)) {
            // Removed before entering, so each change to true plays the clip once. A clip that may
            // not enter yet stays in the set.
            wanted.remove(clip.Get());
            Enter(clip.Get(), 0);
        }
    }
    // Works on a copy, since ResetTrigger edits the list inside the loop. A trigger that no clip
    // may take now remains set.
    for (const QString& trigger : QStringList(triggers)) {
        // One trigger can start a clip on several layers, but on each layer just the first that
        // may enter; a second would replace it at once.
        QSet<int> servedLayers;
        for (const Ref<AnimationClip>& clip : clips) {
            if (clip->Trigger() == trigger && !servedLayers.contains(clip->Layer()) && MayEnter(*clip)) {
                servedLayers.insert(clip->Layer());
                ResetTrigger(trigger);
                Enter(clip.Get(), 0);
            }
        }
    }
}

bool Animator::MayEnter(const AnimationClip& clip) const {
    const std::shared_ptr<Playback> current = Current(clip.Layer());
    if (clip.WaitsForEnd() && current && !current->IsAtEnd()) {
        return false;
    }
    // A clip with a `from` list cannot enter an idle layer, as there is no state to match.
    return clip.From().isEmpty() || (current && clip.From().contains(current->Clip()->Name()));
}

void Animator::RememberOriginals(const Playback& playback) {
    for (const Channel& channel : playback.Channels()) {
        const QQmlProperty& property = channel.Property();
        // Putting back the object's own `visible` would undo the very deactivation that asks for it.
        const bool isOwnActiveFlag = property.object() == Item() && property.name() == "visible";
        // The first value recorded is kept, because by the time of a later clip the property may
        // already be animated.
        if (!isOwnActiveFlag && std::ranges::count(originals, property, &OriginalValue::property) == 0) {
            const auto* const item = qobject_cast<QQuickItem*>(property.object());
            const bool isActiveFlag = item && property.name() == "visible";
            // Reading `visible` from an item also gives false when a parent is hidden, and writing
            // that back would hide the item itself.
            originals.append({property, isActiveFlag ? SceneObject::IsActive(item) : property.read()});
        }
    }
}

void Animator::Reset() {
    Stop();
    triggers.clear();
    wanted.clear();
    // Lets the next enabling enter the initial states again.
    begun = false;
    // Stop has already run, so no playback is left to write over the restored values. Emptying the
    // list makes the next playing record afresh.
    for (const auto& [property, value] : std::exchange(originals, {})) {
        Channel::Write(property, value);
    }
}

std::shared_ptr<Playback> Animator::Current(int layer) const {
    const auto found = layers.find(layer);
    return found == layers.end() ? nullptr : found->second;
}

void Animator::SetParameter(const QString& parameter, const QVariant& value) {
    // A name not declared in QML becomes a dynamic property of the object, so HasParameter finds
    // it from then on.
    setProperty(PropertyName(parameter).constData(), value);
}

QVariant Animator::Parameter(const QString& parameter) const {
    return property(PropertyName(parameter).constData());
}

} // namespace Vexlin
