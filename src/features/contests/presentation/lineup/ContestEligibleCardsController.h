#pragma once

#include "cards/views/CollectibleFactory.h"
#include "features/collection/presentation/CollectionInitializationData.h"
#include "features/contests/presentation/ContestsControllerBase.h"
#include "ui/layout/data/IInitializer.h"
#include "ui/layout/screens/LayoutDefinitions.h"

namespace Vexlin::Collection {
class CollectionController;
}

namespace Vexlin::Contests {

/// The user's cards that a contest's lineup can use: those matching its slots' filters, that score, and
/// whose boost is within the contest's cap.
class ContestEligibleCardsController : public ContestsControllerBase, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    using ScreenType = LayoutDefinitions::ContestEligibleCardsScreenType;
    using Slots = QList<Ptr<IContestSlotDetailedInfo>>;

    void Initialize(const Value& initializerData) override;

    /// The card filter of a lineup: for each property, every value that some slot allows, unless a slot
    /// allows any.
    static ValueMap GetPermanentFiltersFor(const std::optional<Slots>& slotList,
                                           std::optional<float> maxBoost);
    /// The card grid of a contest's lineup: the user's cards that pass `filters`, by position, boost first.
    static Collection::CollectionInitializationData
    GridDataFor(ValueMap filters, CollectibleDetail::CollectibleDetailModeDataPtr mode);
    template <class T>
    static QList<T> ConcatFilters(const QList<QList<T>>& filters) {
        QList<T> union_;
        for (const QList<T>& list : filters) {
            for (const T& value : list) {
                if (!union_.contains(value)) {
                    union_.append(value);
                }
            }
        }
        return union_;
    }

protected:
    void Awake() override;
    Task<bool> UpdateDataAsync(CancellationToken token) override;
    void ShowDataLoading() override;

private:
    template <class TCode>
    bool CheckError(TCode code, const QString& message);
    void ExecuteCollectionController(const std::optional<Slots>& slotList, std::optional<float> maxBoost);

    AUTHORED_REQUIRED(Collection::CollectionController, collectionController);

    std::optional<ScreenType> screenType;
    QString contestId;
    std::optional<std::tuple<Slots, std::optional<int>, std::optional<float>>> data;
    Collectibles::CollectibleDataController collectibleDataController;
};

} // namespace Vexlin::Contests
