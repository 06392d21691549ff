/*
 * Turns addresses from outside into deep links and follows deep links to their screens. An
 * address, whether present at the start or activated later, is matched against four forms, and the
 * payload found is handed to NavigationManager with its source. Navigate is the separate second
 * half: it checks that navigation is allowed, splits the link into host and arguments, and passes
 * them to a web page or to DeepLinkRoutes. The source of a link decides whether open popups and
 * screens are cleared for it.
 */
#include "ui/navigation/deeplinks/DeepLinkManager.h"

#include "core/config/ConfigManager.h"
#include "core/config/GameConfig.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "engine/events/EngineLog.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"
#include "platform/links/LinkActivation.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/deeplinks/DeepLinkRoutes.h"
#include "ui/navigation/web/WebBrowserView.h"
#include "ui/popups/PopupManager.h"

#include <QRegularExpression>
#include <QUrl>

namespace Vexlin {
namespace {

// Must equal the group name inside Payload, as the match is read by this name.
constexpr auto DeepLinkGroup = "deeplink";
/// A payload starts with a letter, and ends before the first character that no route word or argument has.
constexpr auto Payload = R"((?<deeplink>[a-zA-Z]+[a-zA-Z0-9:\/\-_.]*))";
/// The host of the attribution service's short links, which are not the app's own links.
constexpr auto DefaultShortLinkHost = "go.vexlin.test";

// The payload ends at the closing quote of the JSON string, which its character set does not
// include.
QString FacebookAppLinkPattern() {
    return QString(R"(al_applink_data={.*"target_url":".*(\&|\?)(deeplink|dl|_dl)=)") + Payload;
}

// The part before the parameter admits no equals sign, so deeplink has to be the first parameter
// of the address.
QString UniversalLinkPattern() {
    return QString(R"(^(http|https):\/\/[a-zA-Z0-9:\/\-_.]+(&|\?)deeplink=)") + Payload;
}

// The negative lookahead turns away short links, whose host and path would otherwise pass for a
// payload. That matters because this form is tried before the attribution form, and both accept
// the same prefix. Scheme and host are escaped so that a dot in them matches only a dot.
QString AppLinkPattern() {
    const QString shortLinkHost =
        ConfigManager::Get(ConfigSection::DeepLinking, "AttributionShortLinkHost", DefaultShortLinkHost);
    return "^(singular-link-)?" + QRegularExpression::escape(GameConfig::URLScheme()) + R"(:\/\/(?!)" +
           QRegularExpression::escape(shortLinkHost) + R"(\/))" + Payload;
}

QString AttributionLinkPattern() {
    return "^singular-link-" + QRegularExpression::escape(GameConfig::URLScheme()) +
           R"(:\/\/[a-zA-Z0-9:\/\-_.]+(&|\?)_dl=singular-links:\/\/)" + Payload;
}

/// The query parameters that an attribution link carries beside its deep link, for the log.
QStringList LeftoverParameters(const QString& url, const QString& pattern) {
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(url);
    // The match reaches from the start of the address to the end of the payload, so what is left
    // is the tail: "&a=1&b=2" loses its leading sign and gives "a=1" and "b=2".
    QString rest = (url.left(match.capturedStart()) + url.mid(match.capturedEnd())).trimmed();
    while (rest.startsWith('&')) {
        rest.remove(0, 1);
    }
    return rest.isEmpty() ? QStringList() : rest.split('&');
}

// Links that come from outside the app start from a clean stack, and so do notifications unless
// they lead to ads. Any other source keeps what is open.
bool ClearsEverything(const QString& host, DeepLinkSource source) {
    switch (source) {
    case DeepLinkSource::NOTIFICATION:
        return host != DeepLinkConstants::ADS;
    case DeepLinkSource::SINGULAR_LINK:
    case DeepLinkSource::UNIVERSAL_LINK:
    case DeepLinkSource::APP_LINK:
    case DeepLinkSource::FB_APP_LINK:
        return true;
    default:
        return false;
    }
}

} // namespace

void DeepLinkManager::Awake() {
    MonoBehaviourSingleton::Awake();
    LinkActivation::Activated.Add(this, &DeepLinkManager::OnDeepLinkActivated);
}

// An address that is not recognised is only logged; startup succeeds all the same.
Task<bool> DeepLinkManager::StartupAsync() {
    started = true;
    const QString url = LinkActivation::AbsoluteUrl();
    if (!url.isEmpty()) {
        EngineLog::Info("Application.absoluteURL='" + url + "'");
        if (!OnLinkResolved(url)) {
            EngineLog::Info("Unknown Absolute URL: '" + url + "'");
        }
    }
    co_return true;
}

// Before startup an activation is logged but not resolved, since StartupAsync reads the address
// itself.
void DeepLinkManager::OnDeepLinkActivated(const QString& url) {
    EngineLog::Info(Format("Application.onDeepLinkActivated('{0}'), started={1}", url, started));
    if (started && !OnLinkResolved(url)) {
        EngineLog::Info("Unknown Deep Link: '" + url + "'");
    }
}

// Outside addresses

bool DeepLinkManager::OnLinkResolved(const QString& url) {
    // True means that the address held a deep link, not that a screen was opened; the link is only
    // handed over here.
    const std::optional<ExtractedDeepLink> found = ExtractDeepLink(url);
    if (!found) {
        return false;
    }
    if (const Ref<NavigationManager> navigation = NavigationManager::Instance()) {
        navigation->SetDeepLink(found->deepLink, found->source);
    }
    return true;
}

std::optional<ExtractedDeepLink> DeepLinkManager::ExtractDeepLink(const QString& url) {
    if (url.isEmpty()) {
        return std::nullopt;
    }
    // App-link data is JSON, which may escape its slashes.
    const QString decoded = QUrl::fromPercentEncoding(url.toUtf8()).replace(R"(\/)", "/");
    struct Form {
        QString pattern;
        DeepLinkSource source;
        const char* logPrefix;
    };
    const Form forms[] = {
        {FacebookAppLinkPattern(), DeepLinkSource::FB_APP_LINK, "FB App Link: "},
        {UniversalLinkPattern(), DeepLinkSource::UNIVERSAL_LINK, "Universal Link: "},
        {AppLinkPattern(), DeepLinkSource::APP_LINK, "App Link: "},
        {AttributionLinkPattern(), DeepLinkSource::SINGULAR_LINK, "Singular Link: "},
    };
    // The first form that yields a payload wins, so the order of the table decides when an address
    // fits several.
    for (const Form& form : forms) {
        const std::optional<QString> payload = TryGetDeeplink(decoded, form.pattern, DeepLinkGroup);
        if (!payload) {
            continue;
        }
        const QStringList parameters = form.source == DeepLinkSource::SINGULAR_LINK
                                           ? LeftoverParameters(decoded, form.pattern)
                                           : QStringList();
        const QString listed =
            parameters.isEmpty() ? QString() : ", parameters: [" + parameters.join(", ") + "]";
        EngineLog::Info(form.logPrefix + *payload + listed);
        return ExtractedDeepLink{*payload, form.source};
    }
    return std::nullopt;
}

// A match whose group is empty counts as no match, so callers never receive an empty payload.
std::optional<QString> DeepLinkManager::TryGetDeeplink(const QString& url, const QString& pattern,
                                                       const QString& groupName) {
    if (url.isEmpty()) {
        return std::nullopt;
    }
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(url);
    const QString group = match.hasMatch() ? match.captured(groupName) : QString();
    return group.isEmpty() ? std::nullopt : std::optional(group);
}

// The grammar

ParsedDeepLink DeepLinkManager::ParseDeepLink(const QString& fullDeepLink) {
    // "Trade:12:Ab" gives the host "trade" and the arguments "12" and "Ab": only the host changes
    // case. Empty fields between colons are kept, so later arguments hold their positions. A blank
    // link gives an empty host and no arguments.
    const QString trimmed = fullDeepLink.trimmed();
    if (trimmed.isEmpty()) {
        return {};
    }
    QStringList fields = trimmed.split(':');
    const QString host = fields.takeFirst().toLower();
    return {host, fields};
}

// Empty arguments are dropped and those after them move up: "trade" with "" and "12" gives
// "trade:12". With none left, the type stands alone without a colon.
QString DeepLinkManager::GenerateDeepLinkWithArguments(const QString& linkType, const QStringList& args) {
    if (linkType.isEmpty()) {
        return {};
    }
    QStringList present;
    for (const QString& arg : args) {
        if (!arg.isEmpty()) {
            present.append(arg);
        }
    }
    return present.isEmpty() ? linkType : linkType + ':' + present.join(':');
}

// Following a link

Task<bool> DeepLinkManager::Navigate(QString link, DeepLinkSource deepLinkSource) {
    // The two refusals come before anything is touched, so a link that is turned away leaves
    // popups and screens as they were.
    if (NavigationManager::NavigationLocked()) {
        EngineLog::Error(
            Format("<color=Pink>Deeplink {0} navigation locked: '{1}'</color>", deepLinkSource, link));
        co_return false;
    }
    if (!NorkaPlayerPrefs::FtueCompleted.Value()) {
        EngineLog::Warning(Format("<color=Pink>Deeplink {0} navigation forbidden during FTUE: '{1}'</color>",
                                  deepLinkSource, link));
        co_return false;
    }
    const ParsedDeepLink parsed = ParseDeepLink(link);
    // A web page is not a screen of the app, so the result is false even if the page opens.
    if (WebUrl.contains(parsed.host)) {
        co_await OpenWebPage(link);
        co_return false;
    }

    const bool clearStack = ClearsEverything(parsed.host, deepLinkSource);
    const Ref<PopupManager> popups = PopupManager::Instance();
    // Popups go before the route runs, so that one opened by the route itself is not swept away.
    if (clearStack && popups) {
        popups->ClearAllPopups();
    }
    if (co_await DeepLinkRoutes::ProcessDeepLink(parsed.host, parsed.args, clearStack)) {
        co_return true;
    }

    // A link that leads nowhere must not leave the user on an empty screen.
    const Ref<NavigationManager> navigation = NavigationManager::Instance();
    // Home opens only if no valid scene is loaded and no screen change is running; otherwise the
    // user stays on the present screen and the result is false.
    if (navigation && !navigation->AnyValidSceneLoaded() && !navigation->Navigating()) {
        navigation->NavigateHome(false);
        co_return true;
    }
    co_return false;
}

// Opens hosts on the list of valid ones, and waits for navigation to be ready before it launches
// the page. The result is false in every case, and Navigate does not read it.
Task<bool> DeepLinkManager::OpenWebPage(QString link) {
    const QString host = ParseDeepLink(link).host;
    if (!ValidWebUrls.contains(host)) {
        EngineLog::Warning("Unsupported WebUrl host=" + host + " - This link will not work");
        co_return false;
    }
    const Ref<NavigationManager> navigation = NavigationManager::Instance();
    if (navigation && co_await navigation->InitNavigation()) {
        WebBrowserView::Launch(link);
    }
    co_return false;
}

} // namespace Vexlin
