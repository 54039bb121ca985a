// Image decoding of any bytes, directly, through Tools::CreateImage and through the icon
// store. Whatever decodes is within the pixel limit, agrees between the three roads and
// survives a PNG round trip pixel for pixel.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "FuzzScratch.h"
#include "halvex/application/files/Directories.h"
#include "halvex/application/images/Images.h"
#include "halvex/tools/drawing/CreateImage.h"
#include "halvex/tools/drawing/ImageCodec.h"

using namespace Halvex;

namespace {

// The folders and Directories are set up on the first call only; later inputs reuse the path and
// overwrite the one file.
const std::string& IconFile() {
  static const std::string file = [] {
    const std::string root = Fuzzing::ScratchFolder() + "images/";
    for (const char* folder : {"install/", "user/", "common/", "temp/"}) Fuzzing::EmptyFolder(root + folder);
    Application::Directories::Initialize(root + "install/", root + "user/", root + "common/", root + "temp/");
    const std::string icons = Application::Directories::Images::Icons() + "16X16/";
    Fuzzing::EmptyFolder(icons);
    return icons + "Fuzz.png";
  }();
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto decoded = Tools::DecodeImage(data, size);

  // The name ends in .BMP whatever format the bytes are in.
  const std::string asBmp = Fuzzing::ScratchFolder() + "image.BMP";
  Fuzzing::WriteBytes(asBmp, bytes);
  std::shared_ptr<Tools::Bitmap> created;
  try {
    // A runtime_error leaves created null and counts as "does not decode"; an exception of another
    // type would end the run.
    created = Tools::CreateImage(asBmp);
  } catch (const std::runtime_error&) {
  }
  // From here on both pointers are set or both are null, which is why testing decoded alone is
  // enough before created is dereferenced below.
  Fuzzing::Check((created != nullptr) == (decoded != nullptr), "CreateImage and DecodeImage disagree");

  Fuzzing::WriteBytes(IconFile(), bytes);
  // The order matters: IconFile has to set up Directories first, and the new bytes must be on disk
  // before the store starts, or the answer could belong to an earlier input.
  Application::Images::Initialize();
  const auto icon = Application::Images::GetIcon(96, 16, "Fuzz");
  if (!decoded) {
    Fuzzing::Check(icon == nullptr, "the icon store shows an image that does not decode");
    return 0;
  }
  Fuzzing::Check(icon && icon->Width() == 16 && icon->Height() == 16, "a decodable icon is missing or not 16 pixels");
  Fuzzing::Check(decoded->Width() > 0 && decoded->Height() > 0, "a decoded image without pixels");
  // The width is widened before multiplying, so the product is formed in 64 bits: 65536 by 65536
  // is 2^32, which a 32-bit integer cannot hold.
  Fuzzing::Check(int64_t{decoded->Width()} * decoded->Height() <= Tools::MaxDecodedPixels, "over the pixel limit");
  Fuzzing::Check(*created == *decoded, "CreateImage and DecodeImage give other pixels");
  const auto png = Tools::EncodeImage(*decoded, Tools::ImageFormat::Png);
  // Decodes the encoder's output from memory, so this step compares pixels without touching the
  // scratch files.
  const auto again = Tools::DecodeImage(png.data(), png.size());
  Fuzzing::Check(again && *again == *decoded, "a PNG round trip changes the pixels");
  return 0;
}
