// The map in headless Chromium: rooms drawn from the room file, stubs and buttons, auto travel, a whole map in a frame, and the terminal's width.
import assert from "node:assert/strict";
import { mkdirSync, readFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";
import type { Page } from "playwright-core";
import { calls, here, screenshots, skip, withPage } from "./page.ts";

const roomFile = "brv-map-room.txt";
const record = (move: string | null, header: string, exits: string) => `${move === null ? "" : `>${move}\n`}[${header}]\n(no description captured)\n<Exits: ${exits}>\n\n`;

async function writeRoomFile(page: Page, text: string): Promise<void> {
  await page.evaluate(([file, body]) => (window as unknown as { __standIn: { writeFile(p: string, t: string): void } }).__standIn.writeFile(file, body), [roomFile, text]);
}

const inputs = async (page: Page) => (await calls(page)).filter((call) => call.command === "write_game_input").map((call) => call.args.input);
const boxOf = (page: Page, room: string) => page.locator(`.room-node[data-room="${room}"]`);

test("a move in the room file draws the new room over the old one with its stubs and buttons", { skip }, () =>
  withPage(async (page) => {
    await page.waitForSelector(".map-empty");
    assert.equal(await page.locator(".map-title h2").innerText(), "No Map Drawn Yet");
    const forest = record(null, "thornwick woods - forest edge", "north, east");
    await writeRoomFile(page, forest);
    await page.waitForFunction(() => document.querySelector(".map-title h2")?.textContent === "Forest Edge");
    await writeRoomFile(page, forest + record("north", "thornwick woods - old mill path", "north, South, enter mill."));
    await page.waitForFunction(() => document.querySelector(".map-title h2")?.textContent === "Old Mill Path");
    assert.equal(await page.locator(".map-title p").innerText(), "thornwick woods");

    await page.waitForTimeout(400);
    const mill = (await boxOf(page, "old mill path").boundingBox())!;
    const edge = (await boxOf(page, "forest edge").boundingBox())!;
    const zoom = await page.locator(".map-plane").evaluate((plane) => new DOMMatrix(getComputedStyle(plane).transform).a);
    assert.ok(Math.abs(edge.x - mill.x) < 1, "the forest edge stands in the same column");
    assert.ok(Math.abs(edge.y - mill.y - 170 * zoom) < 1, "one cell south");
    assert.deepEqual(await page.locator(".exit-stub").allInnerTexts(), ["North ?", "Enter Mill ?"]);
    assert.equal(await boxOf(page, "old mill path").locator(".you-are-here").textContent(), "Current location");
    assert.equal(await boxOf(page, "old mill path").locator(".room-travel").count(), 0);
    assert.equal(await boxOf(page, "forest edge").locator(".room-travel").getAttribute("aria-label"), "Auto travel to forest edge");
    assert.equal(await boxOf(page, "forest edge").locator(".room-pin").getAttribute("aria-label"), "Add note for forest edge");

    await page.locator(".xterm").click();
    await page.locator(".map-stage").click({ position: { x: 20, y: 20 } });
    assert.ok(await page.evaluate(() => !!document.activeElement?.closest(".xterm")), "pressing the map leaves the keyboard with the terminal");

    mkdirSync(screenshots, { recursive: true });
    await page.screenshot({ path: path.join(screenshots, "mapper-map.png") });
  }),
);

test("auto travel types one step, then the next once the room file shows the move", { skip }, () =>
  withPage(async (page) => {
    await page.waitForSelector(".xterm");
    const walk =
      record(null, "thornwick village - village square", "east") +
      record("east", "thornwick village - mill lane", "west, north") +
      record("north", "thornwick village - old mill", "south") +
      record("south", "thornwick village - mill lane", "west, north") +
      record("west", "thornwick village - village square", "east");
    await writeRoomFile(page, walk);
    await page.waitForFunction(() => document.querySelector(".map-title h2")?.textContent === "Village Square");
    const before = (await inputs(page)).length;
    for (let i = 0; i < 4; i++) await page.locator('[aria-label="Zoom out"]').click();
    await page.waitForTimeout(400);
    await boxOf(page, "old mill").hover();
    await boxOf(page, "old mill").locator(".room-travel").click();
    await page.waitForFunction((n) => (window as unknown as { __standIn: { calls: Array<{ command: string }> } }).__standIn.calls.filter((c) => c.command === "write_game_input").length > n, before);
    assert.deepEqual((await inputs(page)).slice(before), ["east\r"]);
    assert.ok(await boxOf(page, "old mill").locator(".room-travel.active").count());
    await page.waitForTimeout(700);
    assert.deepEqual((await inputs(page)).slice(before), ["east\r"], "nothing more until the file moves");

    await writeRoomFile(page, walk + record("east", "thornwick village - mill lane", "west, north"));
    await page.waitForFunction((n) => (window as unknown as { __standIn: { calls: Array<{ command: string }> } }).__standIn.calls.filter((c) => c.command === "write_game_input").length > n + 1, before);
    assert.deepEqual((await inputs(page)).slice(before), ["east\r", "north\r"]);
  }),
);

// Rooms, each entered by an exit of the room before it, as one room file.
function walkedRoomFile(rooms: ReadonlyArray<{ name: string; exits: string[] }>): string {
  const opposite: Record<string, string> = { north: "south", south: "north", east: "west", west: "east", northeast: "southwest", southwest: "northeast", northwest: "southeast", southeast: "northwest", up: "down", down: "up" };
  let text = "";
  rooms.forEach((room, index) => {
    const before = rooms[index - 1]?.exits ?? [];
    const move = index === 0 ? null : (before.find((exit) => room.exits.includes(opposite[exit])) ?? before[0] ?? "north");
    text += record(move, `brisvane - ${room.name}`, room.exits.join(", "));
  });
  return text;
}

// Every room of the game's shipped room source.
function shippedRooms(): Array<{ name: string; exits: string[] }> {
  const source = readFileSync(path.resolve(here, "../../../../game/data/locations"), "utf8");
  return [...source.matchAll(/location = "([^"]+)";\s*\n[^\n]*Exits: "\), (.*)\n/g)].map((match) => ({
    name: match[1],
    exits: [...match[2].matchAll(/dye::yellow\("([^"]+)"\)/g)].map((exit) => exit[1]),
  }));
}

