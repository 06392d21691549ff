#pragma once

#include "engine/records/Json.h"
#include "features/profile/business/ProfileManager.h"
#include "features/redemption/data/RedemptionResponseData.h"
#include "features/redemption/presentation/celebration/RedemptionCelebrationManager.h"
#include "tests/support/app/Journey.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

namespace Vexlin::Testing {

/// Taps that move a celebration on, wherever it is: on its continue area or the set progress's button, or,
/// while a pack's cards are revealed, on the card on stage. Before anything shows, they do nothing.
class CelebrationTaps : public Journey {
protected:
    bool CelebrationShows() { return Sees("Continue") || Sees("SummaryContinue") || Sees("RevealStage"); }

    void TapCelebration() {
        for (const char* button : {"Continue", "SummaryContinue"}) {
            if (Sees(button)) {
                Tap(button);
                return;
            }
        }
        if (Sees("RevealStage")) {
            hands.Tap(hands.CentreOf(Find<SceneObject>("RevealStage")));
        }
    }

    /// Waits for a celebration to begin, then taps it to its end, skipping where it offers to.
    void FinishCelebration() {
        WaitUntilTrue("the celebration", [] {
            const auto celebration = Redemption::RedemptionCelebrationManager::Instance();
            return celebration && celebration->Playing();
        });
        TapThroughCelebration();
    }

    /// Taps a celebration that shows, whatever it shows, until it is gone.
    void TapThroughCelebration() {
        StepTime(1s);
        for (int taps = 0; taps < TapsToEnd; ++taps) {
            if (Sees(Term("Redemption/SKIP"))) {
                Tap(Term("Redemption/SKIP"));
            } else if (Sees(Term("Redemption/TAP_TO_CONTINUE"))) {
                Tap(Term("Redemption/TAP_TO_CONTINUE"));
            } else if (CelebrationShows()) {
                TapCelebration();
            } else {
                break;
            }
            StepTime(1s);
        }
    }

    /// A claim of one pack of the signed-in user, under an id of the test's own. A pack's cards follow from
    /// its id, and a granted pack's id is new on every run, so now and then all its cards would be ones the
    /// user holds already and the claim would advance no set.
    Redemption::RedemptionResponseDataPtr ClaimPack(const QString& packId, const QString& instanceId) {
        const std::string profile = Profile::ProfileManager::Instance()->ProfileId().toStdString();
        const std::string pack = packId.toStdString();
        sandbox.Control("records", {{"collection", "pack_instances"},
                                    {"record",
                                     {{"id", instanceId.toStdString()},
                                      {"profile_id", profile},
                                      {"owner_id", profile},
                                      {"owner_type", "profile"},
                                      {"pack_id", pack},
                                      {"pack_definition_id", pack},
                                      {"opened", false}}}});
        boost::json::object claim = boost::json::parse(sandbox.Grant({}).body.toStdString()).as_object();
        claim["pack_instance_ids"] = {{instanceId.toStdString(), pack}};
        return std::make_shared<Redemption::RedemptionResponseData>(
            FromJson<Redemption::RedemptionResponseData>(
                QByteArray::fromStdString(boost::json::serialize(claim))));
    }

    /// Enough taps for a pack or two and the rest of a claim, a tap that ends a card's celebration included.
    static constexpr int TapsToEnd = 80;
};

} // namespace Vexlin::Testing
