#include "engine/rendering/FlatImageNode.h"

#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/SpriteSheet.h"

#include <QSGMaterial>
#include <QSGTexture>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace Vexlin {
namespace {

const QString VertexStageFile = ":/engine/rendering/shaders/flat/FlatImage.vert.qsb";
const QString FragmentStageFile = ":/engine/rendering/shaders/flat/FlatImage.frag.qsb";
const QString PictureFragmentStageFile = ":/engine/rendering/shaders/flat/FlatPicture.frag.qsb";
const QString PlainFragmentStageFile = ":/engine/rendering/shaders/flat/FlatPlain.frag.qsb";
const QString OverFragmentStageFile = ":/engine/rendering/shaders/flat/FlatOver.frag.qsb";
const QString GlowFragmentStageFile = ":/engine/rendering/shaders/flat/FlatGlow.frag.qsb";
const QString FillFragmentStageFile = ":/engine/rendering/shaders/flat/FlatFill.frag.qsb";
constexpr int MatrixBytes = 16 * sizeof(float);

/// A corner as the shaders take it: a place in the item, a texture coordinate counted from the top left and
/// a premultiplied colour; then, for a rounded box, the place from the box's middle, how far from it the
/// corners' centres lie, the radius, the softness of the edge and the width of a border, the texture
/// coordinates that the soft edge keeps within, and the border's premultiplied colour. Without rounding the
/// softness is 0, and a picture drawn over a known colour carries that colour where the border's goes.
struct FlatVertex {
    float x;
    float y;
    float u;
    float v;
    float red;
    float green;
    float blue;
    float alpha;
    float fromMiddleX = 0;
    float fromMiddleY = 0;
    float cornersX = 0;
    float cornersY = 0;
    float radius = 0;
    float softness = 0;
    float border = 0;
    float uMin = 0;
    float vMin = 0;
    float uMax = 0;
    float vMax = 0;
    float borderRed = 0;
    float borderGreen = 0;
    float borderBlue = 0;
    float borderAlpha = 0;
};

const QSGGeometry::AttributeSet& VertexLayout() {
    using Attribute = QSGGeometry::Attribute;
    static const std::array attributes{
        Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType, QSGGeometry::PositionAttribute),
        Attribute::createWithAttributeType(1, 2, QSGGeometry::FloatType, QSGGeometry::TexCoordAttribute),
        Attribute::createWithAttributeType(2, 4, QSGGeometry::FloatType, QSGGeometry::ColorAttribute),
        Attribute::createWithAttributeType(3, 4, QSGGeometry::FloatType, QSGGeometry::UnknownAttribute),
        Attribute::createWithAttributeType(4, 3, QSGGeometry::FloatType, QSGGeometry::UnknownAttribute),
        Attribute::createWithAttributeType(5, 4, QSGGeometry::FloatType, QSGGeometry::UnknownAttribute),
        Attribute::createWithAttributeType(6, 4, QSGGeometry::FloatType, QSGGeometry::UnknownAttribute),
    };
    static const QSGGeometry::AttributeSet layout{attributes.size(), sizeof(FlatVertex), attributes.data()};
    return layout;
}

/// Softnesses below zero mark what a corner draws from one channel of the page, which the bounds pick: the
/// alpha of a white picture, or the distances from a letter's outline.
constexpr float WhiteMark = -2;
constexpr float LetterMark = -1;

void MarkChannel(FlatVertex& vertex, float mark, int channel) {
    vertex.softness = mark;
    const std::array channels{&vertex.uMin, &vertex.vMin, &vertex.uMax, &vertex.vMax};
    *channels[channel] = 1;
}

bool WithinPicture(Vector2 uv) {
    return uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1;
}

} // namespace

/// What a node's material draws, each kind with a shader of its own.
enum class FlatKind {
    /// Anything on the sprite page: letters, white pictures, pictures and boxes, in one batch.
    Page,
    /// A picture drawn from its own texture and cut to a rounded box.
    Box,
    /// A picture drawn from its own texture as it is.
    Picture,
    /// A picture drawn from its own texture over the opaque colour beneath it, itself opaque.
    Over,
    /// The glow that its shader works out, with nothing read from a texture: blended, or opaque over the
    /// colour beneath it.
    Glow,
    /// The colour alone over the opaque colour beneath it, itself opaque, as the middle of a box of one
    /// colour is: the white picture, which it does not read.
    Fill,
};

