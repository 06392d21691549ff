/*
 * Gives a living QObject one shared latch, created when first asked for and fired when the object
 * is destroyed or ended early; a `LifetimeOwner` carries its own.
 */
#include "engine/events/Lifetime.h"

#include <QHash>
#include <QObject>
#include <QtCore/private/qobject_p.h>

namespace Vexlin {
namespace {

using LatchPtr = std::shared_ptr<Detail::Latch>;

// Never destroyed: static objects may outlive it otherwise.
QHash<const QObject*, LatchPtr>& Lives() {
    static auto* lives = new QHash<const QObject*, LatchPtr>;
    return *lives;
}

LatchPtr EndedLife() {
    auto ended = std::make_shared<Detail::Latch>();
    ended->Fire();
    return ended;
}

LatchPtr LifeOf(const QObject* owner) {
    if (LatchPtr known = Lives().value(owner)) {
        return known;
    }
    if (!owner || QObjectPrivate::get(owner)->wasDeleted) {
        return EndedLife();
    }
    // The entry is taken out before the latch fires, so callbacks no longer find the address in
    // the table.
    QObject::connect(owner, &QObject::destroyed, [owner] { Lives().take(owner)->Fire(); });
    return *Lives().insert(owner, std::make_shared<Detail::Latch>());
}

} // namespace

void LifetimeOwner::EndLifetime() {
    ended->Fire();
}

Lifetime::Lifetime(const QObject* owner) : ended(LifeOf(owner)) {}

Lifetime::Lifetime(const LifetimeOwner* owner) : ended(owner ? owner->ended : EndedLife()) {}

void Lifetime::End(const QObject* owner) {
    if (const LatchPtr life = Lives().value(owner)) {
        // The entry stays, so the object counts as ended until it is deleted.
        life->Fire();
    }
}

Registration Lifetime::OnEnd(std::function<void()> callback) const {
    // No latch means a life without end, so the callback is dropped.
    return ended ? ended->Add(std::move(callback)) : Registration();
}

} // namespace Vexlin
