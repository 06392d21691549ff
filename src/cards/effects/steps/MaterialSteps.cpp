/*
 * Steps that change what a card effect's renderers, graphics and particle bindings draw with:
 * materials, textures, colours and property blocks. A step finds its targets by looking up
 * authored group numbers in the effect data it is handed, then reports success or failure as a
 * TaskOutcome. Several steps first let the card's data choose the value and fall back to an
 * authored one. The texture steps share a base that fetches asynchronously and leaves the actual
 * assignment to a subclass's SetTexture. Steps that hold something between runs let go of it in
 * Reset or Cleanup, which then calls the base class.
 */
#include "cards/effects/steps/MaterialSteps.h"

#include "cards/effects/steps/StepData.h"
#include "cards/effects/vfx/ParticleVfxBinding.h"
#include "cards/effects/vfx/VfxView.h"
#include "core/assets/TextureManager.h"
#include "core/logging/VELog.h"
#include "engine/controls/Graphic.h"
#include "engine/controls/Image.h"
#include "engine/controls/RawImage.h"
#include "engine/space/Renderer.h"
#include "engine/tasks/Tasks.h"
#include "ui/fields/KeyPairs.h"
#include "ui/utility/ColorUtil.h"

#include <QMetaEnum>

namespace Vexlin::Collectibles {
namespace {

const QString NoGroupData = "No Group Data Found for Texture Setter";

/// Every member of the groups that the effect holds, in the order of the selection.
template <class Option, class Member>
QList<Ref<Member>> Members(const QHash<Option, QList<Ref<Member>>>& lookup, const QList<int>& selection) {
    // A selected group that the effect does not hold is skipped without an error, so an empty
    // result is normal. Null entries inside a group are kept, which is why the callers test what
    // they get before using it.
    QList<Ref<Member>> members;
    for (const Option group : StepData::Options<Option>(selection)) {
        if (const auto found = lookup.constFind(group); found != lookup.constEnd()) {
            members.append(found.value());
        }
    }
    return members;
}

/// The texture a graphic shows.
TexturePtr TextureOf(const Ref<Graphic>& graphic) {
    // Only raw images and images carry a texture here; another kind of graphic gives null, which
    // the caller writes on as it is.
    if (const Ref<RawImage> raw = graphic.As<RawImage>()) {
        return raw->GetTexture();
    }
    if (const Ref<Image> image = graphic.As<Image>()) {
        return image->GetSprite().texture;
    }
    return nullptr;
}

} // namespace

Task<TaskOutcome> VfxAttributeAssignMaterial::EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) {
    if (!groupData) {
        co_return TaskOutcome::Failure(TypeName() + ": No Group Data Found");
    }
    const Ref<Material> material = GroupOf(groupData->MaterialLookup(), selectedMaterial);
    for (const Ref<Renderer>& renderer : Members(groupData->RendererLookup(), selectedRenderGroups)) {
        if (renderer) {
            // The one-element list replaces the renderer's whole set of materials, not just its
            // first slot.
            renderer->SetMaterials({material});
        }
    }
    for (const Ref<Graphic>& graphic : Members(groupData->GraphicLookup(), selectedGraphicGroups)) {
        if (graphic) {
            graphic->SetMaterial(material);
        }
    }
    for (const Ref<ParticleVfxBinding>& binding :
         Members(groupData->ParticleLookup(), selectedParticleGroups)) {
        if (binding) {
            binding->SetMaterial(material);
        }
    }
    co_return TaskOutcome::Success();
}

