// A stand-in for the mapper's back end inside the test browser: answers calls and emits the game's events.
(() => {
  const calls = [];
  let maximized = false;
  const profile = "Time: 6 to 8\nSky info: clear\nYou see <b>Aric</b> & co. A Human Fighter.\n";
  const title = "\x1b[93m== THE BRISVANE ==\x1b[0m\r\n\x1b[36m1.\x1b[0m New game\r\n2. Load game\r\n3. Quit\r\n<img src=x onerror=alert(1)>\r\n> ";
  // Files beside the mapper, by bare name.
  const appFiles = {};
  // Status files by path; a test writes more of them, each write with a newer signature.
  const files = { "brv-map-profile.txt": { signature: "80:1700000000000", text: profile } };
  let written = 1700000000000;
  const writeFile = (path, text) => {
    written += 1000;
    files[path] = { signature: `${text.length}:${written}`, text };
  };
  const statusFileNames = ["brv-map-room.txt", "brv-map-profile.txt", "brv-map-stats.txt", "brv-map-inventory.txt", "brv-map-skills.txt"];
  const reply = (id, ok, value) => window.__brv.reply(id, ok, value);
  const emit = (name, payload) => window.__brv.emit(name, payload);
  const answers = {
    start_game: (message) => {
      reply(message.id, true, { running: true, path: "/opt/brv/brv" });
      emit("game-status", { running: true, message: "Connected to /opt/brv/brv", path: "/opt/brv/brv" });
      setTimeout(() => emit("game-output", title), 50);
    },
    write_game_input: (message) => {
      reply(message.id, true, null);
      if (message.args.input === "\r") emit("game-output", "\r\nYou chose a new game.\r\n");
    },
    status_file_signatures: (message) => reply(message.id, true, Object.fromEntries(statusFileNames.map((name) => [name, files[name]?.signature ?? null]))),
    read_text_file: (message) => reply(message.id, true, files[message.args.path]?.text ?? null),
    read_text_file_tail: (message) => reply(message.id, true, files[message.args.path]?.text.slice(-262144) ?? null),
    write_app_file: (message) => {
      appFiles[message.args.path] = message.args.content;
      reply(message.id, true, { path: `/stand-in/${message.args.path}` });
    },
    read_app_file: (message) => reply(message.id, true, appFiles[message.args.path] ?? null),
    is_maximized: (message) => reply(message.id, true, maximized),
    toggle_maximize: (message) => {
      maximized = !maximized;
      reply(message.id, true, null);
      emit("window-resized", { width: 1500, height: 920 });
    },
  };
  window.__standIn = { calls, files, appFiles, writeFile, emit };
  window.webkit = {
    messageHandlers: {
      brv: {
        postMessage(text) {
          const message = JSON.parse(text);
          calls.push(message);
          // A test may put its own answers first, for instance to reach a real game.
          const answer = window.__answerOverride?.[message.command] ?? answers[message.command];
          setTimeout(() => (answer ? answer(message) : reply(message.id, message.kind === "window", message.kind === "window" ? null : "unknown command")), 0);
        },
      },
    },
  };
})();
