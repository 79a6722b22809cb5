// Measures the web build as the README reports it: the download (raw and gzip-compressed, as
// web/serve.mjs sends it), the start-up to the first menu frame in headless chromium (median of five
// loads), the frame times of a ride the bot plays, the frame at the reference load (the page of
// bench/web, built beside the site into build/web/bench-site) and the memory.
//   node web/measure.mjs   (with JALANAN_WEB_SITE and JALANAN_LEADERBOARD_SERVER, as the tests)
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import { withGame } from "./tests/harness.mjs";

const settings = {
    site: process.env.JALANAN_WEB_SITE,
    leaderboardProgram: process.env.JALANAN_LEADERBOARD_SERVER,
};
if (!settings.site || !settings.leaderboardProgram) {
    console.error("Set JALANAN_WEB_SITE and JALANAN_LEADERBOARD_SERVER");
    process.exit(2);
}
settings.loadSite = path.join(settings.site, "..", "bench-site");
const megabytes = (bytes) => (bytes / 1048576).toFixed(2) + " MB";

function downloadSizes() {
    let raw = 0;
    let gzip = 0;
    for (const file of fs.readdirSync(settings.site).sort()) {
        const body = fs.readFileSync(path.join(settings.site, file));
        const packed = zlib.gzipSync(body, { level: 9 }).length;
        raw += body.length;
        gzip += packed;
        console.log(`  ${file}: ${megabytes(body.length)} raw, ${megabytes(packed)} gzip`);
    }
    console.log(`  all: ${megabytes(raw)} raw, ${megabytes(gzip)} gzip`);
}

async function firstMenuFrame() {
    return withGame(settings, (game) => game.firstFrame());
}

async function ride() {
    return withGame({ ...settings, query: "autoplay&seed=5" }, async (game) => {
        await game.waitForScene("Riding", 30000);
        await game.page.waitForTimeout(8000);
        return game.page.evaluate(
            () =>
                new Promise((resolve) => {
                    const gaps = [];
                    let last = performance.now();
                    const started = last;
                    const step = (now) => {
                        gaps.push(now - last);
                        last = now;
                        if (now - started < 15000) {
                            requestAnimationFrame(step);
                        } else {
                            resolve({
                                gaps,
                                wasmHeap: HEAPU8.length,
                                jsHeap: performance.memory ? performance.memory.usedJSHeapSize : 0,
                            });
                        }
                    };
                    requestAnimationFrame(step);
                }),
        );
    });
}

// The reference load's page logs one line when its timed frames are over. At ratio 1 the phone's
// canvas is 390 x 844; at 1080 / 390 it is 1080 x 2337, what a phone at ratio 3 draws once the game's
// page caps its canvas at the frame's size.
async function referenceLoad(pixelRatio) {
    return withGame({ site: settings.loadSite, leaderboardProgram: settings.leaderboardProgram, pixelRatio }, async (game) => {
        const line = await game.waitForLog(/Frame at the reference load/, 120000);
        return line.text;
    });
}

console.log("Download:");
downloadSizes();
const starts = [];
for (let load = 0; load < 5; ++load) {
    starts.push(await firstMenuFrame());
}
starts.sort((a, b) => a - b);
console.log(`First menu frame after the page load began: median ${starts[2].toFixed(0)} ms (of ${starts.map((t) => t.toFixed(0)).join(", ")})`);
const { gaps, wasmHeap, jsHeap } = await ride();
gaps.sort((a, b) => a - b);
const mean = gaps.reduce((sum, gap) => sum + gap, 0) / gaps.length;
const at = (share) => gaps[Math.min(gaps.length - 1, Math.floor(gaps.length * share))];
console.log(
    `Ride (bot, 15 s after 8 s): ${gaps.length} frames, mean ${mean.toFixed(1)} ms (${(1000 / mean).toFixed(0)} fps), ` +
        `median ${at(0.5).toFixed(1)} ms, 95th percentile ${at(0.95).toFixed(1)} ms, longest ${gaps[gaps.length - 1].toFixed(1)} ms`,
);
for (const pixelRatio of [1, 1080 / 390]) {
    console.log(`At device pixel ratio ${pixelRatio.toFixed(2)}: ${await referenceLoad(pixelRatio)}`);
}
console.log(`Memory: wasm heap ${megabytes(wasmHeap)}, JavaScript heap ${megabytes(jsHeap)}`);
