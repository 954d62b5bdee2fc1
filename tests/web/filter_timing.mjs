// Times the web page's search in Chromium: node filter_timing.mjs PAGE
// Prints how long the page's script takes to start, and for each keystroke
// of a few searches the time from the keystroke to the next frame drawn
// (filtering, style, layout and paint), with the median and the slowest.
import { pathToFileURL } from "node:url";
import { launchChromium } from "./browser.mjs";

const [pagePath] = process.argv.slice(2);
const { context, close } = await launchChromium();
try {
  const page = await context.newPage();
  const loadStart = Date.now();
  await page.goto(pathToFileURL(pagePath).href, { timeout: 300000 });
  await page.waitForSelector("#search", { timeout: 300000 });
  console.log(`page loaded and its script started in ${Date.now() - loadStart} ms`);
  console.log(`count: ${await page.locator("#matches").textContent()}`);

  const timings = [];
  for (const query of ["news 1", "example", "zzzz", "caf"]) {
    for (let length = 1; length <= query.length; length++) {
      const typed = query.slice(0, length);
      const ms = await page.evaluate(async (text) => {
        const input = document.querySelector("#search");
        const start = performance.now();
        input.value = text;
        input.dispatchEvent(new Event("input"));
        const script = performance.now() - start;
        await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
        return [performance.now() - start, script];
      }, typed);
      timings.push(ms[0]);
      console.log(`"${typed}": ${ms[0].toFixed(1)} ms (script ${ms[1].toFixed(1)}), ${await page.locator("#matches").textContent()}`);
    }
    const clear = await page.evaluate(async () => {
      const input = document.querySelector("#search");
      const start = performance.now();
      input.value = "";
      input.dispatchEvent(new Event("input"));
      await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
      return performance.now() - start;
    });
    timings.push(clear);
    console.log(`cleared: ${clear.toFixed(1)} ms`);
  }
  timings.sort((a, b) => a - b);
  const median = timings[Math.floor(timings.length / 2)];
  console.log(
    `per keystroke over ${timings.length}: median ${median.toFixed(1)} ms, slowest ${timings.at(-1).toFixed(1)} ms`,
  );
} finally {
  await close();
}
