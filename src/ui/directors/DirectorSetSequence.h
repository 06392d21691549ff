#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "engine/records/OrderedMap.h"
#include "ui/directors/DirectorTimelineEvent.h"

#include <functional>

namespace Vexlin {

class DirectorSet;
class DirectorSetScene;
class DirectorSetSequenceGroupMap;

/// The director sets that one group of a celebration asks for, and the look to take them in.
struct DirectorSetGroupData {
    /// Empty for the plain look.
    QString Theme;
    /// In the order they were added.
    QStringList Keys;
};

/// What a celebration plays, by group key. Celebrations derive their own data from it.
struct DirectorSetSequenceData {
    DirectorSetSequenceData() = default;
    DirectorSetSequenceData(const DirectorSetSequenceData&) = default;
    DirectorSetSequenceData(DirectorSetSequenceData&&) = default;
    DirectorSetSequenceData& operator=(const DirectorSetSequenceData&) = default;
    DirectorSetSequenceData& operator=(DirectorSetSequenceData&&) = default;
    /// A celebration tells its own data from another's by its type.
    virtual ~DirectorSetSequenceData() = default;

    OrderedMap<QString, DirectorSetGroupData> DirectorySetGroups;
};

/// The base of the timeline-driven celebrations. It assembles a celebration from its data: it instantiates
/// the templates that hold the named director sets, keeps those sets, hands their layer contents to the
/// shared scene's layers and their views to the subclass, and throws the rest away. Subclasses decide what
/// plays when; `Complete` destroys all that was made, and calls back.
class DirectorSetSequence : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using SetKeys = OrderedMap<QString, QStringList>;

    using Component::Component;

    virtual void Init(const DirectorSetSequenceData& data, OwnedCallback<> completeCb,
                      OwnedCallback<> iterateCb);
    /// Stops and destroys everything that was made.
    virtual void Reset();
    virtual void Play() {}
    virtual void Skip() {}

    /// Resets, then calls back.
    void Complete();
    void ChangeGroupKey(const QString& originalKey, const QString& newKey);
    void StopDirectors(const QString& groupKey, const QStringList& keys);
    void StopDirectors(const QStringList& keys);
    void StopDirectorGroups(const QString& groupKey);
    void StopDirectorGroups(const QStringList& groupKeys);

    void GenerateDirectorSets(const DirectorSetSequenceData& sequence);
    /// Without a group key, the sets are stored under the group map key.
    void GenerateDirectorSetGroup(const QString& groupMapKey, const QStringList& keys,
                                  const QString& groupKey);

    static void AttemptToAddKey(const QString& groupKey, const QString& directorKey, SetKeys& keys);
    static void AttemptToAddKeys(const SetKeys& newKeys,
                                 OrderedMap<QString, DirectorSetGroupData>& groupData);

    Ref<DirectorSetSequenceGroupMap> GroupMap() const;
    Ref<DirectorSet> GetDirectorSet(const QString& groupKey, const QString& setKey) const;
    const OrderedMap<QString, OrderedMap<QString, Ref<DirectorSet>>>& PlayableSets() const {
        return playableSets;
    }
    const OrderedMap<QString, QList<Ref<SceneObject>>>& GroupObjects() const { return groupObjects; }
    const OrderedMap<QString, QList<Ref<SceneObject>>>& ViewObjects() const { return viewObjects; }

protected:
    /// For each view taken from a template, before the rest of the template is destroyed.
    virtual void ViewAdded(const Ref<SceneObject>& view, const QString& groupKey, const QString& setKey) {}

    /// Plays one set of a group from `startTime`; false when the group has no set of that key.
    bool PlayDirector(const QString& groupKey, const QString& setKey, float startTime = 0,
                      OwnedCallback<> completed = {},
                      const QList<DirectorTimelineEventCallback>& events = {});
    /// Stops one set of a group, where the group has it.
    void StopDirector(const QString& groupKey, const QString& setKey);

    /// For the subclasses; the base never calls it.
    OwnedCallback<> onIterate;

private:
    Ref<SceneObject> InstantiateHolder(const QList<Ref<QQmlComponent>>& templates, const QString& setKey);
    void TakeOver(const Ref<SceneObject>& copy, const QStringList& keys, const QString& groupKey,
                  const QString& setKey);

    AUTHORED_REF(DirectorSetScene, scene);
    AUTHORED_REF(DirectorSetSequenceGroupMap, groupMap);

    OrderedMap<QString, OrderedMap<QString, Ref<DirectorSet>>> playableSets;
    OrderedMap<QString, QList<Ref<SceneObject>>> groupObjects;
    OrderedMap<QString, QList<Ref<SceneObject>>> viewObjects;
    OwnedCallback<> onComplete;
};

} // namespace Vexlin
