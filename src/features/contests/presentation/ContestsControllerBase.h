#pragma once

#include "engine/text/EnumNames.h"
#include "engine/text/Format.h"
#include "features/collection/presentation/detail/CollectibleDetailModeData.h"
#include "features/contests/business/Buffer.h"
#include "features/contests/data/IContestsService.h"
#include "ui/layout/screens/UpdateableScreenControllerBase.h"

namespace Vexlin::Contests {

/// The base of every contest screen: it reaches the server only through the contests client, sends the
/// contests' analytics with the contest first, opens card detail on a lineup's cards, and shares the memory
/// of the finished contests that the user has been told about.
class ContestsControllerBase : public UpdateableScreenControllerBase {
    Q_OBJECT

public:
    /// The contest ids whose end has been announced, 50 for each profile, for the whole run.
    static Buffer<QString>& ProcessedCompletedContestsBuffer();

    /// `metadata` holds further pairs, key then value.
    static void TrackContestEvent(const QString& eventKey, const QString& contestId,
                                  const QStringList& metadata = {});

    /// Screens call it as they wake; tests hand in a scripted client.
    void Init(IContestsService& contestsService, const Ref<PopupManager>& popupManager);

    void ShowCardDetails(const QString& cardId);
    /// The lineup's assigned cards, starting at the slot's.
    void ShowCardDetails(const IJoinedContestInfo& contest, const IContestSlotInfo& slot);
    /// These cards, duplicates kept, starting at a position; none for a position below 0.
    void ShowCardDetails(const QStringList& ids, int startIndex);

    /// The cards for the detail screen, fetched through the contests client; none after a failure, which it
    /// reports.
    Task<std::optional<CardMap>> GetCollectibleDetailsAsync(QStringList collectiblesIDs,
                                                            CancellationToken token);

protected:
    /// Whether a refresh may go on: a cancelled one stops quietly, "coming soon" says so and tries again at
    /// the regular interval once it is closed, and any other failure shows the refresh's error popup.
    template <class TCode>
    bool CheckUpdateResult(TCode code, const QString& what, const QString& message) {
        return CheckResult(code, metaObject()->className(), "update " + what, message);
    }

    /// The coming-soon popup, whose closing brings the refresh back.
    void ShowComingSoon() override;
    /// The coming-soon popup of a screen that has nothing to show until then: its closing goes back.
    void ShowComingSoonAndGoBack();

    IContestsService* contestsService = nullptr;

private:
    Task<> ShowCollectibleDetailsAsync(QStringList ids, int startIndex, CancellationToken token);
};

} // namespace Vexlin::Contests
