/*
 * Ends the app partway through five operations that spend or grant goods, and checks after a
 * restart that each took effect once or not at all. Play() reads a Ledger from the back end,
 * performs the operation in a run that is killed, launches the app again and reads a second
 * Ledger. The callbacks of the Operation then judge the difference. The sandbox outlives the
 * killed run and is what links the two launches. The tests pick an operation by its index in
 * Operations() and a Moment for the kill.
 */
#include "core/session/AuthorizationManager.h"
#include "engine/time/FrameLoop.h"
#include "features/crafting/data/CraftingService.h"
#include "features/profile/business/ProfileManager.h"
#include "features/trade/business/TradeManager.h"
#include "features/trade/presentation/table/TradeDetailInitializationData.h"
#include "tests/support/app/ChildRun.h"
#include "tests/support/app/Journey.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/ScreenUrls.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"

#include <boost/json/parse.hpp>

#include <iostream>
#include <random>

namespace Vexlin::Testing {
namespace {

/// What the back end holds for the demo collector, and the marks that the five operations leave.
struct Ledger {
    int coins = 0;
    int gems = 0;
    int cards = 0;
    /// The cards of the partner of the trade.
    int partnerCards = 0;
    /// Opened or not: the app may open what it has bought at once.
    int packs = 0;
    // Stays empty when no matching trade is found, so an absent offer is not mistaken for a
    // pending one.
    QString tradeState;
    bool passBought = false;
    int contestEntries = 0;
    int craftsClaimed = 0;
};

// Lets a failed check print the whole ledger, which shows at once whether the goods, the price or
// both went wrong.
std::ostream& operator<<(std::ostream& out, const Ledger& ledger) {
    return out << ledger.coins << " coins, " << ledger.gems << " gems, " << ledger.cards
               << " cards (the partner " << ledger.partnerCards << "), " << ledger.packs
               << " packs, the trade " << ledger.tradeState.toStdString() << ", the pass "
               << (ledger.passBought ? "bought" : "not bought") << ", " << ledger.contestEntries
               << " entries and " << ledger.craftsClaimed << " claims";
}

/// Where the kill falls: once the operation's answer is held back, after the back end has done it, or at a
/// frame counted from the tap that starts it.
const QString FoilsOfferComment = "This foil would finish my set. Deal?";

// The frame counts only when whileHeld is false. A held kill proves the back end had finished; a
// kill at a frame may fall before or after that point.
struct Moment {
    bool whileHeld = false;
    int frame = 0;
};

// Declared early because the callbacks in Operation take a Kills, while Kills in turn holds the
// list of operations.
class Kills;

/// An operation that must finish once or not at all, whenever the app is killed in it.
struct Operation {
    const char* name;
    QString edition;
    /// The request whose answer is held back.
    QString endpoint;
    /// The back end made ready, inside the run that is killed.
    std::function<void(SandboxProcess&)> prepare;
    /// From the signed-in home to the last tap before the operation starts.
    std::function<void(Kills&)> reach;
    /// The tap that starts it.
    std::function<void(Kills&)> start;
    /// Whether the back end holds the operation as done.
    std::function<bool(const Ledger& before, const Ledger& after)> happened;
    /// What the operation done once changes, or nothing if it did not take place.
    std::function<void(const Ledger& before, const Ledger& after, bool done)> expectOnceOrNever;
};

// Builds the account id the sandbox uses for an edition: "Vesk" gives "democollector-vesk". The
// edition is lowered here, so callers pass it as they pass it to the launch.
QString DemoOf(const QString& edition) {
    return "democollector-" + edition.toLower();
}

QString FoilOf(const QString& edition) {
    return "foilfinder-" + edition.toLower();
}

/// Kills the app in the midst of an operation, as a phone's system would, and starts it again: it is
/// signed in, and the operation has happened exactly once or not at all, on the back end and in the app.
class Kills : public Journey {
protected:
    // Reads through a client and the sandbox's records, not through the app under test, so the
    // app's own idea of its balance cannot colour the result. The sign-in has to come before the
    // record lookups, as it is what puts the edition's accounts there.
    Ledger Read(const QString& edition) {
        const QString demo = DemoOf(edition);
        Ledger ledger;
        // The first reader's sign-in seeds the edition.
        SandboxClient reader = sandbox.NewClient();
        reader.app = edition.toLower();
        reader.SignIn("PackRipper");
        ledger.cards = CardsOf(reader, demo);
        ledger.partnerCards = CardsOf(reader, FoilOf(edition));
        const auto profile = sandbox.Record("profiles", demo);
        // A missing profile reads as 0. The numbers are taken as doubles first, which accepts a
        // JSON number however it is stored.
        ledger.coins = profile ? int(profile->at("coins").to_number<double>()) : 0;
        ledger.gems = profile ? int(profile->at("gems").to_number<double>()) : 0;
        for (const boost::json::value& pack : sandbox.Records("pack_instances")) {
            // The comparison yields 0 or 1, so the sum is the number of packs this account owns.
            ledger.packs += pack.as_object().at("owner_id") == boost::json::value(demo.toStdString());
        }
        for (const boost::json::value& trade : sandbox.Records("trades")) {
            const auto& record = trade.as_object();
            const auto* comments = record.if_contains("comments");
            // Sender, receiver and the first comment together pick out the one seeded offer, so
            // another trade between the same two collectors does not stand in for it. The checks
            // on comments run before its first element is read, because a trade may have none.
            if (record.at("from_id") == boost::json::value(FoilOf(edition).toStdString()) &&
                record.at("to_id") == boost::json::value(demo.toStdString()) && comments &&
                comments->is_array() && !comments->as_array().empty() &&
                comments->as_array()[0].at("comment") ==
                    boost::json::value(FoilsOfferComment.toStdString())) {
                ledger.tradeState = QString::fromUtf8(record.at("trade_state").as_string().c_str());
            }
        }
        for (const boost::json::value& instance : sandbox.Records("progression_instances")) {
            const auto& record = instance.as_object();
            const auto* bought = record.if_contains("bonus_purchased");
            // A missing or non-boolean bonus_purchased counts as not bought, and one bought
            // instance is enough to keep the mark set through the rest of the loop.
            ledger.passBought |= record.at("profile_id") == boost::json::value(demo.toStdString()) &&
                                 bought && bought->is_bool() && bought->as_bool();
        }
        for (const boost::json::value& entry : sandbox.Records("contest_instances")) {
            const auto& record = entry.as_object();
            ledger.contestEntries +=
                record.at("profile_id") == boost::json::value(demo.toStdString()) &&
                record.at("contest_definition_id") == boost::json::value("midweek-derby");
        }
        // The key joins the account and the craft, in the same form as the id written when the
        // craft claim is prepared. Without such a record the count stays 0.
        if (const auto craft = sandbox.Record("crafting_runs", demo + "/craft-first-light")) {
            ledger.craftsClaimed = int(craft->at("num_completed").to_number<double>());
        }
        return ledger;
    }

