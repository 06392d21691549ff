/*
 * Builds trades from small JSON texts and pins what TradeModel derives from them: bulk trades,
 * states, whose cards are whose, and which actions are open to the user. The fixture sets the
 * edition and the user's profile id first, since both decide the answers. Trade assembles the JSON
 * and parses it into a model, and IdsOf flattens a side into short texts to compare. The last test
 * builds a trade without server data and shows that its copy can be edited on its own.
 */
#include "features/trade/business/TradeModel.h"
#include "engine/records/Json.h"
#include "features/profile/business/ProfileManager.h"
#include "tests/support/app/TestSettings.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Trade;

constexpr auto Me = "me-zezezuve";
constexpr auto Partner = "partner-zezezuve";

class TradeModelTest : public EngineTest {
protected:
    // `profiles` is initialised before this body runs, so the id can be set here. A derived
    // fixture passes another edition to run the same helpers under other settings.
    explicit TradeModelTest(const QString& edition = "Zezezuve") {
        UseSettings("", edition);
        profiles->SetProfileId(Me);
    }

    /// A trade of `from` to `to`, each side a JSON object of card id to copies, with definitions for the
    /// cards of `defined`.
    static TradeModel Trade(const QString& fromId, const QString& toId, const QString& fromSide,
                            const QString& toSide, const QString& extra = {},
                            const QStringList& defined = {"a", "b", "c"}) {
        QStringList definitions;
        // A card that a side names but `defined` omits ends up without a definition, which is how
        // a test makes a trade with a missing card.
        for (const QString& id : defined) {
            definitions.append(QString(R"({"id":"%1","primary_name":"Card %1"})").arg(id));
        }
        // One arg call with six texts fills the markers in a single pass, so a percent sign inside
        // an inserted JSON text is not taken for a marker. `extra` brings its own leading comma,
        // because an empty one must leave no trailing comma behind the definitions.
        const QString json =
            QString(R"({"id":"t1","trade_state_id":"s1","from_id":"%1","to_id":"%2",)"
                    R"("from_collectibles":{"definition_ids":%3},)"
                    R"("to_collectibles":{"definition_ids":%4},"binder_definitions":[%5]%6})")
                .arg(fromId, toId, fromSide, toSide, definitions.join(','),
                     extra.isEmpty() ? "" : "," + extra);
        return TradeModel(std::make_shared<const TradeData>(FromJson<TradeData>(json)));
    }

    SingletonRef<Profile::ProfileManager> profiles = Profile::ProfileManager::Create();
};

// Writes card a with two copies as "ax2", in the order of the side, so a comparison covers ids,
// counts and order at once.
QStringList IdsOf(const TradeSide& side) {
    QStringList ids;
    for (const auto& [card, count] : side) {
        ids.append(QString("%1x%2").arg(card->Id()).arg(count));
    }
    return ids;
}

TEST_F(TradeModelTest, OneCardAgainstOneWithSeveralCopiesOnASideIsABulkTrade) {
    struct Case {
        const char* from;
        const char* to;
        bool isBulk;
    };
    // Bulk needs exactly one distinct card on both sides and more than one copy on at least one of
    // them. Two cards against one are not bulk, whatever their copies, and neither is a trade with
    // an empty side.
    const Case cases[] = {
        {R"({"a":1})", R"({"b":1})", false}, {R"({"a":3})", R"({"b":1})", true},
        {R"({"a":1})", R"({"b":2})", true},  {R"({"a":2,"c":1})", R"({"b":1})", false},
        {R"({})", R"({"b":2})", false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Trade(Partner, Me, test.from, test.to).TradeInfo->IsBulk, test.isBulk)
            << test.from << " " << test.to;
    }
}

class VeskTradeModelTest : public TradeModelTest {
protected:
    VeskTradeModelTest() : TradeModelTest("Vesk") {}
};

// The same 3 against 1 is bulk under the fixture's default edition, so the edition alone makes the
// difference.
TEST_F(VeskTradeModelTest, AnEditionWithoutTheTradeImprovementsHasNoBulkTrades) {
    EXPECT_FALSE(Trade(Partner, Me, R"({"a":3})", R"({"b":1})").TradeInfo->IsBulk);
}

TEST_F(TradeModelTest, StatesTellWhatIsFinishedAndAnUnknownTextReadsAsPending) {
    struct Case {
        const char* text;
        TradeState state;
        bool inactive;
        bool complete;
    };
    // Accepted is the one state that is complete without being inactive. Inactive and All, despite
    // their names, count as neither.
    const Case cases[] = {
        {"pending", TradeState::Pending, false, false},   {"accepted", TradeState::Accepted, false, true},
        {"expired", TradeState::Expired, true, true},     {"voided", TradeState::Voided, true, true},
        {"declined", TradeState::Declined, true, true},   {"canceled", TradeState::Canceled, true, true},
        {"inactive", TradeState::Inactive, false, false}, {"all", TradeState::All, false, false},
        {"haggling", TradeState::Pending, false, false},
    };
    for (const Case& test : cases) {
        const TradeModel trade =
            Trade(Partner, Me, R"({"a":1})", R"({"b":1})", QString(R"("trade_state":"%1")").arg(test.text));
        EXPECT_EQ(trade.GetTradeState(), test.state) << test.text;
        EXPECT_EQ(trade.Inactive(), test.inactive) << test.text;
        EXPECT_EQ(trade.Complete(), test.complete) << test.text;
    }
    // A trade that carries no state at all reads as pending too.
    EXPECT_EQ(Trade(Partner, Me, R"({"a":1})", R"({"b":1})").GetTradeState(), TradeState::Pending);
}

