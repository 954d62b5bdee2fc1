#include "generator/WebPageAssets.h"

namespace linkmere {

// The search box exists only where this runs, so the page without scripts
// shows no control that cannot work. Names and addresses are read from the
// page's text and never written back as markup. Each link's searchable text
// is folded once (letter case and accents removed), so a keystroke costs one
// pass of substring tests and touches only the items whose state changes.
const std::string_view WebPageScript = R"js(
"use strict";
(() => {
  const main = document.querySelector("main");
  const fold = (text) => text.normalize("NFD").replace(/\p{M}/gu, "").toLowerCase();

  const folders = Array.from(main.getElementsByTagName("details"));
  const folderIndex = new Map(folders.map((folder, i) => [folder, i]));
  const indexOf = (element) => (element ? folderIndex.get(element) ?? -1 : -1);
  const parentFolder = Int32Array.from(folders, (folder) => indexOf(folder.parentElement.closest("details")));

  const links = [];
  const texts = [];
  const owners = [];
  for (const item of main.getElementsByTagName("li")) {
    const anchor = item.getElementsByTagName("a")[0];
    links.push(item);
    texts.push(fold(item.textContent + "\n" + (anchor ? anchor.getAttribute("href") : "")));
    owners.push(indexOf(item.parentElement.closest("details")));
  }
  const linkShown = new Uint8Array(links.length).fill(1);
  const folderShown = new Uint8Array(folders.length).fill(1);
  const folderMark = new Uint32Array(folders.length);
  let pass = 0;

  const form = document.createElement("form");
  form.setAttribute("role", "search");
  const label = document.createElement("label");
  label.htmlFor = "search";
  label.textContent = "Search links";
  const input = document.createElement("input");
  input.type = "search";
  input.id = "search";
  input.autocomplete = "off";
  input.spellcheck = false;
  input.setAttribute("aria-keyshortcuts", "/");
  input.setAttribute("aria-describedby", "matches");
  const count = document.createElement("output");
  count.id = "matches";
  count.setAttribute("role", "status");
  form.append(label, input, count);
  form.addEventListener("submit", (event) => event.preventDefault());
  document.querySelector("header").append(form);

  const plural = (n) => (n === 1 ? " link" : " links");

  function filter(query) {
    const words = fold(query).split(/\s+/).filter(Boolean);
    pass += 1;
    let matches = 0;
    for (let i = 0; i < links.length; i++) {
      const text = texts[i];
      let hit = 1;
      for (const word of words) {
        if (!text.includes(word)) {
          hit = 0;
          break;
        }
      }
      if (hit !== linkShown[i]) {
        links[i].hidden = !hit;
        linkShown[i] = hit;
      }
      if (!hit) continue;
      matches += 1;
      for (let f = owners[i]; f >= 0 && folderMark[f] !== pass; f = parentFolder[f]) folderMark[f] = pass;
    }
    for (let f = 0; f < folders.length; f++) {
      const holds = words.length === 0 || folderMark[f] === pass ? 1 : 0;
      if (holds !== folderShown[f]) {
        folders[f].hidden = !holds;
        folderShown[f] = holds;
      }
      if (holds && words.length > 0 && !folders[f].open) folders[f].open = true;
    }
    count.textContent =
      words.length > 0 ? matches + " of " + links.length + plural(links.length) + " match" : links.length + plural(links.length);
  }

  input.addEventListener("input", () => filter(input.value));
  input.addEventListener("keydown", (event) => {
    if (event.key !== "Escape") return;
    event.preventDefault();
    input.value = "";
    filter("");
  });
  document.addEventListener("keydown", (event) => {
    if (event.key !== "/" || event.ctrlKey || event.metaKey || event.altKey) return;
    const target = event.target;
    if (target instanceof HTMLInputElement || target instanceof HTMLTextAreaElement || target.isContentEditable) return;
    event.preventDefault();
    input.focus();
  });
  window.addEventListener("beforeprint", () => {
    for (const folder of folders) folder.open = true;
  });
  filter("");
})();
)js";

}  // namespace linkmere
