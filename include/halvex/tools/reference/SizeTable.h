#pragma once
// The nominal size tables of pipes, ducts and busducts. The content is kept as read; the
// busduct maker type is chosen by the user's settings and lives only in memory.

#include <string>
#include <string_view>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

class SizeTable : public OpaqueDocument<SizeTable> {
 public:
  std::string_view RootElementName() const override { return "SizeTable"; }

  // The busduct maker type set by SetBusductMakerType; empty until set. It is neither read
  // nor written with the file, and a load keeps it.
  const std::string& BusductMakerType() const { return busductMakerType_; }
  // Sets the busduct maker type (in memory only).
  void SetBusductMakerType(const std::string& value) { busductMakerType_ = value; }

 private:
  std::string busductMakerType_;
};

}  // namespace Halvex::Tools
