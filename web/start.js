// Starts the game in the page: the canvas, the command line from the address's query
// (?scene=Riding&seed=7&autoplay becomes --scene Riding --seed 7 --autoplay), the saved-data folder
// kept in the browser's IndexedDB, and the log lines on the console.
"use strict";

(function () {
    const status = document.getElementById("status");
    const canvas = document.getElementById("canvas");

    function commandLine() {
        const args = [];
        for (const [name, value] of new URLSearchParams(window.location.search)) {
            if (!/^[a-z][a-z-]*$/.test(name)) {
                continue;
            }
            args.push("--" + name);
            if (value !== "") {
                args.push(value);
            }
        }
        return args;
    }

    // The game draws a 1080x1920 frame, letterboxed: a canvas finer than that frame as shown would
    // cost fill rate for nothing (a phone at ratio 3 would draw 2.5 times the pixels), so SDL, which
    // sizes its canvas by the pixel ratio, is told the ratio at which the frame fills its place.
    function capPixelRatio() {
        const own = Object.getOwnPropertyDescriptor(window, "devicePixelRatio");
        if (!own || !own.get || !own.configurable) {
            return;
        }
        Object.defineProperty(window, "devicePixelRatio", {
            configurable: true,
            get: function () {
                const shownScale = Math.min(window.innerWidth / 1080, window.innerHeight / 1920);
                return Math.min(own.get.call(window), Math.max(1, 1 / shownScale));
            },
        });
    }
    capPixelRatio();

    function showStatus(text) {
        status.textContent = text;
        status.hidden = text === "";
    }

    // SDL keeps the player's saved data under /libsdl; it is read back from IndexedDB before main runs.
    function mountSavedData() {
        FS.mkdir("/libsdl");
        FS.mount(IDBFS, {}, "/libsdl");
        Module.addRunDependency("saved-data");
        FS.syncfs(true, function (error) {
            if (error) {
                console.error("Saved data: cannot read the browser's storage: " + error);
            }
            Module.removeRunDependency("saved-data");
        });
    }

    // The page's own server passes the leaderboard's requests on, so the game asks its own origin.
    function leaderboardAtThisOrigin() {
        ENV.JALANAN_LEADERBOARD_URL = window.location.origin;
    }

    window.Module = {
        canvas: canvas,
        arguments: commandLine(),
        preRun: [mountSavedData, leaderboardAtThisOrigin],
        print: function (text) {
            console.log(text);
        },
        printErr: function (text) {
            console.error(text);
        },
        setStatus: function (text) {
            showStatus(text.replace(/\(.*\)/, "").trim() === "" ? "" : "Memuat…");
        },
        onRuntimeInitialized: function () {
            showStatus("");
        },
        onAbort: function (reason) {
            showStatus("Permainan berhenti: " + reason);
        },
    };

    // A phone browser lets sound start only from within the player's touch, and Chromium counts the
    // finger's lift, not its landing: SDL resumes its audio context once, on the first touchstart, too
    // early to be let. So each lift (or key, or click) resumes it while it is suspended.
    function resumeSoundOnTouch() {
        const context = Module.SDL2 && Module.SDL2.audioContext;
        if (context && context.state === "suspended") {
            context.resume();
        }
    }
    for (const type of ["touchend", "pointerup", "keydown", "mousedown"]) {
        window.addEventListener(type, resumeSoundOnTouch, true);
    }

    // The back gesture (or key) is the game's back key: each press stays on this page and reaches the
    // game as Escape.
    history.pushState({ game: true }, "");
    window.addEventListener("popstate", function () {
        history.pushState({ game: true }, "");
        for (const type of ["keydown", "keyup"]) {
            window.dispatchEvent(new KeyboardEvent(type, { key: "Escape", code: "Escape", keyCode: 27, which: 27 }));
        }
    });

    if ("serviceWorker" in navigator && window.isSecureContext) {
        window.addEventListener("load", function () {
            navigator.serviceWorker.register("service-worker.js").catch(function (error) {
                console.warn("Offline copy unavailable: " + error);
            });
        });
    }
})();
