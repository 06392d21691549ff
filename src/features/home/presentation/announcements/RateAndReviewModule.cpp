/*
 * Shows the rate-the-app prompt as a module of its own. RateAndReviewModule takes the first
 * suitable announcement from the manager, instantiates a panel for it and passes in its handlers
 * as callbacks. The panel fills three pages and shows the one that matches the saved state; the
 * page buttons then either move between pages through SetState or hand the answer to the module.
 * The module shows and hides itself through SetActive, which also writes the visibility setting
 * that the spotlight section uses.
 */
#include "features/home/presentation/announcements/RateAndReviewModule.h"

#include "core/config/FeatureStateSettings.h"
#include "core/logging/VELog.h"
#include "core/prefs/AppSettings.h"
#include "engine/typography/TextItem.h"
#include "features/announcements/business/AnnouncementManager.h"
#include "features/home/presentation/announcements/AnnouncementActions.h"
#include "ui/design/components/ButtonPresenter.h"

namespace Vexlin::Home {
namespace {

using namespace Announcements;

/// The announcement's own words, as they stand; none for an empty one.
StringAndParams Words(const QString& text) {
    return text.isEmpty() ? StringAndParams::Empty() : StringAndParams::Raw(text);
}

} // namespace

void RateAndReviewPage::Awake() {
    // Either corner button may be absent from a page. Both lead to the same handler, so what a tap
    // does is decided by the callback given to Init.
    if (backButton) {
        backButton->OnClick.Add(this, &RateAndReviewPage::OnTypeClicked);
    }
    if (exitButton) {
        exitButton->OnClick.Add(this, &RateAndReviewPage::OnTypeClicked);
    }
}

void RateAndReviewPage::Init(const QString& pageText, Type type, OwnedCallback<> typeCb) {
    text->SetText(pageText);
    // At most one corner button shows: Back hides the exit button, and Exit hides the back button.
    backButton.SetActive(type == Type::Back);
    exitButton.SetActive(type == Type::Exit);
    onType = std::move(typeCb);
}

void RateAndReviewPage::OnTypeClicked() {
    // Runs from a copy because the exit button dismisses the prompt, which hides the module during
    // the call.
    if (const OwnedCallback<> type = onType) {
        type();
    }
}

void RateAndReviewPageStandard::Awake() {
    RateAndReviewPage::Awake();
    acceptButton->OnClick.Add(this, &RateAndReviewPageStandard::OnAccept);
    cancelButton->OnClick.Add(this, &RateAndReviewPageStandard::OnCancel);
}

void RateAndReviewPageStandard::Init(const RateAndReviewPageData& data, OwnedCallback<> acceptCb,
                                     OwnedCallback<> cancelCb, Type type, OwnedCallback<> typeCb) {
    RateAndReviewPage::Init(data.PageBody, type, std::move(typeCb));
    acceptButton->SetText(0, Words(data.PositiveText));
    cancelButton->SetText(0, Words(data.NegativeText));
    onAccept = std::move(acceptCb);
    onCancel = std::move(cancelCb);
}

void RateAndReviewPageStandard::OnAccept() {
    // Taken first: an answer may hide the module, page and all.
    if (const OwnedCallback<> accept = onAccept) {
        accept();
    }
}

void RateAndReviewPageStandard::OnCancel() {
    // Declining on the review page also dismisses the prompt, so this callback runs from a copy
    // too.
    if (const OwnedCallback<> cancel = onCancel) {
        cancel();
    }
}

void RateAndReviewPagePoll::Awake() {
    RateAndReviewPage::Awake();
    rateAndReviewButton->OnClick.Add(this, &RateAndReviewPagePoll::OnReview);
}

void RateAndReviewPagePoll::Init(const QString& id, const PollPageData& data, OwnedCallback<> onReview,
                                 OwnedCallback<QString, QString> onOptionCb, Type type,
                                 OwnedCallback<> typeCb) {
    RateAndReviewPage::Init(data.Body, type, std::move(typeCb));
    // Without this, a second Init on the same page would leave the old options beside the new
    // ones.
    ResetButtons();
    // Unlike the spotlight's poll page, this one makes its option buttons at once, whether or not
    // it is showing.
    for (const PollOptionData& option : data.PollOptionData) {
        const Ref<ButtonPresenter> button =
            buttonTemplate.Instantiate<ButtonPresenter>(buttonParent.GetRef());
        if (!button) {
            continue;
        }
        buttons.append(button);
        button->SetText(0, Words(option.Text));
        // Captured by value: a tap comes after Init's parameters and the loop variable are gone,
        // and each button has to report its own key.
        button->OnClick.Add(this, [onOptionCb, id, key = option.SwrveKey] {
            if (onOptionCb) {
                onOptionCb(id, key);
            }
        });
        button->SetActive(true);
    }
    rateAndReviewButton->SetText(0, Words(data.ReviewText));
    onRateAndReview = std::move(onReview);
}

void RateAndReviewPanel::Init(const std::shared_ptr<const RateAndReviewModel>& model,
                              const RateAndReviewCallbacks& callbacks) {
    // Everything below reads the model; without one the pages are left as they were.
    if (!model) {
        VELog::LogError("Trying to initialize rate and review with invalid data!");
        return;
    }
    using Type = RateAndReviewPage::Type;
    const QString id = model->Id();
    // The callbacks arrive by reference to a temporary made in FetchAnnouncements, so each lambda
    // that needs them keeps a copy, together with the id.
    frontPage->Init(model->GetFrontPage(),
                    {this,
                     [this, id, callbacks] {
                         // The next page is stored and shown first, then the answer is reported
                         // under 0, the front page it was given on.
                         SetState(int(Page::LoveIt), id);
                         callbacks.OnPositiveAction(id, 0);
                     }},
                    {this,
                     [this, id, callbacks] {
                         SetState(int(Page::HateIt), id);
                         callbacks.OnNegativeAction(id, 0);
                     }},
                    Type::Exit, {this, [id, callbacks] { callbacks.OnDismiss(id); }});
    // Accepting and declining both hand a final answer to the module. Back alone stays within the
    // panel and stores the front page again.
    loveItPage->Init(model->GetLoveItPage(), {this, [id, callbacks] { callbacks.OnRateAndReview(id); }},
                     {this, [id, callbacks] { callbacks.OnDismiss(id); }}, Type::Back,
                     {this, [this, id] { SetState(int(Page::Front), id); }});
    hateItPage->Init(id, model->GetFeedbackData(), {this, [id, callbacks] { callbacks.OnRateAndReview(id); }},
                     callbacks.OnSendFeedback, Type::Back,
                     {this, [this, id] { SetState(int(Page::Front), id); }});
    const auto manager = AnnouncementManager::Instance();
    // Opens where the user left off: a saved 2 leads straight to the poll. Without a manager it is
    // the front page.
    UpdateState(manager ? manager->GetAnnouncementState(id) : 0);
}

// Without a manager the page still turns, but the step is not remembered for the next panel.
void RateAndReviewPanel::SetState(int state, const QString& id) {
    if (const auto manager = AnnouncementManager::Instance()) {
        manager->SaveAnnouncementState(id, state);
    }
    UpdateState(state);
}

// Shows one page for 0, 1 or 2, and none for any other number.
void RateAndReviewPanel::UpdateState(int state) {
    frontPage->SetActive(state == int(Page::Front));
    loveItPage->SetActive(state == int(Page::LoveIt));
    hateItPage->SetActive(state == int(Page::HateIt));
}

FeatureState RateAndReviewModule::GetFeatureState() const {
    return FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_HM_RATE_AND_REVIEW,
                                                 FeatureState::On);
}

