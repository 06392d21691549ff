#include "engine/records/Json.h"
#include "engine/typography/TextItem.h"
#include "features/campaigns/presentation/hub/CampaignInfoViews.h"
#include "features/campaigns/presentation/hub/CampaignJoinController.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Campaigns;
using CampaignHubItemView = EngineTest;

// An entry whose template leaves out its picture, its buttons and its failed look still wakes, and shows a
// failed joined campaign by its words and its tiers.
TEST_F(CampaignHubItemView, AnEntryWithoutItsPictureButtonsOrFailedLookStillShowsItsCampaign) {
    const Ref<SceneObject> entry = Instantiate(R"(CampaignHubItemTemplate {
        logic.campaignImage: null; logic.textureFetchAsync: null; logic.detailViewButton: null
        logic.campaignInfoButton: null; logic.failedImageMaterial: null; logic.failedSpriteTogglePropertyField: null
    })");
    const Ref<CampaignHubItem> item = entry->GetComponentInChildren<CampaignHubItem>(Inactive::Include);
    ASSERT_TRUE(item);
    StepFrames(2);
    const auto model =
        std::make_shared<CampaignModel>(std::make_shared<CampaignDTO>(FromJson<CampaignDTO>(R"({
        "id": "c", "title": "Rookie Rally", "status": "live", "image": "rally.png",
        "end_at": "2030-01-01T00:00:00Z",
        "joined_journey": {"id": "j", "status": "failed", "total_tier_count": 3, "completed_tier_count": 1}})")));
    item->Init(model, true, false, false);
    item->SetFailedState(false);
    StepFrames(2);
    EXPECT_EQ(entry->Find("CampaignName")->GetComponent<TextItem>()->PlainText(), "Rookie Rally");
    item->OnCampaignSelected();
}

// A join view laid out with its words alone still wakes, and showing or hiding its button and notes passes
// over the ones it lacks.
TEST_F(CampaignHubItemView, AJoinViewWithoutItsButtonAndNotesStillShowsItsWords) {
    const Ref<SceneObject> host = Instantiate(R"(Item {
        JoinCampaignView { campaignDescriptionText: words }
        Label { id: words; objectName: "Words" }
    })");
    const Ref<JoinCampaignView> view = host->GetComponentInChildren<JoinCampaignView>();
    ASSERT_TRUE(view);
    StepFrames(2);
    view->SetComingSoon(true);
    view->SetJourneyCompleted(true);
    view->SetJourneyJoinButton(false);
    view->SetCampaignDescriptionText("Climb three tiers");
    EXPECT_EQ(host->Find("Words")->GetComponent<TextItem>()->PlainText(), "Climb three tiers");
}

} // namespace
} // namespace Vexlin::Testing
