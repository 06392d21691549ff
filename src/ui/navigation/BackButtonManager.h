#pragma once

#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/MonoBehaviourSingleton.h"

namespace Vexlin {

/// Offers each press of the back key to the handlers, newest first, until one takes it by answering true.
/// Whatever is on top of the user interface adds a handler while it is open:
/// `BackButtonManager::AddHandler(this, &Menu::OnBack)`. A handler ends with its owner.
class BackButtonManager : public MonoBehaviourSingleton<BackButtonManager>, public IStartupSystemAsync {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Raised with the new value when the key is switched on or off.
    static inline Event<bool> BackEnabled;

    static bool IsBackEnabled() { return isBackEnabled; }
    /// Switches the key on or off.
    static void SetEnabled(bool enabled);

    /// Asks this handler first. One that was added before moves to the top.
    template <class Owner>
    static void AddHandler(Owner* owner, Detail::Method auto method) {
        Insert(MakeHandler(owner, method), Place::Top);
    }

    /// Asks this handler last.
    template <class Owner>
    static void AppendHandler(Owner* owner, Detail::Method auto method) {
        Insert(MakeHandler(owner, method), Place::Bottom);
    }

    /// Warns if the handler is not there.
    template <class Owner>
    static void RemoveHandler(Owner* owner, Detail::Method auto method) {
        Remove(MakeHandler(owner, method));
    }

    Task<bool> StartupAsync() override;

protected:
    void Update() override;

private:
    enum class Place { Top, Bottom };

    /// The same method of the same object is the same handler.
    struct Handler {
        Lifetime owner;
        QByteArray method;
        std::function<bool()> call;

        bool operator==(const Handler& other) const { return owner == other.owner && method == other.method; }
    };

    template <class Owner>
    static std::optional<Handler> MakeHandler(Owner* owner, Detail::Method auto method) {
        if (!owner || !method) {
            return std::nullopt;
        }
        const QByteArray identity(reinterpret_cast<const char*>(&method), sizeof(method));
        return Handler{owner, identity, std::bind_front(method, owner)};
    }

    static void Insert(const std::optional<Handler>& handler, Place place);
    static void Remove(const std::optional<Handler>& handler);
    static void OfferPress();

    static inline bool isBackEnabled = true;
    /// The last is the top.
    static inline std::vector<Handler> callbackStack;
};

} // namespace Vexlin
