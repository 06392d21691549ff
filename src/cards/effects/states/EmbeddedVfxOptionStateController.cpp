/*
 * Collects named effect attributes into a state and pushes that state onto a set of embedded
 * effects. Authored entries are sorted by kind into typed lists, which are then applied kind by
 * kind. Loading replaces the targets' current state and applies it; saving appends the current
 * state to the data handed in. The list of effects is gathered anew for each application.
 */
#include "cards/effects/states/EmbeddedVfxOptionStateController.h"

#include "cards/views/CollectiblePrefabController.h"
#include "engine/objects/Application.h"

#include <QVector2D>
#include <QVector3D>

namespace Vexlin::Collectibles {

// Pairs are passed on in list order and repeated keys are not filtered, so for one key the last
// pair in its list is set last.
void EmbeddedVfxState::ApplyAttributes(EmbeddedVfx& vfx) const {
    for (const VfxTextureAttributePair& pair : textureAttributePairs) {
        vfx.SetTextureAttribute(pair);
    }
    for (const VfxColorAttributePair& pair : colorAttributePairs) {
        vfx.SetColorAttribute(pair);
    }
    for (const VfxFloatAttributePair& pair : floatAttributePairs) {
        vfx.SetFloatAttribute(pair);
    }
    for (const VfxFloat2AttributePair& pair : float2AttributePairs) {
        vfx.SetFloat2Attribute(pair);
    }
    for (const VfxFloat3AttributePair& pair : float3AttributePairs) {
        vfx.SetFloat3Attribute(pair);
    }
}

// Appends without merging by key: two float pairs here and one in the other state make three, with
// the other state's pair at the end.
void EmbeddedVfxState::UpdateState(const EmbeddedVfxState& state) {
    textureAttributePairs.append(state.textureAttributePairs);
    colorAttributePairs.append(state.colorAttributePairs);
    floatAttributePairs.append(state.floatAttributePairs);
    float2AttributePairs.append(state.float2AttributePairs);
    float3AttributePairs.append(state.float3AttributePairs);
}

// A non-empty texture decides the kind first, and the entry's value is then ignored. Otherwise the
// value's exact type decides, and whatever is not a colour or a vector is read as a float: an
// integer 3 becomes 3.0, and text that is no number becomes 0.
EmbeddedVfxState KeyPairEmbeddedVfxState::State() const {
    EmbeddedVfxState state;
    for (const Ref<VfxAttributeEntry>& entry : attributes) {
        const QVariant& value = entry->value;
        if (!entry->texture.isEmpty()) {
            state.textureAttributePairs.append({entry->key, Texture::Load(entry->texture)});
        } else if (value.typeId() == QMetaType::QColor) {
            state.colorAttributePairs.append({entry->key, value.value<QColor>()});
        } else if (value.typeId() == QMetaType::QVector2D) {
            const auto vector = value.value<QVector2D>();
            state.float2AttributePairs.append({entry->key, Vector2(vector.x(), vector.y())});
        } else if (value.typeId() == QMetaType::QVector3D) {
            const auto vector = value.value<QVector3D>();
            state.float3AttributePairs.append({entry->key, Vector3(vector.x(), vector.y(), vector.z())});
        } else {
            state.floatAttributePairs.append({entry->key, value.toFloat()});
        }
    }
    return state;
}

const QList<Ref<EmbeddedVfx>>& EmbeddedVfxTargets::GetEmbeddedVfx() {
    // The list is a member that each call refills, so without this the effects would pile up. The
    // returned reference shows the new content after the next call; copy it to keep an older one.
    vfxList.clear();
    for (const Ref<EmbeddedVfx>& vfx : embeddedVfx) {
        vfxList.append(vfx);
    }
    // The prefab controller is asked on every call, so an effect it gains or swaps later is picked
    // up. Its effect comes after the authored ones.
    if (prefabController) {
        if (const Ref<EmbeddedVfx> own = prefabController->GetEmbeddedVfx()) {
            vfxList.append(own);
        }
    }
    return vfxList;
}

void EmbeddedVfxTargets::ApplyState() {
    for (const Ref<EmbeddedVfx>& vfx : GetEmbeddedVfx()) {
        // Gathering copies the authored references unchecked, so empty ones are skipped here.
        if (vfx) {
            currentState.ApplyAttributes(*vfx);
        }
    }
}

QList<std::pair<QString, EmbeddedVfxState>> EmbeddedVfxOptionStateController::SavedStates() const {
    QList<std::pair<QString, EmbeddedVfxState>> states;
    for (const Ref<KeyPairEmbeddedVfxState>& pair : savedStates) {
        // Empty entries are dropped, while order and repeated keys are kept. The states are
        // converted again on every call, including their texture loads.
        if (pair) {
            states.append({pair->key, pair->State()});
        }
    }
    return states;
}

Task<TaskOutcome> EmbeddedVfxOptionStateController::Load(EmbeddedVfxState data) {
    // The state is stored before the quitting check, so a later Save still includes it even when
    // nothing was applied.
    target->currentState = data;
    if (!Application::IsQuitting()) {
        target->ApplyState();
    }
    co_return TaskOutcome{true, QString("")};
}

TaskOutcome EmbeddedVfxOptionStateController::Save(EmbeddedVfxState& data) {
    // Pairs already in the data stay, and the current ones follow them.
    data.UpdateState(target->currentState);
    return {true, QString("")};
}

} // namespace Vexlin::Collectibles