// A town of streets on a square grid, walked east along one row and west along the next.
function townRoomFile(count: number): string {
  const width = Math.ceil(Math.sqrt(count));
  const rows = Math.ceil(count / width);
  let text = "";
  for (let index = 0; index < count; index++) {
    const row = Math.floor(index / width);
    const column = row % 2 === 0 ? index % width : width - 1 - (index % width);
    const exits = [row > 0 && "north", row + 1 < rows && "south", column > 0 && "west", column + 1 < width && "east"].filter((exit): exit is string => !!exit);
    const move = index === 0 ? null : index % width === 0 ? "south" : row % 2 === 0 ? "east" : "west";
    text += record(move, `brisvane - street ${row} by ${column}`, exits.join(", "));
  }
  return text;
}

// Opening and closing the pin editor redraws the whole stage; the best of several rounds must fit one frame.
async function expectRedrawInOneFrame(page: Page, text: string, rooms: number): Promise<void> {
  await page.waitForSelector(".xterm");
  await writeRoomFile(page, text);
  await page.waitForSelector(".room-node.current");
  await page.waitForTimeout(500);
  const drawn = await page.locator(".room-node").count();
  const times = await page.evaluate(() => {
    const spent: number[] = [];
    for (let round = 0; round < 6; round++) {
      const start = performance.now();
      const pin = document.querySelector<HTMLButtonElement>(".room-node.current .room-pin");
      pin?.click();
      void document.body.offsetHeight;
      spent.push(performance.now() - start);
      document.querySelector<HTMLButtonElement>(".pin-editor-close")?.click();
    }
    return spent;
  });
  assert.equal(await page.locator(".room-node").count(), drawn);
  const best = Math.min(...times);
  assert.ok(best < 16, `a redraw of ${rooms} rooms took ${best.toFixed(1)} ms`);
  // Only the rooms near the stage are in the page.
  const stage = (await page.locator(".map-stage").boundingBox())!;
  const boxes = await page.locator(".room-node").evaluateAll((nodes) => nodes.map((node) => node.getBoundingClientRect().toJSON() as DOMRect));
  const reach = 2 * 290;
  assert.ok(boxes.every((box) => box.right > stage.x - reach && box.x < stage.x + stage.width + reach && box.bottom > stage.y - reach && box.y < stage.y + stage.height + reach));
}

test("a map of every shipped room is laid out and drawn within one frame", { skip }, () =>
  withPage(async (page) => {
    const rooms = shippedRooms();
    assert.ok(rooms.length > 150, `the shipped file has ${rooms.length} rooms`);
    await expectRedrawInOneFrame(page, walkedRoomFile(rooms), rooms.length);
  }),
);

test("a town of 1,200 streets is drawn within one frame", { skip }, () =>
  withPage(async (page) => {
    await expectRedrawInOneFrame(page, townRoomFile(1_200), 1_200);
    const street = await page.locator(".room-node").count();
    assert.ok(street > 0 && street < 1_200, `${street} of the streets are in the page`);
    await page.setViewportSize({ width: 2_400, height: 1_500 });
    await page.waitForFunction((before) => document.querySelectorAll(".room-node").length > before, street);
  }),
);

test("at 1600 pixels the terminal holds the game's 90 columns, and the font buttons still change it", { skip }, () =>
  withPage(
    async (page) => {
      await page.waitForSelector(".xterm");
      const lastSize = async () => (await calls(page)).filter((call) => call.command === "resize_game_terminal").at(-1)?.args as { cols: number } | undefined;
      await page.waitForFunction(() => (window as unknown as { __standIn: { calls: Array<{ command: string }> } }).__standIn.calls.some((c) => c.command === "resize_game_terminal"));
      await page.waitForTimeout(300);
      const start = (await lastSize())!.cols;
      assert.ok(start >= 90, `${start} columns`);
      const rightEdges = await page.locator(".tab-row, .tab-rail, .side-footer").evaluateAll((parts) => parts.map((part) => part.getBoundingClientRect().right));
      assert.ok(rightEdges.every((right) => right <= 1600), "the narrower side panel keeps its tabs inside the window");
      for (let i = 0; i < 3; i++) await page.locator('[aria-label="Make console text smaller"]').click();
      await page.waitForTimeout(300);
      assert.equal(await page.locator(".font-size").innerText(), "11px");
      const smaller = (await lastSize())!.cols;
      assert.ok(smaller > start, `${smaller} columns at 11px`);
      for (let i = 0; i < 4; i++) await page.locator('[aria-label="Make console text bigger"]').click();
      await page.waitForTimeout(300);
      assert.equal(await page.locator(".font-size").innerText(), "15px");
      assert.ok((await lastSize())!.cols >= 90);
    },
    { width: 1600, height: 1000 },
  ),
);