    /// The copies that a collector holds, as a third collector reads their profile.
    static int CardsOf(SandboxClient& reader, const QString& profileId) {
        const SandboxAnswer answer =
            reader.Post("users://profiles/find_one", {{"id", profileId.toStdString()}});
        return int(answer.At("/data/profile/collectible_instance_count").to_number<double>());
    }

    /// Ends the process at the frame, counted from now, as the system kills an app.
    void KillAtFrame(int frame) {
        // The handler is added before the starting tap, so frames that pass during the tap itself
        // count too. It is not removed again, since the process ends inside it.
        FrameLoop::Started.Add(&killer, [this, frame] {
            if (++frames == frame) {
                std::cout << "Killed " << frames << " frames after the tap" << std::endl;
                // _Exit runs no destructors and no exit handlers, so the app gets no chance to
                // save anything on its way out. Buffered output would be lost with it, hence the
                // flush just before.
                std::fflush(nullptr);
                // The exit status is the way a failure recorded in this run can still be known
                // outside it.
                std::_Exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
            }
        });
    }

    void Play(const Operation& operation, Moment moment) {
        SCOPED_TRACE(std::string(operation.name) + (moment.whileHeld
                                                        ? " while its answer is held"
                                                        : " at frame " + std::to_string(moment.frame)));
        const JourneySetup setup{.edition = operation.edition};
        // Read before prepare runs, so anything prepare adds to the back end is not part of this
        // ledger.
        const Ledger before = Read(operation.edition);
        EarlierRun(
            [&] {
                if (operation.prepare) {
                    // Comes before the launch, so the app starts against a back end that is
                    // already set up.
                    operation.prepare(sandbox);
                }
                // A picture that a busy machine fails to fetch is no part of the operation.
                AllowProblem("because of an error: Connection closed");
                LaunchSignedIn("DemoCollector", setup);
                operation.reach(*this);
                if (moment.whileHeld) {
                    // Held only now: the steps in reach may use the same endpoint, and an earlier
                    // hold could catch one of their requests.
                    sandbox.HoldNext(operation.endpoint);
                    operation.start(*this);
                    // Returns once the answer is held, which means the back end has done its part
                    // and the app has not heard of it.
                    StepUntilHeld();
                    std::cout << "Killed while the answer of " << operation.endpoint.toStdString()
                              << " is held" << std::endl;
                    // Leaves the body with the answer still held; the kill is then up to the
                    // ending passed to EarlierRun.
                    return;
                }
                KillAtFrame(moment.frame);
                operation.start(*this);
                // Keeps frames coming until the handler ends the process from within one of these
                // steps. RandomFrame asks for 90 frames at most, so the loop is expected to be cut
                // short.
                for (int second = 0; second < 20; ++second) {
                    StepTime(1s);
                }
            },
            Ending::Kill);
        // What the killed app left unread reaches nobody now.
        sandbox.ReleaseAnswers();
        // Holds and faults belong to the killed run; left in place they could disturb the requests
        // of the restarted app.
        sandbox.ClearFaults();

        AllowErrorLines();
        // A plain launch, without signing in: the session must come from what the killed app had
        // already stored.
        Launch(setup);
        WaitFor("ProfileHeader");
        EXPECT_TRUE(AuthorizationManager::IsLoggedIn()) << "the restart asks for a sign-in";
        const Profile::ProfileModelPtr profile = Profile::ProfileManager::CurrentProfile();
        ASSERT_TRUE(profile);
        EXPECT_EQ(profile->Id(), DemoOf(operation.edition));
        // Gives the restarted app time to take up or repeat what was cut off, so that a second
        // purchase or claim would be in the ledger read next.
        StepTime(5s);
        const Ledger after = Read(operation.edition);
        const bool done = operation.happened(before, after);
        // A held answer was held after the back end had done the operation: its goods must be there.
        EXPECT_TRUE(done || !moment.whileHeld) << "the operation the back end did was lost: " << after;
        // Called with done either way. When the operation did not take place, the callbacks still
        // check that nothing was charged.
        operation.expectOnceOrNever(before, after, done);
        // The app shows what the back end holds, once it has read it again.
        for (int second = 0;
             second < 35 && (profile->Coins() != after.coins || profile->Gems() != after.gems); ++second) {
            // Steps one second at a time, up to 35, and stops early when both balances agree. The
            // profile object was taken after the launch, so the refreshed amounts have to arrive
            // in that same object.
            StepTime(1s);
        }
        EXPECT_EQ(profile->Coins(), after.coins);
        EXPECT_EQ(profile->Gems(), after.gems);
        // Drops the article and joins the rest with hyphens: "a pack purchase" killed at frame 37
        // gives "kills/pack-purchase-37", and a held one ends in "-held".
        Screenshot(QString("kills/%1-%2")
                       .arg(QString(operation.name).section(' ', 1).replace(' ', '-'))
                       .arg(moment.whileHeld ? QString("held") : QString::number(moment.frame)));
    }

