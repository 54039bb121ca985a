#pragma once
// Makers of an empty document of every data document family, for the targets that feed a
// file to whichever document reads it.

#include <memory>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Fuzzing {

using DocumentFactory = std::unique_ptr<Tools::DataDocument> (*)();

const std::vector<DocumentFactory>& DocumentFamilies();

}  // namespace Halvex::Fuzzing
