/*
 * Checks the caption of an odds bucket by building the expected text from the same format and
 * localized terms.
 */
#include "core/localization/I2Loc.h"
#include "features/store/presentation/odds/OddsDisplayWidget.h"
#include "tests/support/app/ServerTest.h"

namespace Vexlin::Testing {
namespace {

using OddsCaption = ServerTest;

QString Caption(const QString& odds, const QString& card) {
    return QString(Store::OddsBucketCaption::Format).replace("{0}", odds).replace("{1}", card);
}

TEST_F(OddsCaption, ABucketReadsItsOddsOverTheShownCard) {
    Packs::OddsBucketModel bucket;
    bucket.cardsToChooseCount = 2;
    // Reuses one bucket and changes its odds on each call, so the last odds given stay in it.
    const auto name = [&](float odds, int cards, const QString& tier, std::optional<int> limited) {
        bucket.bucketEntryOdds = odds;
        return Store::OddsBucketCaption::GetBucketName(&bucket, cards, tier, "Theo Halonde", limited, true);
    };
    // A bucket of one card is captioned with the card's name, one of several with its tier.
    EXPECT_EQ(name(0.25F, 1, "Gold", std::nullopt), Caption(I2Loc::Get("DPM/ODDS", {1, 4}), "Theo Halonde"));
    EXPECT_EQ(name(0.75F, 3, "Gold", std::nullopt), Caption(I2Loc::Get("DPM/ODDS", {3, 4}), "Gold"));
    // Odds of 1 read as guaranteed, with the plural chosen by the 2 cards to choose; the limit of
    // 50 adds the edition text.
    EXPECT_EQ(name(1, 3, "Gold", 50), Caption(I2Loc::GetPlural("DPM/ALL_GUARANTEED_PLURAL", 2),
                                              I2Loc::Get("DPM/LIMITED_EDITION_BUCKET", {50, "Gold"})));
    // Odds of 0 leave the name alone, without the format around it.
    EXPECT_EQ(name(0, 1, "Gold", std::nullopt), "Theo Halonde");
    EXPECT_EQ(Store::OddsBucketCaption::GetBucketName(nullptr, 1, "Gold", "Theo Halonde", std::nullopt, true),
              " ");
    EXPECT_EQ(Store::OddsBucketCaption::GetBucketName(&bucket, 1, {}, {}, std::nullopt, false), " ");
}

} // namespace
} // namespace Vexlin::Testing
