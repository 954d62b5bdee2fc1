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

// axe-core's own script, to run inside a page as the browser's tools would
// (not as a script of the page, which its policy refuses).
export function axeSource() {
  const require = createRequire(import.meta.url);
  return fs.readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");
}
