// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the board as the window keeps it: Ctrl+S saves a picture of
// 2048 × 1374, Ctrl+C copies it, Ctrl+P prints it on one landscape page,
// Ctrl+Z and Ctrl+Y take back and bring back the pen's steps. The program
// paints the picture's board from inside its wait; the controls, which are
// the page's own, are painted over it here.
var WGKeep = (function () {
  "use strict";
  const Ratio = 2;
  const Ctrl = 1;
  const Shift = 2;
  const waiting = [];
  let picture = null;

  // Asks the program for a picture; resolves to a canvas.
  function Picture() {
    return new Promise((resolve) => {
      waiting.push(resolve);
      WG.Post([WG.Input.Picture, -1, Ratio, 0, 0, 0]);
    });
  }

  function Blob(canvas) {
    return new Promise((resolve, reject) =>
      canvas.toBlob((b) => (b !== null ? resolve(b) : reject(new Error("no picture"))), "image/png"));
  }

  // walkgraph-2027-01-03-0915.png, as the window names a saved board.
  function FileName(now) {
    const two = (n) => String(n).padStart(2, "0");
    return ("walkgraph-" + now.getFullYear() + "-" + two(now.getMonth() + 1) + "-" + two(now.getDate()) +
            "-" + two(now.getHours()) + two(now.getMinutes()) + ".png");
  }

  let note = null;
  let noteTimer = null;
  // One line at the foot of the page, for a few seconds.
  function Say(text) {
    if (note === null) {
      note = document.createElement("div");
      note.id = "wg-note";
      note.setAttribute("role", "alert");
      document.body.appendChild(note);
    }
    note.textContent = text;
    note.hidden = false;
    clearTimeout(noteTimer);
    noteTimer = setTimeout(() => {
      note.hidden = true;
    }, 6000);
  }

  function Save() {
    return Picture()
      .then(Blob)
      .then((blob) => {
        const link = document.createElement("a");
        link.href = URL.createObjectURL(blob);
        link.download = FileName(new Date());
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 60000);
      });
  }

  const CannotCopy = "このブラウザーでは画面をコピーできません。保存（Ctrl+S）した画像を使ってください。";

  // The clipboard takes the picture's promise at once, while the key's
  // permission to write holds; the picture follows.
  function Copy() {
    if (!window.isSecureContext || navigator.clipboard === undefined || typeof ClipboardItem === "undefined" ||
        typeof navigator.clipboard.write !== "function") {
      Say(CannotCopy);
      return Promise.resolve(false);
    }
    const item = new ClipboardItem({ "image/png": Picture().then(Blob) });
    return navigator.clipboard.write([item]).then(
      () => true,
      () => {
        Say(CannotCopy);
        return false;
      });
  }

  // The browser prints the picture alone (the print style sheet); printed
  // from its own menu instead, it prints the board as it stands.
  function Print() {
    return Picture().then((canvas) => {
      const img = document.getElementById("wg-print");
      img.src = canvas.toDataURL("image/png");
      return img.decode().then(() => {
        document.body.classList.add("wg-printing");
        window.print();
      });
    });
  }

  const printed = document.createElement("img");
  printed.id = "wg-print";
  printed.alt = "";
  printed.hidden = true;
  document.body.appendChild(printed);
  function EndPrint() {
    if (!document.body.classList.contains("wg-printing")) return;
    document.body.classList.remove("wg-printing");
    const img = document.getElementById("wg-print");
    if (img !== null) img.removeAttribute("src");
  }
  window.addEventListener("afterprint", EndPrint);
  // Some browsers tell no end of a print (WebKit's, where a print is
  // cancelled): the print media's end tells it, and failing that the next
  // touch or key, which no print dialog lets through. Otherwise a print
  // from the browser's own menu would give the old picture.
  window.matchMedia("print").addEventListener("change", (e) => {
    if (!e.matches) EndPrint();
  });
  window.addEventListener("pointerdown", EndPrint, true);
  window.addEventListener("keydown", EndPrint, true);

  // In a text box the browser's own copy and undo keep their meaning there.
  function InText(e) {
    const t = e.target;
    return t instanceof HTMLInputElement && t.type === "text";
  }

  function Step(key, modifiers) {
    WG.Post([WG.Input.Key, -1, key, modifiers, 0, 0]);
  }

  window.addEventListener("keydown", (e) => {
    if (!(e.ctrlKey || e.metaKey) || e.altKey) return;
    const key = e.key.toLowerCase();
    const shift = e.shiftKey ? Shift : 0;
    if (key === "s" && !e.shiftKey) {
      e.preventDefault();
      if (!e.repeat) Save();
    } else if (key === "p" && !e.shiftKey) {
      e.preventDefault();
      if (!e.repeat) Print();
    } else if (key === "c" && !e.shiftKey && !InText(e)) {
      e.preventDefault();
      if (!e.repeat) Copy();
    } else if ((key === "z" || key === "y") && !InText(e)) {
      // Held down, they go back or forward step after step.
      e.preventDefault();
      Step(key === "z" ? 90 : 89, Ctrl | shift);
    }
  });

  (window.walkgraphStrip = window.walkgraphStrip || []).push(
    { id: "save", label: "保存", name: "画面を画像に保存", action: Save },
    { id: "print", label: "印刷", name: "画面を印刷", action: Print },
    { id: "copy", label: "コピー", name: "画面を画像でコピー", action: Copy },
    { id: "undo", label: "元に戻す", name: "書いたものを元に戻す", action: () => Step(90, Ctrl) },
    { id: "redo", label: "やり直す", name: "元に戻したものをやり直す", action: () => Step(89, Ctrl) }
  );

  // The controls as the page shows them, painted into the picture in their
  // order, in layout pixels.
  function Paint(c) {
    const root = document.getElementById("wg-root");
    for (const el of root.querySelectorAll("[data-name]")) {
      if (el.closest("[hidden]") !== null || el.offsetParent === null) continue;
      let x = 0;
      let y = 0;
      for (let at = el; at !== null && at !== root; at = at.offsetParent) {
        x += at.offsetLeft;
        y += at.offsetTop;
      }
      c.save();
      c.translate(x, y);
      PaintControl(c, el, el.offsetWidth, el.offsetHeight);
      c.restore();
    }
  }

  function Box(c, w, h, fill, border) {
    c.fillStyle = fill;
    c.fillRect(0, 0, w, h);
    c.strokeStyle = border;
    c.lineWidth = 1;
    c.strokeRect(0.5, 0.5, w - 1, h - 1);
  }

  function Caption(c, el, text, x, y, align, baseline, colour) {
    const style = getComputedStyle(el);
    c.font = style.fontWeight + " " + style.fontSize + " " + style.fontFamily;
    c.fillStyle = colour || style.color;
    c.textAlign = align;
    c.textBaseline = baseline;
    c.fillText(text, x, y);
  }

  function PaintControl(c, el, w, h) {
    const back = getComputedStyle(el).backgroundColor;
    if (el.classList.contains("wg-button")) {
      // Light above and left, two shades of shadow below and right.
      c.fillStyle = "#767676";
      c.fillRect(0, 0, w, h);
      c.fillStyle = "#9f9f9f";
      c.fillRect(0, 0, w - 1, h - 1);
      c.fillStyle = "#ffffff";
      c.fillRect(0, 0, w - 2, h - 2);
      c.fillStyle = back;
      c.fillRect(1, 1, w - 3, h - 3);
      if (el.disabled) Caption(c, el, el.textContent, w / 2 + 1, h / 2 + 1, "center", "middle", "#ffffff");
      Caption(c, el, el.textContent, w / 2, h / 2, "center", "middle", el.disabled ? "#808080" : "#000000");
    } else if (el.classList.contains("wg-check")) {
      c.fillStyle = back;
      c.fillRect(0, 0, w, h);
      c.save();
      c.translate(0, 1);
      Box(c, 14, 14, "#ffffff", "#97c897");
      if (el.checked) {
        c.strokeStyle = "#000000";
        c.lineWidth = 2;
        c.beginPath();
        c.moveTo(3, 7);
        c.lineTo(6, 10);
        c.lineTo(11, 3);
        c.stroke();
      }
      c.restore();
    } else if (el.classList.contains("wg-option")) {
      c.fillStyle = back;
      c.fillRect(0, 0, w, h);
      const mark = el.querySelector("input");
      c.fillStyle = "#ffffff";
      c.strokeStyle = "#b8b8b8";
      c.lineWidth = 1;
      c.beginPath();
      c.arc(7, 8, 6.5, 0, 2 * Math.PI);
      c.fill();
      c.stroke();
      if (mark.checked) {
        c.fillStyle = "#303030";
        c.beginPath();
        c.arc(7, 8, 3, 0, 2 * Math.PI);
        c.fill();
      }
      Caption(c, el, el.textContent, 18, 2, "left", "top");
    } else if (el.classList.contains("wg-text")) {
      Box(c, w, h, "#ffffff", "#ababab");
      const align = el.style.textAlign || "left";
      const x = align === "right" ? w - 4 : align === "center" ? w / 2 : 4;
      Caption(c, el, el.value, x, h / 2, align, "middle");
    } else if (el.classList.contains("wg-combo")) {
      Box(c, w, h, "#ffffff", "#ababab");
      const edit = el.querySelector("input");
      c.fillStyle = "#f7f7f7";
      c.fillRect(w - 20, 1, 19, h - 2);
      c.fillStyle = "#bcbcbc";
      c.fillRect(w - 20, 1, 1, h - 2);
      c.fillStyle = "#333333";
      c.beginPath();
      c.moveTo(w - 14, h / 2 - 2);
      c.lineTo(w - 6, h / 2 - 2);
      c.lineTo(w - 10, h / 2 + 2);
      c.fill();
      Caption(c, edit, edit.value, 3, h / 2, "left", "middle");
    } else if (el.classList.contains("wg-frame")) {
      c.fillStyle = back;
      c.fillRect(0, 0, w, h);
      const etch = el.querySelector(".wg-etch");
      const legend = el.querySelector(".wg-legend");
      const top = etch.offsetTop;
      c.strokeStyle = "#ffffff";
      c.strokeRect(1.5, top + 1.5, w - 2, h - top - 2);
      c.strokeStyle = "#9f9f9f";
      c.strokeRect(0.5, top + 0.5, w - 2, h - top - 2);
      c.fillStyle = getComputedStyle(legend).backgroundColor;
      c.fillRect(legend.offsetLeft, legend.offsetTop, legend.offsetWidth, legend.offsetHeight);
      Caption(c, legend, legend.textContent, legend.offsetLeft + 1, legend.offsetTop, "left", "top");
    }
  }

  return {
    Picture: Picture,
    Save: Save,
    Copy: Copy,
    Print: Print,
    FileName: FileName,
    // The program paints the board into the picture between these two.
    PictureBegin(ratio) {
      const root = document.getElementById("wg-root");
      picture = document.createElement("canvas");
      picture.width = Math.round(root.offsetWidth * ratio);
      picture.height = Math.round(root.offsetHeight * ratio);
      WG.Target(picture.getContext("2d", { alpha: false }), ratio);
    },
    PictureEnd() {
      WG.Target(null);
      const done = picture;
      picture = null;
      const c = done.getContext("2d");
      c.save();
      c.setTransform(done.width / document.getElementById("wg-root").offsetWidth, 0, 0,
                     done.height / document.getElementById("wg-root").offsetHeight, 0, 0);
      Paint(c);
      c.restore();
      const resolve = waiting.shift();
      if (resolve !== undefined) resolve(done);
    },
  };
})();
