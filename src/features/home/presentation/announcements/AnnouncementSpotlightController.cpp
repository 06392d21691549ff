/*
 * Runs two sections of home: the announcements and the welcome card.
 * AnnouncementSpotlightController turns the manager's announcements into records that carry its
 * own handlers as callbacks, and AnnouncementSpotlightItem instantiates the panel that fits a
 * record's type. The panel wires its pages to those callbacks; a final answer comes back to the
 * controller, which marks the announcement dismissed and fetches again. WelcomeSpotlightController
 * decides in Start whether the profile is young enough for its card, and remembers in the settings
 * that the card was hidden.
 */
#include "features/home/presentation/announcements/AnnouncementSpotlightController.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "core/prefs/AppSettings.h"
#include "core/time/DateTimeUtility.h"
#include "engine/controls/Button.h"
#include "engine/tasks/Tasks.h"
#include "features/announcements/business/AnnouncementManager.h"
#include "features/articles/data/ArticleModel.h"
#include "features/home/presentation/announcements/AnnouncementActions.h"
#include "features/home/presentation/spotlight/FeatureSpotlightView.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/data/ProfileService.h"
#include "platform/storage/PlayerPrefs.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/trays/PopupWindowData.h"

namespace Vexlin::Home {
namespace {

using namespace Announcements;
using PageType = AnnouncementSpotlightPage::Type;

SingletonRef<AnnouncementManager> Manager() {
    return AnnouncementManager::Instance();
}

} // namespace

// Data without a model leaves the id empty. The derived panels call this first, since they copy
// the id for their callbacks.
void AnnouncementSpotlightPanel::Init(const std::shared_ptr<const AnnouncementSpotlightData>& data) {
    id = data && data->Data ? data->Data->Id() : QString();
}

void AnnouncementSpotlightPanel::SetToCurrentState() {
    // Without a manager there is no saved state, and the card opens at 0, its front page.
    UpdateState(Manager() ? Manager()->GetAnnouncementState(id) : 0);
}

// Saves before showing, so that a card built again later opens on the same page through
// SetToCurrentState. Without a manager the page still changes, but nothing remembers it.
void AnnouncementSpotlightPanel::SetState(int state) {
    if (Manager()) {
        Manager()->SaveAnnouncementState(id, state);
    }
    UpdateState(state);
}

void RateAndReviewSpotlightPanel::Init(const std::shared_ptr<const AnnouncementSpotlightData>& data) {
    AnnouncementSpotlightPanel::Init(data);
    // The extra callbacks live in the derived record and the page texts in the derived model, so
    // both casts must succeed. Otherwise the pages are left as they were and no state is applied.
    const auto record = std::dynamic_pointer_cast<const RateAndReviewSpotlightData>(data);
    const auto model = record ? std::dynamic_pointer_cast<const RateAndReviewModel>(record->Data) : nullptr;
    if (!model) {
        VELog::LogError("Trying to initialize rate and review with invalid data!");
        return;
    }
    // The lambdas below hold their own copy of the id and a share in the record, so they do not
    // depend on the panel's id when they run.
    const QString shown = id;
    frontPage->Init(model->GetFrontPage(),
                    {this,
                     [this, record, shown] {
                         // Page 1 is LoveIt. The new page is stored and shown first, then the
                         // answer is reported under 0, the page it was given on: for the id "rate"
                         // that makes "rate.page_0.positive".
                         SetState(1);
                         record->OnPositiveAction(shown, 0);
                     }},
                    {this,
                     [this, record, shown] {
                         SetState(2);
                         record->OnNegativeAction(shown, 0);
                     }},
                    PageType::Exit, {this, [record, shown] { record->OnDismiss(shown); }});
    // Accepting and declining both finish the prompt here. Only the corner button, of type Back,
    // keeps it: it stores state 0 and returns to the first question.
    loveItPage->Init(model->GetLoveItPage(), {this, [record, shown] { record->OnRateAndReview(shown); }},
                     {this, [record, shown] { record->OnDismiss(shown); }}, PageType::Back,
                     {this, [this] { SetState(0); }});
    // OnSendFeedback is handed on without a lambda, because each option button supplies both the
    // id and its own key.
    hateItPage->Init(shown, model->GetFeedbackData(),
                     {this, [record, shown] { record->OnRateAndReview(shown); }}, record->OnSendFeedback,
                     PageType::Back, {this, [this] { SetState(0); }});
    // Comes after all three pages are filled: showing the poll page makes its option buttons from
    // what its Init was given.
    SetToCurrentState();
}

// The stored number is the value of Page: 2 shows hateItPage and hides the other two. A number
// outside 0 to 2 hides all three.
void RateAndReviewSpotlightPanel::UpdateState(int state) {
    frontPage->SetActive(state == static_cast<int>(Page::Front));
    loveItPage->SetActive(state == static_cast<int>(Page::LoveIt));
    hateItPage->SetActive(state == static_cast<int>(Page::HateIt));
}

void EmailOptInSpotlightPanel::Init(const std::shared_ptr<const AnnouncementSpotlightData>& data) {
    AnnouncementSpotlightPanel::Init(data);
    const auto record = std::dynamic_pointer_cast<const EmailOptInSpotlightData>(data);
    const auto model = record ? std::dynamic_pointer_cast<const EmailOptInModel>(record->Data) : nullptr;
    if (!model) {
        VELog::LogError("Trying to initialize Email Opt In with invalid data!");
        return;
    }
    const QString shown = id;
    frontPage->Init(model->GetFrontPage(),
                    {this,
                     [record, shown] {
                         record->OnPositiveAction(shown, 0);
                         PostChoice(true);
                         // Dismissing comes last, since it makes the controller fetch again and
                         // replace the cards, this one included.
                         record->OnDismiss(shown);
                     }},
                    {this,
                     [record, shown] {
                         record->OnNegativeAction(shown, 0);
                         PostChoice(false);
                         record->OnDismiss(shown);
                     }},
                    PageType::Exit, {});
    SetToCurrentState();
}

// The card has a single page, for state 0, and its own buttons never store another state.
void EmailOptInSpotlightPanel::UpdateState(int state) {
    frontPage->SetActive(state == 0);
}

// Static and free of panel members, so it does not need the card that asked, which the caller
// dismisses right after this call.
Task<> EmailOptInSpotlightPanel::PostChoice(bool isEmailOptedIn) {
    // A local of the coroutine, so it lives across both awaits and is released on every way out.
    LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    const bool sent = co_await Profile::ProfileService::Instance()->PostEmailOptInChoiceAsync(isEmailOptedIn);
    // The device's setting follows the service: it is written only after the choice was sent, and
    // the profile is refreshed after that. A false result leaves both untouched.
    if (sent) {
        AppSettings::SetValueForSetting(AppSettings::RECEIVE_EMAILS_ENABLED, isEmailOptedIn);
        if (const auto profiles = Profile::ProfileManager::Instance()) {
            co_await profiles->RefreshCurrentProfile(true, false, false);
        }
    }
}

void AnnouncementSpotlightItem::Init(const SpotlightDataPtr& data) {
    Object()->SetActive(true);
    // Comes before the checks, so an item given new data, or data it cannot show, does not keep
    // the previous panel.
    RemovePanel();
    const auto record = InitAs<AnnouncementSpotlightData>(data);
    if (!record || !record->Data) {
        return;
    }
    const AnnouncementType type = record->Data->GetAnnouncementType();
    const ObjectTemplate* panelTemplate = type == AnnouncementType::RateAndReview
                                              ? &rateAndReviewPanelTemplate
                                          : type == AnnouncementType::EmailOptIn ? &emailOptInPanelTemplate
                                                                                 : nullptr;
    // Only the two types above have a panel; any other leaves the item active but empty.
    if (!panelTemplate) {
        return;
    }
    panel = panelTemplate->Instantiate<AnnouncementSpotlightPanel>(panelAttach.GetRef());
    if (panel) {
        panel->Init(record);
    }
}

// Destroys the whole object that carries the panel, not just the component. Clearing the reference
// makes a repeated call harmless, which matters because both Init and OnDestroy come through here.
void AnnouncementSpotlightItem::RemovePanel() {
    if (panel) {
        Destroy(Ref<QObject>(panel->Object().Get()));
    }
    panel = nullptr;
}

void AnnouncementSpotlightItem::OnDestroy() {
    RemovePanel();
    FeatureSpotlightItem::OnDestroy();
}

void AnnouncementSpotlightController::Awake() {
    // Read once and kept: OnEnable checks this member, which is Off until it is set here.
    featureState = FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_HM_ANNOUNCEMENTS,
                                                         FeatureState::On);
    view->Init(I2Loc::Get("Home/SPOTLIGHT_ANNOUNCEMENTS"), 1, {}, featureState);
    if (featureState == FeatureState::On) {
        // Starts from the saved visibility; the fetch in OnEnable then sets it anew.
        SetVisible(AppSettings::isAnnouncementsVisible.Value());
    }
}