/// The texture of one node. Nodes whose textures are the same compare equal, so that they are drawn together.
/// One that draws from a picture's own texture, which no other kind shares, takes a shader of its own that
/// draws only pictures and boxes, or pictures alone where it is not cut to a box, opaque where it lies over a
/// known colour.
class FlatImageNode::Material : public QSGMaterial {
public:
    Material() { setFlag(Blending); }

    QSGMaterialType* type() const override {
        static std::array<QSGMaterialType, 6> kinds;
        return &kinds[size_t(Kind())];
    }

    FlatKind Kind() const {
        if (onPage) {
            return FlatKind::Page;
        }
        if (cut) {
            return FlatKind::Box;
        }
        if (glow) {
            return FlatKind::Glow;
        }
        if (over) {
            return picture == Texture::White() ? FlatKind::Fill : FlatKind::Over;
        }
        return FlatKind::Picture;
    }

    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;

    int compare(const QSGMaterial* other) const override {
        const Texture* theirs = static_cast<const Material*>(other)->texture.get();
        if (texture.get() == theirs) {
            return 0;
        }
        return std::less<const Texture*>()(texture.get(), theirs) ? -1 : 1;
    }

    /// What is drawn from: the picture's own texture, or the page that it shares.
    TexturePtr texture;
    /// The picture, which the node keeps alive while it shows it.
    TexturePtr picture;
    /// Whether it draws from the sprite page, with the boxes, letters and small pictures there.
    bool onPage = true;
    /// Whether its pixels are cut to a rounded box.
    bool cut = false;
    /// Whether it is mixed over the opaque colour beneath it in place of being blended.
    bool over = false;
    /// Whether it draws the glow that its shader works out in place of its picture.
    bool glow = false;
    QQuickWindow* window = nullptr;
};

class FlatImageNode::Program : public QSGMaterialShader {
public:
    explicit Program(FlatKind kind) : readsOneLevel(kind == FlatKind::Page || kind == FlatKind::Box) {
        setShaderFileName(VertexStage, VertexStageFile);
        const std::array fragmentStages{FragmentStageFile,      PictureFragmentStageFile,
                                        PlainFragmentStageFile, OverFragmentStageFile,
                                        GlowFragmentStageFile,  FillFragmentStageFile};
        setShaderFileName(FragmentStage, fragmentStages[size_t(kind)]);
    }

    bool updateUniformData(RenderState& state, QSGMaterial*, QSGMaterial*) override {
        QByteArray& block = *state.uniformData();
        bool changed = false;
        if (state.isMatrixDirty()) {
            std::memcpy(block.data(), state.combinedMatrix().constData(), MatrixBytes);
            changed = true;
        }
        if (state.isOpacityDirty()) {
            const float opacity = state.opacity();
            std::memcpy(block.data() + MatrixBytes, &opacity, sizeof(opacity));
            changed = true;
        }
        return changed;
    }

    void updateSampledImage(RenderState& state, int, QSGTexture** texture, QSGMaterial* material,
                            QSGMaterial*) override {
        auto* const flat = static_cast<Material*>(material);
        *texture = flat->texture->SceneGraphTexture(flat->window);
        if (readsOneLevel && (*texture)->mipmapFiltering() != QSGTexture::None) {
            (*texture)->setMipmapFiltering(QSGTexture::Nearest);
        }
        (*texture)->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
    }

private:
    /// The page and the pictures cut to a rounded box are read from one level of their mipmaps, the finer of
    /// the two that the size they are drawn at lies between, which their shaders pick (`FinerLevel`). The
    /// software rasteriser reads a texture whose levels blend dearer for every pixel, even where it reads the
    /// first level alone, as the page's boxes and letters do.
    bool readsOneLevel;
};

QSGMaterialShader* FlatImageNode::Material::createShader(QSGRendererInterface::RenderMode) const {
    return new Program(Kind());
}

