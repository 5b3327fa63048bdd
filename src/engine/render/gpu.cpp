/*
 * Draws batches of indexed triangles with OpenGL ES 3, using one program that handles every vertex
 * mode and a shorter one for plain pictures. The constructor leaves one vertex array and its two
 * buffers bound, and later uploads and draws rely on those bindings. A frame picks its
 * framebuffer, calls `Begin`, uploads geometry and then draws batches, which can be repeated from
 * the same geometry. Colours are premultiplied by alpha from the vertex shader to the blending.
 * All of it needs the OpenGL context to be current.
 */
#include "engine/render/gpu.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include <GLES3/gl3.h>

namespace dm {
namespace {

// Positions are in pixels of the viewport: x = 600 in a width of 800 becomes 600 / 800 * 2 - 1 =
// 0.5. `aClip` holds the clip's centre and half size. The flat outputs are not interpolated but
// come from a triangle's last corner, so its corners should agree on them.
constexpr const char* VertexShader = R"(#version 300 es
layout(location = 0) in vec4 aPositionUv;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec4 aSecondColor;
layout(location = 3) in vec4 aParameters;
layout(location = 4) in vec4 aClip;
layout(location = 5) in vec2 aClipRadiusMode;
uniform vec2 viewport;
out vec4 uvAndClipOffset;
out vec4 color;
flat out vec4 secondColor, parameters, clipAndMode;

void main() {
    uvAndClipOffset = vec4(aPositionUv.zw, aPositionUv.xy - aClip.xy);
    color = vec4(aColor.rgb * aColor.a, aColor.a);
    secondColor = aSecondColor;
    parameters = aParameters;
    clipAndMode = vec4(aClip.zw, aClipRadiusMode);
    gl_Position = vec4(aPositionUv.xy / viewport * 2.0 - 1.0, 0.0, 1.0);
})";

// The mode is a float, hence the comparisons halfway between whole numbers: 3 is a shape, 2 a
// distance field, 1 a recoloured picture, 0 a picture. For a shape `uv` is the offset from its
// centre, and `edge` is negative inside: half size (50, 20), radius 5 and point (50, 0) give 0,
// hence a cover of 0.5. For a field, threshold 0.5 and scale 8 turn a sample of 0.5625 into full
// cover. Recoloured channels are clamped to the alpha to stay premultiplied. The clip's cover
// scales the result in every mode.
constexpr const char* FragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D atlas;
in vec4 uvAndClipOffset;
in vec4 color;
flat in vec4 secondColor, parameters, clipAndMode;
out vec4 result;

float RoundedRectDistance(vec2 point, vec2 halfSize, float radius) {
    vec2 q = abs(point) - halfSize + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

// parameters: cosine and sine of the hue shift, saturation, brightness. secondColor.a: shine.
vec4 Recolour(vec4 texel) {
    const vec3 axis = vec3(0.57735);
    vec3 rgb = texel.rgb * parameters.x + cross(axis, texel.rgb) * parameters.y + axis * dot(axis, texel.rgb) * (1.0 - parameters.x);
    rgb = mix(vec3(dot(rgb, vec3(0.299, 0.587, 0.114))), rgb, parameters.z) * parameters.w;
    return vec4(clamp(mix(rgb, vec3(texel.a), secondColor.a), 0.0, texel.a), texel.a);
}

void main() {
    vec2 uv = uvAndClipOffset.xy;
    float mode = clipAndMode.w;
    if (mode > 2.5) {
        float edge = RoundedRectDistance(uv, parameters.xy, parameters.z);
        // A negative border width stands for a soft edge.
        float softness = max(-parameters.w, 0.0);
        float inBorder = parameters.w > 0.0 ? clamp(edge + parameters.w + 0.5, 0.0, 1.0) : 0.0;
        float cover = clamp((0.5 - edge) / (1.0 + softness), 0.0, 1.0);
        result = mix(color, vec4(secondColor.rgb * secondColor.a, secondColor.a), inBorder) * (softness > 0.0 ? cover * cover : cover);
    } else {
        vec4 texel = textureLod(atlas, uv, 0.0);
        if (mode > 1.5) texel = vec4(clamp((texel.a - parameters.x) * parameters.y + 0.5, 0.0, 1.0));
        else if (mode > 0.5) texel = Recolour(texel);
        result = texel * color;
    }
    result *= clamp(0.5 - RoundedRectDistance(uvAndClipOffset.zw, clipAndMode.xy, clipAndMode.z), 0.0, 1.0);
})";

// The same vertices, for a batch of plain pictures. A software driver sets up a triangle in about a third of the time
// when the shader passes on only these.
constexpr const char* PlainVertexShader = R"(#version 300 es
layout(location = 0) in vec4 aPositionUv;
layout(location = 1) in vec4 aColor;
uniform vec2 viewport;
out vec2 uv;
out vec4 color;

void main() {
    uv = aPositionUv.zw;
    color = vec4(aColor.rgb * aColor.a, aColor.a);
    gl_Position = vec4(aPositionUv.xy / viewport * 2.0 - 1.0, 0.0, 1.0);
})";