Task<TaskOutcome> VfxAttributeLightOnFace::EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) {
    if (!groupData) {
        co_return TaskOutcome::Failure(TypeName() + ": No Group Data Found");
    }
    const QList<Ref<Renderer>> faces =
        groupData->View() ? groupData->View()->Faces() : QList<Ref<Renderer>>();
    // Having no face to lend is a normal case, so it counts as success and a surrounding group
    // goes on to its next step.
    if (faces.isEmpty() || !faces.first()) {
        co_return TaskOutcome::Success();
    }
    // An effect whose shader has no face variant keeps its sheets.
    if (!Shader::Exists(faceShader)) {
        co_return TaskOutcome::Success();
    }
    const Shader& shader = Shader::Find(faceShader);
    // Each sheet lies over the face of its own place: a view lends one face for each.
    qsizetype index = 0;
    for (const Ref<Renderer>& sheet : Members(groupData->RendererLookup(), selectedRenderGroups)) {
        // The index advances for null sheets too, so later sheets keep their places. Surplus
        // sheets share the last face: with 2 faces, sheets 0, 1, 2 get faces 0, 1, 1.
        const Ref<Renderer> face = faces.value(std::min(index++, faces.size() - 1));
        if (sheet && face) {
            sheet->SetLightOn(face.Get(), &shader);
            // Remembered so that Reset can undo exactly the sheets that were given a face.
            lending.append(sheet);
        }
    }
    co_return TaskOutcome::Success();
}

void VfxAttributeLightOnFace::Reset() {
    // The list is emptied before the loop runs, so a second Reset finds nothing left to undo.
    for (const Ref<Renderer>& sheet : std::exchange(lending, {})) {
        if (sheet) {
            sheet->SetLightOn(nullptr, nullptr);
        }
    }
    CollectibleVfxAttribute::Reset();
}

// The default replaces only an absent text, not one that matches nothing. If the card says "gold"
// and no pair has that key, GetMaterial gets "gold" and returns null; the default option's
// material is not tried.
QString VfxAttributeAssignMaterialFromKeyMap::GetString(const CollectibleVfxDataPtr& groupData) const {
    if (stringOption == StringOptions::DataStringAttribute) {
        if (const std::optional<QString> text = StepData::Text(groupData, attributeKey)) {
            return *text;
        }
    }
    return defaultOption;
}

// Builds the lookup from the authored pairs on the first call and reuses it until Cleanup, so a
// pair changed in between is not seen. An unknown key gives a null material.
Ref<Material> VfxAttributeAssignMaterialFromKeyMap::GetMaterial(const QString& key) {
    if (!isInialized) {
        materialLookup.clear();
        for (const Ref<Fields::KeyMaterialPair>& pair : keyMaterialList) {
            if (!pair) {
                continue;
            }
            // A plain insert would silently let the later pair win, so a repeated key is reported
            // as an authoring error instead.
            if (materialLookup.contains(pair->key)) {
                throw std::invalid_argument("VfxAttributeAssignMaterialFromKeyMap lists a key twice: " +
                                            pair->key.toStdString());
            }
            materialLookup.insert(pair->key, pair->material.Get());
        }
        // Set only once every pair is in. If a repeated key throws, the flag stays false and the
        // next call clears the partial table and starts again.
        isInialized = true;
    }
    return materialLookup.value(key);
}

Task<TaskOutcome>
VfxAttributeAssignMaterialFromKeyMap::EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) {
    if (!groupData) {
        co_return TaskOutcome::Failure(NoGroupData);
    }
    const Ref<Material> material = GetMaterial(GetString(groupData));
    // With applyIfNull off, an unmatched key leaves the targets with the materials they have; with
    // it on, the null material is assigned to them.
    if (!material && !applyIfNull) {
        co_return TaskOutcome::Success();
    }
    for (const Ref<Graphic>& graphic : Members(groupData->GraphicLookup(), selectedGraphicGroup)) {
        if (graphic) {
            graphic->SetMaterial(material);
        }
    }
    for (const Ref<ParticleVfxBinding>& binding :
         Members(groupData->ParticleLookup(), selectedParticleGroup)) {
        if (binding) {
            binding->SetMaterial(material);
        }
    }
    for (const Ref<Renderer>& renderer : Members(groupData->RendererLookup(), selectedRendererGroup)) {
        if (!renderer) {
            continue;
        }
        if (!useMaterialIndex) {
            renderer->SetMaterials({material});
            continue;
        }
        // Checked for each renderer because their slot counts may differ. With 2 slots, indexes 0
        // and 1 pass and 2 throws. The graphics and particles above have already been given the
        // material by then.
        if (materialIndex < 0 || materialIndex >= renderer->MaterialCount()) {
            throw std::out_of_range("VfxAttributeAssignMaterialFromKeyMap: no material slot " +
                                    std::to_string(materialIndex));
        }
        renderer->SetMaterial(material, materialIndex);
    }
    co_return TaskOutcome::Success();
}