FlatImageNode::FlatImageNode() : drawing(new Material) {
    // Qt Quick merges only geometry with 16-bit indices.
    auto* geometry = new QSGGeometry(VertexLayout(), 0, 0, QSGGeometry::UnsignedShortType);
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    setGeometry(geometry);
    setMaterial(drawing);
    setFlags(OwnsGeometry | OwnsMaterial);
}

bool FlatImageNode::CanShow(const MeshPtr& mesh, const TexturePtr& texture) {
    return mesh->Vertices().size() <= std::numeric_limits<quint16>::max() + 1 && CanShow(texture);
}

bool FlatImageNode::CanShow(const TexturePtr& texture) {
    return !dynamic_cast<const RenderTexture*>(texture.get());
}

void FlatImageNode::Show(const MeshPtr& newMesh, const TexturePtr& texture, Color newTint,
                         QQuickWindow* window, const std::optional<RoundedBox>& newRounded) {
    const TexturePtr& picture = texture ? texture : Texture::White();
    std::optional<SpriteSheet::Place> place = SpriteSheet::PlaceOf(picture.get());
    if (place && picture != Texture::White()) {
        // A shared picture's neighbours on the page lie past its edges, which only its own texture clamps.
        const bool within =
            newRounded && newRounded->softness > 0
                ? WithinPicture(newRounded->uvBounds.Min()) && WithinPicture(newRounded->uvBounds.Max())
                : newMesh && std::ranges::all_of(newMesh->Vertices(), [](const MeshVertex& corner) {
                      return WithinPicture(corner.uv);
                  });
        if (!within) {
            place.reset();
        }
    }
    if (place && place->channel >= 0 && newRounded) {
        // A rounded box keeps its edge within the bounds where a white picture's channel is chosen.
        place.reset();
    }
    const bool cut = newRounded && newRounded->softness != 0;
    const bool over = beneath.a >= 1 && !cut;
    const bool glow = worksOutGlow && !cut;
    if (over || glow) {
        // The page's shader blends and reads its picture; these take shaders of their own.
        place.reset();
    }
    const Rect newArea = place ? place->area : Rect(0, 0, 1, 1);
    const int newChannel = place ? place->channel : -1;
    if (newArea != area || newChannel != channel) {
        area = newArea;
        channel = newChannel;
        // The vertices are made again for the new place.
        mesh = nullptr;
    }
    ShowVertices(newMesh, newTint, newRounded, over ? beneath : Color::Clear());
    drawing->texture = place ? place->page : picture;
    drawing->picture = picture;
    drawing->onPage = place.has_value();
    drawing->cut = cut;
    drawing->over = over;
    drawing->glow = glow;
    // Qt Quick draws an opaque node front to back with the others, before anything blended.
    drawing->setFlag(QSGMaterial::Blending, !over);
    drawing->window = window;
    // The pixels may have changed under the same texture, as a video's do.
    markDirty(DirtyMaterial);
}

bool FlatImageNode::ShowQuads(const QList<FlatQuad>& quads, const TexturePtr& page, QQuickWindow* window) {
    mesh = nullptr;
    rounded.reset();
    const bool fits = quads.size() * 4 <= std::numeric_limits<quint16>::max() + 1;
    geometry()->allocate(fits ? int(quads.size()) * 4 : 0, fits ? int(quads.size()) * 6 : 0);
    if (fits) {
        auto* vertex = static_cast<FlatVertex*>(geometry()->vertexData());
        quint16* index = geometry()->indexDataAsUShort();
        quint16 first = 0;
        for (const FlatQuad& quad : quads) {
            const float alpha = quad.color.a;
            const auto corner = [&](QPointF at, float u, float v) {
                *vertex = {float(at.x()),        float(at.y()),        u,    v, quad.color.r * alpha,
                           quad.color.g * alpha, quad.color.b * alpha, alpha};
                if (quad.distances >= 0) {
                    MarkChannel(*vertex, LetterMark, quad.distances);
                }
                ++vertex;
            };
            const Rect& area = quad.area;
            corner(quad.place.topLeft(), area.x, area.y);
            corner(quad.place.bottomLeft(), area.x, area.y + area.height);
            corner(quad.place.bottomRight(), area.x + area.width, area.y + area.height);
            corner(quad.place.topRight(), area.x + area.width, area.y);
            for (const quint16 offset : {0, 1, 2, 0, 2, 3}) {
                *index++ = quint16(first + offset);
            }
            first += 4;
        }
    }
    markDirty(DirtyGeometry);
    drawing->texture = page;
    drawing->picture = page;
    drawing->onPage = true;
    drawing->cut = false;
    drawing->over = false;
    drawing->glow = false;
    drawing->setFlag(QSGMaterial::Blending);
    drawing->window = window;
    markDirty(DirtyMaterial);
    return fits;
}

