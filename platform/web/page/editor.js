// SPDX-License-Identifier: GPL-3.0-or-later
// "問題を作る" in the page: a form beside the board (or below it, where that
// leaves the board larger), never over it, so that the teacher watches the
// graph change as the numbers go in. The page only builds the form and
// queues each edit; the program keeps the draft, checks it with the file
// reader, redraws the board and sends back the form, its faults, the file
// to save and the link.
var WGEditor = (function () {
  "use strict";
  // The program's operations and fields, numbered as it numbers them.
  const Op = {
    Open: 0, Text: 1, From: 2, Way: 3, Rest: 4, ByMetres: 5, AddWalker: 6, RemoveWalker: 7, AddLeg: 8,
    RemoveLeg: 9, MoveUp: 10, MoveDown: 11, FromScreen: 12, Template: 13, FromFile: 14, Save: 15, Use: 16,
    Link: 17, Close: 18,
  };
  const Field = {
    None: 0, Title: 1, Near: 2, Far: 3, Metres: 4, DistanceStep: 5, AxisMinutes: 6, StopEvery: 7, TimeStep: 8,
    Name: 9, From: 10, Start: 11, Legs: 12, Speed: 13, Amount: 14, To: 15,
  };
  const MaxWalkers = 2;
  const MaxLegs = 8;
  // The panel's room: beside the board at most this wide, below it at most
  // this high, each at most this part of the viewport.
  const Side = { width: 440, height: 460, part: 0.5 };

  let panel = null;
  let fields = null;
  let status = null;
  let linkDialog = null;
  let picker = null;
  let open = false;
  let dock = "right";
  let fitScale = 1;
  // The draft as the program sent it, while it comes in.
  let incoming = null;
  let faultAt = null;

  function Post(op, kind, walker, leg, text) {
    const item = [WG.Input.Editor, -1, op, kind, walker, leg];
    if (text !== undefined) item.push(text);
    WG.Post(item);
  }

  function Id(kind, walker, leg) {
    return "wg-ed-" + kind + "-" + walker + "-" + leg;
  }

  // Where the panel stands in a viewport of this size, and what is left of
  // it for the board: the side that leaves the board the larger scale.
  function Area(width, height) {
    if (!open) return [width, height];
    const across = Math.min(Side.width, width * Side.part);
    const down = Math.min(Side.height, height * Side.part);
    const besideScale = Math.min((width - across) / 1024, height / 687);
    const belowScale = Math.min(width / 1024, (height - down) / 687);
    dock = besideScale >= belowScale ? "right" : "bottom";
    if (panel !== null) {
      panel.dataset.dock = dock;
      panel.style.width = dock === "right" ? across + "px" : width + "px";
      panel.style.height = dock === "right" ? height + "px" : down + "px";
    }
    return dock === "right" ? [width - across, height] : [width, height - down];
  }

  function Refit() {
    WG.Post([WG.Input.Resize, -1].concat(WG.Viewport(), [0]));
  }

  function Button(text, action, name) {
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = text;
    if (name !== undefined) button.setAttribute("aria-label", name);
    button.addEventListener("click", action);
    return button;
  }

  function FaultLine(id) {
    const fault = document.createElement("p");
    fault.className = "wg-ed-fault";
    fault.id = id;
    fault.hidden = true;
    return fault;
  }

  // A labelled field; its label is its accessible name.
  function Row(parent, label, control, kind, walker, leg) {
    const row = document.createElement("div");
    row.className = "wg-ed-row";
    const caption = document.createElement("label");
    caption.textContent = label;
    control.id = Id(kind, walker, leg);
    caption.htmlFor = control.id;
    row.append(caption, control, FaultLine(control.id + "-fault"));
    parent.appendChild(row);
    return control;
  }

  function TextField(value, kind, walker, leg, placeholder) {
    const edit = document.createElement("input");
    edit.type = "text";
    edit.value = value;
    if (placeholder !== undefined) edit.placeholder = placeholder;
    edit.addEventListener("input", () => Post(Op.Text, kind, walker, leg, edit.value));
    return edit;
  }

  function Choice(items, index, action) {
    const choice = document.createElement("select");
    items.forEach((item, i) => {
      const option = document.createElement("option");
      option.value = String(i);
      option.textContent = item;
      choice.appendChild(option);
    });
    choice.value = String(index);
    choice.addEventListener("change", () => action(choice.value));
    return choice;
  }

  function Ordinal(walker) {
    return walker === 0 ? "１人目（Ｐ、黄色の印）" : "２人目（Ｑ、赤い印）";
  }

  function AmountLabel(leg) {
    if (leg.rest) return "休む時間（分）";
    return leg.byMetres ? "歩く道のり（m）" : "歩く時間（分）";
  }

  // The ends' names as they are typed, in every choice of an end.
  function EndNames() {
    const near = document.getElementById(Id(Field.Near, -1, -1)).value;
    const far = document.getElementById(Id(Field.Far, -1, -1)).value;
    for (const choice of fields.querySelectorAll("select[data-ends]")) {
      const to = choice.dataset.ends === "to" ? "へ" : "";
      const first = choice.options.length - 2;
      choice.options[first].textContent = near + to;
      choice.options[first + 1].textContent = far + to;
    }
  }

  function BuildLeg(table, draft, w, k) {
    const leg = draft.walkers[w].legs[k];
    const count = draft.walkers[w].legs.length;
    // The leg's kind and its buttons on one line, its numbers on the next:
    // a narrow panel keeps them in columns.
    const head = document.createElement("div");
    head.className = "wg-ed-leg";
    const row = document.createElement("div");
    row.className = "wg-ed-leg wg-ed-leg-numbers";
    const heading = document.createElement("span");
    heading.textContent = "区間" + (k + 1);
    head.appendChild(heading);
    const kind = Choice(["歩く", "休む"], leg.rest ? 1 : 0, (v) => Post(Op.Rest, 0, w, k, v));
    kind.setAttribute("aria-label", "区間" + (k + 1) + "の種類");
    head.appendChild(kind);
    const fault = FaultLine("wg-ed-leg-" + w + "-" + k + "-fault");
    const edit = (label, value, of, captionShown) => {
      const control = TextField(value, of, w, k);
      control.id = Id(of, w, k);
      control.className = "wg-ed-number";
      control.setAttribute("aria-label", label);
      if (captionShown) {
        const caption = document.createElement("label");
        caption.textContent = label;
        caption.htmlFor = control.id;
        row.appendChild(caption);
      }
      row.appendChild(control);
    };
    if (leg.rest) {
      edit(AmountLabel(leg), leg.amount, Field.Amount, true);
    } else {
      edit("速さ（m/分）", leg.speed, Field.Speed, true);
      const by = Choice(["歩く時間（分）", "歩く道のり（m）"], leg.byMetres ? 1 : 0, (v) => Post(Op.ByMetres, 0, w, k, v));
      by.setAttribute("aria-label", "時間か道のりか");
      row.appendChild(by);
      edit(AmountLabel(leg), leg.amount, Field.Amount, false);
      const way = Choice(["向きはそのまま", draft.near + "へ", draft.far + "へ"], leg.way, (v) => Post(Op.Way, 0, w, k, v));
      way.id = Id(Field.To, w, k);
      way.dataset.ends = "to";
      way.setAttribute("aria-label", "向き");
      row.appendChild(way);
    }
    const up = Button("↑", () => Post(Op.MoveUp, 0, w, k), "区間" + (k + 1) + "を上へ");
    up.disabled = k === 0;
    const down = Button("↓", () => Post(Op.MoveDown, 0, w, k), "区間" + (k + 1) + "を下へ");
    down.disabled = k + 1 >= count;
    const remove = Button("消す", () => Post(Op.RemoveLeg, 0, w, k), "区間" + (k + 1) + "を消す");
    remove.disabled = count <= 1;
    head.append(up, down, remove);
    table.append(head, row, fault);
  }

  function BuildWalker(draft, w) {
    const walker = draft.walkers[w];
    const box = document.createElement("fieldset");
    box.id = Id(Field.Legs, w, -1);
    const legend = document.createElement("legend");
    legend.textContent = Ordinal(w);
    box.appendChild(legend);
    Row(box, "名前", TextField(walker.name, Field.Name, w, -1), Field.Name, w, -1);
    const from = Choice([draft.near, draft.far], walker.from, (v) => Post(Op.From, 0, w, -1, v));
    from.dataset.ends = "from";
    Row(box, "出発する端", from, Field.From, w, -1);
    Row(box, "出発の時刻（分）", TextField(walker.start, Field.Start, w, -1), Field.Start, w, -1);
    const table = document.createElement("div");
    table.className = "wg-ed-legs";
    for (let k = 0; k < walker.legs.length; ++k) BuildLeg(table, draft, w, k);
    box.append(table, FaultLine(box.id + "-fault"));
    const buttons = document.createElement("div");
    buttons.className = "wg-ed-buttons";
    if (walker.legs.length < MaxLegs) buttons.appendChild(Button("区間を足す", () => Post(Op.AddLeg, 0, w, walker.legs.length - 1)));
    if (draft.walkers.length > 1) buttons.appendChild(Button("この人を消す", () => Post(Op.RemoveWalker, 0, w, -1)));
    box.appendChild(buttons);
    fields.appendChild(box);
  }

  function BuildForm(draft) {
    fields.textContent = "";
    faultAt = null;
    const top = document.createElement("div");
    fields.appendChild(top);
    const tops = [
      ["題名", Field.Title, draft.title],
      ["下の端の名前（0 m）", Field.Near, draft.near],
      ["上の端の名前（湖の絵のそば）", Field.Far, draft.far],
      ["道のり（m）", Field.Metres, draft.metres],
      ["距離の目盛り（m）", Field.DistanceStep, draft.distanceStep, "空なら自動"],
      ["時間の軸（分）", Field.AxisMinutes, draft.axisMinutes],
      ["手動で止まる間隔（分）", Field.StopEvery, draft.stopEvery],
      ["時間の目盛り（分）", Field.TimeStep, draft.timeStep, "空なら自動"],
    ];
    for (const t of tops) Row(top, t[0], TextField(t[2], t[1], -1, -1, t[3]), t[1], -1, -1);
    for (const kind of [Field.Near, Field.Far]) document.getElementById(Id(kind, -1, -1)).addEventListener("input", EndNames);
    for (let w = 0; w < draft.walkers.length; ++w) BuildWalker(draft, w);
    if (draft.walkers.length < MaxWalkers) fields.appendChild(Button("２人目を足す", () => Post(Op.AddWalker, 0, -1, -1)));
  }

  // The fault's line: a leg's fields share one below the leg.
  function FaultOf(kind, walker, leg) {
    if (kind === Field.Speed || kind === Field.Amount || kind === Field.To)
      return document.getElementById("wg-ed-leg-" + walker + "-" + leg + "-fault");
    if (kind === Field.None) return status;
    return document.getElementById(Id(kind, walker, leg) + "-fault");
  }

  function Focus(kind, walker, leg) {
    let target = document.getElementById(Id(kind, walker, leg));
    if (target !== null && target.tagName === "FIELDSET") target = target.querySelector("input");
    if (target === null) return;
    target.focus();
    target.scrollIntoView({ block: "nearest" });
  }

  function ShowLinkDialog(link, size, modules, why) {
    const address = linkDialog.querySelector("#wg-ed-link-address");
    address.value = link;
    const note = linkDialog.querySelector("#wg-ed-link-note");
    const copied = linkDialog.querySelector("#wg-ed-link-copied");
    // A pupil's tablet reaches the teacher's disk by no address.
    note.hidden = location.protocol !== "file:";
    copied.textContent = "";
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(link).then(
        () => (copied.textContent = "リンクをコピーしました。"),
        () => (copied.textContent = "このブラウザーではコピーできません。上のリンクを選んでコピーしてください。")
      );
    } else {
      copied.textContent = "このブラウザーではコピーできません。上のリンクを選んでコピーしてください。";
    }
    const long = linkDialog.querySelector("#wg-ed-link-long");
    long.textContent = why;
    long.hidden = why === "";
    const code = linkDialog.querySelector("#wg-ed-qr");
    code.hidden = size === 0;
    code.dataset.modules = String(size);
    if (size > 0) {
      // Four screen pixels a module at the layout's size, more on a larger
      // board, and the code's quiet zone of four modules round it.
      const ratio = window.devicePixelRatio || 1;
      const module = Math.ceil(4 * Math.max(1, fitScale) * ratio) / ratio;
      const side = (size + 8) * module;
      code.style.width = side + "px";
      code.style.height = side + "px";
      code.width = Math.round(side * ratio);
      code.height = Math.round(side * ratio);
      const ctx = code.getContext("2d");
      ctx.fillStyle = "#fff";
      ctx.fillRect(0, 0, code.width, code.height);
      ctx.fillStyle = "#000";
      const px = module * ratio;
      for (let y = 0; y < size; ++y)
        for (let x = 0; x < size; ++x)
          if (modules[y * size + x] === "1") ctx.fillRect(Math.round((x + 4) * px), Math.round((y + 4) * px), Math.round((x + 5) * px) - Math.round((x + 4) * px), Math.round((y + 5) * px) - Math.round((y + 4) * px));
    }
    if (!linkDialog.open) linkDialog.showModal();
  }

  function Download(name, text) {
    const url = URL.createObjectURL(new Blob([text], { type: "application/toml" }));
    const a = document.createElement("a");
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 0);
  }

  // Far more than any problem holds: the reader knows a larger file by its
  // size without the page reading all of it.
  const Head = 1024 * 1024;

  function ReadFile(file) {
    file.slice(0, Head).arrayBuffer().then(
      (bytes) => Post(Op.FromFile, file.size, -1, -1, file.name + "\n" + new TextDecoder().decode(bytes)),
      () => (status.textContent = file.name + ": ファイルを読めません")
    );
  }

  function Style() {
    const style = document.createElement("style");
    style.textContent = [
      "#wg-editor { position: fixed; right: 0; top: 0; display: flex; flex-direction: column; background: #f4f4f4;",
      "  border-left: 1px solid #a0a0a0; font: 14px sans-serif; color: #000; box-sizing: border-box; z-index: 5; }",
      "#wg-editor[data-dock=bottom] { top: auto; bottom: 0; left: 0; border-left: 0; border-top: 1px solid #a0a0a0; }",
      "#wg-editor[hidden] { display: none; }",
      "#wg-editor h2 { font-size: 16px; margin: 6px 8px; }",
      "#wg-editor .wg-ed-fields { flex: 1; overflow: auto; padding: 0 8px; }",
      "#wg-editor .wg-ed-row { display: grid; grid-template-columns: 11em 1fr; gap: 2px 6px; margin: 3px 0; align-items: center; }",
      "#wg-editor .wg-ed-row .wg-ed-fault { grid-column: 1 / 3; }",
      "#wg-editor .wg-ed-leg { display: flex; flex-wrap: wrap; gap: 4px; align-items: center; margin: 3px 0; }",
      "#wg-editor .wg-ed-leg-numbers { padding-left: 1.5em; }",
      "#wg-editor .wg-ed-number { width: 5em; }",
      "#wg-editor .wg-ed-fault { color: #c00000; margin: 0 0 4px; }",
      "#wg-editor .wg-ed-buttons, #wg-editor .wg-ed-starts { display: flex; flex-wrap: wrap; gap: 6px; margin: 4px 8px; }",
      "#wg-editor button, #wg-editor select, #wg-editor input { font: inherit; min-height: 32px; }",
      "#wg-editor fieldset { margin: 6px 0; }",
      "#wg-ed-status { margin: 2px 8px; min-height: 1.2em; color: #c00000; }",
      "#wg-ed-link { max-width: 95vw; max-height: 95vh; overflow: auto; }",
      "#wg-ed-link-address { width: 100%; font: 12px monospace; }",
      "#wg-ed-qr { display: block; margin: 8px auto; image-rendering: pixelated; }",
    ].join("\n");
    document.head.appendChild(style);
  }

  function Build() {
    Style();
    panel = document.createElement("section");
    panel.id = "wg-editor";
    panel.hidden = true;
    const heading = document.createElement("h2");
    heading.id = "wg-editor-title";
    heading.textContent = "問題を作る";
    panel.setAttribute("aria-labelledby", heading.id);
    const starts = document.createElement("div");
    starts.className = "wg-ed-starts";
    const startsLabel = document.createElement("span");
    startsLabel.textContent = "始めから:";
    picker = document.createElement("input");
    picker.type = "file";
    picker.accept = ".toml,text/plain";
    picker.hidden = true;
    picker.id = "wg-ed-file";
    picker.addEventListener("change", () => {
      if (picker.files.length > 0) ReadFile(picker.files[0]);
      picker.value = "";
    });
    starts.append(
      startsLabel,
      Button("画面の問題", () => Post(Op.FromScreen, 0, -1, -1)),
      Button("ファイルから…", () => picker.click()),
      Button("白紙（１人、１区間）", () => Post(Op.Template, 0, -1, -1)),
      picker
    );
    fields = document.createElement("div");
    fields.className = "wg-ed-fields";
    status = document.createElement("p");
    status.id = "wg-ed-status";
    status.setAttribute("role", "status");
    const ends = document.createElement("div");
    ends.className = "wg-ed-buttons";
    ends.append(
      Button("リンク", () => Post(Op.Link, 0, -1, -1)),
      Button("保存", () => Post(Op.Save, 0, -1, -1)),
      Button("授業で使う", () => Post(Op.Use, 0, -1, -1)),
      Button("閉じる", () => Post(Op.Close, 0, -1, -1))
    );
    panel.append(heading, starts, fields, status, ends);
    document.body.appendChild(panel);

    linkDialog = document.createElement("dialog");
    linkDialog.id = "wg-ed-link";
    linkDialog.className = "wg-dialog";
    const linkHeading = document.createElement("h2");
    linkHeading.id = "wg-ed-link-title";
    linkHeading.textContent = "リンク";
    linkDialog.setAttribute("aria-labelledby", linkHeading.id);
    const address = document.createElement("input");
    address.id = "wg-ed-link-address";
    address.readOnly = true;
    address.setAttribute("aria-label", "問題のリンク");
    const note = document.createElement("p");
    note.id = "wg-ed-link-note";
    note.textContent =
      "このページは先生のディスクから開いています。生徒のタブレットは先生のディスクにあるファイルを開けないので、このリンクは生徒には開けません。学校のウェブサーバーに置いたページから作ったリンクを渡してください。";
    const copied = document.createElement("p");
    copied.id = "wg-ed-link-copied";
    copied.setAttribute("role", "status");
    const long = document.createElement("p");
    long.id = "wg-ed-link-long";
    long.hidden = true;
    const code = document.createElement("canvas");
    code.id = "wg-ed-qr";
    code.setAttribute("role", "img");
    code.setAttribute("aria-label", "問題のリンクのQRコード");
    const close = document.createElement("div");
    close.className = "wg-dialog-buttons";
    close.appendChild(Button("閉じる", () => linkDialog.close()));
    linkDialog.append(linkHeading, address, note, copied, long, code, close);
    document.body.appendChild(linkDialog);
    address.addEventListener("focus", () => address.select());

    document.addEventListener("wg-fit", (e) => (fitScale = e.detail.scale));
    window.addEventListener("keydown", (e) => {
      if ((e.ctrlKey || e.metaKey) && !e.altKey && !e.shiftKey && (e.key === "e" || e.key === "E")) {
        e.preventDefault();
        Open();
      }
    });
    (window.walkgraphStrip = window.walkgraphStrip || []).push({
      id: "editor",
      label: "問題を作る",
      name: "問題を作る",
      action: () => Open(),
    });
  }

  function Open() {
    if (!open) {
      open = true;
      panel.hidden = false;
      Refit();
    }
    Post(Op.Open, 0, -1, -1);
  }

  if (document.readyState === "loading") {
    document.addEventListener("DOMContentLoaded", Build);
  } else {
    Build();
  }

  return {
    Area: Area,
    Open: Open,
    Top(values) {
      const names = ["title", "near", "far", "metres", "distanceStep", "axisMinutes", "stopEvery", "timeStep"];
      incoming = { walkers: [] };
      names.forEach((name, i) => (incoming[name] = values[i]));
    },
    Walker(name, from, start) {
      incoming.walkers.push({ name: name, from: from, start: start, legs: [] });
    },
    Leg(rest, speed, byMetres, amount, way) {
      incoming.walkers[incoming.walkers.length - 1].legs.push({ rest: rest, speed: speed, byMetres: byMetres, amount: amount, way: way });
    },
    Built(kind, walker, leg) {
      BuildForm(incoming);
      incoming = null;
      Focus(kind, walker, leg);
    },
    Fault(kind, walker, leg, text) {
      const line = FaultOf(kind, walker, leg);
      const field = kind === Field.None ? null : document.getElementById(Id(kind, walker, leg));
      if (text === "") {
        if (faultAt !== null) {
          if (faultAt.field !== null) faultAt.field.removeAttribute("aria-describedby");
          if (faultAt.line !== null) {
            faultAt.line.hidden = faultAt.line !== status;
            faultAt.line.textContent = "";
          }
        }
        faultAt = null;
        return;
      }
      if (line !== null) {
        line.textContent = text;
        line.hidden = false;
        if (field !== null) field.setAttribute("aria-describedby", line.id);
      }
      faultAt = { field: field, line: line };
    },
    Focus: Focus,
    Status(line) {
      status.textContent = line;
    },
    Download: Download,
    Address() {
      return location.href.split("#")[0];
    },
    ShowLink: ShowLinkDialog,
    Closed() {
      open = false;
      panel.hidden = true;
      if (linkDialog.open) linkDialog.close();
      Refit();
    },
  };
})();
