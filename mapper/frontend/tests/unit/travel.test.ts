// The Travel panel's lists: exits as a compass, the nearby items kept from the game's lines, and the horse and caravan.
import assert from "node:assert/strict";
import { test } from "node:test";
import { emptyMapState, newLocation, setExits } from "../../src/map/map-state.ts";
import { NearbyRooms } from "../../src/output/nearby-rooms.ts";
import { currentMountedTransportModeFromLatestBlock, mountedTransportActions, newMountState, parseStorageListing } from "../../src/travel/mounts.ts";
import { maybeSyncNearbyItemsFromOutput } from "../../src/travel/nearby-watcher.ts";
import { roomOfHeader } from "../../src/travel/room-match.ts";
import { chooseNearbyItems, layoutExits, travelExits } from "../../src/travel/travel-lists.ts";

const yellow = (text: string) => text.split(" ").map((word) => `\x1b[93m${word}\x1b[0m`).join(" ");
const blue = (text: string) => `\x1b[96m${text}\x1b[0m`;

test("exits: the compass, up and down, doorways and the rest", () => {
  const layout = layoutExits(["n", "east", "up", "path", "climb hole", "out"]);
  assert.deepEqual(layout.compass, [null, "n", null, null, null, "east", null, null, null]);
  assert.deepEqual(layout.vertical, ["up"]);
  assert.deepEqual(layout.doorways, ["out", "path"]);
  assert.deepEqual(layout.others, ["climb hole"]);
  const map = emptyMapState();
  const square = newLocation("village square", "thornwick village", 1);
  setExits(square, ["north", "south"]);
  map.locations.set("village square", square);
  map.currentLocation = "village square";
  assert.deepEqual(travelExits("[Thornwick Village - Village Square]\n<Exits: north, east, south, west>\n", map), ["north", "east", "south", "west"]);
  assert.deepEqual(travelExits("[Western Woods - Rat Hollow]\n<Exits: climb hole, south>\n", map), ["north", "south"], "a listing of another room gives the map room's exits");
});

