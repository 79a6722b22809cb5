// The browser tests of the web build, one per run: node web/tests/run.mjs CASE
// Settings (environment): JALANAN_WEB_SITE (the built site folder), JALANAN_LEADERBOARD_SERVER (the
// native leaderboard-server program), JALANAN_GAME_PROGRAM (the native game, for the replay),
// JALANAN_WEB_SHOTS (a folder to keep the screenshots in; none kept otherwise), JALANAN_CHROMIUM
// (chromium's path; else found on PATH).
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { drawnShare, phone, withGame } from "./harness.mjs";

const settings = {
    site: process.env.JALANAN_WEB_SITE,
    leaderboardProgram: process.env.JALANAN_LEADERBOARD_SERVER,
};
const shots = process.env.JALANAN_WEB_SHOTS;

// Where the 9:16 frame is shown on the phone's 390x844 screen: the full width, centred in height.
const shown = (() => {
    const scale = Math.min(phone.width / 1080, phone.height / 1920);
    const height = Math.round(1920 * scale);
    const top = Math.round((phone.height - height) / 2);
    return { top, height, bottom: top + height };
})();

function shotPath(name) {
    return shots ? path.join(shots, name) : undefined;
}

// The riding scene once its countdown is over and the rider can be steered.
async function rideUnderWay(game) {
    await game.waitForScene("Riding", 30000);
    await game.waitFor("the ride's start", async () => (await game.object("Player")).shown, 20000);
    await game.page.waitForTimeout(4500);
}

function assertNoErrors(game) {
    assert.deepEqual(
        game.errors().map((entry) => entry.text),
        [],
        "error lines in the console:\n" + game.logText(),
    );
}

const exitPanel = "Panel Exit";
const settingsSlider = "Panel Settings/Slider MUSIK";
// The state of the audio context SDL plays the game's sound through.
const audioState = "Module.SDL2?.audioContext?.state ?? 'none'";
const boardKey = "46185bed135520e6577ebf4faeee5eb34c2cafd2ba26e637cc631dd4b0d6d727";

async function submit(leaderboardUrl, name, score) {
    const answer = await fetch(new URL(`/api/boards/${boardKey}/entries`, leaderboardUrl), {
        method: "POST",
        headers: { "content-type": "application/json" },
        body: JSON.stringify({ name, score }),
    });
    assert.equal(answer.status, 200, `the service took ${name}'s score`);
}

