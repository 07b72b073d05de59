#include "toggles/toggles.h"

namespace wg::toggles {

void Wire(Form1&) {}

}  // namespace wg::toggles
