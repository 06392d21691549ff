#pragma once

#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/MonoBehaviourSingleton.h"
#include "ui/navigation/DeepLinkSource.h"

#include <QStringList>

namespace Vexlin {

/// A deep link taken apart: the lower-cased route word and the arguments that follow it, in order.
struct ParsedDeepLink {
    QString host;
    QStringList args;

    bool operator==(const ParsedDeepLink&) const = default;
};

/// A deep link found in an outside address, with who sent it.
struct ExtractedDeepLink {
    QString deepLink;
    DeepLinkSource source;

    bool operator==(const ExtractedDeepLink&) const = default;
};

/// The front door of deep links. It takes the addresses that the app is launched or activated with, finds the
/// deep link inside them, and is the one entry point that every deep link passes before the route table:
/// `DeepLinkManager::Navigate("store", DeepLinkSource::TOASTER)`. A link is "host:arg:arg...".
class DeepLinkManager : public MonoBehaviourSingleton<DeepLinkManager>, public IStartupSystemAsync {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The web schemes, and those of them that the in-app browser opens.
    static inline const QStringList WebUrl{"http", "https"};
    static inline const QStringList ValidWebUrls{"https"};

    Task<bool> StartupAsync() override;

    /// An address from the system that arrived after start-up began.
    void OnDeepLinkActivated(const QString& url);

    /// Finds the deep link in an outside address and keeps it for navigation. False when there is none.
    static bool OnLinkResolved(const QString& url);
    /// The same search, without handing the link on.
    static std::optional<ExtractedDeepLink> ExtractDeepLink(const QString& url);
    /// The named group of the pattern's first match, when it is not empty.
    static std::optional<QString> TryGetDeeplink(const QString& url, const QString& pattern,
                                                 const QString& groupName);

    // The grammar

    static ParsedDeepLink ParseDeepLink(const QString& fullDeepLink);
    /// The route word, lower-cased; empty for an empty link.
    static QString GetDeepLinkWithoutArgument(const QString& link) { return ParseDeepLink(link).host; }
    static bool HasArguments(const QString& link) { return !link.isEmpty() && link.contains(':'); }
    /// "host:a:b". Empty arguments are left out, so the later ones move forward.
    static QString GenerateDeepLinkWithArguments(const QString& linkType, const QStringList& args);
    /// True only for the exact name of a scheme that the in-app browser opens.
    static bool CheckIfValidWebUrl(const QString& link) { return ValidWebUrls.contains(link); }

    /// Follows a link, unless navigation is locked or the first-time pages are due. True when a screen
    /// navigation began; a web link opens the in-app browser and gives false.
    static Task<bool> Navigate(QString link, DeepLinkSource deepLinkSource);

protected:
    void Awake() override;

private:
    static Task<bool> OpenWebPage(QString link);

    bool started = false;
};

} // namespace Vexlin
