// Drives the bridge from the page: starts the game, checks refusals, types, and reports to a status file.
const pending = new Map();
let nextId = 1;
let output = "";
let ended = false;
const checks = [];

window.__brv = {
  reply(id, ok, value) {
    const p = pending.get(id);
    if (!p) return;
    pending.delete(id);
    ok ? p.resolve(value) : p.reject(value);
  },
  emit(name, payload) {
    if (name === "game-output") {
      output += payload;
      document.getElementById("out").textContent = output.slice(-4000);
    } else if (name === "game-status") {
      document.getElementById("status").textContent = payload.message;
      if (!payload.running && payload.path) ended = true;
    }
  },
};

// The back end answers through the message's own reply: `{id, ok, value}` as JSON text.
function post(text) {
  window.webkit.messageHandlers.brv.postMessage(text).then((answer) => {
    if (typeof answer !== "string") return;
    const { id, ok, value } = JSON.parse(answer);
    window.__brv.reply(id, ok, value);
  });
}

function call(kind, command, args = {}) {
  const id = nextId++;
  return new Promise((resolve, reject) => {
    pending.set(id, { resolve, reject });
    post(JSON.stringify({ id, kind, command, args }));
  });
}

// A message as given, answered under the id it carries.
function raw(id, text) {
  return new Promise((resolve, reject) => {
    pending.set(id, { resolve, reject });
    post(text);
  });
}

async function check(name, promise, expectOk, test = () => true) {
  let ok = false;
  let value;
  try {
    value = await promise;
    ok = true;
  } catch (e) {
    value = e;
  }
  const passed = ok === expectOk && test(value);
  checks.push(`${passed ? "pass" : "FAIL"} ${name}: ${JSON.stringify(value)}`);
  document.getElementById("checks").textContent = checks.join("\n");
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function main() {
  const before = localStorage.getItem("brv-standin-runs");
  localStorage.setItem("brv-standin-runs", String(Number(before || 0) + 1));
  checks.push(`pass local storage: ${localStorage.getItem("brv-standin-runs")}`);
  await check("start_game", call("invoke", "start_game", { cols: 100, rows: 30 }), true, (v) => v.running === true);
  await check("outside path refused", call("invoke", "read_text_file", { path: "/etc/passwd" }), false);
  await check("argument error", call("invoke", "resize_game_terminal", { cols: 80 }), false, (v) => v.includes("`rows`"));
  await check("unknown command", call("invoke", "Start_Game"), false);
  await check("folder part refused", call("invoke", "read_text_file", { path: "sub/../brv-map-room.txt" }), false, (v) => v.startsWith("Access"));
  const cut = nextId++;
  await check("cut message answered", raw(cut, `{"id":${cut},"kind":"invoke","command":"stop_ga`), false, (v) => v.includes("not valid JSON"));
  const deep = nextId++;
  const nested = "[".repeat(100000) + "]".repeat(100000);
  await check("deep message answered", raw(deep, `{"id":${deep},"kind":"invoke","command":"write_game_input","args":${nested}}`), false, (v) => v.includes("nested too deeply"));
  await check("text id answered", raw("s1", JSON.stringify({ id: "s1", kind: "invoke", command: "stop_game" })), false, (v) => v.includes("must be a number"));
  await check("is_maximized", call("window", "is_maximized"), true, (v) => typeof v === "boolean");
  await check("bad edge", call("window", "start_resize_dragging", { direction: "Up" }), false);
  await check("resize", call("invoke", "resize_game_terminal", { cols: 100, rows: 30 }), true);
  await sleep(3000);
  for (let i = 0; i < 10 && !ended; i++) {
    await call("invoke", "write_game_input", { input: i === 0 ? "3\r" : "\r" }).catch(() => {});
    await sleep(1500);
  }
  checks.push(`${ended ? "pass" : "FAIL"} game ended after input`);
  // Every navigation away from our own page is refused: the page stays and goes on with its checks.
  for (const target of ["file:///etc/hostname", "data:text/html,elsewhere", "about:blank", "brv://other/index.html"]) {
    location.href = target;
    await sleep(700);
  }
  checks.push(`${location.href.startsWith("brv://app/") ? "pass" : "FAIL"} navigations away refused`);
  checks.push(`${window.open("brv://app/index.html") === null ? "pass" : "FAIL"} no new window`);
  // Large answers one after another, of a status file the ended game no longer writes: the check script
  // measures the mapper's memory from the marker on.
  const large = "x".repeat(512 * 1024);
  await call("invoke", "write_text_file", { path: "brv-map-skills.txt", content: large });
  await call("invoke", "write_text_file", { path: "brv-map-inventory.txt", content: "answers-begin\n" });
  await sleep(3000);
  let same = 0;
  for (let i = 0; i < 200; i++) if ((await call("invoke", "read_text_file", { path: "brv-map-skills.txt" })) === large) same++;
  checks.push(`${same === 200 ? "pass" : "FAIL"} 200 large answers: ${same} whole`);
  document.getElementById("checks").textContent = checks.join("\n");
  const report = checks.join("\n") + "\nbridge-done\n";
  await call("invoke", "write_text_file", { path: "brv-map-inventory.txt", content: report });
}

main();
