/*
 * Gives tests an OpenGL ES 2 context without a window, drawing into a pbuffer, and writes PNG and
 * JPEG files. The constructor leaves the context current on the calling thread or throws;
 * release() gives back what was made, for a failed constructor as for the destructor. The two
 * writers need no context.
 */
#include "tests/support/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <png.h>

#include <cstdio>
#include <stdexcept>
#include <vector>

// After <cstdio>, which jpeglib.h needs but does not include.
#include <jpeglib.h>

namespace marrowpine::testing {

// The display stays initialised: it is the whole process's, and loading its driver is slow.
OffscreenContext::OffscreenContext(int width, int height)
    : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
  // clang-format off
  const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                           EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
  // clang-format on
  const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
  const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint found = 0;
  if (eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API) &&
      eglChooseConfig(display_, wanted, &config, 1, &found) && found > 0) {
    surface_ = eglCreatePbufferSurface(display_, config, size);
    context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, version);
  }
  if (!surface_ || !context_ || !eglMakeCurrent(display_, surface_, surface_, context_)) {
    // The destructor does not run for an object whose constructor throws, so a surface or context
    // already made is given back here.
    release();
    throw std::runtime_error("no off-screen OpenGL ES 2 context is available");
  }
}

OffscreenContext::~OffscreenContext() { release(); }

void OffscreenContext::release() {
  // EGL puts off destroying a context while it is current, so it is let go first. Another context
  // made current since then is left alone.
  if (eglGetCurrentContext() == context_)
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (context_) eglDestroyContext(display_, context_);
  if (surface_) eglDestroySurface(display_, surface_);
}

void writePng(const std::string& file, const engine::Pixels& pixels) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = pixels.width;
  image.height = pixels.height;
  image.format = PNG_FORMAT_RGBA;
  image.flags = PNG_IMAGE_FLAG_FAST;
  // The stride of 0 means rows without gaps, so a picture 100 wide takes 400 bytes a row.
  if (!png_image_write_to_file(&image, file.c_str(), false, pixels.rgba.data(), 0, nullptr)) {
    throw std::runtime_error("cannot write " + file + ": " + image.message);
  }
}

void writeJpeg(const std::string& file, unsigned width, unsigned height,
               const std::function<engine::Colour(unsigned row)>& colourOfRow, bool progressive) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) throw std::runtime_error("cannot write " + file);
  jpeg_error_mgr errors;
  jpeg_compress_struct jpeg{};
  // The standard handler ends the process on an error inside libjpeg; only a file that cannot be
  // opened is thrown.
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_compress(&jpeg);
  jpeg_stdio_dest(&jpeg, out);
  jpeg.image_width = width;
  jpeg.image_height = height;
  jpeg.input_components = 3;
  jpeg.in_color_space = JCS_RGB;
  // The defaults follow from the input colour space, which must be set by now, and would overwrite
  // a progressive script set earlier.
  jpeg_set_defaults(&jpeg);
  if (progressive) jpeg_simple_progression(&jpeg);
  jpeg_start_compress(&jpeg, TRUE);
  while (jpeg.next_scanline < height) {
    std::vector<engine::Colour> row(width, colourOfRow(jpeg.next_scanline));
    // The whole row goes over as raw bytes from its first r, so Colour must be just r, g and b in
    // that order, without padding.
    JSAMPROW bytes = &row[0].r;
    jpeg_write_scanlines(&jpeg, &bytes, 1);
  }
  // Writes out what is still buffered, so it must come before the file is closed.
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  std::fclose(out);
}

}  // namespace marrowpine::testing
