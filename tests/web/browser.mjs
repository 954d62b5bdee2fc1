// Debian's Chromium, headless, driven by playwright-core: a fresh profile
// (its --user-data-dir, which playwright-core passes on) for every run, and
// nothing fetched in the background.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { createRequire } from "node:module";
import { chromium } from "playwright-core";

export const ChromiumProgram = "/usr/bin/chromium";

const Arguments = [
  "--headless",
  "--no-sandbox",
  "--disable-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
];

// The browser and a function that closes it and removes its profile.
export async function launchChromium(viewport = { width: 1000, height: 800 }) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "linkmere-chromium-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: ChromiumProgram,
    headless: true,
    args: Arguments,
    viewport,
  });
  const close = async () => {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { context, close };
}

// Run inside a page: resolves, with the page's clock, once `quietFrames`
// frames in a row have drawn with no attribute of the page's main part
// changed. A search marks the parts off the screen after its first frame.
export async function untilUnchanged(quietFrames) {
  const frame = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
  let changes = 0;
  const observer = new MutationObserver((records) => (changes += records.length));
  observer.observe(document.querySelector("main"), { attributes: true, subtree: true });
  let seen = -1;
  while (seen !== changes) {
    seen = changes;
    for (let drawn = 0; drawn < quietFrames; drawn++) await frame();
    changes += observer.takeRecords().length;
  }
  observer.disconnect();
  return performance.now();
}

// axe-core's own script, to run inside a page as the browser's tools would
// (not as a script of the page, which its policy refuses).
export function axeSource() {
  const require = createRequire(import.meta.url);
  return fs.readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");
}
