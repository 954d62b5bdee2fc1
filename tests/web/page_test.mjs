// Checks a web page of favourites in Chromium: node page_test.mjs PAGE CASES
// CASES is a JSON file: {"total": N, "searches": [{"query": "...",
// "addresses": ["...", ...]}, ...]}, the addresses of the links each query
// must leave shown, each as often as it is on the page. Exits 1 with what
// failed; 0 when all holds.
import fs from "node:fs";
import { pathToFileURL } from "node:url";
import { axeSource, launchChromium, untilUnchanged } from "./browser.mjs";

const [pagePath, casesPath] = process.argv.slice(2);
const cases = JSON.parse(fs.readFileSync(casesPath, "utf8"));
const pageUrl = pathToFileURL(pagePath).href;
const failures = [];
const check = (condition, what) => {
  if (!condition) failures.push(what);
};

const { context, close } = await launchChromium();
const page = await context.newPage();
const consoleErrors = [];
page.on("console", (message) => {
  if (message.type() === "error" || message.type() === "warning") consoleErrors.push(message.text());
});
page.on("pageerror", (error) => consoleErrors.push(String(error)));
const requests = [];
context.on("request", (request) => requests.push(request.url()));

// Only the page's own kinds of element, so nothing from a name or address
// became markup, and no handler or script of theirs ran.
const foreignElements = () =>
  page.evaluate(() => {
    const allowed = new Set(["UL", "LI", "A", "DETAILS", "SUMMARY", "CODE"]);
    return Array.from(document.querySelector("main").querySelectorAll("*"))
      .filter((element) => !allowed.has(element.tagName))
      .map((element) => element.tagName);
  });
const pwned = () => page.evaluate(() => document.body.getAttribute("data-pwned"));
// The links shown once the page has stopped changing. (Without scripts
// nothing changes, and no frame callback would run.)
let scriptsRun = true;
const shownAddresses = async () => {
  if (scriptsRun) await page.evaluate(untilUnchanged, 2);
  return page.evaluate(() =>
    Array.from(document.querySelectorAll("main li"))
      .filter((item) => item.checkVisibility())
      .map((item) => {
        const anchor = item.querySelector("a");
        return anchor ? anchor.getAttribute("href") : item.querySelector("code").textContent;
      }),
  );
};
const countText = () => page.locator("#matches").textContent();
const sorted = (list) => [...list].sort();
const plural = (n) => (n === 1 ? " link" : " links");