    /// A frame within the operation's first seconds; `VEXLIN_KILL_SEED` picks others.
    static int RandomFrame(int salt) {
        // The same seed gives the same frame, so a failure can be repeated by setting the
        // variable. Text that is not a number reads as 0, which is a usable seed as well.
        const quint32 seed = qEnvironmentVariableIsSet("VEXLIN_KILL_SEED")
                                 ? qEnvironmentVariable("VEXLIN_KILL_SEED").toUInt()
                                 : 1230;
        // The salt sets the operations apart: with the default seed, salt 2 starts the generator
        // at 1232. Without it, all of them would be killed at the same frame.
        std::mt19937 random(seed + quint32(salt));
        return std::uniform_int_distribution(1, 90)(random);
    }

    // Passed as the receiver when the frame handler is registered.
    QObject killer;
    // Starts at 0 and is raised before it is compared, so frame 1 is the first one on which the
    // kill can fall.
    int frames = 0;

public:
    /// The first trade screen explains trading once; the explanation is put away.
    void PutAwayTheGuide() {
        // The guide may not come at all, so this waits a moment and looks, where a wait for it
        // would fail on later visits.
        StepTime(1s);
        if (Sees(Term("FTUE/GUIDE_TRADE_CLOSE"))) {
            Tap(Term("FTUE/GUIDE_TRADE_CLOSE"));
            StepTime(1s);
        }
    }

