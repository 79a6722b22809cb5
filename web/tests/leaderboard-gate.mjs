// A loopback stand-in for a slow leaderboard service: it takes every request and holds it, unanswered,
// until the test opens it; then the held requests (and any later ones) go on to the real service and
// its answers come back. A test sees which requests were held and whether each has been answered.
import http from "node:http";

export async function startLeaderboardGate(service) {
    const requests = [];
    let held = [];
    let open = false;

    const passOn = ({ request, response, entry }) => {
        const target = new URL(request.url, service);
        const forwarded = http.request(
            target,
            { method: request.method, headers: { ...request.headers, host: target.host } },
            (answer) => {
                response.writeHead(answer.statusCode, answer.headers);
                answer.pipe(response);
                answer.once("end", () => (entry.answered = answer.statusCode));
            },
        );
        forwarded.on("error", () => response.destroy());
        forwarded.end(entry.body);
    };

    const server = http.createServer((request, response) => {
        const chunks = [];
        request.on("data", (chunk) => chunks.push(chunk));
        request.on("end", () => {
            const entry = { method: request.method, path: request.url, body: Buffer.concat(chunks), answered: null };
            requests.push(entry);
            if (open) {
                passOn({ request, response, entry });
            } else {
                held.push({ request, response, entry });
            }
        });
    });
    await new Promise((resolve, reject) => {
        server.once("error", reject);
        server.listen(0, "127.0.0.1", resolve);
    });
    return {
        url: `http://127.0.0.1:${server.address().port}`,
        requests,
        open() {
            open = true;
            for (const waiting of held) {
                passOn(waiting);
            }
            held = [];
        },
        async close() {
            server.closeAllConnections();
            await new Promise((resolve) => server.close(resolve));
        },
    };
}
