/*
 * Finds the baked surface shaders among the program's resources and loads each one the first time
 * its name is asked for. `Find` looks the name up in a file list built once, then constructs a
 * `Shader`, which reads its stages and takes its uniforms and samplers from the reflection of the
 * `Any` stage. Loaded shaders stay in a map for the run, so references to them remain valid.
 * Lookups by variant go through `BakedFor`, which keeps a stage and its scene graph type paired.
 */
#include "engine/rendering/Shader.h"

#include "engine/events/EngineLog.h"
#include "engine/objects/ResourceFiles.h"
#include "engine/rendering/ShaderProperties.h"

#include <QFileInfo>
#include <private/qshader_p.h>

namespace Vexlin {
namespace {

const QString DefaultShaderName = "Unlit";
const QString ErrorShaderName = "MissingShader";
/// The stages of flat pictures, which Qt Quick's renderer draws in its own way; they are no surface shaders.
const QString FlatImageShaders = ":/engine/rendering/shaders/flat/";

// Keys are file names up to the first dot, so two shaders of one name in different folders collide
// and the later one listed wins. Variant files such as `Unlit.frag.face.qsb` do not end in
// `.frag.qsb`, and so are not listed as shaders of their own.
QHash<QString, QString> ListShaderFiles() {
    QHash<QString, QString> files;
    for (const QString& path : ResourceFiles::WithSuffix(u".frag.qsb")) {
        if (!path.startsWith(FlatImageShaders)) {
            files.insert(QFileInfo(path).baseName(), path);
        }
    }
    return files;
}

const QHash<QString, QString>& ShaderFiles() {
    static const QHash<QString, QString> files = ListShaderFiles();
    return files;
}

QShader ReadShader(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QShader::fromSerialized(file.readAll()) : QShader();
}

/// Where the build puts a shader's stage for a variant, beside the one that does everything.
QString VariantFile(const QString& file, Shader::Variant variant) {
    // The order must follow `Shader::Variant`, whose value is the index: `Face` is 2, which turns
    // `Unlit.frag.qsb` into `Unlit.frag.face.qsb`.
    static const std::array<QString, Shader::VariantCount> suffixes{"", ".plain", ".face", ".rim"};
    QString path = file;
    return path.insert(path.size() - QStringLiteral(".qsb").size(), suffixes[std::size_t(variant)]);
}

/// Zero for the types that no material can set.
int ComponentCount(QShaderDescription::VariableType type) {
    switch (type) {
    case QShaderDescription::Float:
        return 1;
    case QShaderDescription::Vec2:
        return 2;
    case QShaderDescription::Vec3:
        return 3;
    case QShaderDescription::Vec4:
        return 4;
    default:
        return 0;
    }
}

} // namespace

Shader::Shader(QString name, const QString& file) : name(std::move(name)) {
    // All are read at once: the thread that draws asks for them.
    for (int variant = 0; variant < VariantCount; ++variant) {
        const QString path = VariantFile(file, Variant(variant));
        // The first variant gets a stage even if its file cannot be read, since `BakedFor` falls
        // back on it without a check.
        if (variant == 0 || QFile::exists(path)) {
            variants[variant].fragmentStage = std::make_unique<QShader>(ReadShader(path));
        }
    }
    // Every variant declares the same block of uniforms.
    const QShaderDescription description = FragmentStage().description();
    for (const auto& block : description.uniformBlocks()) {
        for (const auto& member : block.members) {
            uniforms.insert(QString::fromUtf8(member.name), {.offset = member.offset,
                                                             .components = ComponentCount(member.type),
                                                             .arrayLength = member.arrayDims.value(0, 1)});
        }
    }
    for (const auto& sampler : description.combinedImageSamplers()) {
        samplers.insert(sampler.binding, QString::fromUtf8(sampler.name));
    }
}

// Defined here because the header only declares `QShader`, and deleting the stages needs the whole
// type.
Shader::~Shader() = default;

const Shader::Baked& Shader::BakedFor(Variant variant) const {
    const Baked& baked = variants[std::size_t(variant)];
    return baked.fragmentStage ? baked : variants[0];
}

const QShader& Shader::FragmentStage(Variant variant) const {
    return *BakedFor(variant).fragmentStage;
}

QSGMaterialType* Shader::SceneGraphType(Variant variant) const {
    // Qt Quick tells materials apart by this address, so variants that fall back on one stage also
    // share its type.
    return &BakedFor(variant).sceneGraphType;
}

const Shader& Shader::Find(const QString& name) {
    const QHash<QString, QString>& files = ShaderFiles();
    static std::map<QString, std::unique_ptr<Shader>> shaders;
    // A new name gets an empty entry here, filled below, so an unknown name is reported on its
    // first lookup alone.
    std::unique_ptr<Shader>& shader = shaders[name];
    if (!shader) {
        if (!files.contains(name)) {
            EngineLog::Error("There is no shader named " + name);
        }
        shader.reset(new Shader(name, files.value(name, files.value(ErrorShaderName))));
    }
    return *shader;
}

bool Shader::Exists(const QString& name) {
    return ShaderFiles().contains(name);
}

const Shader& Shader::Default() {
    // A shader once made stays for the run.
    static const Shader& shader = Find(DefaultShaderName);
    return shader;
}

bool Shader::HasProperty(const QString& property) const {
    // Samplers are keyed by binding point, so a texture's name has to be searched for among the
    // values.
    return uniforms.contains(property) || samplers.values().contains(property);
}

bool Shader::IsAnimated() const {
    return uniforms.contains(ShaderProperties::Time);
}

} // namespace Vexlin
