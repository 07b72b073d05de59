// SPDX-License-Identifier: GPL-3.0-or-later
// The page's half of the web backend: it paints what the program asks onto
// one canvas, keeps the DOM controls in the layout's boxes and only queues
// the input it is given; the program takes the queue from inside its wait.
var WG = (function () {
  "use strict";
  const face = "WGMona";
  const metrics = typeof WGFontMetrics !== "undefined" ? WGFontMetrics : null;

  let layoutWidth = 1024;
  let layoutHeight = 687;
  let root = null;
  let board = null;
  let ctx = null;
  let measurer = null;
  let scale = 1;
  let ratio = 1;
  const controls = [];
  const images = {};
  const queue = [];
  let wake = null;
  let ended = false;
  let errors = 0;
  let firstFrame = 0;
  let news = null;
  let alarm = null;
  // One quick turn of the page's message queue, for the last of a wait.
  let turn = null;
  const turns = new MessageChannel();
  turns.port1.onmessage = () => {
    const t = turn;
    turn = null;
    if (t !== null) t();
  };

  // Input for the program: [kind, element, a, b, c, d] and maybe a text.
  const Input = { Click: 1, Text: 2, Down: 3, Move: 4, Up: 5, Resize: 6, Key: 7, Problem: 8, Wake: 9, Picture: 10, Editor: 11, Predict: 14 };

  function Post(item) {
    if (ended) return;
    queue.push(item);
    if (wake !== null) {
      const w = wake;
      wake = null;
      w();
    }
  }

  function Css(rgb) {
    return "#" + (rgb >>> 0).toString(16).padStart(6, "0");
  }

  // A caption's advances as the page's face gives them, `stretch` percent
  // wide: each character's advance rounded to whole pixels, as a fully
  // hinted face has them.
  function PixelSize(px) {
    return Math.floor(px + 0.5);
  }
  function Advance(cp, size, stretch) {
    const across = (size * (stretch || 100)) / 100;
    if (metrics !== null && metrics.advances[cp] !== undefined) {
      return Math.round((metrics.advances[cp] * across) / metrics.units);
    }
    if (measurer === null) measurer = document.createElement("canvas").getContext("2d");
    measurer.font = size + "px " + face + ", sans-serif";
    return Math.round((measurer.measureText(String.fromCodePoint(cp)).width * across) / size);
  }
  function Measure(text, px, stretch) {
    const size = PixelSize(px);
    let width = 0;
    for (const ch of text) width += Advance(ch.codePointAt(0), size, stretch);
    return width;
  }
  function Ascent(px) {
    const size = PixelSize(px);
    return metrics !== null ? Math.ceil((metrics.ascent * size) / metrics.units) : Math.ceil(size * 0.86);
  }
  function LineHeight(px) {
    const size = PixelSize(px);
    const descent = metrics !== null ? Math.ceil((metrics.descent * size) / metrics.units) : Math.ceil(size * 0.14);
    return Ascent(px) + descent;
  }
  function FontOf(px, bold) {
    return (bold ? "bold " : "") + PixelSize(px) + "px " + face + ", sans-serif";
  }

  // An unsmoothed line along an axis: its rows (or columns) across, a
  // round cap reaching out by a pixel less than half the width, the last
  // row a pixel shorter at each end, as the window's painter fills them.
  function AxisLine(x1, y1, x2, y2, width) {
    const horizontal = y1 === y2;
    const at = horizontal ? y1 : x1;
    const from = horizontal ? Math.min(x1, x2) : Math.min(y1, y2);
    const to = horizontal ? Math.max(x1, x2) : Math.max(y1, y2);
    // A line of even width covers the rows whose centres it covers, also
    // between two pixels (the grid of a problem whose steps are no whole
    // pixels).
    const centres = width % 2 === 0 ? 0.5 : 0;
    const first = Math.ceil(at - width / 2 - centres);
    const count = Math.max(1, Math.ceil(at + width / 2 - centres) - first);
    const round = width > 1;
    const reach = !round ? 0 : width === 2 ? 1 : Math.floor(width / 2) - 1;
    for (let i = 0; i < count; ++i) {
      let a = Math.ceil(from);
      let b = Math.ceil(to);
      if (round && width === 2) {
        a -= 1;
      } else if (round && i === count - 1 && count >= 3) {
        a += 1;
        b -= 1;
      } else {
        a -= reach;
        b += reach;
      }
      if (horizontal) {
        ctx.fillRect(a, first + i, b - a + 1, 1);
      } else {
        ctx.fillRect(first + i, a, 1, b - a + 1);
      }
    }
  }

  // Dashes of four widths and gaps of two, from the first end on, as the
  // window's painter starts its pattern anew at each line.
  function DashedAxisLine(x1, y1, x2, y2, width) {
    const horizontal = y1 === y2;
    const at = horizontal ? y1 : x1;
    const start = horizontal ? x1 : y1;
    const end = horizontal ? x2 : y2;
    const step = end >= start ? 1 : -1;
    const across = Math.ceil(at - width / 2);
    const thick = Math.max(1, Math.ceil(at + width / 2) - across);
    const length = Math.abs(end - start);
    for (let from = 0; from < length; from += 6 * width) {
      const to = Math.min(length, from + 4 * width);
      const a = start + step * from;
      const b = start + step * to;
      const lo = Math.ceil(Math.min(a, b));
      const hi = Math.ceil(Math.max(a, b));
      if (horizontal) {
        ctx.fillRect(lo, across, hi - lo, thick);
      } else {
        ctx.fillRect(across, lo, thick, hi - lo);
      }
    }
  }

  // A picture of the board is painted into a context of its own, at its
  // own device pixels per layout pixel; the board's own waits meanwhile.
  let target = null;
  function K() {
    return target !== null ? target.k : scale * ratio;
  }
  function Transform() {
    const k = K();
    ctx.setTransform(k, 0, 0, k, 0, 0);
  }

  // The program fits the layout into the viewport (platform/services/layoutfit.h):
  // the page reports the viewport and stands the layout where it is told.
  // The problem editor, while open, and the strip for a finger may each keep
  // a band of the viewport for themselves.
  function Viewport() {
    const width = window.innerWidth;
    const height = window.innerHeight;
    const free = typeof WGEditor !== "undefined" ? WGEditor.Area(width, height) : [width, height];
    const area = typeof WGStrip !== "undefined" ? WGStrip.Area(free[0], free[1]) : free;
    return [area[0], area[1], window.devicePixelRatio || 1];
  }
  function Show(fitScale, left, top) {
    scale = fitScale;
    ratio = window.devicePixelRatio || 1;
    root.style.transform = "translate(" + left + "px," + top + "px) scale(" + scale + ")";
    board.width = Math.round(layoutWidth * scale * ratio);
    board.height = Math.round(layoutHeight * scale * ratio);
    Transform();
    document.dispatchEvent(
      new CustomEvent("wg-fit", { detail: { scale: scale, left: left, top: top, width: layoutWidth, height: layoutHeight } })
    );
  }

  // The canvas's drawing layer, and the pointer pressed on the board.
  const canvas = { id: -1, left: 0, top: 0, width: 0, height: 0, layer: null, layerRatio: 1, pointer: null, press: null };

  function ButtonOf(event) {
    return event.button === 2 ? 1 : event.button === 1 ? 2 : 0;
  }
  // A long press of a finger or a stylus does what the right button does.
  const LongPressMs = 600;
  const LongPressSlop = 8;

  // Pointer input goes to the program in viewport pixels; the program maps
  // it to the layout and to the canvas, as the window maps the mouse.
  function WirePointer() {
    board.addEventListener("contextmenu", (e) => e.preventDefault());
    board.addEventListener("pointerdown", (e) => {
      if (canvas.pointer !== null) return;
      e.preventDefault();
      board.setPointerCapture(e.pointerId);
      const button = ButtonOf(e);
      const p = { id: e.pointerId, button: button, x: e.clientX, y: e.clientY, lx: e.clientX, ly: e.clientY };
      canvas.pointer = p;
      Post([Input.Down, canvas.id, button, e.shiftKey ? 1 : 0, e.clientX, e.clientY]);
      if (e.pointerType !== "mouse" && button === 0) {
        canvas.press = setTimeout(() => {
          canvas.press = null;
          if (canvas.pointer !== p) return;
          Post([Input.Up, canvas.id, 0, 0, p.lx, p.ly]);
          Post([Input.Down, canvas.id, 1, 0, p.lx, p.ly]);
          Post([Input.Up, canvas.id, 1, 0, p.lx, p.ly]);
          p.button = -1;
        }, LongPressMs);
      }
    });
    board.addEventListener("pointermove", (e) => {
      const p = canvas.pointer;
      if (p !== null && p.id !== e.pointerId) return;
      if (p !== null) {
        p.lx = e.clientX;
        p.ly = e.clientY;
        if (canvas.press !== null && Math.hypot(e.clientX - p.x, e.clientY - p.y) > LongPressSlop) {
          clearTimeout(canvas.press);
          canvas.press = null;
        }
        if (p.button === -1) return;
      }
      const button = p !== null ? p.button : 0;
      const events = typeof e.getCoalescedEvents === "function" && p !== null ? e.getCoalescedEvents() : [];
      for (const c of events.length > 1 ? events : [e]) {
        Post([Input.Move, canvas.id, button, c.shiftKey ? 1 : 0, c.clientX, c.clientY]);
      }
    });
    const up = (e) => {
      const p = canvas.pointer;
      if (p === null || p.id !== e.pointerId) return;
      if (canvas.press !== null) {
        clearTimeout(canvas.press);
        canvas.press = null;
      }
      canvas.pointer = null;
      if (p.button === -1) return;
      Post([Input.Up, canvas.id, p.button, e.shiftKey ? 1 : 0, e.clientX, e.clientY]);
    };
    board.addEventListener("pointerup", up);
    board.addEventListener("pointercancel", up);
  }

  // Style written again, even unchanged, costs the page a style pass: each
  // property is written only when it changes.
  function SetStyle(el, name, value) {
    const was = el.wgStyle || (el.wgStyle = {});
    if (was[name] === value) return;
    was[name] = value;
    el.style[name] = value;
  }
  function Place(el, x, y, w, h) {
    SetStyle(el, "left", x + "px");
    SetStyle(el, "top", y + "px");
    SetStyle(el, "width", w + "px");
    SetStyle(el, "height", h + "px");
  }

  // DOM controls for the elements with windows of their own.
  const Kind = { Button: 3, CheckBox: 4, Option: 5, Combo: 6, Frame: 7, TextBox: 2, Canvas: 11 };

  function MakeControl(id, kind, parent, name) {
    let el;
    let host;
    const holder = parent >= 0 ? controls[parent].inner : root;
    switch (kind) {
      case Kind.Button:
        el = document.createElement("button");
        el.type = "button";
        el.className = "wg-button";
        el.addEventListener("click", () => Post([Input.Click, id, 0, 0, 0, 0]));
        break;
      case Kind.CheckBox:
        el = document.createElement("input");
        el.type = "checkbox";
        el.className = "wg-check";
        el.addEventListener("click", () => Post([Input.Click, id, 0, 0, 0, 0]));
        break;
      case Kind.Option: {
        el = document.createElement("label");
        el.className = "wg-option";
        const mark = document.createElement("input");
        mark.type = "radio";
        mark.name = "wg-option-" + parent;
        mark.addEventListener("click", () => Post([Input.Click, id, 0, 0, 0, 0]));
        const caption = document.createElement("span");
        el.append(mark, caption);
        host = { mark: mark, caption: caption };
        break;
      }
      case Kind.TextBox:
        el = document.createElement("input");
        el.type = "text";
        el.className = "wg-text";
        el.spellcheck = false;
        el.addEventListener("input", () => Post([Input.Text, id, 0, 0, 0, 0, el.value]));
        break;
      case Kind.Combo: {
        el = document.createElement("div");
        el.className = "wg-combo";
        const edit = document.createElement("input");
        edit.type = "text";
        edit.spellcheck = false;
        edit.setAttribute("role", "combobox");
        edit.setAttribute("aria-expanded", "false");
        const open = document.createElement("button");
        open.type = "button";
        open.tabIndex = -1;
        open.setAttribute("aria-hidden", "true");
        const list = document.createElement("div");
        list.className = "wg-list";
        list.setAttribute("role", "listbox");
        list.hidden = true;
        const show = (shown) => {
          list.hidden = !shown;
          edit.setAttribute("aria-expanded", shown ? "true" : "false");
        };
        edit.addEventListener("input", () => Post([Input.Text, id, 0, 0, 0, 0, edit.value]));
        edit.addEventListener("keydown", (e) => {
          if (e.key === "ArrowDown" && e.altKey) show(list.hidden);
          if (e.key === "Escape") show(false);
        });
        open.addEventListener("mousedown", (e) => e.preventDefault());
        open.addEventListener("click", () => show(list.hidden));
        el.append(edit, open, list);
        host = { edit: edit, list: list, show: show, items: null };
        break;
      }
      case Kind.Frame: {
        el = document.createElement("div");
        el.className = "wg-frame";
        el.setAttribute("role", "group");
        const etch = document.createElement("div");
        etch.className = "wg-etch";
        const legend = document.createElement("span");
        legend.className = "wg-legend";
        legend.id = "wg-legend-" + id;
        el.setAttribute("aria-labelledby", legend.id);
        const inner = document.createElement("div");
        inner.className = "wg-inner";
        el.append(etch, legend, inner);
        host = { legend: legend, etch: etch, inner: inner };
        break;
      }
      case Kind.Canvas: {
        // The canvas is painted onto the board; its windowed elements lie
        // in a layer above it that lets the pointer through.
        el = document.createElement("div");
        el.className = "wg-canvas";
        el.setAttribute("role", "group");
        host = { inner: el };
        canvas.id = id;
        break;
      }
      default:
        return;
    }
    el.dataset.name = name;
    holder.appendChild(el);
    controls[id] = Object.assign({ el: el, kind: kind, inner: el }, host || {});
  }

  function FontCss(el, px, bold) {
    SetStyle(el, "font", FontOf(px, bold));
  }
  // The face has no narrower widths of its own: a caption fitted narrower
  // is drawn at its size and pressed together, from `origin`.
  function Narrowed(el, stretch, origin) {
    const s = (stretch || 100) / 100;
    el.style.display = s === 1 ? "" : "inline-block";
    el.style.transform = s === 1 ? "" : "scaleX(" + s + ")";
    el.style.transformOrigin = origin;
  }

  return {
    Input: Input,
    Post: Post,
    // Set up once, before the program makes its controls.
    Begin(width, height, back) {
      layoutWidth = width;
      layoutHeight = height;
      document.body.style.background = Css(back);
      root = document.getElementById("wg-root");
      root.style.width = width + "px";
      root.style.height = height + "px";
      board = document.getElementById("wg-board");
      board.style.width = width + "px";
      board.style.height = height + "px";
      ctx = board.getContext("2d", { alpha: false });
      // A reader notices a live region that is there before it speaks.
      news = document.createElement("div");
      news.className = "wg-live";
      news.setAttribute("role", "status");
      news.setAttribute("aria-live", "polite");
      document.body.appendChild(news);
      for (const img of document.querySelectorAll("img[data-resource]")) images[img.dataset.resource] = img;
      WirePointer();
      const refit = () => Post([Input.Resize, -1].concat(Viewport(), [0]));
      window.addEventListener("resize", refit);
      // A window moved to a screen of another pixel ratio may keep its size.
      const watchRatio = () => {
        matchMedia("(resolution: " + (window.devicePixelRatio || 1) + "dppx)").addEventListener(
          "change",
          () => {
            refit();
            watchRatio();
          },
          { once: true }
        );
      };
      watchRatio();
      window.addEventListener("keydown", (e) => {
        if (e.key === "PageDown") {
          e.preventDefault();
          Post([Input.Key, -1, 34, 0, 0, 0]);
        }
      });
      window.addEventListener("error", () => ++errors);
      const again = document.getElementById("wg-again");
      if (again !== null) again.addEventListener("click", () => location.reload());
      window.addEventListener("keydown", (e) => {
        if (e.key === "F1") {
          e.preventDefault();
          const about = document.getElementById("wg-about-dialog");
          if (about !== null && typeof about.showModal === "function" && !about.open) about.showModal();
        }
      });
    },
    Measure: Measure,
    Viewport: Viewport,
    Show: Show,
    LineHeight: LineHeight,
    // The queue, taken by the program from inside its wait.
    Take() {
      return queue.length > 0 ? queue.shift() : null;
    },
    // Resolves when input arrives or after `ms` (never when `ms` < 0).
    Wait(ms) {
      // The first wait follows the first paint: the frame after it is the
      // first the viewer sees.
      if (firstFrame === 0) {
        firstFrame = -1;
        requestAnimationFrame(() => {
          firstFrame = performance.now();
        });
      }
      return new Promise((resolve) => {
        if (queue.length > 0 || ended) {
          resolve();
          return;
        }
        let timer = null;
        let done = false;
        const finish = () => {
          if (done) return;
          done = true;
          wake = null;
          if (timer !== null) clearTimeout(timer);
          resolve();
        };
        wake = finish;
        if (ms < 0) return;
        // The timers wake on whole milliseconds and late: they sleep to a
        // millisecond before the deadline, the rest passes in quick turns
        // of the page's own message queue, so that input still comes first.
        const deadline = performance.now() + ms;
        const tick = () => {
          if (done) return;
          const left = deadline - performance.now();
          if (left <= 0) {
            finish();
          } else if (left > 1.5) {
            timer = setTimeout(tick, Math.floor(left - 1));
          } else {
            timer = null;
            turn = tick;
            turns.port2.postMessage(0);
          }
        };
        tick();
      });
    },
    Scale() {
      return K();
    },
    // Paints go to `context` at `k` device pixels per layout pixel until
    // Target(null) gives the board back.
    Target(context, k) {
      if (context === null) {
        if (target === null) return;
        ctx = target.board;
        target = null;
      } else {
        target = { board: ctx, k: k };
        ctx = context;
      }
      Transform();
    },
    // The context the board is painted with now.
    Context() {
      return ctx;
    },
    // Input from the page's other scripts: [kind, element, a, b, c, d].
    Post: Post,
    // The canvas's drawing layer as it stands, for the steps Ctrl+Z takes
    // back (layersteps.js).
    Drawing() {
      return canvas;
    },
    Css: Css,

    // Painting, in layout pixels.
    Clip(x, y, w, h) {
      ctx.save();
      ctx.beginPath();
      ctx.rect(x, y, w, h);
      ctx.clip();
    },
    Unclip() {
      ctx.restore();
    },
    Fill(x, y, w, h, rgb) {
      ctx.fillStyle = Css(rgb);
      ctx.fillRect(x, y, w, h);
    },
    // Straight lines along an axis cover the pixels an unsmoothed line
    // would; slanting ones are stroked.
    Line(x1, y1, x2, y2, rgb, width, dashed) {
      ctx.strokeStyle = Css(rgb);
      ctx.fillStyle = Css(rgb);
      const half = width / 2;
      const round = width > 1;
      if (x1 === x2 || y1 === y2) {
        if (dashed) {
          DashedAxisLine(x1, y1, x2, y2, width);
        } else {
          AxisLine(x1, y1, x2, y2, width);
        }
        return;
      }
      ctx.lineWidth = width;
      ctx.lineCap = round ? "round" : "butt";
      ctx.setLineDash(dashed ? [4 * width, 2 * width] : []);
      ctx.beginPath();
      const shift = width % 2 === 1 ? 0.5 : 0;
      ctx.moveTo(x1 + shift, y1 + shift);
      ctx.lineTo(x2 + shift, y2 + shift);
      ctx.stroke();
      ctx.setLineDash([]);
    },
    Ellipse(x, y, d, border, fill) {
      ctx.beginPath();
      ctx.arc(x + d / 2, y + d / 2, Math.max(0, d / 2 - 0.5), 0, 2 * Math.PI);
      if (fill >= 0) {
        ctx.fillStyle = Css(fill);
        ctx.fill();
      }
      if (border >= 0) {
        ctx.lineWidth = 1;
        ctx.strokeStyle = Css(border);
        ctx.stroke();
      }
    },
    Rect(x, y, w, h, border) {
      ctx.strokeStyle = Css(border);
      ctx.lineWidth = 1;
      ctx.strokeRect(x + 0.5, y + 0.5, w - 1, h - 1);
    },
    // Each character at its whole-pixel place, as the window lays it out;
    // a caption fitted narrower is pressed together.
    Text(x, top, text, px, bold, stretch, rgb) {
      const size = PixelSize(px);
      const s = stretch / 100;
      ctx.font = FontOf(px, bold);
      ctx.fillStyle = Css(rgb);
      ctx.textBaseline = "alphabetic";
      const baseline = top + Ascent(px);
      ctx.save();
      ctx.translate(x, 0);
      ctx.scale(s, 1);
      let at = 0;
      for (const ch of text) {
        ctx.fillText(ch, at / s, baseline);
        at += Advance(ch.codePointAt(0), size, stretch);
      }
      ctx.restore();
    },
    Image(resource, x, y, w, h) {
      const img = images[resource];
      if (img === undefined || !img.complete) return;
      ctx.imageSmoothingEnabled = true;
      ctx.imageSmoothingQuality = "high";
      ctx.drawImage(img, x, y, w, h);
    },
    // The canvas's sunken border: dark and shadow above and left, light and
    // midlight below and right.
    Sunken(x, y, w, h) {
      ctx.fillStyle = "#ffffff";
      ctx.fillRect(x, y, w, h);
      ctx.fillStyle = "#9f9f9f";
      ctx.fillRect(x, y, w - 1, h - 1);
      ctx.fillStyle = "#cacaca";
      ctx.fillRect(x + 1, y + 1, w - 2, h - 2);
      ctx.fillStyle = "#767676";
      ctx.fillRect(x + 1, y + 1, w - 3, h - 3);
    },

    // The canvas's drawing layer, kept at the board's resolution.
    CanvasBox(x, y, w, h) {
      canvas.left = x;
      canvas.top = y;
      canvas.width = w;
      canvas.height = h;
    },
    LayerFit() {
      const k = scale * ratio;
      if (canvas.layer === null || canvas.layerRatio === k) return;
      const old = canvas.layer;
      const layer = document.createElement("canvas");
      layer.width = Math.round(canvas.width * k);
      layer.height = Math.round(canvas.height * k);
      const c = layer.getContext("2d");
      c.imageSmoothingQuality = "high";
      c.drawImage(old, 0, 0, layer.width, layer.height);
      canvas.layer = layer;
      canvas.layerRatio = k;
    },
    LayerWipe() {
      canvas.layer = null;
    },
    LayerLine(x1, y1, x2, y2, rgb, width) {
      const k = scale * ratio;
      if (canvas.layer === null) {
        canvas.layer = document.createElement("canvas");
        canvas.layer.width = Math.round(canvas.width * k);
        canvas.layer.height = Math.round(canvas.height * k);
        canvas.layerRatio = k;
      }
      const c = canvas.layer.getContext("2d");
      const r = canvas.layerRatio;
      c.setTransform(r, 0, 0, r, 0, 0);
      c.strokeStyle = Css(rgb);
      c.lineWidth = width;
      c.lineCap = "round";
      c.lineJoin = "round";
      c.beginPath();
      c.moveTo(x1, y1);
      c.lineTo(x2, y2);
      c.stroke();
    },
    // The layer lies transparent where nothing is drawn, above the canvas's
    // white and beneath its elements.
    Layer(x, y, w, h) {
      if (canvas.layer === null) return;
      ctx.imageSmoothingEnabled = canvas.layerRatio !== K();
      ctx.drawImage(canvas.layer, x, y, w, h);
    },

    // A run of a trace on the canvas, its points in canvas pixels (x and y
    // by turns) from the canvas's corner at the current origin.
    TraceRun(points, rgb, width, faint) {
      ctx.save();
      ctx.globalAlpha = faint ? 1 / 3 : 1;
      ctx.strokeStyle = Css(rgb);
      ctx.fillStyle = Css(rgb);
      ctx.lineWidth = width;
      ctx.lineCap = "round";
      ctx.lineJoin = "round";
      ctx.beginPath();
      if (points.length === 2) {
        ctx.arc(points[0], points[1], width / 2, 0, 2 * Math.PI);
        ctx.fill();
      } else {
        ctx.moveTo(points[0], points[1]);
        for (let i = 2; i < points.length; i += 2) ctx.lineTo(points[i], points[i + 1]);
        ctx.stroke();
      }
      ctx.restore();
    },

    // Controls.
    Make(id, kind, parent, name) {
      MakeControl(id, kind, parent, name);
    },
    Place(id, x, y, w, h, visible) {
      const c = controls[id];
      if (c === undefined) return;
      Place(c.el, x, y, w, h);
      if (c.el.hidden !== !visible) c.el.hidden = !visible;
    },
    Sync(id, text, back, px, bold, stretch, flag, align) {
      const c = controls[id];
      if (c === undefined) return;
      const key = [text, back, px, bold, stretch, flag, align].join("\u0001");
      if (c.synced === key) return;
      c.synced = key;
      const el = c.el;
      switch (c.kind) {
        case Kind.Button: {
          if (c.caption === undefined) {
            c.caption = document.createElement("span");
            c.caption.style.whiteSpace = "nowrap";
            el.replaceChildren(c.caption);
          }
          if (c.caption.textContent !== text) c.caption.textContent = text;
          Narrowed(c.caption, stretch, "50% 50%");
          SetStyle(el, "background", Css(back));
          FontCss(el, px, bold);
          el.disabled = !flag;
          break;
        }
        case Kind.CheckBox:
          el.checked = flag !== 0;
          el.style.background = Css(back);
          break;
        case Kind.Option:
          c.caption.textContent = text;
          Narrowed(c.caption, stretch, "0 0");
          c.mark.checked = flag !== 0;
          el.style.background = Css(back);
          FontCss(el, px, bold);
          break;
        case Kind.TextBox:
          if (el.value !== text) el.value = text;
          SetStyle(el, "textAlign", ["left", "right", "center"][align] || "left");
          FontCss(el, px, bold);
          break;
        case Kind.Combo:
          if (c.edit.value !== text) c.edit.value = text;
          FontCss(c.edit, px, bold);
          FontCss(c.list, px, bold);
          break;
        case Kind.Frame:
          c.legend.textContent = text;
          Narrowed(c.legend, stretch, "0 0");
          c.legend.style.background = Css(back);
          el.style.background = Css(back);
          FontCss(c.legend, px, bold);
          c.legend.style.height = LineHeight(px) + "px";
          c.etch.style.top = Math.floor(LineHeight(px) / 2) + "px";
          break;
      }
    },
    Items(id, items) {
      const c = controls[id];
      if (c === undefined || c.kind !== Kind.Combo) return;
      c.list.replaceChildren();
      for (const item of items.split("\n")) {
        const row = document.createElement("div");
        row.setAttribute("role", "option");
        row.textContent = item;
        row.addEventListener("mousedown", (e) => e.preventDefault());
        row.addEventListener("click", () => {
          c.edit.value = item;
          c.show(false);
          Post([Input.Text, id, 0, 0, 0, 0, item]);
        });
        c.list.appendChild(row);
      }
    },
    Name(id, name, description) {
      const c = controls[id];
      if (c === undefined) return;
      const target = c.kind === Kind.Combo ? c.edit : c.kind === Kind.Option ? c.mark : c.el;
      target.setAttribute("aria-label", name);
      if (description) target.setAttribute("aria-description", description);
    },
    TabOrder(id, place) {
      const c = controls[id];
      if (c === undefined) return;
      const target = c.kind === Kind.Combo ? c.edit : c.kind === Kind.Option ? c.mark : c.el;
      target.tabIndex = place;
    },
    // The news of a run, told politely: each piece a node of its own, so
    // that the same news twice is heard twice.
    Say(text) {
      const piece = document.createElement("span");
      piece.textContent = text;
      news.replaceChildren(piece);
    },
    // The program is woken after `ms` (never again, when `ms` < 0).
    WakeIn(ms) {
      if (alarm !== null) clearTimeout(alarm);
      alarm = ms < 0 ? null : setTimeout(() => {
        alarm = null;
        Post([Input.Wake, -1, 0, 0, 0, 0]);
      }, ms);
    },

    // "終了": the lesson ends, the page says so and offers to start again.
    End() {
      ended = true;
      queue.length = 0;
      document.getElementById("wg-root").hidden = true;
      document.getElementById("wg-ended").hidden = false;
      document.getElementById("wg-again").focus();
    },
    Errors() {
      return errors;
    },
    // Milliseconds from the page's opening to its first frame; 0 before.
    FirstFrame() {
      return Math.max(0, firstFrame);
    },
    // The program starts once the face and the pictures are ready.
    Ready() {
      const waits = [document.fonts.load("16px " + face)];
      for (const img of document.querySelectorAll("img[data-resource]")) waits.push(img.decode().catch(() => {}));
      return Promise.all(waits);
    },
  };
})();

var Module = typeof Module !== "undefined" ? Module : {};
Module.preRun = (Module.preRun || []).concat([
  function () {
    addRunDependency("wg-ready");
    WG.Ready().then(() => removeRunDependency("wg-ready"));
  },
]);
