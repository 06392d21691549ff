#pragma once

#include "engine/objects/Ref.h"

#include <QString>

namespace Vexlin::Guide {

class GuideBlueprintSO;
class GuideScriptSO;

/// The guide assets packaged with the app, each loaded once by the name of its file and shared from then on.
/// Their content is authored with the app and read only from its resources.
class GuideAssets {
public:
    GuideAssets() = delete;

    /// The folder of the scripts' paths: "Guides/" + edition + type.
    static constexpr auto ScriptFolder = "Guides/";

    /// A step by its asset's name or path; none, with a warning, when there is no such asset.
    static Ref<GuideBlueprintSO> Step(const QString& path);
    /// A script by its path; none, with a warning, when there is no such asset.
    static Ref<GuideScriptSO> Script(const QString& path);
};

} // namespace Vexlin::Guide
