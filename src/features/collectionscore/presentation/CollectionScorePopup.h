#pragma once

#include "engine/objects/Component.h"
#include "engine/tasks/Task.h"

namespace Vexlin {
class Button;
class LoadingScreenController;
class TextItem;
} // namespace Vexlin

namespace Vexlin::CollectionScore {

/// Shows a collection score with the top share of collectors it reaches, or says that it is too low to rank.
class CollectionScorePopup : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Below this a score has no rank.
    static constexpr double MinimumCollectionScore = 25.0;

    /// Opens the popup over the current screen.
    static void Show(double collectionScore, int collectibleCount);

    void Initialize(double collectionScore, int collectibleCount);

protected:
    void Awake() override;

private:
    Task<> ShowRankAsync(double collectionScore, int collectibleCount);
    void ShowPercentile(float percentile);
    void ShowCardCount(int collectibleCount);
    void Close();

    AUTHORED_REQUIRED(Button, backButton);
    AUTHORED_REF(TextItem, score);
    AUTHORED_REQUIRED(TextItem, collectionScoreTooLowText);
    AUTHORED_REQUIRED(LoadingScreenController, loadingScreenController);
    AUTHORED_REQUIRED(SceneObject, meterRoot);
    AUTHORED_REQUIRED(SceneObject, collectionScoreTooLow);
    AUTHORED_REQUIRED(TextItem, percentile);
    AUTHORED_REQUIRED(TextItem, cardsInCollection);
    AUTHORED(bool, showOnlyNumbers, false);
};

} // namespace Vexlin::CollectionScore
