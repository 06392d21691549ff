/*
 * Builds a celebration's playable sets from templates and keeps hold of the pieces until they are
 * destroyed. Init hands the groups to GenerateDirectorSetGroup, which looks for a template for a
 * key not yet held; TakeOver then pulls the wanted sets, layer contents and views out of the copy
 * before destroying it. Three maps by group key record what was kept: the play and stop methods
 * read the first, and Reset goes through all three. A subclass can therefore play a set only after
 * generation and before the next Reset.
 */
#include "ui/directors/DirectorSetSequence.h"

#include "engine/events/EngineLog.h"
#include "engine/objects/ObjectTemplate.h"
#include "engine/text/Format.h"
#include "ui/directors/DirectorSet.h"
#include "ui/directors/DirectorSetMap.h"
#include "ui/directors/DirectorSetMaps.h"

namespace Vexlin {
namespace {

void DestroyAll(const QList<Ref<SceneObject>>& objects) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) {
            Destroy(object);
        }
    }
}

} // namespace

void DirectorSetSequence::Init(const DirectorSetSequenceData& data, OwnedCallback<> completeCb,
                               OwnedCallback<> iterateCb) {
    // The callbacks are stored before generation, because generation calls ViewAdded and a
    // subclass may want onIterate there.
    onComplete = std::move(completeCb);
    onIterate = std::move(iterateCb);
    GenerateDirectorSets(data);
}

void DirectorSetSequence::Reset() {
    for (const auto& [groupKey, sets] : playableSets) {
        for (const auto& [setKey, set] : sets) {
            if (set) {
                set->Stop();
                Destroy(set->Object());
            }
        }
    }
    for (const auto& [groupKey, objects] : groupObjects) {
        DestroyAll(objects);
    }
    for (const auto& [groupKey, objects] : viewObjects) {
        DestroyAll(objects);
    }
    // Emptied only after the loops above, which walk these maps to find what has to be destroyed.
    playableSets.Clear();
    groupObjects.Clear();
    viewObjects.Clear();
    onComplete = {};
}

void DirectorSetSequence::Complete() {
    // Reset empties onComplete, so it is copied first. Calling it last lets the callback run a new
    // Init without this Reset destroying the new objects.
    const OwnedCallback<> callback = onComplete;
    Reset();
    if (callback) {
        callback();
    }
}

void DirectorSetSequence::ChangeGroupKey(const QString& originalKey, const QString& newKey) {
    const auto rename = [&](auto& map) {
        if (const auto* value = map.Find(originalKey)) {
            // A copy, so that the value doesn't depend on a pointer into the map while Set changes
            // that map.
            const auto moved = *value;
            map.Set(newKey, moved);
            map.Remove(originalKey);
        }
    };
    rename(playableSets);
    rename(groupObjects);
    rename(viewObjects);
}

void DirectorSetSequence::StopDirectors(const QString& groupKey, const QStringList& keys) {
    const OrderedMap<QString, Ref<DirectorSet>>* sets = playableSets.Find(groupKey);
    if (!sets) {
        return;
    }
    for (const QString& key : keys) {
        if (const Ref<DirectorSet> set = sets->Get(key)) {
            set->Stop();
        }
    }
}

void DirectorSetSequence::StopDirectors(const QStringList& keys) {
    for (const QString& groupKey : playableSets.Keys()) {
        StopDirectors(groupKey, keys);
    }
}

void DirectorSetSequence::StopDirectorGroups(const QString& groupKey) {
    if (const OrderedMap<QString, Ref<DirectorSet>>* sets = playableSets.Find(groupKey)) {
        StopDirectors(groupKey, sets->Keys());
    }
}

void DirectorSetSequence::StopDirectorGroups(const QStringList& groupKeys) {
    for (const QString& groupKey : groupKeys) {
        StopDirectorGroups(groupKey);
    }
}

void DirectorSetSequence::GenerateDirectorSets(const DirectorSetSequenceData& sequence) {
    // The theme only picks the templates: group "pack" with theme "gold" looks under "pack_gold",
    // yet its sets are stored under "pack". Callers play and stop them by the plain group key.
    for (const auto& [groupKey, group] : sequence.DirectorySetGroups) {
        const QString groupMapKey =
            group.Theme.isEmpty() ? groupKey : Format("{0}_{1}", groupKey, group.Theme);
        GenerateDirectorSetGroup(groupMapKey, group.Keys, groupKey);
    }
}

void DirectorSetSequence::GenerateDirectorSetGroup(const QString& groupMapKey, const QStringList& keys,
                                                   const QString& groupKey) {
    const QString group = groupKey.isEmpty() ? groupMapKey : groupKey;
    // Creates the group's entry even if none of its keys turns up a set.
    playableSets[group];
    for (const QString& setKey : keys) {
        // One template may hold several of the keys. For keys a and b in the same template, the
        // pass for a takes both sets, and the pass for b stops here instead of making a second
        // copy.
        if (playableSets[group].Contains(setKey)) {
            continue;
        }
        const Ref<SceneObject> copy = InstantiateHolder(groupMap->Lookup().value(groupMapKey), setKey);
        if (!copy) {
            EngineLog::Warning("Could not find and create director set [" + setKey + "] in [" + groupMapKey +
                               "] group! GroupKey : " + group +
                               " - This is not breaking functionality, but was it intended?");
            continue;
        }
        TakeOver(copy, keys, group, setKey);
    }
}