// Tells the page its tab is hidden (or shown again), as the browser does when the player switches
// away or locks the phone.
async function setTabHidden(game, hidden) {
    await game.page.evaluate((isHidden) => {
        Object.defineProperty(document, "hidden", { configurable: true, get: () => isHidden });
        Object.defineProperty(document, "visibilityState", {
            configurable: true,
            get: () => (isHidden ? "hidden" : "visible"),
        });
        document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
}

// The ride's money as its readout shows it ("250.00", "1.25Rb"): a number, whatever the suffix.
async function rideMoney(game) {
    return Number.parseFloat((await game.object("Money Text")).text);
}

// Sets rows of the developer panel ({"HP": 0} puts the health slider at its left end, 1 at its right
// end) and saves them.
async function setDevValues(game, values) {
    await game.tapWidget("Button Dev Tools");
    await game.waitFor("the developer panel", async () => (await game.object("Dev Frame")).shown);
    await game.page.waitForTimeout(500);
    for (const [row, share] of Object.entries(values)) {
        const to = await game.pointOn(`${row}/Slider`, { x: share, y: 0.5 });
        const from = await game.pointOn(`${row}/Slider`, { x: 1 - share, y: 0.5 });
        await game.drag(from, to, { steps: 8 });
        await game.page.waitForTimeout(300);
    }
    await game.tapWidget("Dev Frame/Button Save");
    await game.page.waitForTimeout(500);
}

// Rides until game over: the health turned down on the developer panel, then the finger held down a
// while (the gun fires) and lifted; earning, first the gun at its strongest there and the finger held
// until a shot enemy has paid out, then the health turned down. Closes the house ad, waits on the game
// over panel and goes back to the menu. Answers the money the game over panel counted up to, and
// whether it showed the new high score badge.
async function rideToGameOver(game, { earning = false } = {}) {
    await rideUnderWay(game);
    const firing = { x: phone.width / 2, y: shown.bottom - 150 };
    if (earning) {
        await setDevValues(game, { "Slot Peluru": 1, "Kekuatan Peluru": 1 });
        await game.holdUntil(firing, game.waitFor("a score", async () => (await rideMoney(game)) > 0, 30000));
        await setDevValues(game, { HP: 0 });
    } else {
        await setDevValues(game, { HP: 0 });
        await game.holdUntil(firing, game.page.waitForTimeout(8000));
    }
    await game.waitForLog(/Game Over/, 150000);
    // The house's full-screen ad comes first; it may be closed after its countdown.
    await game.waitFor("the ad's close button", async () => (await game.object("HouseAdClose")).shown, 30000);
    await game.page.waitForTimeout(500);
    await game.tapWidget("HouseAdClose");
    await game.waitFor("the game over panel", async () => (await game.object("Gameover Frame")).shown, 10000);
    // The panel counts the money up to the ride's total.
    let money = "";
    await game.waitFor("the counted money", async () => {
        const counted = (await game.object("Money Gameover")).text;
        const settled = counted === money;
        money = counted;
        await game.page.waitForTimeout(400);
        return settled;
    });
    const newHighscore = (await game.object("New Highscore")).shown;
    await game.tapWidget("Panel Gameover/Button Menu");
    await game.waitForScene("MainMenu", 30000);
    return { money, newHighscore };
}

const cases = {
    // The menu draws, letterboxed: black above and below the 9:16 frame, the frame itself drawn.
    async menu() {
        await withGame(settings, async (game) => {
            const firstFrame = await game.firstFrame();
            await game.waitForScene("MainMenu");
            await game.page.waitForTimeout(1500);
            const screen = await game.screen(shotPath("web-menu.png"));
            const band = (top, height) => drawnShare(screen, { left: 0, top, width: phone.width, height });
            assert.ok(band(0, shown.top - 2) < 0.01, "the band above the frame is black");
            assert.ok(band(shown.bottom + 2, phone.height - shown.bottom - 2) < 0.01, "the band below is black");
            assert.ok(band(shown.top + 2, shown.height - 4) > 0.9, "the frame is drawn from top to bottom");
            const play = await game.object("Play Caption");
            assert.equal(play.text, "MAIN");
            const memory = await game.page.evaluate(() => HEAPU8.length);
            console.log(`first menu frame ${Math.round(firstFrame)} ms after the page load began`);
            console.log(`wasm memory ${(memory / 1048576).toFixed(0)} MB`);
            assertNoErrors(game);
        });
    },

    // A tap on MAIN starts a ride.
    async tap() {
        await withGame(settings, async (game) => {
            await game.waitForScene("MainMenu");
            await game.page.waitForTimeout(1000);
            await game.tapWidget("Button Play");
            await game.waitForScene("Riding", 30000);
            assertNoErrors(game);
        });
    },

    // A finger dragged to the left on the road moves the rider to the left, and back to the right.
    async drag() {
        await withGame({ ...settings, query: "scene=Riding" }, async (game) => {
            await rideUnderWay(game);
            const start = await game.object("Player");
            const from = { x: phone.width / 2, y: shown.bottom - 120 };
            await game.drag(from, { x: from.x - 60, y: from.y }, {
                holdMs: 500,
                whileHeld: () => game.screen(shotPath("web-ride.png")),
            });
            const left = await game.object("Player");
            assert.ok(left.x < start.x - 0.5, `the rider moved left: from ${start.x} to ${left.x}`);
            await game.drag(from, { x: from.x + 90, y: from.y }, { holdMs: 1200 });
            const right = await game.object("Player");
            assert.ok(right.x > left.x + 0.5, `the rider moved right: from ${left.x} to ${right.x}`);
            assertNoErrors(game);
        });
    },

    // A ride that scored ends in game over; its money is the menu's best score, and the best score and
    // the player's name are still on the menu after the page is loaded again.
    async gameover() {
        await withGame({ ...settings, query: "scene=Riding&seed=11" }, async (game) => {
            const { money, newHighscore } = await rideToGameOver(game, { earning: true });
            assert.ok(newHighscore, "the first ride that scored is a new high score");
            await game.page.waitForTimeout(1500);
            const best = (await game.object("Text User Score")).text;
            const name = (await game.object("Text User Id")).text;
            console.log(`the ride's money ${money}, best score ${best}, player ${name}`);
            assert.ok(Number.parseFloat(best) > 0, `a best score above 0: ${best}`);
            assert.equal("Rp." + best.trim(), money, "the ride's money is the best score");
            assert.ok(name.length > 0, "the player has a name");
            // Loaded again without the address's query, which would start on the road.
            await game.page.goto(new URL(".", game.url).href);
            await game.waitForScene("MainMenu", 30000);
            await game.page.waitForTimeout(1500);
            assert.equal((await game.object("Text User Score")).text, best, "the best score after a reload");
            assert.equal((await game.object("Text User Id")).text, name, "the player's name after a reload");
            assertNoErrors(game);
        });
    },

    // The replay the browser recorded of a ride plays back the same in the native game: the same
    // frames give the same state, whatever the build.
    async replay() {
        await withGame({ ...settings, query: "scene=Riding&seed=23" }, async (game) => {
            await rideToGameOver(game);
            const saved = await game.page.evaluate(() => {
                const folder = "/libsdl/Jalanan/Jalanan/replays";
                const runs = FS.readdir(folder).filter((name) => name.endsWith(".jlr")).sort();
                const bytes = FS.readFile(folder + "/" + runs[runs.length - 1]);
                let text = "";
                for (const byte of bytes) {
                    text += String.fromCharCode(byte);
                }
                return { count: runs.length, data: btoa(text) };
            });
            assert.equal(saved.count, 1, "one ride, one replay");
            const folder = fs.mkdtempSync(path.join(os.tmpdir(), "jalanan-web-replay-"));
            try {
                const file = path.join(folder, "browser-run.jlr");
                fs.writeFileSync(file, Buffer.from(saved.data, "base64"));
                const check = spawnSync(
                    process.env.JALANAN_GAME_PROGRAM,
                    ["--headless", "--replay", file, "--verify", "--data-dir", folder],
                    { encoding: "utf8", timeout: 240000, env: { ...process.env, SDL_VIDEODRIVER: "offscreen", SDL_AUDIODRIVER: "dummy" } },
                );
                assert.equal(check.status, 0, "the native game reproduces the browser's ride:\n" + check.stdout + check.stderr);
            } finally {
                fs.rmSync(folder, { recursive: true, force: true });
            }
            assertNoErrors(game);
        });
    },

    // Under a phone's audio rule the sound is off until the player's first touch, and on after it.
    async sound() {
        await withGame({ ...settings, phoneAudio: true }, async (game) => {
            await game.waitForScene("MainMenu");
            await game.page.waitForTimeout(1000);
            assert.equal(await game.askWithoutTouch(audioState), "suspended", "no sound before the first touch");
            await game.tapWidget("Button Play");
            await game.waitFor("the sound", async () => (await game.askWithoutTouch(audioState)) === "running", 5000);
            await game.waitForScene("Riding", 30000);
            assertNoErrors(game);
        });
    },

    // A full storage (the browser refuses each write to IndexedDB) is an error line naming the reason
    // when the game next keeps its saved data, and the game goes on: here the music volume, turned down
    // in PENGATURAN and kept as the menu gives way to the ride.
    async syncfail() {
        await withGame(settings, async (game) => {
            await game.waitForScene("MainMenu");
            await game.page.waitForTimeout(1000);
            await game.page.evaluate(() => {
                IDBObjectStore.prototype.put = () => {
                    throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
                };
            });
            await game.tapWidget("Button Settings");
            await game.waitFor("the settings", async () => (await game.object(settingsSlider)).shown, 5000);
            await game.page.waitForTimeout(500);
            const right = await game.pointOn(settingsSlider, { x: 0.9, y: 0.5 });
            const left = await game.pointOn(settingsSlider, { x: 0, y: 0.5 });
            await game.drag(right, left, { steps: 8 });
            await game.tapWidget("Panel Settings/Button Back");
            await game.page.waitForTimeout(500);
            await game.tapWidget("Button Play");
            await game.waitForLog(
                /\[error\] PlayerPrefs: cannot keep saved data in the browser's storage: The quota has been exceeded\./,
                10000,
            );
            await rideUnderWay(game);
            await game.screen(shotPath("web-syncfail.png"));
            const failedCopies = /PlayerPrefs: cannot keep saved data/;
            assert.deepEqual(
                game.errors().filter((entry) => !failedCopies.test(entry.text)).map((entry) => entry.text),
                [],
                "no error lines but the failed copies:\n" + game.logText(),
            );
        });
    },

    // The menu left while the ranking's fetch is still unanswered: the answer, when it comes, reaches
    // nobody, and the ride goes on without an error or an abort.
    async midrequest() {
        await withGame({ ...settings, gated: true }, async (game) => {
            // A board with a row, so the late answer carries rows the gone menu would have shown.
            await submit(game.leaderboardUrl, "Budi", 91000);
            await game.waitForScene("MainMenu");
            await game.page.waitForTimeout(1000);
            await game.tapWidget("Button Ranking");
            const fetches = () => game.gate.requests.filter((entry) => /\/entries\?limit=/.test(entry.path));
            await game.waitFor("the ranking's fetch", async () => fetches().length > 0, 5000);
            const heldAt = Date.now();
            await game.tapWidget("Panel Ranking/Button Back");
            await game.page.waitForTimeout(300);
            await game.tapWidget("Button Play");
            await game.waitForScene("Riding", 30000);
            console.log(`the fetch held ${Date.now() - heldAt} ms (the game waits 8 s)`);
            game.gate.open();
            await game.waitFor("the held answers", async () => game.gate.requests.every((entry) => entry.answered), 5000);
            await game.waitFor(
                "the ranking's answer in the page",
                () =>
                    game.page.evaluate(() =>
                        performance
                            .getEntriesByType("resource")
                            .some((entry) => /\/entries\?limit=/.test(entry.name) && entry.responseStatus === 200),
                    ),
                5000,
            );
            await rideUnderWay(game);
            assert.equal((await game.scene()).scene, "Riding", "still riding");
            assert.equal((await game.object("Player")).shown, true, "the rider is on the road");
            assert.deepEqual(game.lines.filter((entry) => /abort/i.test(entry.text)), [], "no abort:\n" + game.logText());
            assertNoErrors(game);
        });
    },

    // The browser's back gesture is the phone's back key: on the menu it asks whether to leave.
    async back() {
        await withGame(settings, async (game) => {
            await game.waitForScene("MainMenu");
            await game.page.waitForTimeout(1000);
            assert.equal((await game.object(exitPanel)).shown, false, "no exit question before");
            await game.page.goBack();
            await game.waitFor("the exit question", async () => (await game.object(exitPanel)).shown, 5000);
            assert.equal((await game.scene()).scene, "MainMenu", "the page stays");
            assertNoErrors(game);
        });
    },

    // The ranking shows the entries of the leaderboard service, best first.
    async ranking() {
        await withGame(settings, async (game) => {
            await submit(game.leaderboardUrl, "Budi", 91000);
            await submit(game.leaderboardUrl, "Sari", 47000);
            await game.waitForScene("MainMenu");
            await game.page.waitForTimeout(1000);
            await game.tapWidget("Button Ranking");
            await game.waitFor(
                "Budi's row",
                async () => /Budi/.test((await game.object("Panel Ranking/Rank 1/Name")).text ?? ""),
                20000,
            );
            const second = await game.object("Panel Ranking/Rank 2/Name");
            assert.match(second.text, /Sari/);
            assert.match((await game.object("Panel Ranking/Rank 1/Score")).text, /91/);
            await game.screen(shotPath("web-ranking.png"));
            assertNoErrors(game);
        });
    },

    // A tab hidden mid-ride opens the pause panel, as a lost window does on the desktop.
    async pause() {
        await withGame({ ...settings, query: "scene=Riding" }, async (game) => {
            await rideUnderWay(game);
            assert.equal((await game.object("Pause Frame")).shown, false, "no pause panel before");
            await setTabHidden(game, true);
            await game.page.waitForTimeout(1000);
            await setTabHidden(game, false);
            await game.waitFor("the pause panel", async () => (await game.object("Pause Frame")).shown, 10000);
            assertNoErrors(game);
        });
    },
};

const name = process.argv[2];
if (!cases[name]) {
    console.error(`Unknown case "${name}"; the cases: ${Object.keys(cases).join(", ")}`);
    process.exit(2);
}
if (!settings.site || !settings.leaderboardProgram) {
    console.error("Set JALANAN_WEB_SITE and JALANAN_LEADERBOARD_SERVER");
    process.exit(2);
}
try {
    await cases[name]();
    console.log(`web.${name}: 1 passed, 0 failed`);
} catch (error) {
    console.error(error.stack ?? String(error));
    console.log(`web.${name}: 0 passed, 1 failed`);
    process.exit(1);
}