    /// FoilFinder's seeded offer to the demo collector: two of the demo collector's cards for one of
    /// FoilFinder's.
    Trade::TradeModelPtr FoilsOffer(const QString& edition) {
        using namespace Trade;
        auto request = std::make_shared<TradeService::TradeInfoRequest>(TradeManager::CreateTradeInfoRequest(
            QList{TradeState::Pending}, SecondaryTradeFilter::Received, 0));
        for (const TradeModelPtr& trade :
             Await(TradeManager::Instance()->GetTradesAsync(request)).value_or(QList<TradeModelPtr>())) {
            // Skips bulk trades and offers from others. A fetch that fails is treated as an empty
            // list, so the caller gets null in both cases and has to check for it.
            if (trade->TradeInfo->FromId == FoilOf(edition) && !trade->TradeInfo->IsBulk) {
                return trade;
            }
        }
        return nullptr;
    }

    // Takes prices as positive amounts, and a negative one is a gain: with 20 gems before, gems of
    // -10 expects 30 once done and 20 if not. A repeated purchase fails here too, because the
    // price would be missing twice.
    static void ExpectSpentOnce(const Ledger& before, const Ledger& after, bool done, int coins, int gems) {
        EXPECT_EQ(after.coins, done ? before.coins - coins : before.coins) << after;
        EXPECT_EQ(after.gems, done ? before.gems - gems : before.gems) << after;
    }

