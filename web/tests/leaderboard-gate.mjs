// A loopback stand-in for a slow leaderboard service: it takes every request and holds it, unanswered,
// until the test opens it; then the held requests (and any later ones) go on to the real service and
// its answers come back. A test sees which requests were held and whether each has been answered.
import http from "node:http";
import { passOn } from "../serve.mjs";

export async function startLeaderboardGate(service) {
    const requests = [];
    let held = [];
    let open = false;

    const passOnHeld = ({ request, response, entry }) =>
        passOn(request, response, service, { body: entry.body, whenAnswered: (status) => (entry.answered = status) });

    const server = http.createServer((request, response) => {
        const chunks = [];
        request.on("data", (chunk) => chunks.push(chunk));
        request.on("end", () => {
            const entry = { method: request.method, path: request.url, body: Buffer.concat(chunks), answered: null };
            requests.push(entry);
            if (open) {
                passOnHeld({ request, response, entry });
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
                passOnHeld(waiting);
            }
            held = [];
        },
        async close() {
            server.closeAllConnections();
            await new Promise((resolve) => server.close(resolve));
        },
    };
}
