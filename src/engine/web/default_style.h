#pragma once

namespace olvane {

// What every web page starts from: the layout library brings no style sheet of its own.
inline constexpr char DEFAULT_STYLE[] = R"css(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, form, hr, pre, blockquote, center, section, article,
header, footer, nav, main { display: block }
head, meta, title, link, style, script, input[type=hidden] { display: none }
body { margin: 8px }
p, ul, ol, dl, blockquote { margin: 1em 0 }
h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }
h1 { font-size: 2em; margin: .67em 0 }
h2 { font-size: 1.5em; margin: .83em 0 }
h3 { font-size: 1.17em; margin: 1em 0 }
small { font-size: .85em }
center, th { text-align: center }
pre { white-space: pre }
hr { margin: .5em 0; border-top: 1px solid gray }
a { color: #00e; text-decoration: underline }
ul, ol, dd { padding-left: 40px }
ul { list-style-type: disc }
ol { list-style-type: decimal }
li { display: list-item }
br { display: block }
img, input, button { display: inline-block }
input { width: 400px; height: 72px; vertical-align: middle }
input[type=checkbox] { width: 64px; height: 64px }
button, input[type=submit] { width: auto; height: auto; padding: 16px; background-color: silver; text-align: center }
input[type=submit]:before { content: attr(value) }
table { display: table; border-collapse: separate; border-spacing: 2px }
thead { display: table-header-group }
tbody { display: table-row-group }
tfoot { display: table-footer-group }
tr { display: table-row }
td, th { display: table-cell; padding: 1px; vertical-align: middle }
)css";

}  // namespace olvane
