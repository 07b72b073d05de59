#include "pen/pen.h"

namespace wg::pen {

void Wire(Form1&) {}

}  // namespace wg::pen