TEST_F(TradeModelTest, TheSidesAreTheUsersOrThePartnersByWhoProposed) {
    // The user is the receiver here, so the "to" side holds the user's own cards and the "from"
    // side the partner's.
    const TradeModel received =
        Trade(Partner, Me, R"({"a":2})", R"({"b":1,"c":1})", R"("trade_state":"pending")");
    EXPECT_FALSE(received.FromMe());
    EXPECT_EQ(received.OtherId(), Partner);
    EXPECT_EQ(IdsOf(received.MyCollectibles()), QStringList({"bx1", "cx1"}));
    EXPECT_EQ(IdsOf(received.OtherCollectibles()), QStringList({"ax2"}));
    EXPECT_TRUE(received.Acceptable());
    EXPECT_FALSE(received.Cancelable());
    EXPECT_EQ(received.TradeInfo->Type, TradeTargetType::Targeted);

    // With the user as sender the sides swap, and so do the actions: a sender can cancel but not
    // accept.
    const TradeModel sent = Trade(Me, Partner, R"({"a":2})", R"({"b":1})", R"("trade_state":"pending")");
    EXPECT_TRUE(sent.FromMe());
    EXPECT_EQ(sent.OtherId(), Partner);
    EXPECT_EQ(IdsOf(sent.MyCollectibles()), QStringList({"ax2"}));
    EXPECT_FALSE(sent.Acceptable());
    EXPECT_TRUE(sent.Cancelable());

    const TradeModel listing = Trade(Me, "", R"({"a":1})", R"({"b":1})", R"("trade_state":"pending")");
    EXPECT_EQ(listing.TradeInfo->Type, TradeTargetType::Listing);
    // A listing stays closed to action even while it is pending and was proposed by the user.
    EXPECT_FALSE(listing.Actionable());
}

// Accepting such a trade would move a card that the user never saw.
TEST_F(TradeModelTest, ATradeThatNamesACardWithoutItsDefinitionCanBeReadButNotAnswered) {
    ExpectProblem("names the card c without its definition");
    const TradeModel trade =
        Trade(Partner, Me, R"({"a":1})", R"({"b":1,"c":1})", R"("trade_state":"pending")", {"a", "b"});
    // The unknown card is dropped from the side, so the list alone looks complete; HasMissingCards
    // is what tells the two apart.
    EXPECT_EQ(IdsOf(trade.MyCollectibles()), QStringList({"bx1"}));
    EXPECT_TRUE(trade.HasMissingCards());
    EXPECT_FALSE(trade.Actionable());
    EXPECT_FALSE(trade.Acceptable());
}

TEST_F(TradeModelTest, FlaggedCommentsAreLeftOutAndOnlyTheLastCommentSaysWhoSpokeLast) {
    const TradeModel flagged =
        Trade(Partner, Me, R"({"a":1})", R"({"b":1})",
              R"("comments":[{"commenter":"partner-zezezuve","comment":"x","flagged":true}])");
    EXPECT_FALSE(flagged.HasComments());
    // With its one comment left out the thread is empty, and an empty thread does not count as the
    // user having spoken last.
    EXPECT_FALSE(flagged.TradeInfo->CommentModel->MostRecentCommentFromMe());

    // The user speaks first and the partner last, with a flagged comment between them. Two of the
    // three remain, and the user's earlier one does not make the most recent comment theirs.
    const TradeModel talked = Trade(Partner, Me, R"({"a":1})", R"({"b":1})",
                                    R"("comments":[{"commenter":"me-zezezuve","comment":"hi"},)"
                                    R"({"commenter":"partner-zezezuve","comment":"no","flagged":true},)"
                                    R"({"commenter":"partner-zezezuve","comment":"ok"}])");
    ASSERT_TRUE(talked.HasComments());
    const TradeCommentModel& comments = *talked.TradeInfo->CommentModel;
    EXPECT_EQ(comments.TradeComments.size(), 2);
    EXPECT_FALSE(comments.MostRecentCommentFromMe());
    EXPECT_EQ(comments.TradeId, "t1");
    EXPECT_FALSE(comments.IsNewTrade);
}

TEST_F(TradeModelTest, ALocalTradeIsNeverAnsweredAndACopySharesNothingEditable) {
    const TradeModel server = Trade(Partner, Me, R"({"a":1})", R"({"b":1})");
    // The empty side goes in first and becomes the "to" side, as the check of ToCollectibles on
    // `local` shows.
    auto info = std::make_shared<ModifiableTradeInfo>(TradeSide(), server.ToCollectibles(), Partner, Me,
                                                      nullptr, TradeTargetType::Targeted, false, nullptr);
    const TradeModel local(info);
    EXPECT_TRUE(local.LocalOnly());
    EXPECT_TRUE(local.Id().isNull());
    // A local trade is Unknown, whereas a server trade without a state reads as Pending; code that
    // tests for Pending therefore passes over local trades.
    EXPECT_EQ(local.GetTradeState(), TradeState::Unknown);
    EXPECT_FALSE(local.Acceptable());
    EXPECT_FALSE(local.Cancelable());
    EXPECT_FALSE(local.Complete());
    EXPECT_TRUE(local.TradeInfo->CommentModel->IsNewTrade);

    // The copy is changed at two depths, the card side and the comment list inside the comment
    // model. Sharing either the trade info or the comment model would let one of the changes show
    // up in `local`.
    const TradeModelPtr copy = local.Copy();
    copy->TradeInfo->SetToCollectibles(server.FromCollectibles());
    copy->TradeInfo->CommentModel->TradeComments.append(TradeCommentData{});
    EXPECT_TRUE(local.ToCollectibles().isEmpty());
    EXPECT_TRUE(local.TradeInfo->CommentModel->TradeComments.isEmpty());
    EXPECT_EQ(copy->GetTradeState(), TradeState::Unknown);
}

} // namespace
} // namespace Vexlin::Testing
