#include "features/sets/data/SetCollectionService.h"
#include "tests/support/app/Journey.h"

#include "ui/navigation/deeplinks/DeepLinkManager.h"
#include <boost/json/parse.hpp>

namespace Vexlin::Testing {
namespace {

using Sets::SetCollectionService;
using SetDetail = Journey;

TEST_F(SetDetail, WalksFromTheWavesToAVariantsCardsAndBack) {
    LaunchSignedIn();
    ASSERT_TRUE(Await(DeepLinkManager::Navigate("sets:premier", DeepLinkSource::LINK_WIDGET)));
    WaitFor(Term("Sets/ALL_WAVES"));
    EXPECT_EQ(CountSeen("WaveRow"), 3) << "two waves and all of them";
    StepTime(1s);
    Screenshot("sets/detail-waves");

    Tap("Series 1");
    WaitFor("VariantRow");
    EXPECT_EQ(TextOf("SetListTitle"), Term("Sets/VARIANTS"));
    StepTime(1s);
    Screenshot("sets/detail-variants");

    Tap(Locator("VariantRow").Nth(0));
    WaitFor("Series 1 - Base");
    WaitFor("SetCardName");
    StepTime(2s);
    const auto finds = Requests("collectibles://collectible_binder/find");
    ASSERT_FALSE(finds.empty());
    EXPECT_EQ(finds.back().Json().at("filter_fields").at("availability"),
              boost::json::parse(R"({"ne": "coming_soon"})"));
    Screenshot("sets/detail-cards");

    Tap("SetBack");
    WaitFor("VariantRow");
    Tap("SetBack");
    WaitFor("WaveRow");
}

TEST_F(SetDetail, ASingleWaveSetWithOneVariantOpensOnItsCardsAndAnUnknownSetSaysSo) {
    LaunchSignedIn();
    ASSERT_TRUE(Await(DeepLinkManager::Navigate("sets:matchday:matchday-wave-1:matchday-wave-1-base",
                                                DeepLinkSource::LINK_WIDGET)));
    WaitFor("SetCardsTitle");
    ASSERT_TRUE(StepUntil([&] { return TextOf("SetCardsTitle") == "Base"; }));
    EXPECT_TRUE(Sees("VariantAwards"));
    StepTime(1s);
    Screenshot("sets/detail-variant-awards");

    EXPECT_FALSE(Await(DeepLinkManager::Navigate("sets:no-such-set", DeepLinkSource::LINK_WIDGET)));
    WaitFor(Term("Sets/SET_NOT_FOUND"));
}

} // namespace
} // namespace Vexlin::Testing
