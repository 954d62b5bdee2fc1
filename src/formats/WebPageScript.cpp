#include "formats/WebPageAssets.h"

namespace linkmere {

// The search box exists only where this runs, so the page without scripts
// shows no control that cannot work. Names and addresses are read from the
// page's text and never written back as markup. Each link's searchable text
// is folded once (letter case and accents removed), so a keystroke costs one
// pass of substring tests; the page is then changed where the browser draws
// it at once, and everywhere else just after (see below).
const std::string_view WebPageScript = R"js(
"use strict";
(() => {
  const main = document.querySelector("main");
  const Marks = /\p{M}/gu;
  const NotAscii = /[^\x00-\x7f]/;
  const fold = (text) =>
    NotAscii.test(text) ? text.normalize("NFD").replace(Marks, "").toLowerCase() : text.toLowerCase();

  // One walk of the tree: the page's parts (each section, and the list of
  // links outside any), with the folders and links each holds; every folder
  // with the folder holding it, every link with its folder and its
  // searchable text.
  const parts = [];
  const partFolders = [];
  const partLinks = [];
  const folders = [];
  const parentFolder = [];
  const links = [];
  const texts = [];
  const owners = [];
  const addLinks = (list, folder, part) => {
    for (let item = list.firstElementChild; item; item = item.nextElementSibling) {
      const last = item.lastElementChild;
      const address = last && last.tagName === "A" ? last.getAttribute("href") : "";
      partLinks[part].push(links.length);
      links.push(item);
      texts.push(fold(item.textContent + "\n" + address));
      owners.push(folder);
    }
  };
  const addFolder = (element, folder, part) => {
    const added = folders.length;
    partFolders[part].push(added);
    folders.push(element);
    parentFolder.push(folder);
    for (let child = element.firstElementChild; child; child = child.nextElementSibling) {
      if (child.tagName === "DETAILS") addFolder(child, added, part);
      else if (child.tagName === "UL") addLinks(child, added, part);
    }
  };
  for (let child = main.firstElementChild; child; child = child.nextElementSibling) {
    if (child.tagName !== "DETAILS" && child.tagName !== "UL") continue;
    const part = parts.length;
    parts.push(child);
    partFolders.push([]);
    partLinks.push([]);
    if (child.tagName === "DETAILS") addFolder(child, -1, part);
    else addLinks(child, -1, part);
  }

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

  // The matches are found in arrays; marking them in the page is what takes
  // the browser time. So a keystroke folds away the parts that hold no match
  // and marks the links and folders of the parts the browser draws (those
  // near the screen: it skips the others); the other parts are marked in
  // slices just after, or at once when one comes near the screen first.
  // Only what changed is marked again.
  const hits = new Uint8Array(links.length);
  const holds = new Uint8Array(folders.length);
  const linkMarked = new Uint8Array(links.length);
  const folderMarked = new Uint8Array(folders.length);
  const partSearching = new Uint8Array(parts.length);
  const partSkipped = new Uint8Array(parts.length);
  const partMarkedPass = new Uint32Array(parts.length);
  let pass = 1;
  let searching = false;

  const holdsMatch = (part) =>
    parts[part].tagName === "DETAILS" ? holds[partFolders[part][0]] === 1 : partLinks[part].some((i) => hits[i] === 1);
  const markPart = (part) => {
    if (partMarkedPass[part] === pass) return;
    partMarkedPass[part] = pass;
    const on = searching ? 1 : 0;
    if (partSearching[part] !== on) {
      parts[part].classList.toggle("searching", searching);
      partSearching[part] = on;
    }
    if (!searching) return;
    for (const f of partFolders[part]) {
      if (holds[f] !== folderMarked[f]) {
        folders[f].classList.toggle("hit", holds[f] === 1);
        folderMarked[f] = holds[f];
      }
      if (holds[f] && !folders[f].open) folders[f].open = true;
    }
    // The links of a folder that shows no match wait until it shows again.
    for (const i of partLinks[part]) {
      if (hits[i] === linkMarked[i] || (owners[i] >= 0 && !holds[owners[i]])) continue;
      links[i].classList.toggle("hit", hits[i] === 1);
      linkMarked[i] = hits[i];
    }
  };
  let catchingUp = false;
  const catchUp = () => {
    const until = performance.now() + 8;
    let part = 0;
    while (part < parts.length && (partMarkedPass[part] === pass || performance.now() < until)) markPart(part++);
    catchingUp = part < parts.length;
    if (catchingUp) setTimeout(catchUp, 0);
  };
  // A browser that cannot tell which parts it skips has every part marked at once.
  const drawn = (element) =>
    typeof element.checkVisibility !== "function" || element.checkVisibility({ contentVisibilityAuto: true });
  parts.forEach((element, part) => {
    partSkipped[part] = drawn(element.firstElementChild) ? 0 : 1;
    element.addEventListener("contentvisibilityautostatechange", (event) => {
      partSkipped[part] = event.skipped ? 1 : 0;
      if (!event.skipped) markPart(part);
    });
  });
  const counted = (n) => n + (n === 1 ? " link" : " links");

  function filter(query) {
    const words = fold(query).split(/\s+/).filter(Boolean);
    pass += 1;
    searching = words.length > 0;
    let matches = 0;
    if (searching) {
      holds.fill(0);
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
        for (let f = owners[i]; f >= 0 && !holds[f]; f = parentFolder[f]) holds[f] = 1;
      }
    }
    for (let part = 0; part < parts.length; part++) {
      const empty = searching && !holdsMatch(part);
      if (parts[part].classList.contains("empty") !== empty) parts[part].classList.toggle("empty", empty);
      if (!partSkipped[part]) markPart(part);
    }
    if (!catchingUp) {
      catchingUp = true;
      setTimeout(catchUp, 0);
    }
    count.textContent = searching ? matches + " of " + counted(links.length) + " match" : counted(links.length);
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
    parts.forEach((_, part) => markPart(part));
    for (const folder of folders) folder.open = true;
  });
  count.textContent = counted(links.length);
})();
)js";

}  // namespace linkmere
