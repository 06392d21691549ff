#pragma once

#include "features/collection/presentation/CollectionControllerBase.h"
#include "ui/layout/data/IInitializer.h"

namespace Vexlin {
class Enhanceable;
class ToggleBlock;
} // namespace Vexlin

namespace Vexlin::Collection {

/// How the collection screen is opened: whose collection.
struct UserCollectionInitializationData {
    explicit UserCollectionInitializationData(QString profile) : profileId(std::move(profile)) {}
    QString profileId;
};

/// The collection screen: the user's own cards or another user's, with header toggles for the main modes
/// and the others offered in the grid's sort and filter popup.
class UserCollectionController : public UserCollectionControllerBase, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(const Value& initializerData) override;
    QList<Collectibles::CollectionMode> GenerateCollectionModes() override;
    void ChangeCollectionMode(const QString& mode);
    CollectionInitializationData GenerateCollectionInitializationData(const QString& mode) override;
    void SendAnalyticsEvent(const QString& screenType);

    /// The header modes of the shown user.
    QList<Collectibles::CollectionMode> HeaderCollectionModes() const;
    bool ShowsCurrentUser() const;
    /// The mode chosen last in this run.
    static const QString& LastCollectionMode() { return lastCollectionMode; }

protected:
    void Awake() override;
    void InitTypeOptions(const QString& currentCollectionMode) override;
    void OnCollectionModeChanged(int index) override;

private:
    /// The script of a guide that the screen announces when it is made; optional.
    AUTHORED(QString, guide);
    AUTHORED_REF(ToggleBlock, collectionModeToggleBlock);
    AUTHORED_REF(Enhanceable, collectionModeEnhanceable);

    QList<Collectibles::CollectionMode> headerCollectionModes;
    bool isFirstLoad = true;
    static inline QString lastCollectionMode;
};

} // namespace Vexlin::Collection
