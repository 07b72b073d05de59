// SPDX-License-Identifier: GPL-3.0-or-later
// The pixels behind each step of the drawing that Ctrl+Z takes back: a
// stroke keeps its box before and after, in the layer's device pixels; a
// wipe keeps the layer it wiped. The program keeps the order and the count
// of the steps and tells this store which to keep, apply and forget.
var WGSteps = (function () {
  "use strict";
  const steps = new Map();
  // The layer as the open stroke found it: null before its first segment,
  // "blank" where there was no drawing.
  let before = null;

  function Layer() {
    const d = WG.Drawing();
    if (d.layer === null) {
      const k = WG.Scale();
      d.layer = document.createElement("canvas");
      d.layer.width = Math.round(d.width * k);
      d.layer.height = Math.round(d.height * k);
      d.layerRatio = k;
    }
    return d.layer;
  }

  function Pixels(canvas, box) {
    return canvas.getContext("2d").getImageData(box[0], box[1], box[2], box[3]);
  }

  return {
    KeepBefore() {
      const d = WG.Drawing();
      if (d.layer === null) {
        before = "blank";
        return;
      }
      before = document.createElement("canvas");
      before.width = d.layer.width;
      before.height = d.layer.height;
      before.getContext("2d").drawImage(d.layer, 0, 0);
    },
    // The open stroke's box of canvas pixels becomes step `id`; its bytes.
    Stroke(id, x, y, w, h) {
      const d = WG.Drawing();
      const layer = Layer();
      const r = d.layerRatio;
      const left = Math.max(0, Math.floor(x * r));
      const top = Math.max(0, Math.floor(y * r));
      const right = Math.min(layer.width, Math.ceil((x + w) * r));
      const bottom = Math.min(layer.height, Math.ceil((y + h) * r));
      const box = [left, top, Math.max(1, right - left), Math.max(1, bottom - top)];
      const was = before instanceof HTMLCanvasElement ? Pixels(before, box) : new ImageData(box[2], box[3]);
      before = null;
      steps.set(id, { ratio: r, box: box, before: was, after: Pixels(layer, box) });
      return box[2] * box[3] * 8;
    },
    // The layer about to be wiped becomes step `id`; its bytes.
    Wipe(id) {
      const d = WG.Drawing();
      before = null;
      if (d.layer === null) return 0;
      steps.set(id, { ratio: d.layerRatio, layer: d.layer });
      return d.layer.width * d.layer.height * 4;
    },
    // The layer as it was before step `id`, or after it.
    Apply(id, after) {
      const step = steps.get(id);
      if (step === undefined) return;
      const d = WG.Drawing();
      if (step.layer !== undefined) {
        d.layer = after ? null : step.layer;
        if (!after) d.layerRatio = step.ratio;
        return;
      }
      const layer = Layer();
      const c = layer.getContext("2d");
      const pixels = after ? step.after : step.before;
      const f = d.layerRatio / step.ratio;
      const [x, y, w, h] = step.box;
      c.save();
      c.setTransform(1, 0, 0, 1, 0, 0);
      if (f === 1) {
        c.putImageData(pixels, x, y);
      } else {
        // A layer resampled since takes the box resampled too.
        const from = document.createElement("canvas");
        from.width = w;
        from.height = h;
        from.getContext("2d").putImageData(pixels, 0, 0);
        c.clearRect(x * f, y * f, w * f, h * f);
        c.imageSmoothingQuality = "high";
        c.drawImage(from, x * f, y * f, w * f, h * f);
      }
      c.restore();
    },
    Forget(id) {
      steps.delete(id);
    },
  };
})();
