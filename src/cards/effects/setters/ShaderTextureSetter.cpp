/*
 * Finds a texture for the card, sets its wrap mode and writes it into the registered targets.
 * Apply checks the targets, then GetTexture chooses between the card's render texture, a mask, a
 * data attribute and the authored value, which is also the fallback when a source yields nothing.
 * Downloads go through TextureManager; url and loadedTexture together record what Reset must hand
 * back. SetterUpdate serves later redraws of the render texture without fetching anything. The
 * token is checked after each await, so a cancelled run does not write to the targets.
 */
#include "cards/effects/setters/ShaderTextureSetter.h"

#include "cards/collectibles/CollectibleVfx.h"
#include "cards/views/mesh/CollectibleRenderTextureController.h"
#include "core/assets/TextureManager.h"
#include "core/logging/VELog.h"
#include "engine/tasks/Tasks.h"

namespace Vexlin::Collectibles {

ShaderTextureSetter::ShaderTextureSetter(QObject* parent) : ShaderValueSetter(parent) {
    // The Texture type registers the setter for redraws of the render texture, which SetterUpdate
    // handles.
    updateTypes = std::make_shared<UpdateTypeSet>(
        UpdateTypeSet{SetterUpdateTypes::Block, SetterUpdateTypes::Material, SetterUpdateTypes::Texture});
}

void ShaderTextureSetter::SetAuthoredValue(const QUrl& address) {
    authoredValue = address;
    value = Texture::Load(address);
}

QString ShaderTextureSetter::FailureLine(const QString& what, const CollectibleVfxDataPtr& groupData) const {
    return TypeName() + " failed to get " + what + " for '" +
           (groupData ? groupData->CardName() : QString()) + "' collectible";
}

Task<TaskOutcome> ShaderTextureSetter::Apply(ShaderSetterDataPtr setterData, CollectibleVfxDataPtr groupData,
                                             CancellationToken cancellationToken) {
    // The sources below rely on this check: FromRenderTexture, for one, dereferences the group
    // data without testing it.
    if (!groupData) {
        co_return TaskOutcome::Failure("No Group Data Found for Texture Setter");
    }
    const QString groupText = groupData->ToString();
    const TargetTexts texts{
        QString("Failed to apply texture, groupData = %1").arg(groupText),
        QString("Failed to apply texture: materials = [], groupData = %1").arg(groupText),
        QString("Failed to apply texture: propertyBlock = null, groupData = %1").arg(groupText),
    };
    // Checking the targets before the fetch avoids a download whose result could not be written
    // anywhere.
    if (const std::optional<QString> failure = CheckTargets(*setterData, texts)) {
        co_return TaskOutcome::Failure(*failure);
    }
    const TextureFetch fetched = co_await GetTextureAsync(groupData, cancellationToken);
    if (cancellationToken.IsCancelled()) {
        co_return TaskOutcome::Cancelled();
    }
    // A null texture leaves the targets as they were, yet the outcome is still a success, for
    // example with the option None and no authored value. GetTextureAsync reports failure on
    // cancellation alone.
    if (fetched.texture) {
        const QString& id = shaderProperty.Id();
        WriteTargets(*setterData,
                     [&](MaterialPropertyBlock& target) { target.SetTexture(id, fetched.texture); });
    }
    co_return TaskOutcome{fetched.success, fetched.error};
}

Task<ShaderTextureSetter::TextureFetch>
ShaderTextureSetter::GetTextureAsync(CollectibleVfxDataPtr groupData, CancellationToken cancellationToken) {
    TexturePtr texture = co_await GetTexture(groupData, cancellationToken);
    if (cancellationToken.IsCancelled()) {
        co_return TextureFetch{nullptr, false, "Cancelled"};
    }
    if (texture) {
        // The wrap mode is set on the texture object itself, so it also shows wherever else that
        // same object is used. This includes an authored fallback texture.
        SetTextureWrap(*texture, groupData);
    }
    co_return TextureFetch{texture, true, {}};
}

Task<TexturePtr> ShaderTextureSetter::GetTexture(CollectibleVfxDataPtr groupData,
                                                 CancellationToken cancellationToken) {
    switch (textureOption) {
    case TextureOptions::RenderTexture:
        co_return co_await FromRenderTexture(std::move(groupData), cancellationToken);
    case TextureOptions::DataMask:
        co_return co_await FromMask(std::move(groupData), cancellationToken);
    case TextureOptions::DataAttribute:
        co_return co_await FromAttribute(std::move(groupData), cancellationToken);
    case TextureOptions::None:
        break;
    }
    // Reached with the option None, or with a number that matches no option.
    co_return Value();
}

Task<TexturePtr> ShaderTextureSetter::FromRenderTexture(CollectibleVfxDataPtr groupData,
                                                        CancellationToken cancellationToken) {
    const Ref<CollectibleRenderTextureController> controller = groupData->RenderTextureController();
    if (controller) {
        // The controller is asked to update the texture first, so the first application does not
        // depend on an earlier redraw. The result is not put into loadedTexture, so Reset does not
        // free it.
        RenderTexturePtr texture = co_await controller->UpdateTextureAsync(cancellationToken);
        if (cancellationToken.IsCancelled()) {
            // Cancelling returns null without a log line; only a real failure is logged and
            // replaced by the authored texture.
            co_return nullptr;
        }
        if (texture) {
            co_return texture;
        }
    }
    VELog::LogError(TypeName() + " failed to get render texture for '" + groupData->CardName() +
                    "' collectible");
    co_return Value();
}

Task<TexturePtr> ShaderTextureSetter::FromMask(CollectibleVfxDataPtr groupData,
                                               CancellationToken cancellationToken) {
    const VfxDataModel* data = VfxDataOf(groupData);
    const std::optional<VfxImageData> mask =
        data ? data->TryGetMask(static_cast<VfxImageDataKey>(dataKey)) : std::nullopt;
    // A mask that already carries its texture needs no download and is not recorded in
    // loadedTexture, so Reset leaves it alone.
    if (mask && mask->texture) {
        co_return mask->texture;
    }
    const QString address = mask ? mask->url : QString();
    // A mask without an address is logged as a warning, whereas a download that fails further down
    // is logged as an error.
    if (address.isEmpty()) {
        VELog::LogWarning(FailureLine("mask texture", groupData));
        co_return Value();
    }
    const TextureResult result = co_await Download(address, cancellationToken);
    if (cancellationToken.IsCancelled()) {
        co_return nullptr;
    }
    // Download has stored its result in this field, so null here means that the fetch brought no
    // texture; result then serves for its error text.
    if (loadedTexture) {
        co_return loadedTexture;
    }
    VELog::LogError(FailureLine("mask texture", groupData) + " at '" + address +
                    (result.Error.isEmpty() ? "' URL" : "' URL because of an error:'" + result.Error + "'"));
    co_return Value();
}

Task<TexturePtr> ShaderTextureSetter::FromAttribute(CollectibleVfxDataPtr groupData,
                                                    CancellationToken cancellationToken) {
    const VfxDataModel* data = VfxDataOf(groupData);
    TexturePtr stored;
    // A texture held by the data takes precedence over a texture address under the same key.
    // OnTextureStored is not raised on this path, unlike after a download.
    if (data && data->TryGetAttributeValue<TexturePtr>(attributeKey, stored, nullptr) && stored) {
        // A texture that the effect data holds itself belongs to the data: nothing to hand back later.
        loadedTexture = stored;
        co_return stored;
    }
    QString address;
    if (!data || !data->TryGetAttributeTextureUrl(attributeKey, address) || address.isEmpty()) {
        VELog::LogError(FailureLine("data attribute texture", groupData));
        co_return Value();
    }
    const TextureResult result = co_await Download(address, cancellationToken);
    if (cancellationToken.IsCancelled()) {
        co_return nullptr;
    }
    if (loadedTexture) {
        co_return loadedTexture;
    }
    VELog::LogError(FailureLine("data attribute texture", groupData) + " at '" + address +
                    (result.Error.isEmpty() ? "' URL" : "' URL because of an error: '" + result.Error + "'"));
    co_return Value();
}

// The address is taken by value, so the coroutine keeps its own copy across the await. FreeTexture
// below uses that copy because Reset may clear url in the meantime.
Task<TextureResult> ShaderTextureSetter::Download(QString address, CancellationToken cancellationToken) {
    url = address;
    TextureResult result =
        co_await TextureManager::Instance()->FetchTextureAsync(address, cancellationToken, true);
    if (cancellationToken.IsCancelled()) {
        // A texture that arrives after cancelling has not been stored, so Reset would not know of
        // it; it has to be handed back here.
        if (result.Texture) {
            TextureManager::Instance()->FreeTexture(address, result.Texture, true);
        }
        co_return TextureResult::Cancelled();
    }
    StoreTexture(result.Texture);
    co_return result;
}

// The field is set before the event is raised, so listeners already find the new texture in place.
// A failed download passes null through here too.
void ShaderTextureSetter::StoreTexture(const TexturePtr& texture) {
    loadedTexture = texture;
    OnTextureStored.Raise(texture);
}

// Ignore means that the data gives no instruction, and the caller then keeps its default. The
// texts must match exactly, so "clamp" counts as Ignore, and the data cannot cancel a default by
// naming "Ignore".
ShaderTextureSetter::TextureWrapOptions
ShaderTextureSetter::GetWrap(const QString& key, const CollectibleVfxDataPtr& groupData) const {
    const VfxDataModel* data = VfxDataOf(groupData);
    QString text;
    if (!data || !data->TryGetAttributeValue<QString>(key, text, QString())) {
        return TextureWrapOptions::Ignore;
    }
    if (text == "Repeat") {
        return TextureWrapOptions::Repeat;
    }
    if (text == "Mirror") {
        return TextureWrapOptions::Mirror;
    }
    if (text == "Clamp") {
        return TextureWrapOptions::Clamp;
    }
    return TextureWrapOptions::Ignore;
}

// Just translates the option and touches no texture. Ignore would come out as Repeat, so
// SetTextureWrap filters it out before calling.
TextureWrapMode ShaderTextureSetter::SetWrap(TextureWrapOptions option) {
    switch (option) {
    case TextureWrapOptions::Mirror:
        return TextureWrapMode::Mirror;
    case TextureWrapOptions::Clamp:
        return TextureWrapMode::Clamp;
    case TextureWrapOptions::Repeat:
    case TextureWrapOptions::Ignore:
        break;
    }
    return TextureWrapMode::Repeat;
}

// Each axis is settled separately: a usable attribute beats the default, and Ignore leaves the
// axis as the texture has it. With defaults Clamp for U and Ignore for V, and "Mirror" read for U,
// the texture gets Mirror on U and keeps its current V.
void ShaderTextureSetter::SetTextureWrap(Texture& texture, const CollectibleVfxDataPtr& groupData) const {
    TextureWrapOptions u = defaultWrapUOption;
    TextureWrapOptions v = defaultWrapVOption;
    if (useAttributeKeyForWrap) {
        if (const TextureWrapOptions read = GetWrap(attributeWrapUKey, groupData);
            read != TextureWrapOptions::Ignore) {
            u = read;
        }
        if (const TextureWrapOptions read = GetWrap(attributeWrapVKey, groupData);
            read != TextureWrapOptions::Ignore) {
            v = read;
        }
    }
    if (u == TextureWrapOptions::Ignore && v == TextureWrapOptions::Ignore) {
        return;
    }
    if (u == v) {
        texture.SetWrapMode(SetWrap(u));
        return;
    }
    // The two-axis call sets both modes at once, so the current ones are read first to fill in an
    // ignored axis.
    const TextureWrapMode currentU = texture.WrapModeU();
    const TextureWrapMode currentV = texture.WrapModeV();
    texture.SetWrapMode(u == TextureWrapOptions::Ignore ? currentU : SetWrap(u),
                        v == TextureWrapOptions::Ignore ? currentV : SetWrap(v));
}

bool ShaderTextureSetter::SetterUpdate(const ShaderSetterData& setterData,
                                       const CollectibleVfxDataPtr& groupData) {
    // Masks, attributes and authored textures do not change with a redraw, so false is returned
    // and the targets keep what Apply wrote.
    if (!groupData || textureOption != TextureOptions::RenderTexture) {
        return false;
    }
    if (CheckTargets(setterData, {"", "", ""})) {
        return false;
    }
    const Ref<CollectibleRenderTextureController> controller = groupData->RenderTextureController();
    if (!controller) {
        return false;
    }
    // Takes the controller's present texture without awaiting an update, since this method is not
    // a coroutine. A missing controller is passed over silently, but a missing texture is logged.
    const RenderTexturePtr texture = controller->GetRenderTexture();
    if (!texture) {
        VELog::LogError(TypeName() + " failed to update render texture for '" + groupData->CardName() +
                        "' collectible because it is null");
        return false;
    }
    const QString& id = shaderProperty.Id();
    WriteTargets(setterData, [&](MaterialPropertyBlock& target) { target.SetTexture(id, texture); });
    return true;
}

void ShaderTextureSetter::Reset() {
    // Both parts are needed to hand a download back, so this comes before they are cleared. A
    // texture taken from the effect data while url is empty is dropped without being freed. A
    // second Reset finds both empty and frees nothing again.
    if (!url.isEmpty() && loadedTexture) {
        TextureManager::Instance()->FreeTexture(url, loadedTexture, true);
    }
    loadedTexture.reset();
    url.clear();
    ShaderValueSetter::Reset();
}

} // namespace Vexlin::Collectibles
