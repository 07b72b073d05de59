// SPDX-License-Identifier: GPL-3.0-or-later
// The mode "予想" in the page: its entries in the strip for a finger (the
// mode itself, and while it is on each walker's chooser, 消す, 答え合わせ,
// 予想で歩く, saving and opening predictions), F7, the check's lines on the
// canvas's foot, a prediction saved as a download, and predictions opened
// from files picked or dropped. The page only shows and queues; the program
// draws, checks and reads the files.
var WGPredict = (function () {
  "use strict";
  // The program's actions, as it numbers them.
  const Act = { Toggle: 0, Choose: 1, Clear: 2, Check: 3, Walk: 4, Save: 5, Open: 6 };
  // Files read and not yet taken by the program.
  const inbox = WGInbox(256 * 1024, () => Post(Act.Open));
  let picker = null;
  let panel = null;
  let fault = null;
  let faultLine = null;
  // As many walkers as a problem may have.
  const MaxWalkers = 2;

  function Post(action, walker) {
    WG.Post([WG.Input.Predict, -1, action, walker || 0, 0, 0]);
  }

  // The mode's entries, pushed together so that the strip is laid out once.
  function Strip(entries) {
    (window.walkgraphStrip = window.walkgraphStrip || []).push(...entries);
  }

  function ReadFile(file) {
    inbox.Read(file);
  }

  // A prediction names its walker at the top; a problem has tables of them.
  function IsPrediction(file) {
    return inbox
      .Head(file)
      .text()
      .then((text) => /^\s*walker\s*=/m.test(text), () => false);
  }

  function Build() {
    picker = document.createElement("input");
    picker.type = "file";
    picker.id = "wg-predict-file";
    picker.accept = ".toml,text/plain";
    picker.multiple = true;
    picker.hidden = true;
    picker.addEventListener("change", () => {
      for (const file of picker.files) ReadFile(file);
      picker.value = "";
    });
    document.body.appendChild(picker);

    // On the canvas, in the layout's pixels; a press puts it away.
    panel = document.createElement("div");
    panel.id = "wg-predict-lines";
    panel.setAttribute("role", "region");
    panel.setAttribute("aria-label", "答え合わせ");
    panel.hidden = true;
    panel.addEventListener("click", () => {
      panel.hidden = true;
    });
    document.getElementById("wg-root").appendChild(panel);

    fault = document.createElement("dialog");
    fault.id = "wg-predict-fault";
    fault.className = "wg-dialog";
    fault.setAttribute("role", "alertdialog");
    const heading = document.createElement("h2");
    heading.id = "wg-predict-fault-title";
    heading.textContent = "予想を開けません";
    fault.setAttribute("aria-labelledby", heading.id);
    faultLine = document.createElement("p");
    faultLine.id = "wg-predict-fault-line";
    fault.setAttribute("aria-describedby", faultLine.id);
    const buttons = document.createElement("div");
    buttons.className = "wg-dialog-buttons";
    const close = document.createElement("button");
    close.type = "button";
    close.textContent = "閉じる";
    close.addEventListener("click", () => fault.close());
    buttons.appendChild(close);
    fault.append(heading, faultLine, buttons);
    document.body.appendChild(fault);

    window.addEventListener("keydown", (e) => {
      if (e.key === "F7" && !e.shiftKey && !e.ctrlKey && !e.altKey && !e.metaKey) {
        e.preventDefault();
        Post(Act.Toggle);
      }
    });
    // Taken before the problems' own drop: a dropped prediction is opened as
    // one, anything else goes on to be read as a problem.
    window.addEventListener(
      "drop",
      (e) => {
        if (e.dataTransfer === null || e.dataTransfer.files.length === 0) return;
        const files = Array.from(e.dataTransfer.files);
        e.preventDefault();
        e.stopImmediatePropagation();
        IsPrediction(files[0]).then((prediction) => {
          if (prediction) {
            for (const file of files) ReadFile(file);
          } else {
            WGProblems.Read(files[0]);
          }
        });
      },
      true
    );
    State(false, "", 0);
  }

  function State(on, walkers, chosen) {
    const entries = [
      { id: "predict", group: "predict", alone: on, label: "予想", name: "予想", pressed: on, action: () => Post(Act.Toggle) },
    ];
    // A chooser for as many walkers as a problem may have, in their order.
    const names = walkers === "" ? [] : walkers.split("\n");
    for (let w = 0; w < Math.max(MaxWalkers, names.length); ++w) {
      const name = w < names.length ? names[w] : "";
      entries.push({
        id: "predict-walker-" + w,
        group: "predict",
        label: name.replace(/の予想$/, ""),
        name: name,
        hidden: !on || name === "",
        pressed: w === chosen,
        action: () => Post(Act.Choose, w),
      });
    }
    const shown = (id, label, action) => ({ id: id, group: "predict", label: label, name: label, hidden: !on, action: action });
    entries.push(
      shown("predict-clear", "消す", () => Post(Act.Clear)),
      shown("predict-check", "答え合わせ", () => Post(Act.Check)),
      shown("predict-walk", "予想で歩く", () => Post(Act.Walk)),
      shown("predict-save", "予想を保存", () => Post(Act.Save)),
      shown("predict-open", "予想を開く", () => picker.click())
    );
    Strip(entries);
  }

  if (document.readyState === "loading") {
    document.addEventListener("DOMContentLoaded", Build);
  } else {
    Build();
  }

  return {
    State: State,
    Lines(lines, x, y, w, h) {
      if (panel === null) return;
      panel.replaceChildren();
      if (lines === "") {
        panel.hidden = true;
        return;
      }
      for (const line of lines.split("\n")) {
        const row = document.createElement("p");
        row.textContent = line;
        panel.appendChild(row);
      }
      panel.style.left = x + 4 + "px";
      panel.style.top = y + h - 4 + "px";
      panel.style.maxWidth = w - 8 + "px";
      panel.hidden = false;
    },
    // A prediction is saved as the editor saves a problem.
    Download(name, text) {
      WGEditor.Download(name, text);
    },
    Limit: inbox.Limit,
    Take: inbox.Take,
    Fault(line) {
      faultLine.textContent = line;
      if (!fault.open) fault.showModal();
    },
  };
})();
