// What the flat shaders share: the corners' values, the picture, and the rounded box's outline.

layout(location = 0) in vec2 uv;
layout(location = 1) in vec4 color;
// What is the same at every corner of a triangle is taken from one of them, so the rasteriser spends nothing on
// it a pixel. For a rounded box: the place from its middle, and how far from it the corners' centres lie.
layout(location = 2) in vec2 fromMiddle;
layout(location = 6) flat in vec2 corners;
// The radius, the softness of the edge (0 for a mesh that is not cut here; -1 for a letter drawn from the
// distances from its outline and -2 for a white picture, each in one channel of the page) and the width of a
// border inside the outline.
layout(location = 3) flat in vec3 boxEdge;
layout(location = 4) flat in vec4 uvBounds;
layout(location = 5) flat in vec4 borderColor;

layout(location = 0) out vec4 fragmentColor;

layout(std140, binding = 0) uniform Placement {
    mat4 qt_Matrix;
    float qt_Opacity;
};

layout(binding = 1) uniform sampler2D picture;

// The page and the pictures cut to a rounded box are sampled from the nearest level of their mipmaps, which costs
// the software rasteriser less than two levels blended. Read with their rates taken at this share, the level is
// the finer of the two that the size drawn lies between, so a picture is as sharp as the blend, or sharper.
const float FinerLevel = 0.70710678;

// The colour of a plain picture or a box from the picture's texel there, cut to the rounded outline with its
// border for a box.
vec4 PictureOrBox(vec4 texel) {
    if (boxEdge.y == 0.0) {
        return texel * color;
    }
    // How far outside the rounded outline this pixel lies, negative inside.
    vec2 pastCorners = abs(fromMiddle) - corners;
    float outside = length(max(pastCorners, 0.0)) + min(max(pastCorners.x, pastCorners.y), 0.0) - boxEdge.x;
    float coverage = clamp(0.5 - outside / boxEdge.y, 0.0, 1.0);
    // Inside the border the box is the same shape, its corners smaller by the border's width.
    float inner = boxEdge.z > 0.0 ? clamp(0.5 - (outside + boxEdge.z) / boxEdge.y, 0.0, 1.0) : coverage;
    return texel * color * inner + borderColor * (coverage - inner);
}
