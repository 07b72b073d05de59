// SPDX-License-Identifier: GPL-3.0-or-later
// Served from a web server, the page can be installed and opens again with
// no network: the manifest and the service worker lie beside it. Opened
// from disk it asks for neither and stays the one file it is.
(function () {
  "use strict";
  if (location.protocol !== "http:" && location.protocol !== "https:") return;
  const head = document.head;
  const link = (rel, href, sizes) => {
    const l = document.createElement("link");
    l.rel = rel;
    l.href = href;
    if (sizes) l.sizes = sizes;
    head.appendChild(l);
  };
  link("manifest", "walkgraph.webmanifest");
  link("apple-touch-icon", "walkgraph-180.png", "180x180");
  const meta = document.createElement("meta");
  meta.name = "apple-mobile-web-app-capable";
  meta.content = "yes";
  head.appendChild(meta);
  if ("serviceWorker" in navigator) {
    navigator.serviceWorker.register("walkgraph-sw.js").catch(() => {});
  }
})();
