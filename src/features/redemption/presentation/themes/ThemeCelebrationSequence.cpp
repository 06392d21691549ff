/*
 * Frames a celebration in a themed opening and closing, and runs the framed step between them. A
 * property field turns a flow's value into theme data, and the driver hands that to the sequence,
 * waits for the intro, executes its content and asks for the outro. The sequence is a state
 * machine around named directors; the views it gathers load their theme values before the intro
 * starts. The driver's phase and the sequence's state are separate and must advance together.
 * Cancellation tokens and state checks keep a late callback or fetch from acting on a run that has
 * moved on.
 */
#include "features/redemption/presentation/themes/ThemeCelebrationSequence.h"

#include "core/assets/TextureManager.h"
#include "core/config/URLs.h"
#include "core/motion/GyroscopeManager.h"
#include "engine/events/EngineLog.h"
#include "engine/events/OwnedCallback.h"
#include "engine/rendering/Material.h"
#include "engine/space/Renderer.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"
#include "engine/typography/TextItem.h"
#include "ui/directors/DirectorSet.h"
#include "ui/loading/LoadingManager.h"
#include "ui/widgets/images/TextureFetchAsync.h"

namespace Vexlin::Redemption {

// The data and the views.

ThemeCelebrationSequenceData::ThemeCelebrationSequenceData(ThemeDataPtr theme) : Theme(std::move(theme)) {
    using Sequence = ThemeCelebrationSequence;
    const QString key = Theme ? Theme->Key : QString();
    const QString outro = Theme ? Theme->OutroKey() : QString(ThemeData::OUTRO);
    // The outro is registered under the theme's own key because the End state later asks for the
    // director by that same key. Without a theme both sides fall back to the default outro name.
    DirectorySetGroups.Set(Sequence::THEME_GROUP,
                           {key,
                            {Sequence::BG_OPEN_KEY, Sequence::BG_CLOSE_KEY, Sequence::CAMERA_IN_KEY,
                             Sequence::CAMERA_OUT_KEY, Sequence::THEME_INTRO, Sequence::THEME_NEXT, outro}});
}

Task<bool> ThemeCelebrationView::Init(ThemeDataPtr /*data*/, CancellationToken /*token*/) {
    co_await Delay(Seconds(0));
    co_return true;
}

// Fills in the two tier numbers, then fetches the picture across two waits. The frame may be
// initialised again or destroyed during either wait, so the tokens are checked after each one
// before the material is touched.
Task<bool> CampaignCelebrationView::Init(ThemeDataPtr data, CancellationToken token) {
    ReleaseTexture();
    // A later Init, or the frame's end, gives up this one's picture: what it fetches is handed back under its
    // own address, never shown.
    const CancellationToken superseded = pictureFetch.Renew();
    // The cast gives null both for missing data and for a theme of another kind. The false
    // returned here does not stop the celebration, since WaitForViews ignores how a view's task
    // ended.
    const auto campaign = std::dynamic_pointer_cast<const CampaignThemeData>(data);
    if (!campaign) {
        EngineLog::Error("Campaign theme data is null");
        co_return false;
    }
    // Tier 3 shows "2" and "3", and tier 1 shows "0" and "1".
    previousTierText.SetText(QString::number(campaign->Tier - 1));
    currentTierText.SetText(QString::number(campaign->Tier));
    const QString address = campaign->ImageURL;
    if (address.isEmpty()) {
        co_return true;
    }
    if (textureFetch) {
        textureFetch->Init(address);
        co_await textureFetch->Fetch();
    }
    if (!meshRenderer || superseded.IsCancelled()) {
        co_return true;
    }
    // Linking the tokens lets either the end of the sequence's run or a newer Init on this view
    // cancel the fetch.
    const TextureResult result = co_await TextureManager::Instance()->FetchTextureAsync(
        address, CancellationSource::Linked({token, superseded}).Token(), true);
    // A texture can still arrive after cancellation. It was never stored in shownTexture, so
    // ReleaseTexture would not find it and it has to be handed back here.
    if (token.IsCancelled() || superseded.IsCancelled()) {
        if (result.Texture) {
            TextureManager::Instance()->FreeTexture(address, result.Texture, true);
        }
        co_return true;
    }
    if (const Ref<Material> material = meshRenderer->GetMaterial(); material && result.Texture) {
        material->SetMainTexture(result.Texture);
        // The texture and its address are recorded together because ReleaseTexture needs both to
        // hand the picture back.
        shownTexture = result.Texture;
        url = address;
    } else if (result.Texture) {
        TextureManager::Instance()->FreeTexture(address, result.Texture, true);
    }
    co_return true;
}

// Cancels a fetch still under way before dropping the shown picture, so that an Init waiting on
// one cannot put its texture up afterwards. The material is cleared only while it still holds this
// picture; a texture set by someone else stays.
void CampaignCelebrationView::ReleaseTexture() {
    pictureFetch.Cancel();
    if (shownTexture) {
        TextureManager::Instance()->FreeTexture(url, shownTexture, false);
        const Ref<Material> material = meshRenderer ? meshRenderer->GetMaterial() : Ref<Material>();
        // What is handed back is no longer this frame's to show.
        if (material && material->MainTexture() == shownTexture) {
            material->SetMainTexture(nullptr);
        }
    }
    shownTexture.reset();
    url.clear();
}

// The sequence.

void ThemeCelebrationSequence::Init(const DirectorSetSequenceData& data, OwnedCallback<> completeCb,
                                    OwnedCallback<> iterateCb) {
    Reset();
    if (const auto* own = dynamic_cast<const ThemeCelebrationSequenceData*>(&data)) {
        // The driver passes a temporary, so a copy is kept. It is stored before the base Init so
        // that a view added during that call already finds its theme.
        themeData = std::make_shared<ThemeCelebrationSequenceData>(*own);
    }
    DirectorSetSequence::Init(data, std::move(completeCb), std::move(iterateCb));
}

void ThemeCelebrationSequence::ViewAdded(const Ref<SceneObject>& view, const QString& /*groupKey*/,
                                         const QString& /*setKey*/) {
    const auto themed = view->GetComponent<ThemeCelebrationView>();
    if (themed && themeData) {
        // The view's work is started here but awaited later, in WaitForViews, which holds the
        // intro back until each task has ended.
        viewTasks.append(themed->Init(themeData->Theme, cancellationToken.Token()));
    }
}

QStringList ThemeCelebrationSequence::ThemeKeys() const {
    return {THEME_INTRO, THEME_NEXT, OutroKey()};
}

QString ThemeCelebrationSequence::OutroKey() const {
    return themeData && themeData->Theme ? themeData->Theme->OutroKey() : QString(ThemeData::OUTRO);
}

void ThemeCelebrationSequence::PlayTheme(OwnedCallback<> completeCb) {
    // The callback is stored before Play, since the Intro state reads it and may call it at once
    // when there is no intro director.
    IntroThemeCb = std::move(completeCb);
    Play();
}

void ThemeCelebrationSequence::Play() {
    // Without theme data there is nothing to play, so the sequence goes straight to Exit and
    // completes. The intro callback does not run in that case.
    EnterState(themeData ? SequenceState::Init : SequenceState::Exit);
}

void ThemeCelebrationSequence::PlayNext() {
    if (state != SequenceState::End && state != SequenceState::Exit) {
        EnterState(SequenceState::Next);
    }
}

void ThemeCelebrationSequence::EndTheme(OwnedCallback<> completeCb) {
    if (state == SequenceState::End || state == SequenceState::Exit) {
        return;
    }
    OutroThemeCb = std::move(completeCb);
    EnterState(SequenceState::End);
}

// Serves both taps and the outro's own end. In End it finishes the sequence, in Intro it reports
// the intro as over, and in the other states it does nothing, so an outro ending after a tap finds
// Exit and changes nothing.
void ThemeCelebrationSequence::Skip() {
    if (state == SequenceState::End) {
        EndSequence(OutroThemeCb);
    } else if (state == SequenceState::Intro && IntroThemeCb) {
        // The callback may move the driver on, and the state with it.
        const OwnedCallback<> callback = IntroThemeCb;
        callback();
    }
}

void ThemeCelebrationSequence::SkipIntro() {
    if (state == SequenceState::Intro) {
        Skip();
    }
}

void ThemeCelebrationSequence::EndSequence(OwnedCallback<> endCb) {
    if (state == SequenceState::None || state == SequenceState::Exit) {
        return;
    }
    // These three lists together name the same seven directors that the data's constructor
    // registers.
    StopDirectors(ThemeKeys() + BackgroundKeys() + CameraKeys());
    EnterState(SequenceState::Exit);
    if (endCb) {
        endCb();
    }
}

void ThemeCelebrationSequence::EnterState(SequenceState next) {
    // The state is set before anything plays, so a callback that fires during the switch sees the
    // new state.
    state = next;
    const OwnedCallback<> skipIntro(this, &ThemeCelebrationSequence::SkipIntro);
    switch (next) {
    case SequenceState::None:
        break;
    case SequenceState::Init:
        EngineLog::Info(Format("--- Playing themed celebration ({0})---",
                               themeData && themeData->Theme ? themeData->Theme->Key : QString()));
        waitingForViews = WaitForViews(cancellationToken.Token());
        break;
    case SequenceState::Intro:
        PlayDirector(THEME_GROUP, BG_OPEN_KEY);
        PlayDirector(THEME_GROUP, CAMERA_IN_KEY);
        // The intro's end and its "ForceIntroEnd" event share one callback, which may therefore
        // run twice. With no intro to play, the callback is run directly, or the driver would go
        // on waiting.
        if (!PlayDirector(THEME_GROUP, THEME_INTRO, 0, skipIntro,
                          {{THEME_FORCEINTRO_ENDING_KEY, skipIntro}}) &&
            IntroThemeCb) {
            const OwnedCallback<> callback = IntroThemeCb;
            callback();
        }
        break;
    case SequenceState::Next:
        StopDirector(THEME_GROUP, THEME_NEXT);
        PlayDirector(THEME_GROUP, THEME_NEXT);
        break;
    case SequenceState::End:
        StopDirector(THEME_GROUP, THEME_INTRO);
        StopDirector(THEME_GROUP, THEME_NEXT);
        // A theme without an outro director goes through Skip at once, which ends the sequence
        // just as the outro's end would.
        if (!PlayDirector(THEME_GROUP, OutroKey(), 0,
                          OwnedCallback<>(this, &ThemeCelebrationSequence::Skip))) {
            Skip();
        }
        break;
    case SequenceState::Exit:
        StopDirector(THEME_GROUP, BG_CLOSE_KEY);
        StopDirector(THEME_GROUP, CAMERA_OUT_KEY);
        Complete();
        break;
    }
}

Task<> ThemeCelebrationSequence::WaitForViews(CancellationToken token) {
    if (!viewTasks.isEmpty()) {
        const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
        // The loop runs over a copy because Reset may clear viewTasks while a task is being
        // awaited.
        for (const Task<bool>& task : QList(viewTasks)) {
            // However a view's initialisation ended, the frame goes on.
            co_await WhenAny(QList<Task<>>{task});
        }
    }
    // Reset cancels the token of the run it ends, so a wait left over from that run does not start
    // an intro in the next one.
    if (!token.IsCancelled()) {
        EnterState(SequenceState::Intro);
    }
}

void ThemeCelebrationSequence::Reset() {
    state = SequenceState::None;
    viewTasks.clear();
    if (!cancellationToken.IsCancelled()) {
        cancellationToken.Cancel();
    }
    // A cancelled source stays cancelled, so the next run needs a new one for its views and its
    // wait.
    cancellationToken = CancellationSource();
    if (const auto gyroscope = GyroscopeManager::Instance()) {
        gyroscope->EnableGyro(false, this);
    }
    DirectorSetSequence::Reset();
}

// The driver.

void SequenceActionThemeCelebration::playNext() {
    Guarded([&] {
        // Beats are passed on only during the content. One sent during the intro would take the
        // sequence out of its Intro state, and the intro's end would then no longer reach the
        // driver.
        if (phase == Phase::Content) {
            sequence->PlayNext();
        }
    });
}

Task<bool> SequenceActionThemeCelebration::ExecuteInternal() {
    if (!theme) {
        co_return co_await content->Execute();
    }
    // The callbacks capture these by value, so one that runs late does not refer to a finished
    // coroutine's locals. TrySetResult is used because the intro callback can run more than once.
    const TaskCompletionSource<> completed;
    const TaskCompletionSource<> introOver;
    const TaskCompletionSource<> outroOver;
    sequence->Init(ThemeCelebrationSequenceData(theme), {this, [completed] { completed.TrySetResult(); }},
                   {});
    phase = Phase::Intro;
    sequence->PlayTheme({this, [introOver] { introOver.TrySetResult(); }});
    co_await WhenAny(introOver.GetTask(), completed.GetTask());
    // An intro cut short by a tap lands on its last frame, so that its card does not cover the rewards.
    if (const Ref<DirectorSet> intro = sequence->GetDirectorSet(ThemeCelebrationSequence::THEME_GROUP,
                                                                ThemeCelebrationSequence::THEME_INTRO);
        intro && !intro->IsComplete()) {
        intro->JumpToEnd();
    }
    phase = Phase::Content;
    const bool result = !IsCancelled() ? co_await content->Execute() : true;
    phase = Phase::Outro;
    sequence->EndTheme({this, [outroOver] { outroOver.TrySetResult(); }});
    // EndTheme drops its callback when the sequence is already ending, for instance after a
    // cancel, so the sequence's completion also ends this wait.
    co_await WhenAny(outroOver.GetTask(), completed.GetTask());
    phase = Phase::Idle;
    co_return result;
}

bool SequenceActionThemeCelebration::Iterate() {
    switch (phase) {
    case Phase::Intro:
    case Phase::Outro:
        sequence->Skip();
        return true;
    case Phase::Content:
        return content->Iterate();
    case Phase::Idle:
        break;
    }
    return SequenceAction::Iterate();
}

// Ending the sequence takes it to Exit and completes it, which releases a driver waiting on the
// intro or outro. A sequence that never started is left alone by EndSequence.
void SequenceActionThemeCelebration::CancelInternal() {
    content->Cancel();
    sequence->EndSequence({});
}

void SequenceActionThemeCelebration::Cleanup() {
    content->Cleanup();
    // A phase other than Idle means the run did not reach its end, so the sequence still has
    // views, tasks and a live token to give up.
    if (phase != Phase::Idle) {
        sequence->Reset();
    }
    phase = Phase::Idle;
    SequenceAction::Cleanup();
}

Task<TaskOutcome> ThemeCelebrationPropertyField::SetValue(Value value) {
    const auto wrapper = value.AsObject<Fields::IPropertyFieldWrapper>();
    if (!wrapper) {
        step->SetTheme(nullptr);
        return Done();
    }
    // The campaign type is tried first because it also fits the general wrapper, which would carry
    // over the key alone. An empty image name stays empty, so the view sees that there is no
    // picture to fetch.
    if (const auto campaign = std::dynamic_pointer_cast<CampaignThemeModel>(wrapper)) {
        // The model names the campaign's picture; the view fetches it by its address.
        const QString picture =
            campaign->ImageURL().isEmpty() ? QString() : URLs::GetCampaignsImageUrl(campaign->ImageURL());
        step->SetTheme(std::make_shared<CampaignThemeData>(campaign->Key(), picture, campaign->CurrentTier(),
                                                           campaign->IsComplete()));
    } else {
        step->SetTheme(std::make_shared<ThemeData>(wrapper->Key()));
    }
    return Done();
}

void ThemeCelebrationPropertyField::Cleanup() {
    step->SetTheme(nullptr);
}

} // namespace Vexlin::Redemption