void VfxAttributeAssignMaterialFromKeyMap::Cleanup() {
    // Dropping the table also drops its material references; the flag must fall with it, or
    // GetMaterial would keep answering from an empty table.
    materialLookup.clear();
    isInialized = false;
    CollectibleVfxAttribute::Cleanup();
}

// Loads the picture when the property is written, so GetTexture can return it without waiting.
void VfxAttributeTextureSetter::SetAuthoredDefault(const QUrl& address) {
    authoredDefault = address;
    defaultValue = Texture::Load(address);
}

QString VfxAttributeTextureSetter::OptionName() const {
    return QString::fromLatin1(QMetaEnum::fromType<StringOptions>().valueToKey(static_cast<int>(option)));
}

Task<TaskOutcome> VfxAttributeTextureSetter::EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) {
    if (!groupData) {
        co_return TaskOutcome::Failure(NoGroupData);
    }
    // One token serves both the fetch and the check after it, so a run cancelled during the wait
    // does not put its texture on anything.
    const CancellationToken token = GetCancellationToken();
    const TextureFetch fetched = co_await GetTextureAsync(groupData, token);
    if (fetched.success && !token.IsCancelled() && fetched.texture) {
        SetTexture(groupData, fetched.texture);
    }
    // A failed fetch is passed on with its error text, which makes a surrounding group stop at
    // this step.
    co_return TaskOutcome{fetched.success, fetched.error};
}

Task<VfxAttributeTextureSetter::TextureFetch>
VfxAttributeTextureSetter::GetTextureAsync(CollectibleVfxDataPtr groupData, CancellationToken token) {
    if (!groupData) {
        co_return TextureFetch{nullptr, false, "Failed to apply texture: groupData = "};
    }
    // Must come before the new fetch: GetTexture overwrites url and loadedTexture, and the
    // previous download could then no longer be handed back.
    ClearTexture();
    TexturePtr texture = co_await GetTexture(groupData, token);
    if (token.IsCancelled()) {
        co_return TextureFetch{nullptr, false,
                               QString("Texture fetch cancelled: option = %1, groupData = %2")
                                   .arg(OptionName(), groupData->ToString())};
    }
    if (!texture) {
        co_return TextureFetch{nullptr, false,
                               QString("Failed to find texture: option = %1, groupData = %2")
                                   .arg(OptionName(), groupData->ToString())};
    }
    co_return TextureFetch{texture, true, {}};
}

// Tries the sources in turn: the authored default unless the option asks for data, then a texture
// the card data already holds, then a download from the address in the data, and the default again
// if these fail. The default is never put in loadedTexture, so ClearTexture does not free it.
Task<TexturePtr> VfxAttributeTextureSetter::GetTexture(CollectibleVfxDataPtr groupData,
                                                       CancellationToken token) {
    if (option != StringOptions::DataStringAttribute) {
        co_return defaultValue;
    }
    const VfxDataModel* data = VfxDataOf(groupData);
    TexturePtr stored;
    if (data && data->TryGetAttributeValue<TexturePtr>(attributeKey, stored, nullptr) && stored) {
        // The url stays empty on this path, which tells ClearTexture that the texture did not come
        // from the manager: it drops the reference without freeing it.
        loadedTexture = stored;
        co_return stored;
    }
    const QString failure =
        TypeName() + " failed to get data attribute texture for '" + groupData->CardName() + "' collectible";
    QString address;
    if (!data || !data->TryGetAttributeTextureUrl(attributeKey, address) || address.isEmpty()) {
        VELog::LogError(failure);
        co_return defaultValue;
    }
    url = address;
    const TextureResult result = co_await TextureManager::Instance()->FetchTextureAsync(address, token, true);
    // A download that arrives after cancellation is not yet in loadedTexture, so ClearTexture
    // could not find it; it has to be given back here.
    if (token.IsCancelled()) {
        if (result.Texture) {
            TextureManager::Instance()->FreeTexture(address, result.Texture, true);
        }
        url.clear();
        co_return nullptr;
    }
    loadedTexture = result.Texture;
    if (loadedTexture) {
        co_return loadedTexture;
    }
    VELog::LogError(failure + " at '" + address + "' URL");
    co_return defaultValue;
}

