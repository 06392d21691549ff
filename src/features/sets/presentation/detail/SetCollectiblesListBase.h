#pragma once

#include "engine/objects/Component.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace Vexlin {
class Button;
class LoadingScreenController;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Sets {

/// The frame of a variant's cards on the set detail screen: a title, loading overlays, a button that opens
/// the store on the listed cards, and what is listed. The list in use draws the cards in it.
class SetCollectiblesListBase : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The first call only; true when it ran.
    virtual bool Init();
    virtual void SetLoading(bool isLoading);
    void SetTitleLoading(bool isLoading);
    virtual Task<> Init(QString listSetId, QStringList listCollectibleIds, int totalCount,
                        bool showNotOwnedTag);
    void SetTitle(const QString& titleText);
    virtual void SetVisibility(bool visible);
    void OpenDynamicStore();
    void SetDynamicStoreButtonVisibility(bool shouldShow);

protected:
    void Awake() override { Init(); }
    void OnDestroy() override;
    void CancelLoad();

    QString setId;
    QStringList collectibleIds;
    int viewableCount = 0;
    std::optional<int> actualTotalCount;
    std::optional<CancellationSource> cancellationTokenSource;

private:
    AUTHORED_REF(TextItem, title);
    AUTHORED_REQUIRED(LoadingScreenController, loadingScreen);
    AUTHORED_REQUIRED(LoadingScreenController, titleLoadingScreen);
    AUTHORED_REQUIRED(Button, dynamicStoreButton);

    bool initialized = false;
};

} // namespace Vexlin::Sets
