// JPEG through libjpeg-turbo. libjpeg reports errors by calling error_exit, which must not
// return; it long-jumps back to the setjmp of the function that started the work. Those
// functions hold no object with a destructor (the pixels live in the caller's frame, reached
// through a pointer), so no C++ clean-up is skipped by the jump.
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first

#include <jerror.h>
#include <jpeglib.h>

#include <bit>
#include <csetjmp>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/drawing/Codecs.h"

namespace Halvex::Tools::Detail {
namespace {

// A progressive file may hold any number of scans, each a pass over the whole image; a
// hostile one uses that to take minutes. Real files have at most a few dozen.
constexpr int kMaxScans = 256;

constexpr J_COLOR_SPACE kNativeSpace = std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;
constexpr J_COLOR_SPACE kNativeSpaceNoAlpha =
    std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;

struct ErrorManager {
  jpeg_error_mgr base{};
  std::jmp_buf jump{};
  char message[JMSG_LENGTH_MAX] = {};
};

[[noreturn]] void ExitOnError(j_common_ptr info) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  (*info->err->format_message)(info, errors->message);
  std::longjmp(errors->jump, 1);
}

// Warnings are silent, except that a file ending before its image does, or whose pixel data
// stops at a marker before the image is complete, fails the decoding (libjpeg would fill the
// rest with grey and go on, and a few hundred bytes would pass for an image of millions of
// pixels).
void EmitMessage(j_common_ptr info, int level) {
  if (level < 0 && (info->err->msg_code == JWRN_JPEG_EOF || info->err->msg_code == JWRN_HIT_MARKER))
    ExitOnError(info);
}

void CheckScans(j_common_ptr info) {
  auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  if (decompress->input_scan_number > kMaxScans) ERREXIT(info, JERR_NOT_COMPILED);
}

// What the decoding sets up in its caller's frame. The pixels grow row by row as they are
// decoded, so a short file that claims a large image ends at its end having taken no more memory
// and time than the rows it held.
struct DecodeTarget {
  JDIMENSION width = 0;
  JDIMENSION height = 0;
  std::vector<uint32_t> pixels;
};

bool Decompress(const uint8_t* data, std::size_t size, DecodeTarget* target) {
  jpeg_decompress_struct info;
  ErrorManager errors;
  jpeg_progress_mgr progress{};
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = ExitOnError;
  errors.base.emit_message = EmitMessage;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  progress.progress_monitor = CheckScans;
  info.progress = &progress;
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  jpeg_read_header(&info, TRUE);
  // CMYK (Adobe) files would need an inverted colour conversion of their own; icons never are.
  if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK ||
      !AcceptedDimensions(info.image_width, info.image_height)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  target->width = info.image_width;
  target->height = info.image_height;
  info.out_color_space = kNativeSpace;
  jpeg_start_decompress(&info);
  const std::size_t width = info.output_width;
  while (info.output_scanline < info.output_height) {
    try {
      target->pixels.resize((static_cast<std::size_t>(info.output_scanline) + 1) * width);
    } catch (const std::bad_alloc&) {
      jpeg_destroy_decompress(&info);
      return false;
    }
    JSAMPROW row = reinterpret_cast<JSAMPLE*>(target->pixels.data() + info.output_scanline * width);
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

struct EncodeTarget {
  unsigned char* buffer = nullptr;
  unsigned long length = 0;
};

bool Compress(const Bitmap& image, int quality, EncodeTarget* target) {
  jpeg_compress_struct info;
  ErrorManager errors;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = ExitOnError;
  if (setjmp(errors.jump)) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &target->buffer, &target->length);
  info.image_width = static_cast<JDIMENSION>(image.Width());
  info.image_height = static_cast<JDIMENSION>(image.Height());
  info.input_components = 4;
  info.in_color_space = kNativeSpaceNoAlpha;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  const auto* pixels = reinterpret_cast<const JSAMPLE*>(image.Pixels().data());
  const std::size_t stride = static_cast<std::size_t>(image.Width()) * 4;
  while (info.next_scanline < info.image_height) {
    auto row = const_cast<JSAMPROW>(pixels + static_cast<std::size_t>(info.next_scanline) * stride);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

}  // namespace

std::shared_ptr<Bitmap> DecodeJpeg(const uint8_t* data, std::size_t size) {
  DecodeTarget target;
  if (!Decompress(data, size, &target)) return nullptr;
  auto bitmap = std::make_shared<Bitmap>(static_cast<int32_t>(target.width), static_cast<int32_t>(target.height));
  bitmap->Pixels() = std::move(target.pixels);
  bitmap->SetRawFormat(ImageFormat::Jpeg);
  return bitmap;
}

std::vector<uint8_t> EncodeJpeg(const Bitmap& image, int quality) {
  EncodeTarget target;
  const bool written = Compress(image, quality, &target);
  std::vector<uint8_t> bytes;
  if (written) bytes.assign(target.buffer, target.buffer + target.length);
  std::free(target.buffer);  // jpeg_mem_dest's buffer, also after a failure
  if (!written) throw std::runtime_error("JPEG encoding failed");
  return bytes;
}

}  // namespace Halvex::Tools::Detail
