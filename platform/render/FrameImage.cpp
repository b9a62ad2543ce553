/*
 * Keeps a picture's pixels and turns them into PNG bytes and back through libpng. In both
 * directions callbacks move bytes between libpng and a std::string, and a libpng error jumps to
 * the setjmp of the helper then running, which returns false. EncodePng and DecodePng own the
 * libpng structs, the row pointers and the message, so they can release them and report the reason
 * after such a jump.
 */
#include "platform/render/FrameImage.h"

#include <png.h>

#include <cstring>

namespace platform {

// A negative size counts as 0, and pixels is sized from the clamped members, which are declared
// before it: (-5, 10) gives width 0 and no pixels.
FrameImage::FrameImage(int w, int h, Color32 fill)
    : width(w < 0 ? 0 : w),
      height(h < 0 ? 0 : h),
      pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

Color32 FrameImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
}

void FrameImage::Blend(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width || y >= height || c.a == 0) return;
    Color32& d = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                        static_cast<std::size_t>(x)];
    if (c.a == 255) {
        d = c;
        return;
    }
    // Alpha is not premultiplied, so the mixed channels are divided by the resulting alpha. A
    // channel of 200 at alpha 128 over an opaque 100: outA = 128 + 255 * 127 / 255 = 255, and the
    // channel becomes (25600 + 12700) / 255 = 150.
    int a = c.a, inv = 255 - a;
    int outA = a + d.a * inv / 255;
    auto mix = [&](int s, int t) {
        if (outA == 0) return 0;
        return (s * a + t * d.a * inv / 255) / outA;
    };
    d = Color32{static_cast<uint8_t>(mix(c.r, d.r)), static_cast<uint8_t>(mix(c.g, d.g)),
                static_cast<uint8_t>(mix(c.b, d.b)), static_cast<uint8_t>(outA)};
}

namespace {

void WriteToString(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), length);
}
void NoFlush(png_structp) {}

struct ReadCursor {
    const std::string* bytes;
    std::size_t at = 0;
};
void ReadFromString(png_structp png, png_bytep data, png_size_t length) {
    auto* cursor = static_cast<ReadCursor*>(png_get_io_ptr(png));
    // png_error does not return, so the copy is reached only when length bytes are left.
    if (cursor->at + length > cursor->bytes->size()) png_error(png, "PNG data cut short");
    std::memcpy(data, cursor->bytes->data() + cursor->at, length);
    cursor->at += length;
}

struct PngMessage {
    std::string text;
};
// libpng requires an error handler that does not return. The text is copied first, into a
// PngMessage in the frame of EncodePng or DecodePng, which is still there after the jump.
void OnPngError(png_structp png, png_const_charp message) {
    if (auto* m = static_cast<PngMessage*>(png_get_error_ptr(png))) m->text = message;
    png_longjmp(png, 1);
}
void OnPngWarning(png_structp, png_const_charp) {}

// The libpng calls of a write, in a function of their own: after a longjmp back to its
// setjmp, no local with a destructor or changed since is read.
bool WriteRows(png_structp png, png_infop info, const FrameImage& image, std::string* out,
               png_bytep* rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, out, WriteToString, NoFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
                 static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Screens are large flat areas: fast compression keeps nearly all of the size gain.
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

// Reads the header and sets the reading up for 8-bit RGBA rows.
bool ReadHeader(png_structp png, png_infop info, ReadCursor* cursor, png_uint_32* w,
                png_uint_32* h) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, cursor, ReadFromString);
    png_read_info(png, info);
    *w = png_get_image_width(png, info);
    *h = png_get_image_height(png, info);
    // Raised as a libpng error so that it leaves the same way as a damaged file, before DecodePng
    // allocates the pixels.
    if (*w > 16384 || *h > 16384) png_error(png, "image too large");
    // Palette and low-bit gray images become 8-bit channels, 16-bit channels are cut to 8, gray
    // becomes RGB, and a missing alpha is filled with 255. A row then has 4 bytes per pixel, which
    // the row pointers into the Color32 pixels rely on.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    return true;
}

bool ReadRows(png_structp png, png_bytep* rows) {
    // ReadHeader has returned, so its jump target is dead; libpng needs a new one in a live frame
    // before it is called again.
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

}  // namespace

std::string EncodePng(const FrameImage& image, std::string* error) {
    PngMessage message;
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &message, OnPngError, OnPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        if (png) png_destroy_write_struct(&png, nullptr);
        if (error) *error = "cannot start the PNG encoder";
        return {};
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y)
        rows[static_cast<std::size_t>(y)] = reinterpret_cast<png_bytep>(
            const_cast<Color32*>(image.pixels.data() + static_cast<std::size_t>(y) *
                                                           static_cast<std::size_t>(image.width)));
    std::string out;
    // An image with no width or no height fails here, as PNG has no such size. Bytes already in
    // out are then dropped.
    bool written = WriteRows(png, info, image, &out, rows.data());
    png_destroy_write_struct(&png, &info);
    if (!written) {
        if (error) *error = "PNG encoding failed: " + message.text;
        return {};
    }
    return out;
}

bool DecodePng(const std::string& bytes, FrameImage& out, std::string* error) {
    // The length test comes first because the comparison reads 8 bytes. Nothing is consumed: the
    // cursor starts at 0 and libpng reads the signature again.
    if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8)) {
        if (error) *error = "not a PNG file";
        return false;
    }
    PngMessage message;
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, &message, OnPngError, OnPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        if (png) png_destroy_read_struct(&png, nullptr, nullptr);
        if (error) *error = "cannot start the PNG decoder";
        return false;
    }
    ReadCursor cursor{&bytes};
    png_uint_32 w = 0, h = 0;
    bool read = ReadHeader(png, info, &cursor, &w, &h);
    FrameImage image;
    if (read) {
        image = FrameImage(static_cast<int>(w), static_cast<int>(h));
        // The rows point straight into image.pixels, so image must not be resized or replaced
        // before ReadRows is done.
        std::vector<png_bytep> rows(h);
        for (png_uint_32 y = 0; y < h; ++y)
            rows[y] =
                reinterpret_cast<png_bytep>(image.pixels.data() + static_cast<std::size_t>(y) * w);
        read = ReadRows(png, rows.data());
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (!read) {
        if (error) *error = "PNG decoding failed: " + message.text;
        return false;
    }
    // Reached only after a full read, so a failure leaves the caller's picture as it was.
    out = std::move(image);
    return true;
}

}  // namespace platform
