/*
 * Keeps one locked table of labels for the whole process, in which each holder owns an entry by
 * its id. Moving a holder passes the id on.
 */
#include "engine/tasks/PendingWork.h"

#include <QMap>

#include <mutex>
#include <utility>

namespace Vexlin {
namespace {

struct Ledger {
    std::mutex mutex;
    quint64 lastId = 0;
    QMap<quint64, QString> labels;
};

// Never destroyed: static objects may still hold work.
Ledger& TheLedger() {
    static auto* ledger = new Ledger;
    return *ledger;
}

} // namespace

PendingWork::PendingWork(const QString& label) {
    const std::scoped_lock lock(TheLedger().mutex);
    // Ids start at 1, leaving 0 for a holder of nothing; equal labels still get separate entries.
    id = ++TheLedger().lastId;
    TheLedger().labels.insert(id, label);
}

PendingWork::PendingWork(PendingWork&& other) noexcept : id(std::exchange(other.id, 0)) {}

PendingWork& PendingWork::operator=(PendingWork&& other) noexcept {
    if (this != &other) {
        Finish();
        id = std::exchange(other.id, 0);
    }
    return *this;
}

void PendingWork::Finish() {
    const std::scoped_lock lock(TheLedger().mutex);
    // Removing 0 finds no entry, so finishing twice is harmless.
    TheLedger().labels.remove(std::exchange(id, 0));
}

QStringList PendingWork::Outstanding() {
    const std::scoped_lock lock(TheLedger().mutex);
    return TheLedger().labels.values();
}

} // namespace Vexlin
