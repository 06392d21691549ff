#pragma once

#include "core/config/GameConfig.h"
#include "core/events/IEvent.h"
#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "engine/events/OwnedCallback.h"
#include "engine/tasks/Routine.h"
#include "features/customization/data/CustomizationDefinitionsUpdatedEvent.h"
#include "features/customization/data/CustomizationService.h"
#include "features/customization/data/ProfileCustomization.h"

namespace Vexlin::Customization {

/// After every selection that brought the profile's record back.
struct ProfileCustomizationUpdatedEvent : IEvent {
    ProfileCustomizationPtr customization;
};

/// The one way into profile customization: the edition's definition table, and a cache of every profile's
/// choices. The own record is fetched at once; other users' are gathered for a second and fetched together.
class CustomizationManager : public StartupSingleton<CustomizationManager>, public IStartupSystemAsync {
public:
    using Callback = OwnedCallback<bool, ProfileCustomizationPtr>;
    using OptionsCallback = OwnedCallback<bool, CustomizationOptionsPtr>;

    static constexpr int MaxCustomizations = 50000;
    static constexpr Seconds BatchWindow{1};

    Task<bool> StartupAsync() override;

    /// Null until a fetch of the active edition's table has succeeded.
    CustomizationOptionsPtr GetCustomizationOptions() const {
        return optionsApp == GameConfig::App() ? customizationOptions : nullptr;
    }

    /// The cached table unless forced. After a failure the callback gets the previous table.
    Task<> FetchOptions(OptionsCallback cb, bool forceFetch, CancellationToken token = {});
    Task<CustomizationOptionsPtr> FetchOptionsAsync(bool forceFetch, CancellationToken token = {});
    /// These fetch the table again only when it lacks one of the ids.
    Task<CustomizationOptionsPtr> FetchOptionsAsync(CustomizationOptions::IdsByType verifyIds,
                                                    CancellationToken token = {});
    Task<CustomizationOptionsPtr> FetchOptionsAsync(QStringList verifyIds, CancellationToken token = {});
    Task<CustomizationOptionsPtr> FetchOptionsAsync(QString verifyId, CancellationToken token = {});

    template <class T>
    Task<std::shared_ptr<const T>> FetchDefinition(QString id);
    template <class T>
    Task<QList<std::shared_ptr<const T>>> FetchDefinitions(QStringList ids);

    /// A callback may run inside the call (a cached answer, a bad argument) or later. One whose token is
    /// cancelled before the answer is not called.
    void FetchCustomization(const QString& profileId, Callback cb, bool forceFetch = false,
                            const CancellationToken& token = {});
    /// Null when the token was already cancelled at a cached answer; cancelled with the token otherwise.
    Task<ProfileCustomizationPtr> FetchCustomizationAsync(QString profileId, bool forceFetch = false,
                                                          CancellationToken token = {});

    /// The profile id is not sent: the server changes the signed-in user.
    Task<> SelectCustomization(QString profileId, QString customizationType, QString customizationSelection,
                               Callback cb);
    Task<> SelectMultipleCustomizations(QString profileId, QStringList customizationTypes,
                                        QStringList customizationSelections, Callback cb);

    /// Empties the cache of profiles once it holds more than MaxCustomizations.
    void TryDumpCache();

    /// Caches the record that a claimed reward carried.
    void OnRedemptionAcquired(const CustomizationDataPtr& data);

private:
    struct Waiter {
        Callback cb;
        CancellationToken token;
    };

    void OnCustomizationDefinitionsUpdated(const CustomizationDefinitionsUpdatedEvent& event);
    void AddListeners();

    /// After a switch of edition the table held is the other edition's, whose ids name other things: the
    /// active edition's is fetched before records are resolved against it.
    Task<> FollowEdition();
    Task<> FetchOwnCustomization(Callback cb, bool forceFetch, CancellationToken token);
    void QueueOtherCustomization(const QString& profileId, Callback cb, bool forceFetch,
                                 const CancellationToken& token);
    Routine SendQueuedFetchCustomizationRequests();
    Task<> FetchBatch(QStringList profileIds);
    void HandleFetchCustomizations(bool ok, const QStringList& profileIds,
                                   const std::optional<QList<CustomizationData>>& records);
    void AnswerWaiters(const QString& profileId, bool ok, const ProfileCustomizationPtr& customization);
    void HandleSelectionCustomization(bool ok, const CustomizationDataPtr& data, const Callback& cb);

    /// Resolves against the table when there is one; without one the record stays unresolved.
    ProfileCustomizationPtr Resolve(const CustomizationDataPtr& data, bool& resolved) const;

    CustomizationOptionsPtr customizationOptions;
    GameConfig::AppName optionsApp = GameConfig::AppName::Unknown; ///< Whose table `customizationOptions` is.
    QHash<QString, ProfileCustomizationPtr> profileCustomizations;
    QStringList queuedCustomizationRequests;
    QHash<QString, QList<Waiter>> customizationRequestCbs;
    Routine queuedCoroutine;
    bool isListening = false;
};

template <class T>
Task<std::shared_ptr<const T>> CustomizationManager::FetchDefinition(QString id) {
    const CustomizationOptionsPtr options = co_await FetchOptionsAsync(id);
    co_return options ? options->Get<T>(id) : nullptr;
}

template <class T>
Task<QList<std::shared_ptr<const T>>> CustomizationManager::FetchDefinitions(QStringList ids) {
    const CustomizationOptionsPtr options = co_await FetchOptionsAsync(ids);
    co_return options ? options->GetList<T>(ids) : QList<std::shared_ptr<const T>>();
}

} // namespace Vexlin::Customization
