// Pictures of a web page in Chromium, in the light and in the dark:
//   node screenshot.mjs PAGE LIGHT.png DARK.png
import { pathToFileURL } from "node:url";
import { launchChromium } from "./browser.mjs";

const [pagePath, lightPicture, darkPicture] = process.argv.slice(2);
const { context, close } = await launchChromium({ width: 800, height: 640 });
try {
  const page = await context.newPage();
  await page.goto(pathToFileURL(pagePath).href);
  for (const [colorScheme, picture] of [
    ["light", lightPicture],
    ["dark", darkPicture],
  ]) {
    await page.emulateMedia({ colorScheme });
    await page.screenshot({ path: picture });
    console.log(`Wrote ${picture}`);
  }
} finally {
  await close();
}
