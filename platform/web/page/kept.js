// SPDX-License-Identifier: GPL-3.0-or-later
// The board's still back kept as pictures at its own resolution: the
// window's, and the canvas's without the drawing. A repaint copies a box of
// one and paints only what lies in front of it.
var WGKept = (function () {
  "use strict";
  const kept = [null, null];
  return {
    Begin(slot) {
      const board = document.getElementById("wg-board");
      let picture = kept[slot];
      if (picture === null) picture = kept[slot] = document.createElement("canvas");
      picture.width = board.width;
      picture.height = board.height;
      WG.Target(picture.getContext("2d", { alpha: false }), WG.Scale());
    },
    End() {
      WG.Target(null);
    },
    // The drawing lies above the canvas's paper and beneath its lines.
    Copy(slot, x, y, w, h) {
      const picture = kept[slot];
      if (picture === null || (slot === 1 && WG.Drawing().layer !== null)) return 0;
      const ctx = WG.Context();
      const k = WG.Scale();
      ctx.imageSmoothingEnabled = false;
      ctx.drawImage(picture, x * k, y * k, w * k, h * k, x, y, w, h);
      return 1;
    },
  };
})();
