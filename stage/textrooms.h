// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace wg {

// How wide the problem's own texts may stand, in window pixels; a longer
// text is fitted into its room.
// The title from its left (8) to 8 short of the clock's caption (288).
inline constexpr float TitleRoom = 272;
// P's tag from its left (136) to 4 short of Q's (200); Q's as wide.
inline constexpr float NameTagRoom = 60;
// The distance numbers end where the widest of the lesson's (␣3200) ends,
// 4 pixels short of the distance axis.
inline constexpr float DistanceNumbersEnd = 64;
// The time axis's unit, "(分)", and the time numbers end 3 pixels short of
// it; so does the time's value box where it follows the time line there.
inline constexpr float TimeUnitLeft = 687;
inline constexpr float TimeNumbersGap = 3;

// The gap's value box, as wide as three digits at rest; a longer gap (a road
// of 10 km or more) widens it to hold its text, with the box's frame and
// margins (9 pixels) beside it, and it stays inside the canvas (725 pixels
// wide inside its border).
inline constexpr float GapBoxWidth = 49;
inline constexpr float ValueBoxInset = 9;
inline constexpr float CanvasInside = 725;

}  // namespace wg