function room(nearby = new NearbyRooms(), mounts = newMountState()) {
  let buffer = "";
  const deps = { nearby, mounts, terminalOutputBuffer: () => buffer, roomOf: () => "smithy", nowMs: () => 5_000 };
  return {
    nearby,
    mounts,
    feed(chunk: string) {
      buffer += chunk;
      return maybeSyncNearbyItemsFromOutput(deps, chunk.replace(/\x1b\[[0-9;]*m/g, ""));
    },
    get buffer() {
      return buffer;
    },
  };
}

const smithyListing = (items: string) => `[Thornwick Village - Smithy]\nAn anvil.\n<Exits: out>\nAlso here is, ${items}.\n`;

test("nearby items: a listing, a pick-up, a drop, and creatures left out", () => {
  const r = room();
  assert.equal(r.feed(smithyListing(`a ${yellow("longsword")}, a ${yellow("rusty spoon")}`)), true);
  assert.deepEqual(r.nearby.nearbyItemsVisibleByRoom.get("smithy"), ["longsword", "rusty spoon"]);
  r.feed(">get longsword\nYou pick up the longsword.\n");
  assert.deepEqual(r.nearby.nearbyItemsVisibleByRoom.get("smithy"), ["rusty spoon"]);
  r.feed(">drop lantern\nYou drop your lantern.\n");
  assert.deepEqual(r.nearby.nearbyItemsVisibleByRoom.get("smithy"), ["rusty spoon", "lantern"]);
  const map = emptyMapState();
  map.locations.set("smithy", newLocation("smithy", "thornwick village", 1));
  map.currentLocation = "smithy";
  const block = `${smithyListing(`a ${yellow("longsword")}, a ${yellow("rusty spoon")}`)}>get longsword\nYou pick up the longsword.\n>drop lantern\nYou drop your lantern.\n`;
  assert.deepEqual(chooseNearbyItems(block, block.replace(/\x1b\[[0-9;]*m/g, ""), map, r.nearby, []), ["rusty spoon", "lantern"]);
  const rat = room();
  rat.feed(smithyListing(`a ${blue("town guard")}, a ${yellow("lantern")}`));
  assert.deepEqual(rat.nearby.nearbyItemsVisibleByRoom.get("smithy"), ["lantern"]);
});

// The room lists a rusty spoon; narration leaves that list as it is, with nothing filed as moved.
const listedSpoon = ["rusty spoon"];
const itemLineCases: Array<{ id: string; lines: string; shown: string[] }> = [
  { id: "an arrow in the knee", lines: "Blood gushes around the shaft, soaking the ground.\nYou drop to one knee, gasping in agony.\n", shown: listedSpoon },
  { id: "acid spit, wrapped", lines: ", acid spit strikes your upper arm, the burn gnawing deep \nas you drop to one knee.\n", shown: listedSpoon },
  { id: "a coloured blow", lines: "\x1b[0;91mYou drop to one knee, struggling to rise.\x1b[0m\n", shown: listedSpoon },
  { id: "a boulder", lines: "and bone grinds as you are spun around by the giant's throw\nyou drop to one knee and heave yourself upright again.\n", shown: listedSpoon },
  { id: "a dropped guard", lines: "the flesh chars down toward the bone,\nyou drop your guard, arm trembling.\n", shown: listedSpoon },
  { id: "the occult tome", lines: ">read occult tome\nYou pick up the tome and the pages flicker open before you.\n", shown: listedSpoon },
  { id: "the book of gods", lines: "You pick up the book, it is a very well crafted book.\n", shown: listedSpoon },
  { id: "a road with no way past", lines: "and its branches tangled thick on either side. There is no way past it. The road leads\n", shown: listedSpoon },
  { id: "no one to repair", lines: "There is no one here who can repair that.\n", shown: listedSpoon },
  { id: "a drop", lines: ">drop lantern\nYou drop your lantern.\n", shown: ["rusty spoon", "lantern"] },
  { id: "a lit lantern dropped", lines: ">drop lantern\nYou drop your lantern and its light goes out\nYou drop your lantern.\n", shown: ["rusty spoon", "lantern"] },
  { id: "a pick-up", lines: ">get rusty spoon\nYou pick up the rusty spoon.\n", shown: [] },
  { id: "not there", lines: ">get rusty spoon\nThere is no rusty spoon here.\n", shown: [] },
];

test("nearby items: only the game's own drop, pick-up and missing lines move items, never narration", () => {
  const map = emptyMapState();
  map.locations.set("smithy", newLocation("smithy", "thornwick village", 1));
  map.currentLocation = "smithy";
  const listing = smithyListing(`a ${yellow("rusty spoon")}`);
  const shown = (raw: string, nearby: NearbyRooms) => chooseNearbyItems(raw, raw.replace(/\x1b\[[0-9;]*m/g, ""), map, nearby, []);
  for (const row of itemLineCases) {
    const watched = room();
    watched.feed(listing);
    watched.feed(row.lines);
    assert.deepEqual(shown(watched.buffer, watched.nearby), row.shown, `${row.id}: as the watcher keeps it`);
    const moved = (watched.nearby.nearbyItemsHidden.get("smithy") ?? []).length + (watched.nearby.nearbyItemsAdded.get("smithy") ?? []).length > 0;
    assert.equal(moved, row.shown !== listedSpoon, `${row.id}: whether anything is filed as moved`);
    const listedOnly = room();
    listedOnly.feed(listing);
    assert.deepEqual(shown(listing + row.lines, listedOnly.nearby), row.shown, `${row.id}: as the room's output reads`);
  }
});

test("horse and caravan: modes from the listing and the riding lines, the saddlebag listing", () => {
  const r = room();
  r.feed(smithyListing(`${blue("a horse")}`));
  assert.equal(currentMountedTransportModeFromLatestBlock(r.buffer, r.mounts.horseRidingState), "horse-mount");
  r.feed(">mount horse\nYou mount your horse.\n");
  assert.equal(r.mounts.horseRidingState, "yes");
  assert.equal(currentMountedTransportModeFromLatestBlock(r.buffer, r.mounts.horseRidingState), "horse-dismount");
  assert.equal(mountedTransportActions["horse-dismount"].actionCommand, "dismount horse");
  assert.equal(mountedTransportActions["caravan-dismount"].actionCommand, "dismount");
  const riding = room();
  riding.feed(smithyListing("a horse which you are riding"));
  assert.equal(riding.mounts.horseRidingState, "yes");
  assert.equal(currentMountedTransportModeFromLatestBlock(smithyListing("a horse which you are riding"), "unknown"), "horse-dismount");
  r.feed(`>rum saddlebag\nYou look in your horses saddlebag and see;\na \x1b[93mlantern\x1b[0m.\n`);
  assert.equal(r.mounts.saddlebagPanelOpen, true);
  assert.deepEqual(r.mounts.saddlebagItems, ["lantern"]);
  r.feed(">get lantern from saddlebag\nYou get your lantern from the saddlebag.\n");
  assert.deepEqual(r.mounts.saddlebagItems, []);
  r.feed(smithyListing("a rope"));
  assert.equal(r.mounts.saddlebagPanelOpen, false, "a listing with neither closes the list");
  assert.deepEqual(parseStorageListing(">look in caravan\nSome rope. A lantern.\n>"), ["rope", "lantern"]);
});

// The game's output for one station room, coloured as it prints it.
const stationRoom = (title: string, listing: string) =>
  `\x1b[0;94m[\x1b[0m\x1b[0;35m${title}\x1b[0m\x1b[0;94m]\r\n\x1b[0mA quiet room of the station.\r\n<Exits: south>\r\n\x1b[0m${listing}\r\n\x1b[0m\x1b[0;35m>\x1b[0m`;
const armouryListing = `Also here is, a \x1b[0;93mdagger\x1b[0m, a \x1b[0;93mblaster\x1b[0m, a \x1b[0;93mdagger sheath\x1b[0m.`;

test("nearby items: each listing is filed under the room of its own output, whichever room the map shows", () => {
  const map = emptyMapState();
  for (const key of ["docking corridor", "armoury"]) map.locations.set(key, newLocation(key, "first floor", 1));
  map.currentLocation = "docking corridor";
  const nearby = new NearbyRooms();
  let buffer = "";
  const deps = { nearby, mounts: newMountState(), terminalOutputBuffer: () => buffer, roomOf: (title: string | null) => roomOfHeader(title, map), nowMs: () => 5_000 };
  const feed = (chunk: string) => {
    buffer += chunk;
    return maybeSyncNearbyItemsFromOutput(deps, chunk.replace(/\x1b\[[0-9;]*m/g, ""));
  };
  // North into the Armoury: its output arrives while the map, polling the room file, still shows the corridor.
  feed(`n\r\n${stationRoom("Armoury", armouryListing)}`);
  map.currentLocation = "armoury";
  assert.deepEqual(nearby.nearbyItemsVisibleByRoom.get("armoury"), ["dagger", "blaster", "dagger sheath"]);
  assert.equal(nearby.nearbyItemsVisibleByRoom.get("docking corridor"), undefined, "nothing of the Armoury is filed under the corridor");
  // And back south, the corridor's output before the map follows.
  const corridor = stationRoom("Docking Corridor", "Also here is nothing.");
  feed(`s\r\n${corridor}`);
  assert.deepEqual(nearby.nearbyItemsVisibleByRoom.get("armoury"), ["dagger", "blaster", "dagger sheath"], "the corridor's empty listing leaves the Armoury's list");
  map.currentLocation = "docking corridor";
  feed("\r\n");
  assert.deepEqual(nearby.nearbyItemsVisibleByRoom.get("docking corridor") ?? [], []);
  const block = corridor.replace(/\x1b\[[0-9;]*m/g, "");
  assert.deepEqual(chooseNearbyItems(corridor, block, map, nearby, []), []);
  // A list kept for the room from another listing gives way to the block's own, the game's "nothing" too.
  nearby.storeListing("docking corridor", ["dagger"], "also here is, a dagger.");
  assert.deepEqual(chooseNearbyItems(corridor, block, map, nearby, []), []);
  const lantern = stationRoom("Docking Corridor", "Also here is, a \x1b[0;93mlantern\x1b[0m.");
  assert.deepEqual(chooseNearbyItems(lantern, lantern.replace(/\x1b\[[0-9;]*m/g, ""), map, nearby, []), ["lantern"]);
  // Unknown rooms get the key the room file will give them; a corridor titled by two names, its first.
  assert.equal(roomOfHeader("Medical bay", map), "medical bay");
  map.locations.set("western corridor", newLocation("western corridor", "first floor", 1));
  assert.equal(roomOfHeader("Western corridor - Docking Corridor", map), "western corridor");
  assert.equal(roomOfHeader("Alysi Village - East Entrance", map), "alysi village - east entrance");
  for (const key of ["open fields", "alysi village - mayors home"]) map.locations.set(key, newLocation(key, "somewhere", 1));
  assert.equal(roomOfHeader("Thornwick Caravan Route - Open Fields", map), "open fields");
  assert.equal(roomOfHeader("Alysi Village - Mayor's Home", map), "alysi village - mayors home");
  assert.equal(roomOfHeader(null, map), "docking corridor");
});
