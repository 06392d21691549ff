/*
 * Applies values from a card's layer definition to scene objects, graphics, materials, text and
 * embedded effects. Evaluate looks up one option by component and option name and hands it to the
 * SetValue of the concrete attribute, which checks its kind before using it. The texture
 * attributes share one download step and differ in SetTexture, which places the picture. The
 * effect attribute runs its own texture setters through Evaluate before it initializes its
 * effects. What an attribute changed or gathered is undone or dropped in Cleanup, while a
 * downloaded picture is given back in Reset.
 */
#include "cards/effects/layers/CollectibleLayerAttribute.h"

#include "cards/collectibles/CollectibleVfx.h"
#include "cards/effects/embedded/EmbeddedVfx.h"
#include "cards/effects/embedded/VfxAttributePairs.h"
#include "cards/effects/states/ObjectStateController.h"
#include "cards/views/CollectiblePrefabController.h"
#include "core/assets/TextureManager.h"
#include "core/config/URLs.h"
#include "engine/controls/Graphic.h"
#include "engine/controls/RawImage.h"
#include "engine/objects/SceneObject.h"
#include "engine/rendering/Material.h"
#include "engine/tasks/Tasks.h"
#include "engine/typography/TextItem.h"
#include "ui/fields/KeyPairs.h"
#include "ui/fields/TextureFields.h"