void AnnouncementSpotlightController::OnEnable() {
    if (featureState == FeatureState::On) {
        FetchAnnouncements();
    }
}

// Keeps the setting and the section in step. RateAndReviewModule writes the same setting, so its
// value is that of whichever wrote last.
void AnnouncementSpotlightController::SetVisible(bool visible) {
    AppSettings::isAnnouncementsVisible.SetValue(visible);
    sectionRoot->SetActive(visible);
}

void AnnouncementSpotlightController::FetchAnnouncements() {
    view->ShowLoadingScreen();
    const QList<AnnouncementModelPtr> announcements =
        Manager() ? Manager()->GetAnnouncements() : QList<AnnouncementModelPtr>();
    if (!announcements.isEmpty()) {
        QList<SpotlightDataPtr> records;
        for (const AnnouncementModelPtr& model : announcements) {
            std::shared_ptr<AnnouncementSpotlightData> record;
            if (model->GetAnnouncementType() == AnnouncementType::RateAndReview) {
                // The panel casts its data back to this very type, so the kind of record must
                // match the type of the model it carries.
                auto rate = std::make_shared<RateAndReviewSpotlightData>();
                rate->OnRateAndReview = {this, &AnnouncementSpotlightController::OnRateAndReview};
                rate->OnSendFeedback = {this, &AnnouncementSpotlightController::OnSendFeedback};
                record = rate;
            } else if (model->GetAnnouncementType() == AnnouncementType::EmailOptIn) {
                record = std::make_shared<EmailOptInSpotlightData>();
            } else {
                // An announcement of another type gets no card, and skipping it here keeps a null
                // record from reaching the assignments below.
                continue;
            }
            record->Data = model;
            record->OnDismiss = {this, &AnnouncementSpotlightController::OnDismiss};
            record->OnPositiveAction = {this, &AnnouncementSpotlightController::OnPositiveAction};
            record->OnNegativeAction = {this, &AnnouncementSpotlightController::OnNegativeAction};
            records.append(record);
        }
        view->SetData(records);
    }
    view->HideLoadingScreen();
    SetVisible(!announcements.isEmpty());
}

