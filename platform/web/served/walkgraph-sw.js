// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the lesson's files for the page to open with no network. Each build
// names its own store: a new page replaces the old one whole, never a mix.
"use strict";
const Store = "walkgraph-@VERSION@";
const Files = ["walkgraph.html", "walkgraph.webmanifest", "walkgraph-180.png", "walkgraph-192.png", "walkgraph-512.png"];

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches.open(Store)
      .then((store) => store.addAll(Files.map((f) => new Request(f, { cache: "reload" }))))
      .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("walkgraph-") && n !== Store).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

// The kept files first; the folder itself is the page. Anything else goes
// to the network as usual.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  if (url.origin !== location.origin) return;
  const scope = new URL(self.registration.scope);
  const asked = url.pathname === scope.pathname ? new URL("walkgraph.html", scope).href : url.href;
  event.respondWith(
    caches.open(Store)
      .then((store) => store.match(asked, { ignoreSearch: true }))
      .then((kept) => kept || fetch(request)));
});
