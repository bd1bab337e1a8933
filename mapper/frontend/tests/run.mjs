// Type-checks, builds afresh, then runs the unit tests in Node and the page test in headless Chromium.
import { spawnSync } from "node:child_process";
import { readdirSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.dirname(here);
const run = (args) => spawnSync(process.execPath, args, { cwd: root, stdio: "inherit" }).status ?? 1;

for (const step of [[path.join("node_modules", "typescript", "bin", "tsc"), "--noEmit"], ["build.mjs"]]) {
  const status = run(step);
  if (status !== 0) process.exit(status);
}
const files = ["unit", "browser"].flatMap((folder) =>
  readdirSync(path.join(here, folder))
    .filter((name) => name.endsWith(".test.ts"))
    .sort()
    .map((name) => path.join("tests", folder, name)),
);
process.exit(run(["--import", "tsx", "--test", ...files]));
