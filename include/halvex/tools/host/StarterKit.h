#pragma once
// The starter kit: a ready base class for every host interface, each doing the neutral thing
// (a hidden window, no bars, the answers of a batch run), so a host derives from them and
// overrides only what it shows. BasicMainForm is what Application::Initialize takes.

#include "halvex/tools/host/BasicForm.h"
#include "halvex/tools/host/BasicHostServices.h"
#include "halvex/tools/host/BasicMainForm.h"
#include "halvex/tools/host/BasicMessageBar.h"
#include "halvex/tools/host/BasicStatusBar.h"
