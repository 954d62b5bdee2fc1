#include "formats/WebPageAssets.h"

namespace linkmere {

// Colours meet WCAG AA contrast on both backgrounds. Sections and folders
// far from the screen are not drawn until they come near it, which keeps a
// page of many thousands of links quick; while searching, a section that
// holds no match is neither drawn nor read out. Printing opens every folder
// and shows each address after its name.
const std::string_view WebPageStyle = R"css(
:root{color-scheme:light dark;--bg:#fff;--fg:#1b1b1b;--muted:#565656;--link:#0b57d0;--visited:#6f2da8;--line:#d0d0d0;--focus:#b3261e;--field:#fff}
@media (prefers-color-scheme:dark){:root{--bg:#121212;--fg:#e6e6e6;--muted:#b4b4b4;--link:#8ab4f8;--visited:#d7aefb;--line:#444;--focus:#ffb4ab;--field:#1e1e1e}}
body{margin:0 auto;max-width:60rem;padding:0 1rem 2rem;background:var(--bg);color:var(--fg);font:1rem/1.5 system-ui,sans-serif}
header{position:sticky;top:0;background:var(--bg);padding:.5rem 0;border-bottom:1px solid var(--line)}
h1{font-size:1.6rem;margin:.5rem 0}
a{color:var(--link)}a:visited{color:var(--visited)}
:focus-visible{outline:3px solid var(--focus);outline-offset:2px}
ul{margin:0;padding-left:1.5rem}
main>ul{margin:1rem 0}
main>details{margin:1rem 0}
main>details,main>ul{content-visibility:auto;contain-intrinsic-size:auto 20rem}
details details{content-visibility:auto;contain-intrinsic-size:auto 10rem}
main>.empty{content-visibility:hidden;visibility:hidden;contain-intrinsic-size:0;margin:0}
main>details>summary{font-size:1.25rem}
details details{margin-left:1.5rem}
.searching li:not(.hit),.searching details:not(.hit){display:none}
summary{cursor:pointer;font-weight:bold}
code{font-size:.95em;overflow-wrap:anywhere}
li{overflow-wrap:anywhere}
form{display:flex;flex-wrap:wrap;gap:.5rem 1rem;align-items:center}
input{font:inherit;padding:.25rem .5rem;min-width:16rem;background:var(--field);color:var(--fg);border:1px solid var(--muted);border-radius:4px}
output,footer{color:var(--muted)}
footer{margin-top:2rem;font-size:.9rem}
@media print{header{position:static;border:0}form{display:none}main details,main>ul{content-visibility:visible}details::details-content{content-visibility:visible;display:block}main:not(.addresses) li>a[href]::after{content:" <" attr(href) ">";color:var(--muted)}}
)css";

}  // namespace linkmere
