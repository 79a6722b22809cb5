import { withGame, phone } from "./harness.mjs";
const settings = { site: process.env.JALANAN_WEB_SITE, leaderboardProgram: process.env.JALANAN_LEADERBOARD_SERVER, query: "scene=Riding&seed=11" };
await withGame(settings, async (game) => {
  await game.waitForScene("Riding", 30000);
  await game.waitFor("start", async () => (await game.object("Player")).shown, 20000);
  await game.page.waitForTimeout(4500);
  const t0 = Date.now();
  const watch = (async () => { for (let i = 0; i < 25; ++i) { const p = await game.object("Player"); console.log(((Date.now()-t0)/1000).toFixed(1), (await game.object("Money Text")).text, (await game.object("Player HP Text")).text, p.x.toFixed(2), p.y.toFixed(2)); await game.page.waitForTimeout(1000); } })();
  await game.holdUntil({ x: phone.width / 2, y: 769 - 150 }, watch);
});
