#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "features/announcements/business/AnnouncementManager.h"
#include "features/home/presentation/announcements/AnnouncementSpotlightController.h"
#include "tests/support/engine/ToolkitTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Home;

TEST_F(ToolkitTest, TheRateTheAppCardMakesThePollsAnswersAsThePollShows) {
    Show(R"(Item { width: 1000; height: 700
                AnnouncementSpotlightItemTemplate { objectName: "card"; anchors.fill: parent } })");
    auto record = std::make_shared<RateAndReviewSpotlightData>();
    record->Data = Announcements::AnnouncementService::FetchAnnouncements().at(0);
    QStringList heard;
    record->OnSendFeedback = {Lifetime::Forever(),
                              [&](const QString& id, const QString& key) { heard << id + " " + key; }};
    const Ref<SceneObject> card = Named("card");
    card->GetComponent<AnnouncementSpotlightItem>()->Init(record);
    StepFrames();
    const auto tap = [&](const QString& page, const QString& button) {
        card->FindDescendant(page)->FindDescendant(button)->GetComponent<Button>()->Clicked.Raise();
    };
    const auto options = [&] {
        QStringList texts;
        for (const auto& option :
             card->GetComponentsInChildren<PollSpotlightOptionButton>(Inactive::Include)) {
            texts << option->Object()->GetComponentInChildren<TextItem>()->PlainText();
        }
        return texts;
    };
    EXPECT_EQ(options(), QStringList{}) << "the card opens on its question, and the poll is not built";

    // The answer "not really" leads to the poll, which shows every answer, in order.
    tap("AnnouncementFront", "AnnouncementNo");
    const QStringList shown = options();
    ASSERT_EQ(shown.size(), 8);
    EXPECT_EQ(shown.front(), "NAVIGATION");
    card->GetComponentsInChildren<PollSpotlightOptionButton>().at(1)->GetComponent<Button>()->Clicked.Raise();
    EXPECT_EQ(heard, QStringList{"ANNOUNCEMENT.20.8.0 poll1_992019.content_and_odds"});

    // Back on the question and on to the poll again: the answers are made once.
    tap("AnnouncementPoll", "AnnouncementBack");
    tap("AnnouncementFront", "AnnouncementNo");
    EXPECT_EQ(options().size(), 8);
}

} // namespace
} // namespace Vexlin::Testing
