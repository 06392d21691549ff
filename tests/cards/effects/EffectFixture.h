#pragma once

#include "cards/collectibles/CollectibleVfx.h"
#include "cards/effects/CollectibleVfxData.h"
#include "cards/effects/setters/BaseShaderSetter.h"
#include "engine/records/Json.h"
#include "tests/support/app/TestSettings.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {

using namespace Collectibles;

/// Effect data for the setters and steps: one definition with options, and cards that override some.
class EffectFixture : public EngineTest {
protected:
    EffectFixture() {
        UseSettings("[Application]\nEnvironment = QA", "Zarora");
        VfxManager::Instance()->Initialize(FromJson<QList<CollectibleVfxDefinitionDTO>>(QString(R"([
          {"id": "foil", "template": "holo_foil", "intensity": 0.5, "vfx_color": {"primary": "#FF000080"},
           "options": {"speed": "1.5", "tilt": "2.5,7", "glow": "#FF0000:1", "blend": "Multiply2X",
                       "shine": true, "finish": "Gold", "wrap": "Clamp"}}
        ])")));
    }

    /// The group record of a card's entry, e.g. `{"id": "foil", "options": {"speed": "x"}}`.
    static CollectibleVfxDataPtr Card(const QString& entry) {
        auto data = std::make_shared<VfxDataModel>(0, FromJson<VfxDataDTO>(entry));
        return std::make_shared<CollectibleVfxData>(nullptr, nullptr, nullptr, data);
    }
    static CollectibleVfxDataPtr Foil() { return Card(R"({"id": "foil"})"); }

    /// Setter data that drives the given targets.
    ShaderSetterDataPtr Targets(UpdateTypeSet types, bool withMaterial = true, bool withBlock = true) {
        auto data = std::make_shared<ShaderSetterData>();
        data->UpdateOptions = std::move(types);
        if (withMaterial) {
            holders.append(Instantiate<QQuickItem>("Item {}"));
            material = Material::Create("Unlit", holders.last().Get());
            data->materials = {material};
        }
        if (withBlock) {
            data->block = std::make_shared<MaterialPropertyBlock>();
        }
        return data;
    }
    ShaderSetterDataPtr Both() { return Targets({SetterUpdateTypes::Material, SetterUpdateTypes::Block}); }

    /// An instance of a setter or step authored in QML, e.g. `ShaderFloatSetter { value: 2 }`.
    template <class T>
    Ref<T> Make(const QString& qml) {
        holders.append(Instantiate<QQuickItem>("Item { " + qml + " }"));
        return SceneObject::Of(holders.last())->template GetComponent<T>();
    }

    TaskOutcome Apply(const Ref<BaseShaderSetter>& setter, const ShaderSetterDataPtr& data,
                      const CollectibleVfxDataPtr& group) {
        return Await(setter->ApplyAsync(data, group, {}));
    }

    Ref<Material> material;
    QList<Ref<QQuickItem>> holders;
};

} // namespace Vexlin::Testing
