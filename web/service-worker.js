// Keeps a copy of the game's files so the page starts without a network once it has been loaded:
// each file comes from the network when it answers (so a new build is picked up at once) and from
// the copy when it does not. The leaderboard's requests are never copied: offline they fail, and the
// game shows its failure text.
"use strict";

const copyName = "jalanan-files";
const files = [
    "./",
    "index.html",
    "start.js",
    "jalanan.js",
    "jalanan.wasm",
    "jalanan.data",
    "manifest.webmanifest",
    "icon.svg",
];

self.addEventListener("install", (event) => {
    event.waitUntil(caches.open(copyName).then((copy) => copy.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(self.clients.claim());
});

self.addEventListener("fetch", (event) => {
    const url = new URL(event.request.url);
    if (event.request.method !== "GET" || url.origin !== self.location.origin) {
        return;
    }
    if (url.pathname === "/health" || url.pathname.startsWith("/api/")) {
        return;
    }
    event.respondWith(
        fetch(event.request)
            .then((answer) => {
                if (answer.ok) {
                    const kept = answer.clone();
                    caches.open(copyName).then((copy) => copy.put(event.request, kept));
                }
                return answer;
            })
            .catch(() => caches.match(event.request, { ignoreSearch: true }).then((kept) => kept || Response.error())),
    );
});
