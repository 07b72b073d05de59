#include "playback/playback.h"

namespace wg::playback {

void Wire(Form1&) {}

}  // namespace wg::playback