void AnnouncementSpotlightController::RemoveAnnouncement(const QString& id) {
    // Marked first, because the fetch asks the manager for its list again and builds the cards
    // from that.
    AnnouncementActions::MarkDismissed(id);
    FetchAnnouncements();
}

void WelcomeSpotlightItem::Awake() {
    gettingStartedButton->Clicked.Add(this, &WelcomeSpotlightItem::GoToHowToArticles);
    hideWelcomeAnnouncementButton->Clicked.Add(this, &WelcomeSpotlightItem::OnHide);
}

void WelcomeSpotlightItem::Init(const SpotlightDataPtr& data) {
    Object()->SetActive(true);
    if (const auto record = InitAs<WelcomeSpotlightData>(data)) {
        onHide = record->OnHideWelcomeSpotlight;
    }
}

void WelcomeSpotlightItem::OnHide() {
    // The copy is what gets called, so it stays whole even if the item or its member is replaced
    // meanwhile.
    if (const OwnedCallback<> hide = onHide) {
        hide();
    }
}

void WelcomeSpotlightItem::GoToHowToArticles() {
    AnalyticsManager::TrackEvent("Announcements.GetStarted");
    QList<Articles::ArticleFilterType> filters;
    // The kinds are authored as plain numbers and become the enum type here; an empty list gives
    // an empty filter.
    for (const int type : howToArticleFilterTypes) {
        filters.append(Articles::ArticleFilterType(type));
    }
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                    LayoutDefinitions::GetArticlesScreen(Value::Box(filters)),
                                    {.clearStack = true});
}

