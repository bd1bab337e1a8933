// The front end's entry module: styles, then the mapper's start-up.
import "@xterm/xterm/css/xterm.css";
import "./fonts.css";

const root = document.getElementById("app");
if (!root) throw new Error("Missing app root");
