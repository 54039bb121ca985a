#pragma once
// The blank form shown modally before a mail is handed over: it takes the input focus from
// the host's windows so that the mail program's window comes up in front, and closes itself
// as soon as it has been shown.

#include <functional>
#include <memory>

#include "halvex/tools/host/Form.h"

namespace Halvex::Application::Detail {

// Shows the factory's form (nothing when there is no factory or it makes none).
void ShowTransparentDialog(const std::function<std::unique_ptr<Tools::Form>()>& factory);

}  // namespace Halvex::Application::Detail
