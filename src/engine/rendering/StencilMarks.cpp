#include "engine/rendering/StencilMarks.h"

#include "engine/rendering/DrawingThread.h"

namespace Vexlin::StencilMarks {
namespace {

std::map<int, StencilMark>& Marks() {
    static std::map<int, StencilMark> marks;
    return marks;
}

/// The matrix that takes (1, 0, 0, 0), (0, 1, 0, 0) and (0, 0, 0, 1) to the corners of the mesh's first
/// triangle, and leaves z alone.
QMatrix4x4 SpanFirstTriangle(const Mesh& mesh, const std::function<QVector4D(const MeshVertex&)>& place) {
    constexpr std::array Columns{0, 1, 3};
    QMatrix4x4 span;
    for (int corner = 0; corner < 3; ++corner) {
        QVector4D point = place(mesh.Corner(0, corner));
        point.setZ(0);
        span.setColumn(Columns[corner], point);
    }
    return span;
}

/// The marks live from one frame's drawing to the next, and may be the last to hold a surface's texture.
void LetGo(StencilMark& mark) {
    DrawingThread::KeepUntilSync(std::move(mark.shape));
}

} // namespace

void Clear() {
    for (auto& [reference, mark] : Marks()) {
        LetGo(mark);
    }
    Marks().clear();
}

void Write(int reference, const Mesh& mesh, const QMatrix4x4& toClipSpace, TexturePtr shape) {
    if (mesh.TriangleCount() == 0) {
        return;
    }
    const QMatrix4x4 inTexture =
        SpanFirstTriangle(mesh, [](const MeshVertex& vertex) { return QVector4D(vertex.uv.ToQt(), 0, 1); });
    const QMatrix4x4 inClipSpace = SpanFirstTriangle(
        mesh, [&](const MeshVertex& vertex) { return toClipSpace * QVector4D(vertex.position.ToQt(), 1); });
    StencilMark& mark = Marks()[reference];
    LetGo(mark);
    mark = {inTexture * inClipSpace.inverted(), std::move(shape)};
}

std::optional<StencilMark> Find(int reference) {
    const auto mark = Marks().find(reference);
    return mark == Marks().end() ? std::nullopt : std::optional(mark->second);
}

} // namespace Vexlin::StencilMarks
