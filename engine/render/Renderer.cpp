/*
 * Draws a DrawList through OpenGL ES 2 with a single shader program, and reads the result back.
 * Each draw sets up the GL state, prepares the textures, skips the batches hidden under an opaque
 * one that fills the window, and draws the rest in order. Quads are cut to the part of the picture
 * that the texture holds and split into triangles before their picture coordinates become texture
 * coordinates. Drawing needs a current GL context, in which the program is made on first use.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/render/Textures.h"

namespace engine {
namespace {

using Vertex = DrawList::Vertex;

enum Attribute : GLuint { kPosition, kOnTexture, kTint };

// Dividing by halfWindow and taking off 1 brings design points to GL's range: 0 becomes -1, the
// window's centre 0, and twice the centre 1.
constexpr const char* kVertexShader = R"(
  attribute vec2 position;
  attribute vec2 onTexture;
  attribute vec4 tint;
  uniform vec2 halfWindow;
  varying vec2 place;
  varying vec4 shade;
  void main() {
    gl_Position = vec4(position / halfWindow - 1.0, 0.0, 1.0);
    place = onTexture;
    shade = tint;
  })";

// Medium precision cannot tell the pixels of a large picture apart.
constexpr const char* kFragmentShader = R"(
  #ifdef GL_FRAGMENT_PRECISION_HIGH
  precision highp float;
  #else
  precision mediump float;
  #endif
  uniform sampler2D picture;
  varying vec2 place;
  varying vec4 shade;
  void main() { gl_FragColor = texture2D(picture, place) * shade; })";

void attachShader(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader: it lives on while it is attached to the program.
  glDeleteShader(shader);
}

GLuint makeProgram() {
  const GLuint program = glCreateProgram();
  attachShader(program, GL_VERTEX_SHADER, kVertexShader);
  attachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
  // Locations take effect at linking, so they are bound before it.
  glBindAttribLocation(program, kPosition, "position");
  glBindAttribLocation(program, kOnTexture, "onTexture");
  glBindAttribLocation(program, kTint, "tint");
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) logError("OpenGL ES 2 refused the drawing program");
  glUseProgram(program);
  // The value stays with the program, so once is enough, but the program must be in use when it is
  // set.
  glUniform2f(glGetUniformLocation(program, "halfWindow"), kWindowCentre.x, kWindowCentre.y);
  return program;
}

// Draws a corner of a quad in to the part of the picture that its texture holds.
Vertex drawnIn(Vertex corner, std::span<const Vertex> quad, const Rect& part) {
  const Point inside{std::clamp(corner.onPicture.x, part.x, part.right()),
                     std::clamp(corner.onPicture.y, part.y, part.top())};
  const Point shift = inside - corner.onPicture;
  // Corners 0 and 2 are opposite, 0 to 1 is the horizontal side and 0 to 3 the vertical one. If
  // the part starts at 0.25 and a quad 100 points wide shows the whole picture, its left corners
  // move in by 0.25 / 1 of the side, 25 points. Moving along the sides also suits turned quads,
  // and in mirrored ones shift and extent change sign together. An extent of 0 is passed over, as
  // it cannot be divided by.
  const Point extent = quad[2].onPicture - quad[0].onPicture;
  if (extent.x != 0) corner.position += (quad[1].position - quad[0].position) * (shift.x / extent.x);
  if (extent.y != 0) corner.position += (quad[3].position - quad[0].position) * (shift.y / extent.y);
  corner.onPicture = inside;
  return corner;
}

void splitQuads(std::span<const Vertex> corners, const Rect& part, std::vector<Vertex>& triangles) {
  for (; !corners.empty(); corners = corners.subspan(4)) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) triangles.push_back(drawnIn(corners[corner], corners, part));
  }
}

}  // namespace

struct Renderer::State {
  GLuint program = 0;
  Textures textures;
  std::vector<Vertex> triangles;

  void begin(Viewport part) {
    // It is 0 before the first draw and again after a lost context.
    if (!program) program = makeProgram();
    glUseProgram(program);
    glViewport(part.x, part.y, part.width, part.height);
    // The colours are premultiplied, so the source is added as it is, and an alpha of 0 leaves all
    // of what is underneath.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const GLuint attribute : {kPosition, kOnTexture, kTint}) glEnableVertexAttribArray(attribute);
  }

  // The batches from the last one that hides everything under it; the window is cleared if none does.
  std::span<const DrawList::Batch> clearFor(std::span<const DrawList::Batch> batches) const {
    // Searches from the top down: if the fourth of five batches hides everything, only the fourth
    // and fifth are drawn. Both the tint and the texture must be opaque for that.
    for (std::size_t index = batches.size(); index-- > 0;) {
      if (batches[index].coversWindow && textures.of(batches[index].picture).opaque)
        return batches.subspan(index);
    }
    clear();
    return batches;
  }

  // All of the surface, whatever the viewport.
  static void clear() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  void draw(const DrawList::Batch& batch, std::span<const Vertex> vertices) {
    const Texture& texture = textures.of(batch.picture);
    if (!texture.id) return;
    const Rect& part = texture.part;
    triangles.clear();
    if (batch.quads) {
      splitQuads(vertices, part, triangles);
    } else {
      triangles.assign(vertices.begin(), vertices.end());
    }
    // A texture's first row is the picture's top.
    for (Vertex& vertex : triangles) {
      // For a part from 0.25 to 0.75 in height, 0.75 becomes 0 and 0.25 becomes 1.
      vertex.onPicture = {(vertex.onPicture.x - part.x) / part.width,
                          (part.top() - vertex.onPicture.y) / part.height};
    }

    (texture.opaque && !batch.translucent ? glDisable : glEnable)(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    const Vertex& first = triangles.front();
    // These point into the vector itself, which must therefore stay unchanged until glDrawArrays
    // has run.
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(kOnTexture, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.onPicture);
    glVertexAttribPointer(kTint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.tint);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
  }
};

Renderer::Renderer() : state_(std::make_unique<State>()) {}

Renderer::~Renderer() {
  if (state_->program) glDeleteProgram(state_->program);
}

void Renderer::draw(const DrawList& list, int width, int height) {
  drawIn(list, {0, 0, width, height}, false);
}

void Renderer::draw(const DrawList& list, Viewport part) { drawIn(list, part, true); }

void Renderer::drawIn(const DrawList& list, Viewport part, bool clearAround) {
  // The viewport does not limit glClear, and clearFor may skip clearing, so the surroundings are
  // cleared here first.
  if (clearAround) State::clear();
  state_->begin(part);
  // Comes before clearFor, which already looks up textures to see whether they are opaque.
  state_->textures.prepare(list);
  for (const auto& batch : state_->clearFor(list.batches())) state_->draw(batch, list.vertices(batch));
}

void Renderer::contextLost() {
  // The program went with its context, so its number is forgotten, not deleted; the next draw
  // makes another.
  state_->program = 0;
  state_->textures.abandon();
}

Pixels Renderer::readPixels(int width, int height) {
  const std::ptrdiff_t rowBytes = std::ptrdiff_t{4} * width;
  Pixels pixels{width, height, std::vector<std::uint8_t>(rowBytes * height), true};
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
  const auto row = [&](int index) { return pixels.rgba.begin() + index * rowBytes; };
  // GL gives the bottom row first, but Pixels starts at the top. Of five rows, 0 and 4 then 1 and
  // 3 change places, and the middle one stays.
  for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
  return pixels;
}

}  // namespace engine