// Applies neither clip, recolouring nor shape, so a batch may be marked plain only if its pictures
// need none of these.
constexpr const char* PlainFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D atlas;
in vec2 uv;
in vec4 color;
out vec4 result;

void main() {
    result = textureLod(atlas, uv, 0.0) * color;
})";

void AttachShader(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char reason[512] = "";
        glGetShaderInfoLog(shader, sizeof reason, nullptr, reason);
        throw std::runtime_error(std::string("The graphics driver refused a shader: ") + reason);
    }
    glAttachShader(program, shader);
    // The shader is merely marked for deletion while attached, and goes when the program does.
    glDeleteShader(shader);
}

void DescribeVertex() {
    struct Attribute {
        int components;
        GLenum type;
        size_t offset;
    };
    // The order gives the shader locations. The first entry reads four floats from `position` and
    // so runs on into the uv, and the last reads the clip radius and the float after it as the
    // mode; reordering `Vertex` would break both.
    const Attribute attributes[] = {
        {4, GL_FLOAT, offsetof(Vertex, position)},
        {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
        {4, GL_UNSIGNED_BYTE, offsetof(Vertex, secondColor)},
        {4, GL_FLOAT, offsetof(Vertex, parameters)},
        {4, GL_FLOAT, offsetof(Vertex, clip)},
        {2, GL_FLOAT, offsetof(Vertex, clipRadius)},
    };
    GLuint location = 0;
    for (const auto& [components, type, offset] : attributes) {
        glEnableVertexAttribArray(location);
        // Bytes are normalised, so 255 arrives as 1.0. The call records the buffer now bound to
        // `GL_ARRAY_BUFFER`, which must therefore be bound beforehand.
        glVertexAttribPointer(
            location++, components, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
    }
}

GLuint Link(const char* vertexShader, const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, vertexShader);
    AttachShader(program, GL_FRAGMENT_SHADER, fragmentShader);
    glLinkProgram(program);
    return program;
}

}  // namespace

Gpu::Gpu() : program_(Link(VertexShader, FragmentShader)), plainProgram_(Link(PlainVertexShader, PlainFragmentShader)) {
    glUseProgram(program_);

    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    // This binding is stored in the vertex array, so that has to be bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    DescribeVertex();

    glEnable(GL_BLEND);
    // The source is already multiplied by its alpha and is added whole: half transparent white
    // over black gives 0.5 + 0 * 0.5.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Gpu::~Gpu() {
    glDeleteFramebuffers(1, &retainedFramebuffer_);
    glDeleteTextures(1, &retainedTexture_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteProgram(plainProgram_);
    glDeleteProgram(program_);
}

unsigned Gpu::CreateTexture(int width, int height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // This storage can't be resized afterwards; another size takes a new texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    return texture;
}

void Gpu::Upload(unsigned texture, int x, int y, const Bitmap& bitmap) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // The bitmap must fit within the texture at (x, y), or OpenGL reports an error and writes
    // nothing. Its first row lands at `y`, the lowest of the rows written.
    glTexSubImage2D(
        GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
}

void Gpu::DeleteTexture(unsigned texture) {
    glDeleteTextures(1, &texture);
}

void Gpu::Begin(const Rect& viewport, Color background) {
    const glm::ivec2 origin(viewport.min), size(viewport.Size());
    glViewport(origin.x, origin.y, size.x, size.y);
    // A uniform belongs to the program in use, so both are visited. `program_` comes last and
    // stays in use, which is what `plainInUse_ = false` records.
    for (const GLuint program : {plainProgram_, program_}) {
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "viewport"), viewport.Width(), viewport.Height());
    }
    plainInUse_ = false;
    glClearColor(background.r, background.g, background.b, 1);
    // Clearing ignores the viewport and fills the whole framebuffer, unless a scissor is on.
    glClear(GL_COLOR_BUFFER_BIT);
}

