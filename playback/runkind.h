// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace wg::playback {

// Which walkers a run moves: P alone, or P and Q.
enum class RunKind { P, PAndQ };

}  // namespace wg::playback
