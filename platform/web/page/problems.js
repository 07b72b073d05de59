// SPDX-License-Identifier: GPL-3.0-or-later
// Problems into the page: a file picked (Ctrl+O or the chooser's button),
// a file dropped on the page, one of the unit's problems chosen by its
// title, and a link whose address changes while the page is open. The page
// only reads the bytes and queues them; the program reads the problem, and
// a fault comes back as its one line in a message.
var WGProblems = (function () {
  "use strict";
  const unit = typeof WGUnitProblems !== "undefined" ? WGUnitProblems : [];
  // Files read and not yet taken by the program.
  const inbox = WGInbox(64 * 1024, () => WG.Post([WG.Input.Problem, -1, 1, 0, 0, 0]));
  let picker = null;
  let chooser = null;
  let fault = null;
  let faultLine = null;

  function ReadFile(file) {
    inbox.Read(file);
  }

  function Dialog(id, title) {
    const dialog = document.createElement("dialog");
    dialog.id = id;
    dialog.className = "wg-dialog";
    const heading = document.createElement("h2");
    heading.id = id + "-title";
    heading.textContent = title;
    dialog.setAttribute("aria-labelledby", heading.id);
    dialog.appendChild(heading);
    document.body.appendChild(dialog);
    return dialog;
  }

  function DialogButton(text, action) {
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = text;
    button.addEventListener("click", action);
    return button;
  }

  function Build() {
    picker = document.createElement("input");
    picker.type = "file";
    picker.id = "wg-problem-file";
    picker.accept = ".toml,text/plain";
    picker.hidden = true;
    picker.addEventListener("change", () => {
      if (picker.files.length > 0) ReadFile(picker.files[0]);
      picker.value = "";
    });
    document.body.appendChild(picker);

    chooser = Dialog("wg-problems", "問題を選ぶ");
    const titles = document.createElement("div");
    titles.className = "wg-problem-list";
    for (const problem of unit) {
      const button = DialogButton(problem.title, () => {
        chooser.close();
        const bytes = new TextEncoder().encode(problem.text);
        inbox.Queue(problem.file, bytes, bytes.length);
      });
      button.dataset.file = problem.file;
      titles.appendChild(button);
    }
    const buttons = document.createElement("div");
    buttons.className = "wg-dialog-buttons";
    buttons.append(
      DialogButton("ファイルから開く…", () => {
        chooser.close();
        picker.click();
      }),
      DialogButton("閉じる", () => chooser.close())
    );
    chooser.append(titles, buttons);

    fault = Dialog("wg-fault", "問題を開けません");
    fault.setAttribute("role", "alertdialog");
    faultLine = document.createElement("p");
    faultLine.id = "wg-fault-line";
    fault.setAttribute("aria-describedby", faultLine.id);
    const close = document.createElement("div");
    close.className = "wg-dialog-buttons";
    close.appendChild(DialogButton("閉じる", () => fault.close()));
    fault.append(faultLine, close);

    window.addEventListener("keydown", (e) => {
      if ((e.ctrlKey || e.metaKey) && !e.altKey && !e.shiftKey && (e.key === "o" || e.key === "O")) {
        e.preventDefault();
        picker.click();
      }
    });
    // Only files are taken; whatever else is dragged goes its usual way.
    const files = (e) => e.dataTransfer !== null && Array.from(e.dataTransfer.types).includes("Files");
    window.addEventListener("dragover", (e) => {
      if (!files(e)) return;
      e.preventDefault();
      e.dataTransfer.dropEffect = "copy";
    });
    window.addEventListener("drop", (e) => {
      if (!files(e)) return;
      e.preventDefault();
      if (e.dataTransfer.files.length > 0) ReadFile(e.dataTransfer.files[0]);
    });
    // A new link pasted into the address bar leaves the page as it is.
    window.addEventListener("hashchange", () => WG.Post([WG.Input.Problem, -1, 0, 0, 0, 0, location.hash]));

    (window.walkgraphStrip = window.walkgraphStrip || []).push({
      id: "problems",
      label: "問題",
      name: "問題を選ぶ",
      action: () => chooser.showModal(),
    });
  }

  if (document.readyState === "loading") {
    document.addEventListener("DOMContentLoaded", Build);
  } else {
    Build();
  }

  return {
    // A file to open as a problem.
    Read: ReadFile,
    Fragment() {
      return location.hash;
    },
    Limit: inbox.Limit,
    Take: inbox.Take,
    Fault(line) {
      faultLine.textContent = line;
      if (!fault.open) fault.showModal();
    },
    Title(title) {
      document.title = title;
      document.getElementById("wg-root").setAttribute("aria-label", title);
    },
  };
})();
