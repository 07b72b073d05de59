// SPDX-License-Identifier: GPL-3.0-or-later
// The strip for a finger: the page's actions that the lesson's layout has
// no place for, as buttons in the room the fitted layout leaves (below it,
// or beside it), never over it; where there is no such room, folded into one
// small button in the layout's empty corner below the run buttons, outside
// the graph. Any script adds its action by pushing an entry, before or after
// the page starts:
//   (window.walkgraphStrip = window.walkgraphStrip || []).push({ id, label, name, action })
// `label` is shown, `name` is what a screen reader says, `action` runs on a
// press; an entry may be `hidden`, and `pressed` (true or false) makes it a
// toggle. An entry that is `alone` (a mode that is on) leaves shown only the
// entries of its own `group`, so that a pupil's tablet in the mode "予想"
// has the mode's controls in one row. An entry pushed again with the same
// id takes the old one's place.
var WGStrip = (function () {
  "use strict";
  // A button a finger finds, in the viewport's pixels, and the room a row
  // or a column of them needs.
  const Button = { width: 88, height: 44, gap: 6 };
  const RowHeight = Button.height + 2 * Button.gap;
  const ColumnWidth = Button.width + 2 * Button.gap;
  // The layout's empty corner, in layout pixels: below the frame of the
  // manual runs, left of the walkers' names.
  const Corner = { left: 8, bottom: 6, size: 36 };

  const entries = [];
  let strip = null;
  let list = null;
  let fold = null;
  let dock = "none";
  let fit = null;

  function Shown() {
    const alone = entries.find((e) => e.alone && !e.hidden);
    return entries.filter((e) => !e.hidden && (alone === undefined || e.group === alone.group));
  }
  function RowWidth() {
    return Shown().length * (Button.width + Button.gap) + Button.gap;
  }
  function ColumnHeight() {
    return Shown().length * (Button.height + Button.gap) + Button.gap;
  }

  // Where the strip stands in a viewport of this size, and what area of it
  // the layout is fitted into: the centred layout's own margins where they
  // are wide enough, else a band taken from the viewport beside the layout
  // where its scale stays, else folded.
  function Area(width, height) {
    const scale = Math.min(width / 1024, height / 687);
    const roomX = width - 1024 * scale;
    const roomY = height - 687 * scale;
    let area = [width, height];
    if (Shown().length === 0) {
      dock = "none";
    } else if (roomY / 2 >= RowHeight && width >= RowWidth()) {
      dock = "bottom";
    } else if (roomX / 2 >= ColumnWidth && height >= ColumnHeight()) {
      dock = "right";
    } else if (roomY >= RowHeight && width >= RowWidth()) {
      dock = "bottom";
      area = [width, height - RowHeight];
    } else if (roomX >= ColumnWidth && height >= ColumnHeight()) {
      dock = "right";
      area = [width - ColumnWidth, height];
    } else {
      dock = "fold";
    }
    return area;
  }

  function Open(open) {
    list.hidden = !open;
    fold.setAttribute("aria-expanded", open ? "true" : "false");
  }

  // Stands the strip in the room beside the layout standing at `fit`.
  function Place() {
    if (strip === null || fit === null) return;
    const width = window.innerWidth;
    const height = window.innerHeight;
    const right = fit.left + fit.width * fit.scale;
    const bottom = fit.top + fit.height * fit.scale;
    strip.hidden = dock === "none";
    strip.dataset.dock = dock;
    list.removeAttribute("style");
    fold.removeAttribute("style");
    if (dock === "bottom") {
      list.style.left = Math.max(0, (fit.left + right - RowWidth()) / 2) + "px";
      list.style.top = (bottom + height - RowHeight) / 2 + "px";
    } else if (dock === "right") {
      list.style.left = (right + width - ColumnWidth) / 2 + "px";
      list.style.top = Math.max(0, (fit.top + bottom - ColumnHeight()) / 2) + "px";
    } else if (dock === "fold") {
      const size = Math.max(28, Math.min(44, Corner.size * fit.scale));
      const left = fit.left + Corner.left * fit.scale;
      const top = bottom - Corner.bottom * fit.scale - size;
      fold.style.left = left + "px";
      fold.style.top = top + "px";
      fold.style.width = size + "px";
      fold.style.height = size + "px";
      // Opened, the entries stand in a column above the button.
      list.style.left = left + "px";
      list.style.top = Math.max(0, top - ColumnHeight()) + "px";
    }
    fold.hidden = dock !== "fold";
    Open(dock !== "fold");
  }

  function Show() {
    if (list === null) return;
    // The entry that had the focus keeps it when the buttons are made anew.
    const focused = list.contains(document.activeElement) ? document.activeElement.dataset.id : undefined;
    list.replaceChildren();
    for (const entry of Shown()) {
      const button = document.createElement("button");
      button.type = "button";
      button.className = "wg-strip-entry";
      button.dataset.id = entry.id;
      button.textContent = entry.label;
      button.setAttribute("aria-label", entry.name || entry.label);
      if (typeof entry.pressed === "boolean") button.setAttribute("aria-pressed", entry.pressed ? "true" : "false");
      button.addEventListener("click", () => {
        if (dock === "fold") Open(false);
        entry.action();
      });
      list.appendChild(button);
      if (focused !== undefined && entry.id === focused) button.focus();
    }
    // The layout is fitted again around the strip's new size.
    window.dispatchEvent(new Event("resize"));
  }

  function Add(entry) {
    if (entry === null || typeof entry !== "object" || typeof entry.label !== "string" || typeof entry.action !== "function")
      return;
    const at = entries.findIndex((e) => entry.id !== undefined && e.id === entry.id);
    if (at >= 0) {
      entries[at] = entry;
    } else {
      entries.push(entry);
    }
  }

  function Build() {
    strip = document.createElement("div");
    strip.id = "wg-strip";
    strip.setAttribute("role", "group");
    strip.setAttribute("aria-label", "ページの操作");
    strip.hidden = true;
    fold = document.createElement("button");
    fold.type = "button";
    fold.id = "wg-strip-fold";
    fold.textContent = "≡";
    fold.setAttribute("aria-label", "ページの操作");
    fold.setAttribute("aria-controls", "wg-strip-list");
    fold.addEventListener("click", () => Open(list.hidden));
    list = document.createElement("div");
    list.id = "wg-strip-list";
    strip.append(fold, list);
    document.body.appendChild(strip);
    // An opened fold closes with Esc and with a press anywhere else.
    window.addEventListener("keydown", (e) => {
      if (e.key === "Escape" && dock === "fold" && !list.hidden) Open(false);
    });
    window.addEventListener(
      "pointerdown",
      (e) => {
        if (dock === "fold" && !list.hidden && !strip.contains(e.target)) Open(false);
      },
      true
    );
    document.addEventListener("wg-fit", (e) => {
      fit = e.detail;
      Place();
    });
    Show();
  }

  const pushed = (window.walkgraphStrip = window.walkgraphStrip || []);
  for (const entry of pushed) Add(entry);
  Show();
  pushed.push = function (...items) {
    for (const entry of items) Add(entry);
    Show();
    return Array.prototype.push.apply(this, items);
  };
  if (document.readyState === "loading") {
    document.addEventListener("DOMContentLoaded", Build);
  } else {
    Build();
  }

  return { Area: Area };
})();