// True while the given time lies less than fourteen days back. A profile created ten days ago is
// later than the limit and passes, one created twenty days ago does not. The comparison is strict,
// so exactly fourteen days fails.
bool WelcomeSpotlightController::CheckIfProfileIsTwoWeeksOld(const DateTime& checkTime) {
    return checkTime > DateTimeUtility::UtcNow().AddDays(-TwoWeeksInDays);
}

void WelcomeSpotlightController::Start() {
    const FeatureState state =
        FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_HM_WELCOME, FeatureState::On);
    view->Init(I2Loc::Get("Home/SPOTLIGHT_WELCOME"), 1, {}, state);
    // Checked before the age: once hidden, by the user or for its age, the card stays away
    // whichever profile is current.
    if (AppSettings::welcomeAnnouncementHidden.Value()) {
        sectionRoot->SetActive(false);
        return;
    }
    const auto profile = Profile::ProfileManager::CurrentProfile();
    const DateTime created = profile ? DateTime::ParseOrMin(profile->CreatedAt()) : DateTime::MinValue();
    // Without a creation time that reads, this profile's age cannot be told: the card is not offered to it,
    // but stays for a later profile on the device that is young enough.
    if (created.IsMinValue()) {
        sectionRoot->SetActive(false);
        return;
    }
    AppSettings::showWelcomeAnnouncment.SetValue(CheckIfProfileIsTwoWeeksOld(created));
    PlayerPrefs::Save();
    if (!AppSettings::showWelcomeAnnouncment.Value()) {
        // Being too old is stored as hidden, so later starts end at the first check and do not
        // look at the profile.
        HideWelcomeSpotlight();
        return;
    }
    // The view gets its one card a single time, and only in the On state; any other state is left
    // to SetStateForSection below.
    if (state == FeatureState::On && !initalized) {
        auto record = std::make_shared<WelcomeSpotlightData>();
        record->OnHideWelcomeSpotlight = {
            this, &WelcomeSpotlightController::ShowHideWelcomeSpotlightConfirmationPopup};
        view->SetData(QList<SpotlightDataPtr>{record});
        initalized = true;
    }
    FeatureStateSettings::SetStateForSection(view.GetRef(), state);
}

// Reached from the age check in Start and from the popup's Ok button. The setting is what keeps
// the card away at later starts; the last line hides it now.
void WelcomeSpotlightController::HideWelcomeSpotlight() {
    AppSettings::welcomeAnnouncementHidden.SetValue(true);
    PlayerPrefs::Save();
    sectionRoot->SetActive(false);
}

void WelcomeSpotlightController::ShowHideWelcomeSpotlightConfirmationPopup() {
    const Ref<PopupManager> popups = PopupManager::Instance();
    // With no popup manager the question cannot be asked, so nothing is hidden.
    if (!popups) {
        return;
    }
    // Cancel carries an empty callback, so only Ok leads to HideWelcomeSpotlight.
    popups->ShowConfigurablePopup(PopupWindowData(
        {}, I2Loc::Get("Home/SPOTLIGHT_WELCOME_POPUP"), {},
        {PopupButtonData(I2Loc::Get("Common/Cancel"), {}, PopupButtonData::Style::Muted, true),
         PopupButtonData(I2Loc::Get("Common/Ok"),
                         {this, &WelcomeSpotlightController::HideWelcomeSpotlight})}));
}

} // namespace Vexlin::Home
