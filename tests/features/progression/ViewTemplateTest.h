#pragma once

#include "engine/controls/Image.h"
#include "engine/objects/SceneObject.h"
#include "engine/records/Json.h"
#include "features/progression/business/ProgressionModel.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Progression {

/// A season as the app reads it from an instance's answer.
inline ProgressionModelPtr SeasonFrom(const QString& json) {
    return std::make_shared<ProgressionModel>(FromJson<ProgressionInstanceDTO>(json.toUtf8()));
}

/// One of the season's views built from its template alone, and what of it shows.
template <class View>
class ViewTemplateTest : public Testing::EngineTest {
protected:
    void Build(const QString& qml) {
        root = Instantiate<SceneObject>(qml);
        view = root->GetComponentInChildren<View>();
        ASSERT_TRUE(view);
    }

    bool Shown(const char* name) const { return root->FindDescendant(name)->IsActiveInTree(); }
    Ref<Image> Picture(const char* name) const { return root->FindDescendant(name)->GetComponent<Image>(); }

    Ref<SceneObject> root;
    Ref<View> view;
};

} // namespace Vexlin::Progression
