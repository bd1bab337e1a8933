// The game's own output replayed into the page: the Travel panel up the station's lift, and Nearby's names.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";
import type { Page } from "playwright-core";
import { calls, here, skip, withPage } from "./page.ts";

const ride = readFileSync(path.join(here, "../fixtures/station-lift-ride.txt"), "utf8");
const lift = ride.indexOf("\x1b[0;35m>\x1b[0mwz63\r\n\x1b[0;33m>\x1b[0mgmlift");
const [inTheSquare, toTheThirdFloor, upToTheFirst] = [ride.slice(0, lift), ride.slice(lift, ride.indexOf("\x1b[0;35m>\x1b[0mup")), ride.slice(ride.indexOf("\x1b[0;35m>\x1b[0mup"))];

// The room file as the game writes it, a record per room entered.
const record = (move: string | null, header: string, exits: string) => `${move ? `>${move}\n` : ""}[${header}]\n(no description captured)\n<Exits: ${exits}>\n\n`;
const square = record(null, "thornwick village - village square", "north, east, south, west");
const thirdFloor = record(null, "space station - lift - lift nexus 3rd floor", "north, up");

const emit = (page: Page, text: string) => page.evaluate((payload) => (window as unknown as { __standIn: { emit(n: string, p: string): void } }).__standIn.emit("game-output", payload), text);
const writeRoomFile = (page: Page, text: string) => page.evaluate((body) => (window as unknown as { __standIn: { writeFile(p: string, t: string): void } }).__standIn.writeFile("brv-map-room.txt", body), text);
const exitButtons = (page: Page) => page.locator(".travel-panel .exit-button").allInnerTexts();
const mapNames = (page: Page, room: string) =>
  page.waitForFunction((wanted) => document.querySelector(".map-title h2")?.textContent?.toLowerCase().endsWith(wanted), room, { timeout: 10_000 });
const showsExits = (page: Page, exits: string[]) =>
  page.waitForFunction((wanted) => [...document.querySelectorAll(".travel-panel .exit-button")].map((b) => b.textContent).join() === wanted, exits.join(), { timeout: 10_000 });

test("up the station's lift the Travel panel shows each floor's exits, drawn again when the room file catches up", { skip }, () =>
  withPage(async (page) => {
    await page.waitForSelector(".xterm");
    await writeRoomFile(page, square);
    await emit(page, inTheSquare);
    await mapNames(page, "village square");
    await showsExits(page, ["North", "West", "East", "South"]);

    // The game shows the lift before its room file names it: the panel keeps to the map's room meanwhile.
    await emit(page, toTheThirdFloor);
    await page.waitForFunction(() => document.querySelector(".xterm-rows")?.textContent?.includes("Lift Nexus 3rd Floor"));
    assert.deepEqual(await exitButtons(page), ["North", "West", "East", "South"]);
    await writeRoomFile(page, square + thirdFloor);
    await mapNames(page, "lift nexus 3rd floor");
    await showsExits(page, ["Up", "Exit"]);

    await emit(page, upToTheFirst);
    await page.waitForFunction(() => document.querySelector(".xterm-rows")?.textContent?.includes("Lift Nexus 1st Floor"));
    await showsExits(page, ["Down", "Exit"]);
  }),
);

test("Nearby's Get and Stow send a name the game colours word by word with its spaces", { skip }, () =>
  withPage(async (page) => {
    await page.waitForSelector(".xterm");
    await writeRoomFile(page, square);
    await emit(page, inTheSquare.replace(", a \x1b[0;33mcommon\x1b[0m \x1b[0;33mbandages\x1b[0m", ""));
    await page.waitForSelector(".travel-panel .nearby-row");
    assert.deepEqual(await page.locator(".travel-panel .nearby-name").allInnerTexts(), ["small pouch"]);
    await page.locator('.travel-panel .nearby-row .column-button[data-command="get small pouch"]').click();
    await page.locator('.travel-panel .nearby-row .column-button[data-command="stow small pouch"]').click();
    const typed = (await calls(page)).filter((call) => call.command === "write_game_input").map((call) => call.args.input);
    assert.deepEqual(typed.slice(-2), ["get small pouch\r", "stow small pouch\r"]);
  }),
);
