/*
 * Keeps the user's consent for each group in memory and in a file, and fetches the preference
 * centre that lists the groups. Choices are first staged in one map and count only after
 * SaveChanges has merged them into the other, written the file and raised its event. AcceptAll and
 * RejectAll take their groups from the loaded centre, so before a successful Load they stage
 * nothing.
 */
#include "platform/consent/LocalConsentService.h"

#include "engine/events/EngineLog.h"
#include "engine/records/Json.h"
#include "platform/http/HttpClient.h"
#include "platform/storage/DataFolder.h"

#include <QFile>
#include <QSaveFile>
#include <QUrlQuery>

namespace Vexlin {
namespace {

struct StoredConsent {
    RECORD(StoredConsent);
    FIELD(StringMap<bool>, Consent, "consent");
    FIELD(bool, AskedBefore, "asked_before");
};

QString Lowered(const Value& text) {
    return text.IsText() ? text.ToString().toLower() : QString();
}

} // namespace

ConsentService& ConsentService::System() {
    return LocalConsentService::Instance();
}

LocalConsentService& LocalConsentService::Instance() {
    // Never deleted, so objects torn down at exit can still reach it.
    static auto* const instance = new LocalConsentService();
    return *instance;
}

LocalConsentService::LocalConsentService() {
    ReadFile();
}

LocalConsentService::~LocalConsentService() {
    EndLifetime();
}

Task<ConsentLoadResult> LocalConsentService::Load(StringMap<QString> parameters) {
    QUrl address(parameters.Get("storageLocation") + "/preference_center");
    QUrlQuery query;
    query.addQueryItem("domain", parameters.Get("domainIdentifier"));
    query.addQueryItem("language", parameters.Get("languageCode"));
    query.addQueryItem("api_version", parameters.Get("apiVersion"));
    address.setQuery(query);
    subject = parameters.Get("identifier");
    const HttpResponse answer = co_await HttpClient::Get(address.toString());
    if (!answer.IsSuccess()) {
        co_return {.error = "The preference centre could not be loaded: " + answer.Error};
    }
    try {
        if (!ParseJson(answer.Body).AsMap()) {
            co_return {.error = "The preference centre is not a JSON object"};
        }
    } catch (const JsonError& error) {
        co_return {.error = QString("The preference centre could not be read: ") + error.what()};
    }
    // Only a body that parsed as an object gets here, so a failed load leaves the earlier centre
    // as it was and does not use up the question.
    preferenceCenter = QString::fromUtf8(answer.Body);
    // The first load that succeeds counts as having asked, whatever the user then answers: it
    // returns shouldShowBanner true, and later ones return false, even in another run if the file
    // was kept.
    const bool shouldAsk = !askedBefore;
    askedBefore = true;
    WriteFile();
    co_return {.success = true, .shouldShowBanner = shouldAsk};
}

int LocalConsentService::ConsentStatus(const QString& categoryId) const {
    const auto found = consent.find(categoryId);
    // A staged choice does not show here until it is saved.
    if (found == consent.end()) {
        return NoConsentRecorded;
    }
    return found->second ? ConsentGiven : ConsentWithheld;
}

void LocalConsentService::UpdateConsent(const QString& categoryId, bool given) {
    unsaved[categoryId] = given;
    EventRaised.Raise(ConsentChangedEvent);
}

void LocalConsentService::AcceptAll() {
    for (const auto& [id, alwaysGiven] : Groups()) {
        unsaved[id] = true;
    }
    SaveChanges();
}

void LocalConsentService::RejectAll() {
    for (const auto& [id, alwaysGiven] : Groups()) {
        // An always active group stays given even when the user rejects all.
        unsaved[id] = alwaysGiven;
    }
    SaveChanges();
}

void LocalConsentService::SaveChanges() {
    // Groups without a staged choice keep what they had: with A saved as given, B saved as
    // withheld and B staged as given, both end up given.
    for (const auto& [id, given] : unsaved) {
        consent[id] = given;
    }
    unsaved.clear();
    WriteFile();
    // Raised last, so that a listener asking for ConsentStatus gets the saved choices.
    EventRaised.Raise(PreferencesSavedEvent);
}

std::map<QString, bool> LocalConsentService::Groups() const {
    std::map<QString, bool> groups;
    try {
        const Value data = ParseJson(preferenceCenter.toUtf8());
        if (const ValueList* list = data["groups"].AsList()) {
            for (const Value& group : *list) {
                // A group without a text id is skipped; of two with the same id the last one
                // decides.
                if (group["CustomGroupId"].IsText()) {
                    groups[group["CustomGroupId"].ToString()] = Lowered(group["Status"]) == "always active";
                }
            }
        }
    } catch (const JsonError&) {
        // Nothing loaded yet: there are no groups.
    }
    return groups;
}

void LocalConsentService::ReadFile() {
    QFile file(DataFolder::File(FileName));
    // Without a file no consent is recorded and the question counts as not yet asked.
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    const std::optional<StoredConsent> stored = TryFromJson<StoredConsent>(file.readAll());
    if (!stored) {
        EngineLog::Warning(QString("The consent kept in ") + FileName + " could not be read");
        return;
    }
    for (const auto& [id, given] : stored->Consent) {
        consent[id] = given;
    }
    askedBefore = stored->AskedBefore;
}

void LocalConsentService::WriteFile() const {
    StoredConsent stored;
    for (const auto& [id, given] : consent) {
        stored.Consent.Set(id, given);
    }
    stored.AskedBefore = askedBefore;
    const QByteArray bytes = ToJsonBytes(stored);
    // Each launch loads the preference centre and saves the choice it finds again, in the middle of
    // start-up's answers, and every write waits for the disk: a file that holds the same already is left
    // alone. It is read rather than remembered, as it may have been changed or removed meanwhile.
    QFile kept(DataFolder::File(FileName));
    if (kept.size() == bytes.size() && kept.open(QIODevice::ReadOnly) && kept.readAll() == bytes) {
        return;
    }
    // QSaveFile writes beside the target and replaces it on commit, so a failed write leaves the
    // earlier file whole.
    QSaveFile file(kept.fileName());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.commit()) {
        EngineLog::Warning(QString("The consent could not be kept in ") + FileName);
    }
}

} // namespace Vexlin
