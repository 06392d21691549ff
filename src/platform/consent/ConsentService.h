#pragma once

#include "engine/events/Event.h"
#include "engine/records/OrderedMap.h"
#include "engine/tasks/Task.h"

#include <QString>

namespace Vexlin {

/// The outcome of loading the consent service's data.
struct ConsentLoadResult {
    bool success = false;
    /// Why it failed.
    QString error;
    /// Whether the user should be asked for consent now.
    bool shouldShowBanner = false;
};

/// The consent-management service: the texts and groups of its preference centre, and the user's consent for
/// each group.
class ConsentService {
public:
    static constexpr int NoConsentRecorded = -1;
    static constexpr int ConsentWithheld = 0;
    static constexpr int ConsentGiven = 1;

    /// The system's, for the whole run.
    static ConsentService& System();

    virtual ~ConsentService() = default;

    /// `parameters` name where the data lies ("storageLocation"), the app ("domainIdentifier"), the language
    /// ("languageCode"), the service's version ("apiVersion") and the user ("identifier").
    virtual Task<ConsentLoadResult> Load(StringMap<QString> parameters) = 0;
    virtual void SetDataSubjectIdentifier(const QString& identifier) = 0;
    /// The preference centre as JSON text; empty before a load.
    virtual QString PreferenceCenterData() const = 0;
    /// NoConsentRecorded, ConsentWithheld or ConsentGiven.
    virtual int ConsentStatus(const QString& categoryId) const = 0;
    /// Takes effect when the changes are saved.
    virtual void UpdateConsent(const QString& categoryId, bool given) = 0;
    virtual void AcceptAll() = 0;
    virtual void RejectAll() = 0;
    virtual void SaveChanges() = 0;
    /// Sends the records of consent that wait to go to the service.
    virtual void SendQueuedRecords() = 0;

    /// The service's notices, by name.
    Event<QString> EventRaised;
};

} // namespace Vexlin