void FlatImageNode::ShowMiddle(const MeshPtr& middle, const TexturePtr& texture, Color tint, Color beneath,
                               QQuickWindow* window) {
    auto* node = static_cast<FlatImageNode*>(firstChild());
    if (!middle) {
        delete node;
        return;
    }
    if (!node) {
        node = new FlatImageNode;
        appendChildNode(node);
    }
    node->SetColorBeneath(beneath);
    node->Show(middle, texture, tint, window);
}

void FlatImageNode::SetColorBeneath(Color newBeneath) {
    beneath = newBeneath.a >= 1 ? newBeneath : Color::Clear();
}

void FlatImageNode::SetWorksOutGlow(bool glow) {
    worksOutGlow = glow;
}

void FlatImageNode::ShowVertices(const MeshPtr& newMesh, Color newTint,
                                 const std::optional<RoundedBox>& newRounded, Color newUnder) {
    if (newMesh == mesh && newTint == tint && newRounded == rounded && newUnder == under) {
        return;
    }
    mesh = newMesh;
    tint = newTint;
    rounded = newRounded;
    under = newUnder;
    // From the picture's texture coordinates, counted from the bottom left, to those of what is drawn from,
    // counted from the top left.
    const auto u = [this](float along) { return area.x + along * area.width; };
    const auto v = [this](float up) { return area.y + (1 - up) * area.height; };
    geometry()->allocate(mesh ? int(mesh->Vertices().size()) : 0, mesh ? int(mesh->Triangles().size()) : 0);
    if (mesh) {
        auto* vertex = static_cast<FlatVertex*>(geometry()->vertexData());
        for (const MeshVertex& corner : mesh->Vertices()) {
            const QVector4D color = corner.color * QVector4D(tint.r, tint.g, tint.b, tint.a);
            const float alpha = color.w();
            // Texture coordinates count from the bottom left, and a texture's rows from the top.
            *vertex = {corner.position.x, corner.position.y, u(corner.uv.x),    v(corner.uv.y),
                       color.x() * alpha, color.y() * alpha, color.z() * alpha, alpha};
            if (channel >= 0) {
                MarkChannel(*vertex, WhiteMark, channel);
            }
            if (under.a > 0) {
                vertex->borderRed = under.r;
                vertex->borderGreen = under.g;
                vertex->borderBlue = under.b;
                vertex->borderAlpha = 1;
            }
            if (rounded) {
                const QPointF middle = rounded->outline.center();
                vertex->fromMiddleX = corner.position.x - float(middle.x());
                vertex->fromMiddleY = corner.position.y - float(middle.y());
                vertex->cornersX = float(rounded->outline.width() / 2) - rounded->radius;
                vertex->cornersY = float(rounded->outline.height() / 2) - rounded->radius;
                vertex->radius = rounded->radius;
                vertex->softness = rounded->softness;
                vertex->uMin = u(rounded->uvBounds.XMin());
                vertex->vMin = v(rounded->uvBounds.YMax());
                vertex->uMax = u(rounded->uvBounds.XMax());
                vertex->vMax = v(rounded->uvBounds.YMin());
                const Color line = rounded->borderColor;
                vertex->border = rounded->border;
                vertex->borderRed = line.r * line.a;
                vertex->borderGreen = line.g * line.a;
                vertex->borderBlue = line.b * line.a;
                vertex->borderAlpha = line.a;
            }
            ++vertex;
        }
        std::ranges::transform(mesh->Triangles(), geometry()->indexDataAsUShort(),
                               [](quint32 index) { return quint16(index); });
    }
    markDirty(DirtyGeometry);
}

} // namespace Vexlin
