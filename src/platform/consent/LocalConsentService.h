#pragma once

#include "engine/events/Lifetime.h"
#include "platform/consent/ConsentService.h"

#include <map>

namespace Vexlin {

/// The consent service on the desktop. The preference centre comes from the deployment ("storageLocation"),
/// the user's consent stays in a file of the data folder, and the question is asked once for each install.
class LocalConsentService : public ConsentService, public LifetimeOwner {
public:
    static constexpr auto FileName = "consent.json";
    static constexpr auto ConsentChangedEvent = "ConsentChanged";
    static constexpr auto PreferencesSavedEvent = "PreferencesSaved";

    static LocalConsentService& Instance();

    LocalConsentService();
    ~LocalConsentService() override;

    Task<ConsentLoadResult> Load(StringMap<QString> parameters) override;
    void SetDataSubjectIdentifier(const QString& identifier) override { subject = identifier; }
    QString PreferenceCenterData() const override { return preferenceCenter; }
    int ConsentStatus(const QString& categoryId) const override;
    void UpdateConsent(const QString& categoryId, bool given) override;
    void AcceptAll() override;
    void RejectAll() override;
    void SaveChanges() override;
    void SendQueuedRecords() override {}

    const QString& DataSubjectIdentifier() const { return subject; }

private:
    /// The ids of the groups of the preference centre, with whether each is always given.
    std::map<QString, bool> Groups() const;
    void ReadFile();
    /// Writes the consent unless the file holds it already.
    void WriteFile() const;

    QString preferenceCenter;
    QString subject;
    std::map<QString, bool> consent;
    std::map<QString, bool> unsaved;
    bool askedBefore = false;
};

} // namespace Vexlin
