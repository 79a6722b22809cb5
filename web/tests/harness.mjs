// Runs the served game in Debian's chromium as a phone would show it (390x844 CSS pixels, touch,
// device pixel ratio 1), with a fresh leaderboard service and page server on loopback, and gives a test
// the player's means (taps and drags on the screen) and the observer's (the console's log lines, the
// screen's pixels, the game's own answers about its scene).
import { spawn, execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { chromium } from "playwright-core";
import { startServer } from "../serve.mjs";
import { startLeaderboardGate } from "./leaderboard-gate.mjs";
import { decodePng } from "./png.mjs";

export const phone = { width: 390, height: 844 };
const frame = { width: 1080, height: 1920 };

// Where chromium is: the JALANAN_CHROMIUM setting, else the first chromium on PATH.
function findChromium() {
    if (process.env.JALANAN_CHROMIUM) {
        return process.env.JALANAN_CHROMIUM;
    }
    for (const name of ["chromium", "chromium-browser"]) {
        try {
            return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
        } catch {
            // Not this name; try the next one.
        }
    }
    throw new Error("chromium not found on PATH (install Debian's chromium or set JALANAN_CHROMIUM)");
}

// The leaderboard service on a free loopback port, its data in a folder of its own.
async function startLeaderboard(program, folder) {
    const child = spawn(program, ["--host", "127.0.0.1", "--port", "0", "--db", path.join(folder, "board.db")], {
        stdio: ["ignore", "pipe", "pipe"],
    });
    let seen = "";
    const url = await new Promise((resolve, reject) => {
        const timer = setTimeout(() => reject(new Error(`the leaderboard service did not start: ${seen}`)), 20000);
        const read = (chunk) => {
            seen += chunk;
            const found = /listening on (http:\/\/[^\s]+)/.exec(seen);
            if (found) {
                clearTimeout(timer);
                resolve(found[1]);
            }
        };
        child.stdout.on("data", read);
        child.stderr.on("data", read);
        child.once("exit", (code) => reject(new Error(`the leaderboard service ended (${code}): ${seen}`)));
    });
    return { child, url };
}

// A phone browser lets a page's audio context run only once the player has touched the page: one made
// earlier starts suspended, and resume() starts it only from within a touch (the page's transient user
// activation); otherwise its promise stays pending, as in Chromium. Headless chromium starts every
// context at once whatever its --autoplay-policy, so the pages of a test that asks for the phone's
// rule get it from this script, run before any of the page's own.
function phoneAudioRule() {
    const BrowserAudioContext = window.AudioContext;
    window.AudioContext = class extends BrowserAudioContext {
        constructor(...options) {
            super(...options);
            if (!navigator.userActivation.isActive) {
                super.suspend();
            }
        }

        resume() {
            return navigator.userActivation.isActive ? super.resume() : new Promise(() => {});
        }
    };
}

class Game {
    constructor(page, lines) {
        this.page = page;
        this.lines = lines;
    }

    // Resolves with the first log line (from now or earlier) matching `pattern`.
    async waitForLog(pattern, timeoutMs = 20000) {
        const deadline = Date.now() + timeoutMs;
        for (;;) {
            const line = this.lines.find((entry) => pattern.test(entry.text));
            if (line) {
                return line;
            }
            if (Date.now() > deadline) {
                throw new Error(`no log line matching ${pattern} within ${timeoutMs} ms; the log:\n` + this.logText());
            }
            await this.page.waitForTimeout(50);
        }
    }

    logText() {
        return this.lines.map((entry) => `  [${entry.type}] ${entry.text}`).join("\n");
    }

    // The game's error lines, and the page's own failures. (The game writes all its lines to the
    // error stream, so the console's type does not tell.)
    errors() {
        return this.lines.filter((entry) => entry.type === "pageerror" || /\[(error|critical)\]/.test(entry.text));
    }

    // The value of a page expression, asked without the user activation that playwright's evaluate
    // gives the page (which would count as the player's first touch).
    async askWithoutTouch(expression) {
        this.quietSession ??= await this.page.context().newCDPSession(this.page);
        const answer = await this.quietSession.send("Runtime.evaluate", { expression, returnByValue: true });
        if (answer.exceptionDetails) {
            throw new Error(`${expression}: ${answer.exceptionDetails.exception?.description ?? answer.exceptionDetails.text}`);
        }
        return answer.result.value;
    }

    // The game's answers are asked without a touch, so asking never starts the sound.
    async scene() {
        return this.askWithoutTouch(`JSON.parse(Module.ccall("jalanan_probe_scene", "string", [], []))`);
    }

    async object(name) {
        return this.askWithoutTouch(
            `JSON.parse(Module.ccall("jalanan_probe_object", "string", ["string"], [${JSON.stringify(name)}]))`,
        );
    }

    // Resolves with the page's clock (ms since its load began) once the game has started and its first
    // frame has been shown.
    async firstFrame() {
        return this.page.evaluate(
            () =>
                new Promise((resolve) => {
                    const look = () => {
                        if (window.Module && Module.calledRun) {
                            requestAnimationFrame(() => requestAnimationFrame(() => resolve(performance.now())));
                        } else {
                            setTimeout(look, 5);
                        }
                    };
                    look();
                }),
        );
    }

    async waitFor(what, check, timeoutMs = 20000) {
        const deadline = Date.now() + timeoutMs;
        for (;;) {
            const value = await check();
            if (value) {
                return value;
            }
            if (Date.now() > deadline) {
                throw new Error(`${what} did not happen within ${timeoutMs} ms; the log:\n` + this.logText());
            }
            await this.page.waitForTimeout(100);
        }
    }

    async waitForScene(name, timeoutMs = 20000) {
        await this.waitFor(`the scene ${name}`, async () => (await this.scene().catch(() => ({}))).scene === name, timeoutMs);
    }

    // The page point at which the game's frame point (pixels of the 1080x1920 frame, y up) is shown.
    static PagePoint({ x, y }) {
        const scale = Math.min(phone.width / frame.width, phone.height / frame.height);
        const left = (phone.width - frame.width * scale) / 2;
        const top = (phone.height - frame.height * scale) / 2;
        return { x: left + x * scale, y: top + (frame.height - y) * scale };
    }

    // The page point at a share of a shown widget's rectangle ({x: 0.5, y: 0.5} is its centre).
    async pointOn(path, share = { x: 0.5, y: 0.5 }) {
        const widget = await this.object(path);
        if (!widget.found || !widget.shown || !widget.rect) {
            throw new Error(`no widget ${path} on the screen: ${JSON.stringify(widget)}`);
        }
        const { left, bottom, right, top } = widget.rect;
        return Game.PagePoint({ x: left + (right - left) * share.x, y: bottom + (top - bottom) * share.y });
    }

    async tapWidget(path) {
        const point = await this.pointOn(path);
        await this.page.touchscreen.tap(point.x, point.y);
    }

    // One finger pressed at `from`, moved in steps to `to`, held there for holdMs (then whileHeld runs),
    // and lifted.
    async drag(from, to, { steps = 10, holdMs = 0, whileHeld } = {}) {
        const session = await this.page.context().newCDPSession(this.page);
        const touch = (type, point) =>
            session.send("Input.dispatchTouchEvent", {
                type,
                touchPoints: type === "touchEnd" ? [] : [{ x: point.x, y: point.y, id: 1 }],
            });
        await touch("touchStart", from);
        for (let step = 1; step <= steps; ++step) {
            await touch("touchMove", {
                x: from.x + ((to.x - from.x) * step) / steps,
                y: from.y + ((to.y - from.y) * step) / steps,
            });
            await this.page.waitForTimeout(16);
        }
        if (holdMs > 0) {
            await this.page.waitForTimeout(holdMs);
        }
        if (whileHeld) {
            await whileHeld();
        }
        await touch("touchEnd", to);
        await session.detach();
    }

    // A finger put down at `point` and kept there until the promise `until` settles.
    async holdUntil(point, until) {
        const session = await this.page.context().newCDPSession(this.page);
        await session.send("Input.dispatchTouchEvent", {
            type: "touchStart",
            touchPoints: [{ x: point.x, y: point.y, id: 1 }],
        });
        try {
            return await until;
        } finally {
            await session.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
            await session.detach();
        }
    }

    // The screen as the browser composes it, in RGBA pixels of the page's size.
    async screen(savePath) {
        const png = await this.page.screenshot();
        if (savePath) {
            fs.mkdirSync(path.dirname(savePath), { recursive: true });
            fs.writeFileSync(savePath, png);
        }
        return decodePng(png);
    }
}

// How much of a rectangle of the screen is drawn, not black: 0 to 1.
export function drawnShare(image, { left, top, width, height }) {
    let drawn = 0;
    for (let y = top; y < top + height; ++y) {
        for (let x = left; x < left + width; ++x) {
            const at = (y * image.width + x) * 4;
            if (image.pixels[at] + image.pixels[at + 1] + image.pixels[at + 2] > 30) {
                ++drawn;
            }
        }
    }
    return drawn / (width * height);
}

// Runs body(game, services) against a fresh game page and cleans up every process and file after.
// pixelRatio: the phone's device pixel ratio. phoneAudio: the pages get the phone's audio rule (see
// phoneAudioRule). gated: the page reaches the service through a gate that holds its requests until the
// test opens it (game.gate; see leaderboard-gate.mjs).
export async function withGame(
    { site, leaderboardProgram, query = "", pixelRatio = 1, phoneAudio = false, gated = false },
    body,
) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "jalanan-web-test-"));
    let leaderboard;
    let gate;
    let pages;
    let browser;
    try {
        leaderboard = await startLeaderboard(leaderboardProgram, folder);
        if (gated) {
            gate = await startLeaderboardGate(leaderboard.url);
        }
        pages = await startServer({ site, port: 0, leaderboard: gate ? gate.url : leaderboard.url });
        browser = await chromium.launch({
            executablePath: findChromium(),
            headless: true,
            args: [
                "--disable-background-networking",
                "--disable-component-update",
                "--disable-sync",
                "--disable-quic",
                "--no-first-run",
                "--use-angle=swiftshader",
                "--enable-unsafe-swiftshader",
                "--autoplay-policy=user-gesture-required",
            ],
        });
        const context = await browser.newContext({
            viewport: phone,
            deviceScaleFactor: pixelRatio,
            isMobile: true,
            hasTouch: true,
        });
        if (phoneAudio) {
            await context.addInitScript(phoneAudioRule);
        }
        const page = await context.newPage();
        const lines = [];
        page.on("console", (message) => lines.push({ type: message.type(), text: message.text(), at: Date.now() }));
        page.on("pageerror", (error) => lines.push({ type: "pageerror", text: error.stack ?? String(error), at: Date.now() }));
        const game = new Game(page, lines);
        game.url = pages.url + (query ? "?" + query : "");
        game.leaderboardUrl = leaderboard.url;
        game.gate = gate;
        game.openedAt = Date.now();
        await page.goto(game.url);
        return await body(game);
    } finally {
        await browser?.close();
        await gate?.close();
        await new Promise((resolve) => (pages ? pages.server.close(resolve) : resolve()));
        if (leaderboard) {
            leaderboard.child.kill();
            await new Promise((resolve) => leaderboard.child.once("exit", resolve));
        }
        fs.rmSync(folder, { recursive: true, force: true });
    }
}
