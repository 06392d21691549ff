#pragma once

#include "core/events/MonoEventSender.h"
#include "engine/events/OwnedCallback.h"

#include <QList>
#include <QStringList>

#include <deque>

namespace Vexlin {

/// The open groups of one kind of ask. A manager keeps one, and gives it to GroupAndExecuteAtEndOfFrame.
template <class TRequestData, class TResultData>
class RequestStack : public LifetimeOwner {
public:
    using Data = TRequestData;
    using Callback = std::function<void(TResultData)>;

    struct Entry {
        TRequestData RequestData;
        Callback OnCompleted;
    };

    /// Asks that join while the group is being served are appended to it.
    using Group = std::shared_ptr<std::deque<Entry>>;
    /// Stops further asks from joining. Call it before the callbacks, which may ask again.
    using Close = std::function<void()>;
    /// Serves the group, closes it and calls each entry back.
    using Runner = std::function<void(Group group, Close close)>;
    /// Whether serving `groupData` also answers `data`.
    using InclusionTest = std::function<bool(const TRequestData& data, const QList<TRequestData>& groupData)>;

    void Add(Entry entry, const InclusionTest& isIncluded, Runner runner) {
        Group group = gathering ? gathering : FindCovering(entry.RequestData, isIncluded);
        if (!group) {
            group = Open(std::move(runner));
        }
        group->push_back(std::move(entry));
    }

private:
    Group FindCovering(const TRequestData& data, const InclusionTest& isIncluded) const {
        if (!isIncluded) {
            return nullptr;
        }
        for (const Group& group : beingServed) {
            QList<TRequestData> groupData;
            for (const Entry& entry : *group) {
                groupData.append(entry.RequestData);
            }
            if (isIncluded(data, groupData)) {
                return group;
            }
        }
        return nullptr;
    }

    Group Open(Runner runner) {
        MonoEventSender::SendEvent(this, [this, runner = std::move(runner)] { Serve(runner); });
        return gathering = std::make_shared<std::deque<Entry>>();
    }

    void Serve(const Runner& runner) {
        const Group group = std::exchange(gathering, nullptr);
        if (!runner) {
            return;
        }
        beingServed.append(group);
        runner(group, OwnedCallback<>(this, [this, group] { beingServed.removeOne(group); }));
    }

    /// This frame's group, which takes every ask until its runner starts.
    Group gathering;
    QList<Group> beingServed;
};

namespace NetworkUtility {

/// Gathers the asks of one frame, so that one run of `onGrouped` at its end serves them all. A later ask
/// joins a group that is still being served if `onCheckIncluded` says that the group covers it.
template <class Stack>
void GroupAndExecuteAtEndOfFrame(typename Stack::Data requestData, Stack& requestStack,
                                 const typename Stack::InclusionTest& onCheckIncluded,
                                 typename Stack::Runner onGrouped, typename Stack::Callback onCompleted) {
    requestStack.Add({std::move(requestData), std::move(onCompleted)}, onCheckIncluded, std::move(onGrouped));
}

/// The inclusion test for lists of ids: whether every id is in one of the group's lists.
bool CheckIdListIncluded(const QStringList& idList, const QList<QStringList>& requestDataIdLists);

/// The non-empty ids of a look-up, each once, in the order of their first appearance.
QStringList DistinctIds(const QStringList& ids);

} // namespace NetworkUtility
} // namespace Vexlin
