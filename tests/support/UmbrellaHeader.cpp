// Builds when the umbrella header and everything it includes compile together.
#include "halvex/halvex.h"

int main() { return 0; }
