#pragma once

#include "engine/objects/ResourceFiles.h"
#include "engine/rendering/Shader.h"

#include <QFileInfo>
#include <QStringList>

namespace Vexlin::Testing {

/// Of the shaders whose files start with `prefix`: how many there are, how many draw surfaces (they have an
/// outline to smooth), and which of those lack a stage baked for an outline alone, as "file variant".
struct SurfaceShaders {
    int files = 0;
    int count = 0;
    QStringList unbaked;
};

inline SurfaceShaders FindSurfaceShaders(QStringView prefix) {
    SurfaceShaders found;
    for (const QString& path : ResourceFiles::WithSuffix(u".frag.qsb")) {
        if (!path.startsWith(prefix) || path.contains(u"/flat/")) {
            continue;
        }
        ++found.files;
        const Shader& shader = Shader::Find(QFileInfo(path).baseName());
        if (!shader.Uniforms().contains("outline")) {
            continue;
        }
        ++found.count;
        for (const auto variant : {Shader::Variant::NoOutline, Shader::Variant::Face, Shader::Variant::Rim}) {
            if (&shader.FragmentStage(variant) == &shader.FragmentStage()) {
                found.unbaked.append(QString("%1 %2").arg(path).arg(int(variant)));
            }
        }
    }
    return found;
}

} // namespace Vexlin::Testing
