/*
 * Puts the library's ways of writing a file behind one signature, so that a test can loop over
 * them and hold each to the same rules. Each entry writes to `path`; only FileCopy reads `source`
 * and only ZipCompress reads `folder`, while the rest bring their own content. The results differ,
 * so a shared test can compare them only with the old content.
 */
#include "application/files/WriterCases.h"

#include <gtest/gtest.h>

#include <optional>

#include "application/files/ReplacementFile.h"
#include "halvex/application/files/FileTools.h"
#include "halvex/application/files/Zip.h"
#include "halvex/os/FileReplacement.h"
#include "halvex/os/FileSystem.h"
#include "halvex/tools/drawing/Bitmap.h"
#include "halvex/tools/drawing/ImageCodec.h"

namespace Halvex::Testing {

const std::vector<Writer>& Writers() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<Writer> writers = {
      {"ReplaceFileContents",
       [](const std::string& path, const std::string&, const std::string&) { OS::ReplaceFileContents(path, "new"); }},
      {"FileReplacement",
       [](const std::string& path, const std::string&, const std::string&) {
         OS::FileReplacement file(path);
         file.Write("streamed", 8);
         file.Sync();
         file.Commit();
       }},
      {"ReplacementFile",
       [](const std::string& path, const std::string&, const std::string&) {
         Application::Detail::ReplacementFile file(path);
         file.Write("buffered", 8);
         file.Commit();
       }},
      {"FileCopy",
       [](const std::string& path, const std::string& source, const std::string&) {
         // A failed ASSERT returns from this lambda only; the calling test goes on with its own
         // checks.
         ASSERT_TRUE(Tools::FileCopy(source, path, std::nullopt, false, 0, 100));
       }},
      {"ZipCompress",
       [](const std::string& path, const std::string&, const std::string& folder) {
         Application::Zip::Compress(folder, path, "", "");
       }},
      {"EncodeImageFile",
       [](const std::string& path, const std::string&, const std::string&) {
         Tools::EncodeImageFile(Tools::Bitmap(2, 2), Tools::ImageFormat::Png, path);
       }},
  };
  return writers;
}

}  // namespace Halvex::Testing