Ref<SceneObject> DirectorSetSequence::InstantiateHolder(const QList<Ref<QQmlComponent>>& templates,
                                                        const QString& setKey) {
    // A template tells what it holds only once it is made: each is made asleep, and kept if it holds the key.
    for (const Ref<QQmlComponent>& source : templates) {
        const Ref<SceneObject> copy =
            ObjectTemplate(source.Get()).Instantiate(Object(), {{"visible", false}});
        const Ref<DirectorSetSequenceGroup> holder = copy->GetComponent<DirectorSetSequenceGroup>();
        // The first template in list order that holds the key wins, and later ones aren't
        // instantiated. A copy without a holder or a set map counts as not holding it.
        if (holder && holder->GetDirectorSetMap() && holder->GetDirectorSetMap()->Lookup().contains(setKey)) {
            // Placed under its final root while still hidden, and activated only then.
            copy->SetParent(scene->GetAttachRoot(copy));
            copy->SetActive(true);
            return copy;
        }
        Destroy(copy);
    }
    return {};
}

// Empties a template copy into this object and the shared scene. The last step destroys the copy,
// so anything that must outlive it has to be given another parent before that.
void DirectorSetSequence::TakeOver(const Ref<SceneObject>& copy, const QStringList& keys,
                                   const QString& groupKey, const QString& setKey) {
    const Ref<DirectorSetSequenceGroup> holder = copy->GetComponent<DirectorSetSequenceGroup>();
    const Ref<DirectorSetMap> sets = holder->GetDirectorSetMap();
    // Nothing plays by itself.
    sets->StopAll();
    for (const Ref<DirectorSetPair>& pair : sets->DirectorSets()) {
        // Takes all the requested sets of this template, not just the one for setKey. Sets that
        // weren't asked for stay in the copy and go with it.
        if (keys.contains(pair->key)) {
            playableSets[groupKey].Set(pair->key, pair->directorSet);
            DirectorSetScene::SetParentKeepingPlace(pair->directorSet->Object(), Object());
        }
    }
    QList<Ref<SceneObject>>& layerObjects = groupObjects[groupKey];
    if (const Ref<DirectorSetLayerMap> layers = holder->LayerMap()) {
        for (const Ref<SceneObject>& layer : layers->Layers()) {
            // Only the children move. The template's own layer supplies the name to look up in the
            // shared scene and is then destroyed with the copy.
            for (const Ref<SceneObject>& child : layer->Children()) {
                layerObjects.append(child);
                scene->AttatchToLayer(child, layer->Name());
            }
        }
    }
    QList<Ref<SceneObject>>& views = viewObjects[groupKey];
    if (const Ref<DirectorSetViewMap> viewMap = holder->ViewMap()) {
        for (const Ref<SceneObject>& view : viewMap->ViewObjects()) {
            views.append(view);
            DirectorSetScene::SetParentKeepingPlace(view, Object());
            // By now the view is recorded and has its new parent. The key passed is the one the
            // template was made for, even when the template yielded several sets.
            ViewAdded(view, groupKey, setKey);
        }
    }
    Destroy(copy);
}

void DirectorSetSequence::AttemptToAddKey(const QString& groupKey, const QString& directorKey,
                                          SetKeys& keys) {
    QStringList& list = keys[groupKey];
    if (!list.contains(directorKey)) {
        list.append(directorKey);
    }
}

void DirectorSetSequence::AttemptToAddKeys(const SetKeys& newKeys,
                                           OrderedMap<QString, DirectorSetGroupData>& groupData) {
    // Merges without duplicates and keeps the existing order: b and c added to a group holding a
    // and b give a, b, c. The group's theme isn't touched, so a group created here has the plain
    // look.
    for (const auto& [groupKey, setKeys] : newKeys) {
        DirectorSetGroupData& group = groupData[groupKey];
        for (const QString& setKey : setKeys) {
            if (!group.Keys.contains(setKey)) {
                group.Keys.append(setKey);
            }
        }
    }
}

bool DirectorSetSequence::PlayDirector(const QString& groupKey, const QString& setKey, float startTime,
                                       OwnedCallback<> completed,
                                       const QList<DirectorTimelineEventCallback>& events) {
    const Ref<DirectorSet> set = GetDirectorSet(groupKey, setKey);
    // On this path the completion callback is dropped without being called, so a caller that gets
    // false must not wait for it.
    if (!set) {
        return false;
    }
    set->Play(startTime, std::move(completed), events);
    return true;
}

void DirectorSetSequence::StopDirector(const QString& groupKey, const QString& setKey) {
    if (const Ref<DirectorSet> set = GetDirectorSet(groupKey, setKey)) {
        set->Stop();
    }
}

Ref<DirectorSetSequenceGroupMap> DirectorSetSequence::GroupMap() const {
    return groupMap;
}

Ref<DirectorSet> DirectorSetSequence::GetDirectorSet(const QString& groupKey, const QString& setKey) const {
    const OrderedMap<QString, Ref<DirectorSet>>* sets = playableSets.Find(groupKey);
    return sets ? sets->Get(setKey) : Ref<DirectorSet>();
}

} // namespace Vexlin
