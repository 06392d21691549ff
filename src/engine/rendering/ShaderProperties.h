#pragma once

#include <QString>

/// The names of the properties that the engine itself reads or fills.
namespace Vexlin::ShaderProperties {

inline const QString MainColor = QStringLiteral("_Color");
inline const QString MainTexture = QStringLiteral("_MainTex");
/// The main texture's tiling in x and y, and its offset in z and w.
inline const QString MainTextureTransform = QStringLiteral("_MainTex_ST");
/// The colour of a face's own picture, in a shader that draws a sheet's light in the face's pass.
inline const QString FaceColor = QStringLiteral("_FaceColor");
/// The scaled time in seconds, for a shader that declares it.
inline const QString Time = QStringLiteral("_Time");

/// Blend factors: 0 zero, 1 one, 2 destination colour, 3 source colour, 5 source alpha, 10 one minus it.
inline const QString SourceBlend = QStringLiteral("_SrcBlend");
inline const QString DestinationBlend = QStringLiteral("_DstBlend");
/// The faces left out: 0 none, 1 the front, 2 the back (the default for meshes).
inline const QString Cull = QStringLiteral("_Cull");
/// 0 draws nothing, which suits a surface that only marks a stencil.
inline const QString ColorMask = QStringLiteral("_ColorMask");

inline const QString StencilReference = QStringLiteral("_Stencil");
inline const QString StencilComparison = QStringLiteral("_StencilComp");
inline const QString StencilOperation = QStringLiteral("_StencilOp");
/// 1 keeps the transparent parts of the main texture from marking the stencil.
inline const QString AlphaClip = QStringLiteral("_UseUIAlphaClip");

} // namespace Vexlin::ShaderProperties
