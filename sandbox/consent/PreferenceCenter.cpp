#include "sandbox/frame/Api.h"

namespace Vexlin::Sandbox {
namespace {

/// The words of the preference centre in one language.
struct Words {
    const char* title;
    const char* description;
    const char* allowAll;
    const char* rejectAll;
    const char* groupsTitle;
    const char* save;
    const char* tracking;
    const char* trackingDescription;
    const char* analytics;
    const char* analyticsDescription;
    const char* ads;
    const char* adsDescription;
    const char* fraud;
    const char* fraudDescription;
};

const Words English{
    "Your privacy choices",
    "We use data to run the app, to learn how it is used and to show offers that suit you. Choose what you "
    "allow; you can change it at any time in the settings.",
    "Allow all",
    "Reject all",
    "Manage consent preferences",
    "Confirm my choices",
    "Data tracking",
    "Lets us learn which screens and features collectors use.",
    "Usage analytics",
    "Counts of screens opened and buttons pressed, without your name.",
    "Personalised ads",
    "Offers chosen for the cards and teams you collect.",
    "Fraud prevention",
    "Keeps rewards and trades safe. This is always on.",
};

const Words German{
    "Deine Datenschutzeinstellungen",
    "Wir nutzen Daten, um die App zu betreiben, zu verstehen, wie sie genutzt wird, und passende Angebote zu "
    "zeigen. Wähle, was du erlaubst; du kannst es jederzeit in den Einstellungen ändern.",
    "Alle erlauben",
    "Alle ablehnen",
    "Einwilligungen verwalten",
    "Meine Auswahl bestätigen",
    "Datenerfassung",
    "Zeigt uns, welche Bildschirme und Funktionen Sammler nutzen.",
    "Nutzungsstatistik",
    "Wie oft Bildschirme geöffnet und Knöpfe gedrückt werden, ohne deinen Namen.",
    "Personalisierte Werbung",
    "Angebote passend zu den Karten und Teams, die du sammelst.",
    "Betrugsschutz",
    "Schützt Belohnungen und Tausche. Das ist immer aktiv.",
};

const Words Spanish{
    "Tus opciones de privacidad",
    "Usamos datos para que la aplicación funcione, para saber cómo se usa y para mostrarte ofertas a tu "
    "medida. Elige qué permites; puedes cambiarlo cuando quieras en los ajustes.",
    "Permitir todo",
    "Rechazar todo",
    "Gestionar el consentimiento",
    "Confirmar mis opciones",
    "Seguimiento de datos",
    "Nos ayuda a saber qué pantallas y funciones usan los coleccionistas.",
    "Estadísticas de uso",
    "Cuántas pantallas se abren y botones se pulsan, sin tu nombre.",
    "Anuncios personalizados",
    "Ofertas elegidas según las cartas y equipos que coleccionas.",
    "Prevención del fraude",
    "Protege las recompensas y los intercambios. Siempre está activa.",
};

Object Group(const char* id, const char* name, const char* description, const char* status,
             const char* parent = nullptr) {
    Object group = Record({{"CustomGroupId", id},
                           {"GroupName", name},
                           {"GroupDescription", description},
                           {"showDescription", true},
                           {"Status", status},
                           {"Type", "BRANCH"},
                           {"isParent", parent == nullptr}});
    if (parent) {
        group["Parent"] = parent;
        group["ShowSubgroup"] = true;
        // The always-active sub-group has nothing to switch.
        group["parentShowSubgroupToggle"] = std::string_view(status) != "always active";
    }
    return group;
}

/// The texts and the consent groups that the app's consent popup shows: data tracking with a sub-group, and
/// personalised ads with one that is always active.
Json PreferenceCenter(Call& call) {
    const QString language = TextAt(call.body, "language");
    const Words& words = language == "de" ? German : language == "es" ? Spanish : English;
    Array groups;
    groups.push_back(Group("APP02", words.tracking, words.trackingDescription, "inactive"));
    groups.push_back(Group("APP02-1", words.analytics, words.analyticsDescription, "inactive", "APP02"));
    groups.push_back(Group("APP03", words.ads, words.adsDescription, "inactive"));
    groups.push_back(Group("APP03-1", words.fraud, words.fraudDescription, "always active", "APP03"));
    return Record({{"titleText", words.title},
                   {"descriptionText", words.description},
                   {"acceptAllButtonShow", true},
                   {"acceptAllButtonText", words.allowAll},
                   {"rejectAllButtonShow", true},
                   {"rejectAllButtonText", words.rejectAll},
                   {"purposeListTitleText", words.groupsTitle},
                   {"savePreferencesButtonText", words.save},
                   {"groups", groups}});
}

const Service consent([](Api& api) {
    api.Get("config://consent/preference_center", PreferenceCenter).Public().Unwrapped();
});

} // namespace
} // namespace Vexlin::Sandbox
