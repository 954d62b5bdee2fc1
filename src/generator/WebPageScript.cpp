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
  const Marks = /\p{M}/gu;
  const NotAscii = /[^\x00-\x7f]/;
  const fold = (text) =>
    NotAscii.test(text) ? text.normalize("NFD").replace(Marks, "").toLowerCase() : text.toLowerCase();

  // One walk of the tree: every folder with the folder holding it and its
  // own links, every link with its folder and its searchable text.
  const folders = [];
  const parentFolder = [];
  const folderLinks = [];
  const rootLinks = [];
  const links = [];
  const texts = [];
  const owners = [];
  const visit = (element, folder) => {
    for (let child = element.firstElementChild; child; child = child.nextElementSibling) {
      if (child.tagName === "DETAILS") {
        folders.push(child);
        parentFolder.push(folder);
        folderLinks.push([]);
        visit(child, folders.length - 1);
      } else if (child.tagName === "UL") {
        for (let item = child.firstElementChild; item; item = item.nextElementSibling) {
          const last = item.lastElementChild;
          const address = last && last.tagName === "A" ? last.getAttribute("href") : "";
          (folder >= 0 ? folderLinks[folder] : rootLinks).push(links.length);
          links.push(item);
          texts.push(fold(item.textContent + "\n" + address));
          owners.push(folder);
        }
      }
    }
  };
  visit(main, -1);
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

  // While a search is on, only the links and folders marked as holding a
  // match show. Only what changed is marked again, the links of a folder
  // that shows no match not until it shows again, and ending the search
  // unmarks nothing: the fewer elements a keystroke changes, the sooner the
  // browser has drawn the result.
  const hits = new Uint8Array(links.length);
  const linkMarked = new Uint8Array(links.length);
  const folderMarked = new Uint8Array(folders.length);
  const markLink = (i) => {
    if (hits[i] === linkMarked[i]) return;
    links[i].classList.toggle("hit", hits[i] === 1);
    linkMarked[i] = hits[i];
  };
  const counted = (n) => n + (n === 1 ? " link" : " links");

  function filter(query) {
    const words = fold(query).split(/\s+/).filter(Boolean);
    main.classList.toggle("searching", words.length > 0);
    if (words.length === 0) {
      count.textContent = counted(links.length);
      return;
    }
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
      hits[i] = hit;
      if (!hit) continue;
      matches += 1;
      for (let f = owners[i]; f >= 0 && folderMark[f] !== pass; f = parentFolder[f]) folderMark[f] = pass;
    }
    rootLinks.forEach(markLink);
    for (let f = 0; f < folders.length; f++) {
      const holds = folderMark[f] === pass ? 1 : 0;
      if (holds !== folderMarked[f]) {
        folders[f].classList.toggle("hit", holds === 1);
        folderMarked[f] = holds;
      }
      if (!holds) continue;
      folderLinks[f].forEach(markLink);
      if (!folders[f].open) folders[f].open = true;
    }
    count.textContent = matches + " of " + counted(links.length) + " match";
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
