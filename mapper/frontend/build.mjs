// Bundles the front end into dist/: the page, one script module, one style sheet, the fonts with their licences and the sound loops.
import * as esbuild from "esbuild";
import { copyFile, mkdir, readdir, readFile, rm, writeFile } from "node:fs/promises";
import path from "node:path";
import { fileURLToPath } from "node:url";

const root = path.dirname(fileURLToPath(import.meta.url));
const dist = path.join(root, "dist");
const licences = ["AlegreyaSans-OFL.txt", "Jost-OFL.txt", "Rye-OFL.txt"];

await rm(dist, { recursive: true, force: true });
const result = await esbuild.build({
  absWorkingDir: root,
  entryPoints: { index: "src/main.ts" },
  bundle: true,
  format: "esm",
  target: ["es2020", "safari15"],
  minify: true,
  sourcemap: false,
  legalComments: "none",
  outdir: "dist",
  entryNames: "assets/[name]-[hash]",
  assetNames: "fonts/[name]",
  loader: { ".woff2": "file", ".woff": "file" },
  metafile: true,
  logLevel: "warning",
});

const outputs = Object.keys(result.metafile.outputs).map((file) => path.relative(dist, path.join(root, file)).split(path.sep).join("/"));
const script = outputs.find((file) => file.startsWith("assets/") && file.endsWith(".js"));
const style = outputs.find((file) => file.startsWith("assets/") && file.endsWith(".css"));
if (!script || !style) throw new Error("the bundle lacks its script or its style sheet");

const page = (await readFile(path.join(root, "src/index.html"), "utf8"))
  .replace("%SCRIPT%", `/${script}`)
  .replace("%STYLE%", `/${style}`);
await writeFile(path.join(dist, "index.html"), page);

await mkdir(path.join(dist, "fonts"), { recursive: true });
for (const name of licences) await copyFile(path.join(root, "fonts", name), path.join(dist, "fonts", name));

// The music and horse loops are our own, made by media/make-media.mjs and committed with it.
await mkdir(path.join(dist, "media"), { recursive: true });
for (const name of (await readdir(path.join(root, "media"))).filter((file) => file.endsWith(".wav"))) await copyFile(path.join(root, "media", name), path.join(dist, "media", name));