void VfxAttributeTextureSetter::ClearTexture() {
    // Both halves are needed: an address without a texture is a failed download, a texture without
    // an address belongs to the card data. Only a pair of the two is returned to the manager,
    // under the address it was fetched with.
    if (!url.isEmpty() && loadedTexture) {
        TextureManager::Instance()->FreeTexture(url, loadedTexture, true);
    }
    url.clear();
    loadedTexture.reset();
}

void VfxAttributeTextureSetter::Reset() {
    ClearTexture();
    CollectibleVfxAttribute::Reset();
}

void VfxAttributeGraphicTexture::SetTexture(const CollectibleVfxDataPtr& groupData,
                                            const TexturePtr& texture) {
    for (const Ref<Graphic>& graphic : Members(groupData->GraphicLookup(), selectedGraphicGroup)) {
        // Other kinds of graphic in the group fail the cast and are left alone.
        if (const Ref<RawImage> raw = graphic.As<RawImage>()) {
            raw->SetTexture(texture);
        }
    }
}

Task<TaskOutcome> VfxAttributeGraphicColor::EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) {
    Color chosen = color;
    const VfxDataModel* data = VfxDataOf(groupData);
    const auto keyed = [&] {
        return data ? data->TryGetColor(static_cast<VfxColorDataKey>(dataKey)) : std::nullopt;
    };
    // The useDataColor flag outranks the option: with it on, DataColorAttribute is ignored and the
    // text is never read. A missing keyed colour leaves the authored one in place.
    if (useDataColor) {
        chosen = keyed().value_or(chosen);
    } else if (option == ColorOptions::DataColorAttribute) {
        if (const std::optional<QString> text = StepData::Text(groupData, attributeKey);
            text && !text->isEmpty()) {
            chosen = ColorUtil::TryParseHtmlStringHDR(*text);
        }
    } else if (option == ColorOptions::DataColor) {
        chosen = keyed().value_or(chosen);
    }
    for (const Ref<Graphic>& graphic : Members(groupData->GraphicLookup(), selectedGraphicGroup)) {
        if (graphic) {
            graphic->SetColor(chosen);
        }
    }
    co_return TaskOutcome::Success();
}

Task<TaskOutcome>
VfxAttributeRawImageToMaterialShaderControl::EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) {
    const CollectibleVfxData::Graphics& graphics = GroupOf(groupData->GraphicLookup(), selectedGraphic);
    // For a group of 3 graphics the valid indexes are 0 to 2. Anything else only logs a warning
    // and still succeeds, so the steps after it in a group run.
    if (usedIndex < 0 || graphics.size() <= usedIndex) {
        VELog::LogWarning(QString("No item at index %1. Assignment=%2")
                              .arg(usedIndex)
                              .arg(QMetaEnum::fromType<GraphicGroupOptions>().valueToKey(
                                  static_cast<int>(selectedGraphic))));
        co_return TaskOutcome::Success();
    }
    const Ref<Graphic> graphic = graphics[usedIndex];
    renderers = Members(groupData->RendererLookup(), selectedRenderers);
    block = GroupOf(groupData->MaterialPropertyBlocksLookup(), materialPropertyBlockReference);
    if (block) {
        // The texture is written before SetBlock hands the block to the renderers. A null graphic,
        // or one without a texture, puts null in the parameter.
        block->SetTexture(shaderProperty.Id(), graphic ? TextureOf(graphic) : nullptr);
    }
    SetBlock();
    co_return TaskOutcome::Success();
}

void VfxAttributeRawImageToMaterialShaderControl::SetBlock() {
    if (!block) {
        return;
    }
    for (const Ref<Renderer>& renderer : renderers) {
        if (renderer) {
            renderer->SetPropertyBlock(*block);
        }
    }
}

void VfxAttributeRawImageToMaterialShaderControl::Cleanup() {
    renderers.clear();
    block.reset();
    CollectibleVfxAttribute::Cleanup();
}

Task<TaskOutcome> VfxAttributeTransferGraphicImage::EvaluateAttributeAsync(CollectibleVfxDataPtr) {
    co_return TaskOutcome::Success();
}

} // namespace Vexlin::Collectibles