namespace Vexlin::Collectibles {
namespace {

const QString NotAString = "Value is not a string";

/// The embedded effects of a list and of a controller's template, in that order.
QList<Ref<EmbeddedVfx>> Gather(const AuthoredList<EmbeddedVfx>& listed,
                               const Ref<CollectiblePrefabController>& loader) {
    // Null entries are dropped, but duplicates are not: an effect that is both listed and the
    // controller's own appears twice, and callers then write to it twice.
    QList<Ref<EmbeddedVfx>> found;
    for (const Ref<EmbeddedVfx>& each : listed) {
        if (each) {
            found.append(each);
        }
    }
    if (loader && loader->GetEmbeddedVfx()) {
        found.append(loader->GetEmbeddedVfx());
    }
    return found;
}

} // namespace

QString CollectibleLayerAttribute::ObjectName() const {
    const Ref<SceneObject> object = Object();
    return object ? object->Name() : QString();
}

QString CollectibleLayerAttribute::NamePrefix() const {
    // Callers append text that begins with a space. For an object named Frame and a type name
    // Toggle, the bool check reads "'Frame' Toggle is not a bool value".
    return "'" + ObjectName() + "' " + TypeName();
}

Task<TaskOutcome> CollectibleLayerAttribute::Evaluate(CollectibleModelPtr model,
                                                      CollectibleLayerCreationDataPtr creationData,
                                                      CancellationToken ctx) {
    // A refused start is returned as it is, so skipIfNotFound does not turn it into a success.
    if (TaskOutcome taken = TryInitEvaluation(); !taken.success) {
        co_return taken;
    }
    const LayerDefinitionModelPtr definition = creationData ? creationData->layerDefinitionModel : nullptr;
    const auto& components = definition ? definition->Components() : std::nullopt;
    const StringMap<ValueMap>* component = components ? components->Find(componentName) : nullptr;
    const ValueMap* options = component ? component->Find("options") : nullptr;
    if (!options) {
        // The success flag is skipIfNotFound itself: when it is set, a missing component counts as
        // success but still carries the explanation in its error text. The same holds for a
        // missing option and for a failed SetValue below.
        co_return TaskOutcome{skipIfNotFound, TypeName() + " on " + ObjectName() +
                                                  " failed to get component with name '" + componentName +
                                                  "' in layer definition"};
    }
    const Value* value = options->Find(optionName);
    if (!value) {
        co_return TaskOutcome{skipIfNotFound,
                              TypeName() + " on " + ObjectName() +
                                  " failed to find options in layer definition component with name '" +
                                  componentName + "'"};
    }
    const TaskOutcome outcome = co_await SetValue(*value, model, creationData, ctx);
    // Cancellation is checked before the outcome, so a cancelled run is reported as cancelled even
    // if SetValue succeeded, and skipIfNotFound cannot hide it.
    if (ctx.IsCancelled()) {
        co_return TaskOutcome::Cancelled();
    }
    if (outcome.success) {
        co_return TaskOutcome::Success();
    }
    co_return TaskOutcome{skipIfNotFound, outcome.error};
}

Task<TaskOutcome> CollectibleLayerAttributeToggle::SetValue(Value value, CollectibleModelPtr,
                                                            CollectibleLayerCreationDataPtr,
                                                            CancellationToken) {
    if (!value.IsBool()) {
        co_return TaskOutcome::Failure(NamePrefix() + " is not a bool value");
    }
    const bool on = value.To<bool>();
    for (const Ref<SceneObject>& object : showIfTrue) {
        if (object) {
            object->SetActive(on);
        }
    }
    // This list is written second, so an object in both lists ends with the inverse of the value:
    // for true it is shown above and hidden here.
    for (const Ref<SceneObject>& object : showIfFalse) {
        if (object) {
            object->SetActive(!on);
        }
    }
    co_return TaskOutcome::Success();
}

Task<TaskOutcome> CollectibleLayerAttributeStringSelectionToggle::SetValue(Value value, CollectibleModelPtr,
                                                                           CollectibleLayerCreationDataPtr,
                                                                           CancellationToken) {
    // The first call after construction or Cleanup hides every paired object and groups the
    // objects by key. It runs before the kind check, so a value that is not text still leaves them
    // all hidden.
    if (!isInitialized) {
        for (const Ref<Fields::KeyGameObjectArrayPair>& pair : objectPairs) {
            if (!pair) {
                continue;
            }
            // Indexing creates the entry when it is absent and returns the existing one otherwise,
            // so two pairs with the same key pool their objects instead of the later one replacing
            // the earlier.
            QList<Ref<SceneObject>>& objects = objectLookup[pair->key];
            for (const Ref<SceneObject>& object : pair->gameObjects) {
                if (object) {
                    object->SetActive(false);
                    objects.append(object);
                }
            }
        }
        isInitialized = true;
    }
    if (!value.IsText()) {
        co_return TaskOutcome::Failure(NamePrefix() + " is not a string value");
    }
    // A text without a pair gives an empty list: nothing is shown and the call still succeeds.
    // Objects shown by an earlier call are not hidden here; that happens when the grouping is
    // rebuilt after Cleanup.
    for (const Ref<SceneObject>& object : objectLookup.value(value.To<QString>())) {
        if (object) {
            object->SetActive(true);
        }
    }
    co_return TaskOutcome::Success();
}

void CollectibleLayerAttributeStringSelectionToggle::Cleanup() {
    // Dropping the grouping does not change what is visible. It makes the next SetValue read the
    // pairs again and hide their objects before it shows the new selection.
    objectLookup.clear();
    isInitialized = false;
    CollectibleLayerAttribute::Cleanup();
}

Task<TaskOutcome> CollectibleLayerAttributeObjectState::SetValue(Value value, CollectibleModelPtr,
                                                                 CollectibleLayerCreationDataPtr,
                                                                 CancellationToken) {
    QString key;
    if (value.IsText()) {
        key = value.To<QString>();
    } else if (useDefaultIfDataNotFound) {
        key = defaultValue;
    } else {
        co_return TaskOutcome::Failure(NotAString);
    }
    // Empty text counts as missing data when the default is allowed. Without that setting, the
    // empty key goes on to the controllers as it is.
    if (key.isEmpty() && useDefaultIfDataNotFound) {
        key = defaultValue;
    }
    // The controllers load one after another, and the first failure ends the loop. Those before it
    // keep the state they have just loaded, and those after it are not touched until Cleanup
    // resets them all.
    for (const Ref<ObjectStateController>& controller : objectStateControllers.Items()) {
        if (!controller) {
            continue;
        }
        controller->Initialize();
        const TaskOutcome loaded = co_await controller->LoadState(key);
        if (!loaded.success) {
            co_return TaskOutcome::Failure(
                QString("%1 Failed Loading State : %2").arg(metaObject()->className(), key));
        }
    }
    co_return TaskOutcome{true, QString("")};
}

void CollectibleLayerAttributeObjectState::Cleanup() {
    for (const Ref<ObjectStateController>& controller : objectStateControllers) {
        if (controller) {
            controller->Reset();
        }
    }
    CollectibleLayerAttribute::Cleanup();
}

// Takes down each target together with its present colour. These lists also decide what SetValue
// recolours, so a target that is null, or a slot whose material is missing, at this moment is left
// out of later calls too.
void CollectibleLayerAttributeSetColor::RecordInitialColors() {
    for (const Ref<Graphic>& graphic : graphios) {
        if (graphic) {
            graphicColors.append({graphic, graphic->GetColor()});
        }
    }
    for (const Ref<Fields::RendererIndexedMaterial>& slot : renderMaterials) {
        if (const Ref<Material> material = slot ? slot->GetMaterial() : nullptr) {
            materialColors.append({slot, material->MainColor()});
        }
    }
    for (const Ref<TextItem>& text : texts) {
        if (text) {
            textColors.append({text, text->GetColor()});
        }
    }
    isInitalized = true;
}

Task<TaskOutcome> CollectibleLayerAttributeSetColor::SetValue(Value value, CollectibleModelPtr,
                                                              CollectibleLayerCreationDataPtr,
                                                              CancellationToken) {
    if (!value.IsText()) {
        co_return TaskOutcome::Failure(NamePrefix() + " found no string data ");
    }
    const QString text = value.To<QString>();
    if (text.isEmpty()) {
        co_return TaskOutcome::Failure(NamePrefix() + " has empty string data ");
    }
    // Recording has to come before the first recolouring and happen once. Recorded again after a
    // change to red, red would become the initial colour and Cleanup could no longer bring back
    // the authored one.
    if (!isInitalized) {
        RecordInitialColors();
    }
    const std::optional<Color> color = Color::TryParse(text);
    if (!color) {
        co_return TaskOutcome::Failure(NamePrefix() + " string data is not a color. (Data=" + text + ") ");
    }
    for (const auto& [graphic, initial] : graphicColors) {
        if (graphic) {
            graphic->SetColor(*color);
        }
    }
    for (const auto& [slot, initial] : materialColors) {
        // The slot is stored rather than its material, so the material is asked for at each use,
        // and a slot that has none at that time is skipped.
        if (const Ref<Material> material = slot ? slot->GetMaterial() : nullptr) {
            material->SetMainColor(*color);
        }
    }
    for (const auto& [item, initial] : textColors) {
        if (item) {
            item->SetColor(*color);
        }
    }
    co_return TaskOutcome::Success();
}

// Puts back the recorded colours but keeps the lists and the flag, so the next SetValue reuses the
// first recording. Before any recording the lists are empty and no colour is written.
void CollectibleLayerAttributeSetColor::Cleanup() {
    for (const auto& [graphic, initial] : graphicColors) {
        if (graphic) {
            graphic->SetColor(initial);
        }
    }
    for (const auto& [slot, initial] : materialColors) {
        if (const Ref<Material> material = slot ? slot->GetMaterial() : nullptr) {
            material->SetMainColor(initial);
        }
    }
    for (const auto& [item, initial] : textColors) {
        if (item) {
            item->SetColor(initial);
        }
    }
    CollectibleLayerAttribute::Cleanup();
}

Task<TaskOutcome> CollectibleLayerAttributeTexture::SetValue(Value value, CollectibleModelPtr model,
                                                             CollectibleLayerCreationDataPtr creationData,
                                                             CancellationToken ctx) {
    if (!value.IsText()) {
        co_return TaskOutcome::Failure(NotAString);
    }
    const QString name = value.To<QString>();
    if (name.isEmpty()) {
        co_return TaskOutcome::Failure(
            QString("%1: value is an empty string. Expecting a VFX Id, received '%2'")
                .arg(metaObject()->className(), name));
    }
    // A name from the server that climbs out of the set pictures' folder is refused.
    if (!URLs::IsSafeName(name)) {
        co_return TaskOutcome::Failure(NamePrefix() + " refused the picture name '" + name + "'");
    }
    // The address is kept in a member because Reset needs it, together with the texture, to give
    // the picture back.
    url = URLs::GetSetCollectionImageUrl(name);
    const TextureResult result = co_await TextureManager::Instance()->FetchTextureAsync(url, ctx, true);
    if (ctx.IsCancelled()) {
        // A picture can arrive although the run was cancelled. It is given back here because
        // loadedTexture is not set yet, and Reset frees nothing without it.
        if (result.Texture) {
            TextureManager::Instance()->FreeTexture(url, result.Texture, true);
        }
        url.clear();
        co_return TaskOutcome::Cancelled();
    }
    if (!result.Texture) {
        url.clear();
        co_return TaskOutcome::Failure(result.Error);
    }
    // The texture is stored before SetTexture runs, so that Reset gives it back even when placing
    // it fails, for instance because no embedded effect was found.
    loadedTexture = result.Texture;
    co_return SetTexture(loadedTexture, model, creationData);
}

void CollectibleLayerAttributeTexture::Reset() {
    // Both parts are needed for the release. Clearing them afterwards makes a second Reset skip
    // it, so one download is not given back twice.
    if (!url.isEmpty() && loadedTexture) {
        TextureManager::Instance()->FreeTexture(url, loadedTexture, true);
    }
    url.clear();
    loadedTexture.reset();
    CollectibleLayerAttribute::Reset();
}

// Expects a texture that is not null; SetValue of the base class returns its failure before
// calling this when the download gave none. The wrap modes are set on the texture object itself,
// not on each image or material that shows it.
TaskOutcome CollectibleLayerAttributeTextureSetter::SetTexture(const TexturePtr& texture,
                                                               const CollectibleModelPtr&,
                                                               const CollectibleLayerCreationDataPtr&) {
    texture->SetWrapMode(static_cast<TextureWrapMode>(textureWrapU),
                         static_cast<TextureWrapMode>(textureWrapV));
    for (const Ref<RawImage>& image : rawImages) {
        if (image) {
            image->SetTexture(texture);
        }
    }
    for (const Ref<Fields::RendererIndexedMaterial>& slot : renderers) {
        if (!slot || !slot->HasRenderer()) {
            continue;
        }
        if (const Ref<Material> material = slot->GetMaterial()) {
            material->SetTexture(shaderProperty.Id(), texture);
        }
    }
    return TaskOutcome::Success();
}

// Gives the largest of this attribute's own offset and those of its slots. With an own offset of 2
// and slots at 1 and 5 the result is 5; without slots it is 2.
int CollectibleLayerAttributeTextureSetter::GetOffset() {
    int offset = renderQueueOffset;
    for (const Ref<Fields::RendererIndexedMaterial>& slot : renderers) {
        if (slot) {
            offset = std::max(offset, slot->GetOffset());
        }
    }
    return offset;
}

// Hands every slot the same queue and returns that number to the caller. A queue of 3000 with an
// offset of 10 passes 3010 to each slot and returns 3010, also when there are no slots.
int CollectibleLayerAttributeTextureSetter::SetRenderQueue(int queue) {
    for (const Ref<Fields::RendererIndexedMaterial>& slot : renderers) {
        if (slot) {
            slot->SetRenderQueue(queue + renderQueueOffset);
        }
    }
    return queue + renderQueueOffset;
}

TaskOutcome CollectibleLayerAttributeVfxTextureSetter::SetTexture(const TexturePtr& texture,
                                                                  const CollectibleModelPtr&,
                                                                  const CollectibleLayerCreationDataPtr&) {
    const QList<Ref<EmbeddedVfx>> effects = Gather(embeddedVfxList, prefabController);
    if (effects.isEmpty()) {
        return TaskOutcome::Failure(NamePrefix() + " found no Embedded VFX ");
    }
    // Each key is written to each effect, so two keys and three effects make six writes of the
    // same texture. With no keys nothing is written and the call still succeeds.
    for (const QString& key : vfxAttributeKeys) {
        VfxTextureAttributePair pair;
        pair.key = key;
        pair.value = texture;
        for (const Ref<EmbeddedVfx>& effect : effects) {
            effect->SetTextureAttribute(pair);
        }
    }
    return TaskOutcome::Success();
}

Task<TaskOutcome> CollectibleLayerAttributeSetVfx::SetValue(Value value, CollectibleModelPtr model,
                                                            CollectibleLayerCreationDataPtr creationData,
                                                            CancellationToken ctx) {
    // The effects are remembered before the value is checked, so Cleanup reaches them even if this
    // call fails further on. The list grows by appending and is emptied in Cleanup, which
    // therefore belongs between two runs.
    foundVfx.append(Gather(embeddedVfxs, prefabLoader));
    if (foundVfx.isEmpty()) {
        co_return TaskOutcome::Failure(NamePrefix() + " found no Embedded VFX ");
    }
    // The id comes from the server: a value of another kind fails the attribute instead of its task.
    if (!value.IsText()) {
        co_return TaskOutcome::Failure(NotAString);
    }
    // An id without a definition is not a failure: the effects keep the definition they have, and
    // the steps below go on.
    if (const CollectibleVfxDefinitionModelPtr definition =
            VfxManager::Instance()->TryGetDefinition(value.To<QString>())) {
        for (const Ref<EmbeddedVfx>& effect : foundVfx) {
            if (effect) {
                effect->SetExternalCollectibleVfxDefinitionModel(definition);
            }
        }
    }
    // The setters write their pictures into the effects' attributes, so they have to finish before
    // the effects are initialized below.
    QList<Task<TaskOutcome>> setters;
    for (const Ref<CollectibleLayerAttributeVfxTextureSetter>& setter : vfxTextureSetters) {
        if (setter) {
            setters.append(setter->Evaluate(model, creationData, ctx));
        }
    }
    QStringList errors;
    // All setters are awaited even after one fails, so the message can join every error. A setter
    // with skipIfNotFound set reports its failure as success and adds nothing here.
    for (const Task<TaskOutcome>& setter : setters) {
        const TaskOutcome outcome = co_await setter;
        if (!outcome.success) {
            errors.append(outcome.error);
        }
    }
    if (ctx.IsCancelled()) {
        co_return TaskOutcome::Cancelled();
    }
    if (!errors.isEmpty()) {
        co_return TaskOutcome::Failure(errors.join(", "));
    }
    for (const Ref<EmbeddedVfx>& effect : foundVfx) {
        if (!effect) {
            continue;
        }
        // The effects are initialized in turn, and the first failure is returned unchanged.
        // Effects already initialized stay so until Cleanup, which goes through the whole list.
        const TaskOutcome outcome = co_await effect->Initialize(model, creationData, ctx);
        if (!outcome.success) {
            co_return outcome;
        }
    }
    co_return TaskOutcome::Success();
}

void CollectibleLayerAttributeSetVfx::Cleanup() {
    // The effects are cleaned before the setters that supplied their textures, and the list is
    // emptied so that the next run gathers afresh.
    for (const Ref<EmbeddedVfx>& effect : foundVfx) {
        if (effect) {
            effect->Cleanup();
        }
    }
    foundVfx.clear();
    for (const Ref<CollectibleLayerAttributeVfxTextureSetter>& setter : vfxTextureSetters) {
        if (setter) {
            setter->Cleanup();
        }
    }
    CollectibleLayerAttribute::Cleanup();
}

} // namespace Vexlin::Collectibles