namespace {

// Writing into the storage that a buffer has, rather than giving it new storage each frame, spares a software driver
// the mapping of fresh pages for every frame's vertices.
void Fill(GLenum target, size_t& capacity, size_t bytes, const void* data) {
    if (bytes > capacity) {
        // Growing by at least half keeps new storage rare: from 1000 bytes, a need for 1100
        // allocates 1500. The old contents are lost, which does no harm as the data is written
        // from the start below.
        capacity = std::max(bytes, capacity * 3 / 2);
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace

void Gpu::Draw(std::span<const Vertex> vertices, std::span<const uint32_t> indices, std::span<const Batch> batches) {
    SetGeometry(vertices, indices);
    DrawAgain(batches);
}

void Gpu::SetGeometry(std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
    Fill(GL_ARRAY_BUFFER, vertexCapacity_, vertices.size_bytes(), vertices.data());
    Fill(GL_ELEMENT_ARRAY_BUFFER, indexCapacity_, indices.size_bytes(), indices.data());
}

void Gpu::DrawAgain(std::span<const Batch> batches) {
    for (const Batch& batch : batches) {
        // The program is switched only where plainness changes between batches; `plainInUse_`
        // carries over from one call to the next, so it must match the program really in use.
        if (std::exchange(plainInUse_, batch.plain) != batch.plain)
            glUseProgram(batch.plain ? plainProgram_ : program_);
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        // `first` counts indices while OpenGL wants a byte offset: index 6 is at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.count), GL_UNSIGNED_INT,
            reinterpret_cast<void*>(batch.first * sizeof(uint32_t)));
    }
}

void Gpu::Target(unsigned framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void Gpu::BeginRetained(glm::ivec2 size) {
    // While the size is retained the picture of earlier frames is kept, as nothing is cleared
    // here. A newly made texture has undefined contents and must be drawn in full.
    if (!Retains(size)) {
        glDeleteFramebuffers(1, &retainedFramebuffer_);
        glDeleteTextures(1, &retainedTexture_);
        retainedTexture_ = CreateTexture(size.x, size.y);
        glGenFramebuffers(1, &retainedFramebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, retainedFramebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, retainedTexture_, 0);
        retainedSize_ = size;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, retainedFramebuffer_);
}

void Gpu::EndRetained(unsigned framebuffer) {
    // Only the draw side is rebound: the copy reads from the retained framebuffer, which has to be
    // still bound from `BeginRetained`. A scissor left on would limit the copy too.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, retainedSize_.x, retainedSize_.y, 0, 0, retainedSize_.x, retainedSize_.y,
        GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void Gpu::Scissor(const Rect& region) {
    // Rounded outwards so that partly covered pixels are included: 10.4 to 20.2 becomes 10 to 21,
    // a width of 11.
    const glm::ivec2 low(glm::floor(region.min)), high(glm::ceil(region.max));
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

void Gpu::EndScissor() {
    glDisable(GL_SCISSOR_TEST);
}

void Gpu::BeginCapture(int width, int height) {
    captureTexture_ = CreateTexture(width, height);
    glGenFramebuffers(1, &captureFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, captureFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, captureTexture_, 0);
}

Bitmap Gpu::EndCapture(int width, int height) {
    Bitmap bitmap(width, height);
    // Reads whichever framebuffer is bound, so the one from `BeginCapture` must still be, and the
    // size must be the same as there.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // OpenGL returns the bottom row first, so rows are swapped about the middle: with a height of
    // 5, 0 with 4 and 1 with 3, while row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + width, &bitmap.At(0, height - 1 - y));
    }
    for (Bitmap::Pixel& pixel : bitmap.pixels) pixel[3] = 255;

    // Drawing goes back to framebuffer 0, whichever was bound before the capture; a caller that
    // draws elsewhere has to call `Target` again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &captureFramebuffer_);
    DeleteTexture(captureTexture_);
    return bitmap;
}

}  // namespace dm
