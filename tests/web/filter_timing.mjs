// Times the web page's search in Chromium: node filter_timing.mjs PAGE
// Prints how long the page's script takes to start, and for each keystroke
// of a few searches the time from the keystroke to the next frame drawn
// (filtering, style, layout and paint) and until the page stopped changing,
// with the median and the slowest.
import { pathToFileURL } from "node:url";
import { launchChromium, untilUnchanged } from "./browser.mjs";

const [pagePath] = process.argv.slice(2);
const { context, close } = await launchChromium();
try {
  const page = await context.newPage();
  const loadStart = Date.now();
  await page.goto(pathToFileURL(pagePath).href, { timeout: 300000 });
  await page.waitForSelector("#search", { timeout: 300000 });
  console.log(`page loaded and its script started in ${Date.now() - loadStart} ms`);
  console.log(`count: ${await page.locator("#matches").textContent()}`);

  // Types `text` into the search box; gives the time to the next frame
  // drawn, the script's own part of it, and the time until the page stopped
  // changing (the parts off the screen are marked after the first frame).
  // The waiting is given to the page once, so that the whole measure is
  // taken inside it, with no round trip to this script in the middle.
  await page.evaluate(`window.untilUnchanged = ${untilUnchanged}`);
  const search = (text) =>
    page.evaluate(async (typed) => {
      const input = document.querySelector("#search");
      const start = performance.now();
      input.value = typed;
      input.dispatchEvent(new Event("input"));
      const script = performance.now() - start;
      await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
      const drawn = performance.now() - start;
      return [drawn, script, (await window.untilUnchanged(1)) - start];
    }, text);
  const timings = [];
  const settled = [];
  for (const query of ["news 1", "example", "zzzz", "caf"]) {
    for (let length = 1; length <= query.length; length++) {
      const typed = query.slice(0, length);
      const ms = await search(typed);
      timings.push(ms[0]);
      settled.push(ms[2]);
      console.log(
        `"${typed}": ${ms[0].toFixed(1)} ms (script ${ms[1].toFixed(1)}), settled ${ms[2].toFixed(1)} ms, ` +
          (await page.locator("#matches").textContent()),
      );
    }
    const clear = await search("");
    timings.push(clear[0]);
    settled.push(clear[2]);
    console.log(`cleared: ${clear[0].toFixed(1)} ms, settled ${clear[2].toFixed(1)} ms`);
  }
  const summary = (list) => {
    const sorted = [...list].sort((a, b) => a - b);
    return `median ${sorted[Math.floor(sorted.length / 2)].toFixed(1)} ms, slowest ${sorted.at(-1).toFixed(1)} ms`;
  };
  console.log(`per keystroke over ${timings.length}, to the next frame: ${summary(timings)}`);
  console.log(`per keystroke over ${settled.length}, until the whole page is marked: ${summary(settled)}`);
} finally {
  await close();
}