    // Built on first use and shared afterwards. The tests refer to entries by position, so a new
    // operation belongs at the end, or their indices have to change with it.
    static const std::vector<Operation>& Operations() {
        static const std::vector<Operation> operations{
            {"a pack purchase",
             "Zezezuve",
             "store://purchase",
             {},
             [](Kills& journey) {
                 journey.Tap(Term("NavMenu/STORE"));
                 journey.WaitFor("Offers");
                 journey.StepTime(1s);
                 journey.Tap("Weekend offer");
                 journey.WaitFor(Term("Store/BUY"));
                 journey.StepTime(1s);
                 // Opens the confirmation and stops there; the tap that confirms is left to start,
                 // so that the frame count begins with the purchase itself.
                 journey.Tap(Term("Store/BUY"));
                 journey.WaitFor(Term("Store/PURCHASE_CONFIRMATION_TITLE"));
             },
             [](Kills& journey) { journey.Tap(Term("Common/Ok")); },
             [](const Ledger& before, const Ledger& after) { return after.packs != before.packs; },
             [](const Ledger& before, const Ledger& after, bool done) {
                 // Three packs for 100 coins.
                 EXPECT_EQ(after.packs, done ? before.packs + 3 : before.packs) << after;
                 // Any change in packs counts as done, so a double purchase reaches these checks
                 // as done and fails them: it would bring 6 packs and cost 200 coins where 3 and
                 // 100 are expected.
                 ExpectSpentOnce(before, after, done, 100, 0);
             }},
            {"a season-pass purchase",
             "Zezezuve",
             "progressions://progression_instances/purchase",
             {},
             [](Kills& journey) {
                 journey.Tap(Term("NavMenu/MENU"));
                 journey.WaitFor("ProgressionMenuLevel");
                 journey.Tap(Term("NavMenu/PROGRESSION"));
                 journey.WaitFor("SeasonLevels");
                 journey.StepTime(2s);
                 journey.Tap("SeasonInfoButton");
                 journey.WaitFor("SeasonPassUpsell");
                 journey.Tap("SeasonPassUpsell");
                 journey.WaitFor("PassCost");
             },
             [](Kills& journey) {
                 // Confined to the popup, since the screens beneath it may hold a button of the
                 // same name.
                 journey.Tap(Locator("BuySeasonPass").In("PurchaseProgressionSeasonPassPopup"));
             },
             [](const Ledger&, const Ledger& after) { return after.passBought; },
             [](const Ledger& before, const Ledger& after, bool done) {
                 // The test of whether it happened looks at the later ledger alone, which is
                 // meaningful only if the pass was not owned beforehand.
                 ASSERT_FALSE(before.passBought);
                 ExpectSpentOnce(before, after, done, 0, 500);
             }},
            {"a contest join", "Zezezuve", "contests://contest_instances/join",
             [](SandboxProcess& sandbox) {
                 // Contests are switched on in the remote configuration, and the link to the
                 // contest's details in reach relies on that.
                 sandbox.Control("remote_config",
                                 {{"section", "FeatureStates"}, {"key", "Contests"}, {"value", "On"}});
             },
             [](Kills& journey) {
                 journey.AllowProblem("Failed to find vfx definition");
                 // Goes straight to the contest by its id, the same id that Read() counts entries
                 // for.
                 ASSERT_TRUE(journey.Await(DeepLinkManager::Navigate("contests:details:midweek-derby",
                                                                     DeepLinkSource::LINK_WIDGET)));
                 journey.WaitFor("JoinContest");
                 journey.StepTime(1s);
                 journey.Tap("JoinContest");
                 journey.WaitFor(Term("Contests/MSG_CONFIRM_CONTEST_ENTRY_FEE"));
             },
             [](Kills& journey) { journey.Tap(Term("Common/Ok")); },
             [](const Ledger&, const Ledger& after) { return after.contestEntries > 0; },
             [](const Ledger& before, const Ledger& after, bool done) {
                 ASSERT_EQ(before.contestEntries, 0);
                 // Two entries would also count as done, so this limit is what tells a repeated
                 // join from a single one.
                 EXPECT_LE(after.contestEntries, 1) << "joined twice";
                 ExpectSpentOnce(before, after, done, 50, 0);
             }},
            {"a craft claim", "Vesk", Crafting::CraftingService::CRAFTING_CLAIM_ENDPOINT,
             [](SandboxProcess& sandbox) {
                 // Plants a finished craft that has not been claimed yet. Its id must match the
                 // key Read() looks up, and its 10 gems must match the gain expected below;
                 // changing one without the other breaks the check.
                 const QString demo = DemoOf("Vesk");
                 sandbox.Control(
                     "records", {{"collection", "crafting_runs"},
                                 {"record", boost::json::parse(
                                                QString(R"({"id":"%1/craft-first-light","app":"vesk",)"
                                                        R"("profile_id":"%1","craft_id":"craft-first-light",)"
                                                        R"("state":"claimable","num_completed":0,)"
                                                        R"("ends_at":"2000-01-01T00:00:00.000Z",)"
                                                        R"("redeemable":{"gems":10}})")
                                                    .arg(demo)
                                                    .toStdString())}});
             },
             [](Kills& journey) {
                 journey.Tap("More");
                 journey.Tap(Term("NavBar/CRAFTING"));
                 // Waits for the claim button of this one recipe, which shows that the app has
                 // loaded the planted record.
                 journey.WaitFor(Locator("CraftingClaim").In("CraftingRecipe:craft-first-light"));
                 journey.StepTime(1s);
             },
             [](Kills& journey) {
                 journey.Tap(Locator("CraftingClaim").In("CraftingRecipe:craft-first-light"));
             },
             [](const Ledger&, const Ledger& after) { return after.craftsClaimed > 0; },
             [](const Ledger& before, const Ledger& after, bool done) {
                 // A second claim would raise the count to 2 and also bring 20 gems, so it fails
                 // in two places.
                 EXPECT_LE(after.craftsClaimed, 1) << "claimed twice";
                 ExpectSpentOnce(before, after, done, 0, -10);
             }},
            {"a trade accept",
             "Zezezuve",
             "trading://trades/accept",
             {},
             [](Kills& journey) {
                 const Trade::TradeModelPtr offer = journey.FoilsOffer("Zezezuve");
                 // A failed assertion leaves this callback alone and not the whole run; the
                 // failure is still passed on through the exit status when the kill falls at a
                 // frame.
                 ASSERT_TRUE(offer);
                 // Opens the offer directly from the model just fetched, which avoids depending on
                 // where it stands in a list.
                 Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                                 LayoutDefinitions::GetLocalUserTradeDetailScreen(
                                                     std::make_shared<Trade::TradeDetailInitializationData>(
                                                         offer, false, std::nullopt, true)));
                 journey.WaitFor("Accept");
                 // The guide would otherwise lie over the screen when the button is tapped.
                 journey.PutAwayTheGuide();
                 journey.Tap("Accept");
                 journey.WaitFor(Term("Trades/Proceed"));
             },
             [](Kills& journey) { journey.Tap(Term("Common/Ok")); },
             [](const Ledger&, const Ledger& after) { return after.tradeState == "accepted"; },
             [](const Ledger& before, const Ledger& after, bool done) {
                 ASSERT_EQ(before.tradeState, "pending");
                 // Not done has to mean still pending. A trade that was cancelled or stuck in some
                 // state between would fail here.
                 EXPECT_TRUE(done || after.tradeState == "pending") << after;
                 // Two of the demo collector's cards for one of FoilFinder's, each in one collection only.
                 EXPECT_EQ(after.cards, done ? before.cards - 1 : before.cards) << after;
                 // The partner's side is checked as well, so cards can neither vanish nor be
                 // doubled: with 40 and 30 before, 39 and 31 are expected, and the total stays 70.
                 EXPECT_EQ(after.partnerCards, done ? before.partnerCards + 1 : before.partnerCards) << after;
                 // A price of zero on both sides checks that the trade leaves coins and gems as
                 // they were.
                 ExpectSpentOnce(before, after, done, 0, 0);
             }},
        };
        return operations;
    }
};

TEST_F(Kills, APackPurchaseKilledAfterTheBackEndDidItIsNeitherLostNorRepeated) {
    // The frame is left at 0 and not used. Here the purchase must be found done after the restart;
    // an undone one counts as lost.
    Play(Operations()[0], {.whileHeld = true});
}

TEST_F(Kills, APackPurchaseKilledAtARandomFrameIsNeitherLostNorRepeated) {
    // Either outcome is accepted at a random frame, as long as packs and coins agree with each
    // other.
    Play(Operations()[0], {.frame = RandomFrame(0)});
}

TEST_F(Kills, ASeasonPassPurchaseKilledAfterTheBackEndDidItIsNeitherLostNorRepeated) {
    Play(Operations()[1], {.whileHeld = true});
}

TEST_F(Kills, ASeasonPassPurchaseKilledAtARandomFrameIsNeitherLostNorRepeated) {
    // The salt repeats the operation's index, which gives each random test a starting point of its
    // own.
    Play(Operations()[1], {.frame = RandomFrame(1)});
}

TEST_F(Kills, AContestJoinKilledAfterTheBackEndDidItIsNeitherLostNorRepeated) {
    Play(Operations()[2], {.whileHeld = true});
}

TEST_F(Kills, AContestJoinKilledAtARandomFrameIsNeitherLostNorRepeated) {
    Play(Operations()[2], {.frame = RandomFrame(2)});
}

TEST_F(Kills, ACraftClaimKilledAfterTheBackEndDidItIsNeitherLostNorRepeated) {
    // The one operation that runs in the "Vesk" edition, so its ledgers and its prepared record
    // belong to that edition's accounts.
    Play(Operations()[3], {.whileHeld = true});
}

TEST_F(Kills, ACraftClaimKilledAtARandomFrameIsNeitherLostNorRepeated) {
    Play(Operations()[3], {.frame = RandomFrame(3)});
}

TEST_F(Kills, ATradeAcceptKilledAfterTheBackEndDidItIsNeitherLostNorRepeated) {
    // Both collectors must show the exchange after the restart, since the back end had settled it
    // before the app was killed.
    Play(Operations()[4], {.whileHeld = true});
}

TEST_F(Kills, ATradeAcceptKilledAtARandomFrameIsNeitherLostNorRepeated) {
    Play(Operations()[4], {.frame = RandomFrame(4)});
}

} // namespace
} // namespace Vexlin::Testing
