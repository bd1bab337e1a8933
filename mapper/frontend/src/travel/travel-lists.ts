// What the Travel panel lists: the exits laid out as a compass, and the items lying in the current room.
import { normalizeExitCommandToken } from "../map/directions.ts";
import type { MapState } from "../map/map-state.ts";
import { parseLatestDisplayedExits } from "../map/room-blocks.ts";
import { extractAlsoHereLine } from "../output/coloured-text.ts";
import { readItemLine } from "../output/item-lines.ts";
import { parseAlsoHereItemsFromLatestBlock } from "../output/nearby-items.ts";
import type { NearbyRooms } from "../output/nearby-rooms.ts";
import type { HostileRow } from "../combat/hostiles.ts";
import { blockBelongsToCurrentRoom } from "./room-match.ts";

const compassCells = ["northwest", "north", "northeast", "west", null, "east", "southwest", "south", "southeast"] as const;
const shortForms: Record<string, string> = { n: "north", s: "south", e: "east", w: "west", ne: "northeast", nw: "northwest", se: "southeast", sw: "southwest", u: "up", d: "down" };
const verticals = ["up", "down"] as const;
const doorways = ["outside", "inside", "out", "in", "enter", "exit", "path", "door"] as const;
const directional = new Set<string>([...Object.keys(shortForms), ...Object.values(shortForms), ...doorways]);

export interface ExitLayout {
  compass: Array<string | null>;
  vertical: string[];
  doorways: string[];
  others: string[];
}

export function layoutExits(exits: readonly string[]): ExitLayout {
  const meaning = (exit: string) => shortForms[exit.toLowerCase()] ?? exit.toLowerCase();
  const first = (direction: string) => exits.find((exit) => meaning(exit) === direction) ?? null;
  return {
    compass: compassCells.map((cell) => (cell === null ? null : first(cell))),
    vertical: verticals.flatMap((direction) => first(direction) ?? []),
    doorways: doorways.flatMap((direction) => first(direction) ?? []),
    others: exits.filter((exit) => !directional.has(exit.toLowerCase())),
  };
}

// The exits of the latest listing, unless it is of another room than the map's current one.
export function travelExits(block: string, map: MapState): string[] {
  const room = map.currentLocation === null ? undefined : map.locations.get(map.currentLocation);
  const mapExits = (room?.exits ?? []).map(normalizeExitCommandToken).filter((exit) => exit !== "");
  const shown = parseLatestDisplayedExits(block);
  const hasTag = /<\s*exits\s*:/i.test(block);
  const chosen = hasTag && room && !blockBelongsToCurrentRoom(block, map) ? mapExits : shown.length > 0 ? shown : mapExits;
  return [...new Set(chosen)];
}

const collapsed = (text: string) => text.replace(/\s+/g, " ").trim().toLowerCase();

function blockEvents(block: string): Array<{ add: boolean; item: string }> {
  return block.split("\n").flatMap((line) => {
    const read = readItemLine(line);
    return read === null ? [] : [{ add: read.kind === "drop", item: read.item }];
  });
}

export function chooseNearbyItems(rawBlock: string, block: string, map: MapState, nearby: NearbyRooms, hostiles: readonly HostileRow[]): string[] {
  const room = map.currentLocation ?? "";
  const visible = nearby.nearbyItemsVisibleByRoom.get(room) ?? [];
  const hidden = nearby.nearbyItemsHidden.get(room) ?? [];
  const added = nearby.nearbyItemsAdded.get(room) ?? [];
  const adjusted = hidden.length > 0 || added.length > 0;
  const listed = /also here is/i.test(block);
  const listing = listed ? parseAlsoHereItemsFromLatestBlock(rawBlock) : visible;
  // A list kept from another listing than the block's own (even the game's word that the room holds
  // nothing) was filed from other output: the block's listing outweighs it.
  const stale = listed && nearby.nearbyItemsLastAlsoHereLine.get(room) !== collapsed(extractAlsoHereLine(block));
  const events = adjusted ? [] : blockEvents(block);
  let base: string[];
  if (listed && blockBelongsToCurrentRoom(block, map)) {
    if (adjusted) base = hidden.length > 0 || visible.length > 0 ? visible : added.length > 0 ? added : listing;
    else base = events.length > 0 || stale || (visible.length === 0 && listing.length > 0) ? listing : visible;
  } else if (listed) base = listing;
  else base = adjusted ? (visible.length > 0 ? visible : added) : visible;
  const items = [...base];
  const countIn = (list: readonly string[], item: string) => list.filter((other) => collapsed(other) === collapsed(item)).length;
  for (const event of events) {
    if (!event.add) {
      const at = items.findIndex((item) => collapsed(item) === collapsed(event.item));
      if (at >= 0) items.splice(at, 1);
    } else if (countIn(items, event.item) <= countIn(listing, event.item)) items.push(event.item);
  }
  const hostileNames = hostiles.map((row) => row.label.toLowerCase());
  return items.filter((item) => {
    const lower = collapsed(item);
    return !hostileNames.some((name) => name === lower || (!lower.includes(" ") && name.startsWith(`${lower} `)));
  });
}
