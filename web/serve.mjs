// Serves the built page (build/web/site) and passes the leaderboard's requests (/health, /api/...)
// on to the leaderboard service, so the game reaches both from one origin and the browser asks for no
// cross-origin permission. Files go out gzip-compressed to browsers that accept it.
//   node web/serve.mjs [--site DIR] [--host 127.0.0.1] [--port 8080] [--leaderboard http://127.0.0.1:8787]
import http from "node:http";
import fs from "node:fs/promises";
import path from "node:path";
import zlib from "node:zlib";
import { fileURLToPath } from "node:url";

const contentTypes = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".svg": "image/svg+xml",
    ".png": "image/png",
};

function isLeaderboardPath(pathname) {
    return pathname === "/health" || pathname.startsWith("/api/");
}

// A request path inside the site folder, or null for one that would leave it.
function fileFor(site, pathname) {
    let decoded;
    try {
        decoded = decodeURIComponent(pathname);
    } catch {
        return null;
    }
    if (decoded.includes("\0")) {
        return null;
    }
    const file = path.resolve(site, "." + (decoded.endsWith("/") ? decoded + "index.html" : decoded));
    return file === site || file.startsWith(site + path.sep) ? file : null;
}

// Passes a request on to the service and its answer back; body stands in for the request's own when
// it has been read already, and whenAnswered(status) is told once the answer has gone back.
export function passOn(request, response, service, { body, whenAnswered } = {}) {
    const target = new URL(request.url, service);
    const forwarded = http.request(
        target,
        { method: request.method, headers: { ...request.headers, host: target.host } },
        (answer) => {
            response.writeHead(answer.statusCode, answer.headers);
            answer.pipe(response);
            if (whenAnswered) {
                answer.once("end", () => whenAnswered(answer.statusCode));
            }
        },
    );
    forwarded.on("error", () => {
        response.writeHead(502, { "content-type": "application/json" });
        response.end(JSON.stringify({ error: "the leaderboard service does not answer" }));
    });
    if (body) {
        forwarded.end(body);
    } else {
        request.pipe(forwarded);
    }
}

export async function startServer({ site, host = "127.0.0.1", port = 8080, leaderboard = "http://127.0.0.1:8787" }) {
    const root = path.resolve(site);
    const compressed = new Map();

    async function sendFile(request, response, file) {
        let body;
        try {
            body = await fs.readFile(file);
        } catch {
            response.writeHead(404, { "content-type": "text/plain" });
            response.end("not found\n");
            return;
        }
        const headers = {
            "content-type": contentTypes[path.extname(file)] ?? "application/octet-stream",
            "cache-control": "no-cache",
        };
        if (/\bgzip\b/.test(request.headers["accept-encoding"] ?? "")) {
            const key = file + ":" + body.length;
            if (!compressed.has(key)) {
                compressed.set(key, zlib.gzipSync(body, { level: 9 }));
            }
            body = compressed.get(key);
            headers["content-encoding"] = "gzip";
        }
        headers["content-length"] = body.length;
        response.writeHead(200, headers);
        response.end(request.method === "HEAD" ? undefined : body);
    }

    const server = http.createServer((request, response) => {
        const { pathname } = new URL(request.url, "http://page");
        if (isLeaderboardPath(pathname)) {
            passOn(request, response, leaderboard);
            return;
        }
        if (request.method !== "GET" && request.method !== "HEAD") {
            response.writeHead(405, { allow: "GET, HEAD" });
            response.end();
            return;
        }
        const file = fileFor(root, pathname);
        if (!file) {
            response.writeHead(404, { "content-type": "text/plain" });
            response.end("not found\n");
            return;
        }
        sendFile(request, response, file);
    });
    await new Promise((resolve, reject) => {
        server.once("error", reject);
        server.listen(port, host, resolve);
    });
    const address = server.address();
    const shownHost = address.family === "IPv6" ? `[${address.address}]` : address.address;
    return { server, url: `http://${shownHost}:${address.port}/` };
}

function option(args, name, fallback) {
    const at = args.indexOf(name);
    return at >= 0 && at + 1 < args.length ? args[at + 1] : fallback;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
    const args = process.argv.slice(2);
    const here = path.dirname(fileURLToPath(import.meta.url));
    const settings = {
        site: option(args, "--site", path.join(here, "..", "build", "web", "site")),
        host: option(args, "--host", "127.0.0.1"),
        port: Number(option(args, "--port", "8080")),
        leaderboard: option(args, "--leaderboard", "http://127.0.0.1:8787"),
    };
    try {
        await fs.access(path.join(settings.site, "index.html"));
        const { url } = await startServer(settings);
        console.log(`Serving Jalanan at ${url} (leaderboard: ${settings.leaderboard}); Ctrl+C stops.`);
    } catch (error) {
        console.error(`Cannot serve ${settings.site}: ${error.message}`);
        process.exit(1);
    }
}
