#include "tests/bench/LiveObjects.h"

#include <QtCore/private/qhooks_p.h>

#include <QAbstractEventDispatcher>
#include <QObject>
#include <QThread>

#include <cxxabi.h>
#include <mutex>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>

namespace Vexlin::Bench {
namespace {

/// Objects are made and destroyed on every thread; the hooks run inside their constructors and destructors.
std::mutex guard;
std::unordered_set<const QObject*> live;
QHooks::AddQObjectCallback previousAdd = nullptr;
QHooks::RemoveQObjectCallback previousRemove = nullptr;

void Added(QObject* object) {
    {
        const std::scoped_lock lock(guard);
        live.insert(object);
    }
    if (previousAdd) {
        previousAdd(object);
    }
}

void Removed(QObject* object) {
    {
        const std::scoped_lock lock(guard);
        live.erase(object);
    }
    if (previousRemove) {
        previousRemove(object);
    }
}

/// The C++ type, which needs nothing of the object but its table: the meta-object of an object that QML made
/// can be gone while the object waits to be deleted.
QByteArray TypeName(const QObject& object) {
    const char* const mangled = typeid(object).name();
    int status = 0;
    char* const readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    QByteArray name(status == 0 ? readable : mangled);
    std::free(readable);
    return name;
}

/// The thread on which Qt's network access talks to the hosts.
constexpr auto NetworkThread = "QNetworkAccessManager thread";

/// What follows the work of the moment, not what the app keeps. Holds the lock.
/// - A thread of a pool starts when the pool has more work than threads and ends after a while without any,
///   with the dispatcher of its events.
/// - Qt's network access keeps, on a thread of its own, a connection to each host that was used lately, with
///   its channels, and for each channel in use a TLS socket with its engine, notifiers and timers. It closes
///   a connection once its host has been idle for a while and opens it again at the next request, so how
///   many there are follows which hosts the last minutes used: the sign-in's, the pictures' until every
///   picture shown is cached, one that a screen asks only now and then. An answer in flight would live
///   there too, but objects are counted once the transfers have ended; a reply that the app kept is counted
///   on the main thread.
std::unordered_set<const QObject*> LeftOut() {
    std::unordered_set<const QObject*> poolThreads;
    for (const QObject* object : live) {
        if (TypeName(*object) == "QThreadPoolThread") {
            poolThreads.insert(object);
        }
    }
    std::unordered_set<const QObject*> left = poolThreads;
    std::unordered_map<const QThread*, bool> isNetwork;
    for (const QObject* object : live) {
        const QThread* const thread = object->thread();
        const auto [known, added] = isNetwork.try_emplace(thread, false);
        if (added && thread != nullptr) {
            known->second = thread->objectName() == NetworkThread;
        }
        const bool isPoolDispatcher =
            dynamic_cast<const QAbstractEventDispatcher*>(object) != nullptr && poolThreads.contains(thread);
        if (isPoolDispatcher || known->second) {
            left.insert(object);
        }
    }
    return left;
}

} // namespace

void LiveObjects::Install() {
    previousAdd = reinterpret_cast<QHooks::AddQObjectCallback>(qtHookData[QHooks::AddQObject]);
    previousRemove = reinterpret_cast<QHooks::RemoveQObjectCallback>(qtHookData[QHooks::RemoveQObject]);
    qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(&Added);
    qtHookData[QHooks::RemoveQObject] = reinterpret_cast<quintptr>(&Removed);
}

long LiveObjects::Count() {
    const std::scoped_lock lock(guard);
    return long(live.size() - LeftOut().size());
}

std::map<QByteArray, long> LiveObjects::CountByType() {
    // Nothing here makes a QObject, whose hook would wait for the lock held.
    std::map<QByteArray, long> types;
    const std::scoped_lock lock(guard);
    const std::unordered_set<const QObject*> left = LeftOut();
    for (const QObject* object : live) {
        if (!left.contains(object)) {
            ++types[TypeName(*object)];
        }
    }
    return types;
}

} // namespace Vexlin::Bench