void RateAndReviewModule::Awake() {
    ClaimableModuleBase::Awake();
    // In any other state nothing is fetched and SetActive is not reached from here, so this module
    // does not overwrite the shared visibility setting.
    if (CurrentFeatureState() == FeatureState::On) {
        FetchAnnouncements();
    }
}

void RateAndReviewModule::OnDestroy() {
    if (panel) {
        // The panel was instantiated at run time, so its whole object is destroyed along with the
        // module, before the base class does its own part.
        Destroy(Ref<QObject>(panel->Object().Get()));
    }
    ClaimableModuleBase::OnDestroy();
}

void RateAndReviewModule::FetchAnnouncements() {
    // Hidden first, so that every way out without a prompt ends right: no manager, an empty list
    // or no suitable announcement.
    SetActive(false);
    const auto manager = AnnouncementManager::Instance();
    const QList<AnnouncementModelPtr> announcements =
        manager ? manager->GetAnnouncements() : QList<AnnouncementModelPtr>();
    for (const AnnouncementModelPtr& announcement : announcements) {
        const auto model =
            announcement && announcement->GetAnnouncementType() == AnnouncementType::RateAndReview
                ? std::dynamic_pointer_cast<const RateAndReviewModel>(announcement)
                : nullptr;
        // The type alone is not enough: an entry that is null, or whose model is not a
        // RateAndReviewModel, is passed over as well.
        if (!model) {
            continue;
        }
        SetActive(true);
        panel = panelTemplate.Instantiate<RateAndReviewPanel>(panelAttach.GetRef());
        if (panel) {
            panel->Init(model, {.OnRateAndReview = {this, &RateAndReviewModule::OnRateAndReview},
                                .OnSendFeedback = {this, &RateAndReviewModule::OnSendFeedback},
                                .OnDismiss = {this, &RateAndReviewModule::OnDismiss},
                                .OnPositiveAction = {this, &RateAndReviewModule::OnPositiveAction},
                                .OnNegativeAction = {this, &RateAndReviewModule::OnNegativeAction}});
        }
        // Only the first match is shown. Given an e-mail question and then two rating prompts, the
        // question is skipped, the first prompt gets the panel and the second is not reached.
        return;
    }
}

void RateAndReviewModule::SetActive(bool active) {
    // Setting and object change together, so the saved value tells whether the module was last
    // shown.
    AppSettings::isAnnouncementsVisible.SetValue(active);
    Object()->SetActive(active);
}

// Hides the module instead of fetching again as the spotlight does, so another rating prompt in
// the list does not step into its place here.
void RateAndReviewModule::RemoveAnnouncement(const QString& id) {
    AnnouncementActions::MarkDismissed(id);
    SetActive(false);
}

} // namespace Vexlin::Home