try {
  await page.goto(pageUrl);
  check((await page.locator("h1").count()) === 1, "one heading of the first level");
  check((await page.locator("header, main, footer").count()) === 3, "the landmarks");
  check((await foreignElements()).length === 0, `elements from names or addresses: ${await foreignElements()}`);
  check((await pwned()) === null, `a script from a name or address ran: ${await pwned()}`);
  check(
    (await shownAddresses()).length === cases.total,
    `${cases.total} links shown at first, not ${(await shownAddresses()).length}`,
  );
  check((await countText()) === cases.total + plural(cases.total), `the first count: ${await countText()}`);

  // "/" reaches the search box from anywhere; typing filters; Esc clears.
  await page.locator("body").click({ position: { x: 1, y: 1 } });
  await page.keyboard.press("/");
  check(await page.evaluate(() => document.activeElement.id === "search"), "/ focuses the search box");
  const label = await page.evaluate(() => document.querySelector("#search").labels[0]?.textContent);
  check(label === "Search links", `the search box's label: ${label}`);
  // Folded folders that hold a match are opened by the search.
  await page.evaluate(() => document.querySelectorAll("details").forEach((folder) => (folder.open = false)));
  for (const search of cases.searches) {
    await page.locator("#search").fill("");
    await page.keyboard.type(search.query);
    const shown = await shownAddresses();
    check(
      JSON.stringify(sorted(shown)) === JSON.stringify(sorted(search.addresses)),
      `"${search.query}" shows ${JSON.stringify(sorted(shown))}, not ${JSON.stringify(sorted(search.addresses))}`,
    );
    const expectedCount = `${search.addresses.length} of ${cases.total}${plural(cases.total)} match`;
    check((await countText()) === expectedCount, `"${search.query}" counts "${await countText()}", not "${expectedCount}"`);
  }
  await page.keyboard.press("Escape");
  check((await page.locator("#search").inputValue()) === "", "Esc empties the search box");
  check((await countText()) === cases.total + plural(cases.total), `the count after Esc: ${await countText()}`);
  await page.evaluate(() => document.querySelectorAll("details").forEach((folder) => (folder.open = true)));
  check((await shownAddresses()).length === cases.total, "Esc leaves no link hidden");

  // Folding with the keyboard: Tab reaches the first folder; Enter folds
  // it and Space opens it again.
  let onSummary = false;
  for (let presses = 0; presses < 200 && !onSummary; presses++) {
    await page.keyboard.press("Tab");
    onSummary = await page.evaluate(() => document.activeElement.tagName === "SUMMARY");
  }
  check(onSummary, "Tab reaches a folder");
  if (onSummary) {
    const isOpen = () => page.evaluate(() => document.activeElement.parentElement.open);
    const inside = () =>
      page.evaluate(() => document.activeElement.parentElement.querySelector("li").checkVisibility());
    await page.keyboard.press("Enter");
    check(!(await isOpen()) && !(await inside()), "Enter folds the folder");
    // Printing shows what is folded, and each address after its link.
    await page.emulateMedia({ media: "print" });
    check(await inside(), "a folded folder's links are printed");
    const printed = await page.evaluate(() => {
      const main = document.querySelector("main");
      const anchor = main.querySelector("a[href]");
      const shown = main.classList.contains("addresses");
      const whenShown = getComputedStyle(anchor, "::after").content;
      main.classList.toggle("addresses", !shown);
      const whenNot = getComputedStyle(anchor, "::after").content;
      main.classList.toggle("addresses", shown);
      const href = anchor.getAttribute("href");
      return shown ? [whenShown, whenNot, href] : [whenNot, whenShown, href];
    });
    check(
      printed[0] === "none" && printed[1].includes(printed[2]),
      `the printed address, once only: ${printed[0]} / ${printed[1]}`,
    );
    await page.emulateMedia({ media: "screen" });
    await page.keyboard.press(" ");
    check((await isOpen()) && (await inside()), "Space opens the folder again");
  }

  // Accessibility, in the light and in the dark.
  await page.evaluate(axeSource());
  for (const colorScheme of ["light", "dark"]) {
    await page.emulateMedia({ colorScheme });
    const violations = await page.evaluate(async () => {
      const results = await window.axe.run(document, { resultTypes: ["violations"] });
      return results.violations.map((v) => `${v.id} (${v.nodes.length}): ${v.help}`);
    });
    check(violations.length === 0, `axe in ${colorScheme}: ${violations.join("; ")}`);
  }

  check((await pwned()) === null, `a script from a name or address ran: ${await pwned()}`);

  // Without scripts: every link there, every folder open, and no search box.
  const session = await context.newCDPSession(page);
  await session.send("Emulation.setScriptExecutionDisabled", { value: true });
  scriptsRun = false;
  await page.reload();
  check((await page.locator("#search").count()) === 0, "no search box without scripts");
  check((await shownAddresses()).length === cases.total, "every link shown without scripts");
  const closed = await page.evaluate(() => Array.from(document.querySelectorAll("details")).filter((d) => !d.open).length);
  check(closed === 0, `${closed} folders closed without scripts`);

  check(consoleErrors.length === 0, `the console: ${consoleErrors.join(" | ")}`);
  const foreign = requests.filter((url) => url !== pageUrl);
  check(foreign.length === 0, `requests beyond the page: ${foreign.join(" ")}`);
} finally {
  await close();
}

if (failures.length > 0) {
  console.error(failures.join("\n"));
  process.exit(1);
}
console.log("The page holds in Chromium.");
