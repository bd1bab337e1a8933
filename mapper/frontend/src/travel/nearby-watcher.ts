// The output watcher that keeps each room's nearby items and the saddlebag listing in step with the game's lines.
import { containerCommandItemName } from "../output/item-names.ts";
import { extractAlsoHereLine, extractCurrentRoomRawOutput } from "../output/coloured-text.ts";
import { type ItemLine, readItemLine } from "../output/item-lines.ts";
import { parseAlsoHereItemsFromLatestBlock } from "../output/nearby-items.ts";
import type { NearbyRooms } from "../output/nearby-rooms.ts";
import { stripTerminalCodes } from "../terminal-text.ts";
import {
  applyListingLine,
  applyRidingLine,
  echoesCaravanLook,
  type MountState,
  parseStorageListing,
  removeFetchedItem,
  saddlebagLookLine,
} from "./mounts.ts";

export interface NearbyWatcherDeps {
  nearby: NearbyRooms;
  mounts: MountState;
  terminalOutputBuffer(): string;
  // The map's key for the room a room title names; without one, the map's current room. The map follows
  // the room file, polled, so output of a room just entered arrives before the map is there.
  roomOf(header: string | null): string | null;
  nowMs(): number;
}

// A line split across chunks is joined again, unless the chunk plainly starts a line of its own.
function rejoined(chunk: string, bufferStripped: string): string {
  const text = chunk.replace(/\r\n?/g, "\n");
  if (!bufferStripped.endsWith(text)) return text;
  const before = bufferStripped.slice(0, bufferStripped.length - text.length);
  const lineStart = before.slice(before.lastIndexOf("\n") + 1);
  if (lineStart.trim() === "" || /^\s*[>[<A-Z]/.test(text)) return text;
  return lineStart + text;
}

const echoedLook = /^\s*>\s*(?:rum saddlebag|look in caravan)\s*$/i;

// As far back as the Travel panel looks for the room's block.
const blockSpan = 20_000;

// The title of the latest room block, when the tail holds one: the block then starts with its title line.
function latestTitle(latest: string, tail: string): string | null {
  if (latest === tail) return null;
  const end = latest.indexOf("\n");
  const first = stripTerminalCodes(end < 0 ? latest : latest.slice(0, end)).trim();
  return first.startsWith("[") && first.endsWith("]") ? first.slice(1, -1).trim() : null;
}

// A drop brings back an item picked up here, else adds it; a pick-up or the game's word that the item is
// not here takes it from the room and settles a stow typed for it.
function applyItemLine({ nearby, nowMs }: NearbyWatcherDeps, room: string, { kind, item }: ItemLine): void {
  if (kind === "drop") {
    if (!nearby.unhideNearbyItemForCurrentRoom(room, item)) nearby.addNearbyItemForCurrentRoom(room, item);
    return;
  }
  if (kind === "pickup") {
    nearby.consumePendingNearbyStowForItem(item);
    nearby.notePickup(item, nowMs());
  } else nearby.pendingNearbyStowPickups.delete(containerCommandItemName(item).toLowerCase());
  nearby.hideNearbyItemForCurrentRoom(room, item);
}

// Runs the watcher over one stripped chunk; answers whether the third column should be redrawn.
export function maybeSyncNearbyItemsFromOutput(deps: NearbyWatcherDeps, strippedChunk: string): boolean {
  const { nearby, mounts } = deps;
  const buffer = deps.terminalOutputBuffer();
  const text = rejoined(strippedChunk, stripTerminalCodes(buffer.slice(-(strippedChunk.length + 4_000))));
  if (text === "") return false;
  // Lines belong to the room whose title came last before them: the latest block's room, or for lines
  // ahead of that title in this chunk, the room the map still shows.
  const tail = buffer.slice(-blockSpan);
  const latest = extractCurrentRoomRawOutput(tail);
  const title = latestTitle(latest, tail);
  const latestRoom = deps.roomOf(title);
  let plain: string | undefined;
  const latestPlain = () => (plain ??= stripTerminalCodes(latest));
  const titleAt = title === null ? 0 : text.length - latestPlain().replace(/\r\n?/g, "\n").length;
  const earlierRoom = titleAt > 0 ? deps.roomOf(null) : latestRoom;
  let lineAt = 0;
  let changed = false;
  let pickupSeen = false;
  let listingSeen = false;
  const caravanEcho = echoesCaravanLook(text);
  for (const rawLine of text.split("\n")) {
    const room = lineAt < titleAt ? earlierRoom : latestRoom;
    lineAt += rawLine.length + 1;
    const line = rawLine.trim();
    if (line === "") continue;
    if (mounts.awaitingSaddlebagPayload && line.startsWith(">") && !echoedLook.test(line)) mounts.awaitingSaddlebagPayload = false;
    const lower = line.toLowerCase();
    if (applyRidingLine(mounts, line)) {
      changed = true;
      continue;
    }
    if (/^also here is/.test(lower)) {
      applyListingLine(mounts, line);
      listingSeen = true;
      // A listing of a block already left is not read: its lines are gone from the latest block.
      if (room !== null && room === latestRoom) {
        nearby.forgetAdjustments(room);
        const items = parseAlsoHereItemsFromLatestBlock(latest);
        const listing = extractAlsoHereLine(latestPlain()).replace(/\s+/g, " ").toLowerCase();
        nearby.storeListing(room, items, listing !== "" ? listing : line);
      }
      nearby.pendingNearbyStowPickups.clear();
      changed = true;
      continue;
    }
    if (saddlebagLookLine.test(line) || (/^some .*\.$/i.test(line) && caravanEcho)) {
      mounts.awaitingSaddlebagPayload = true;
      mounts.saddlebagItems = parseStorageListing(buffer);
      mounts.saddlebagPanelOpen = true;
      changed = true;
      continue;
    }
    const stow = /^>?\s*stow (.+)$/i.exec(line);
    if (stow) {
      nearby.noteStow(stow[1]);
      continue;
    }
    const itemLine = readItemLine(line);
    if (itemLine && room !== null) {
      applyItemLine(deps, room, itemLine);
      if (itemLine.kind !== "drop") pickupSeen = true;
      changed = true;
      continue;
    }
    const put = /^you put (?:your )?(.+?) in your .+\.$/i.exec(line);
    if (put) {
      if (nearby.takeRecentPickup(put[1], deps.nowMs())) pickupSeen = true;
      changed = true;
      continue;
    }
    if (removeFetchedItem(mounts, line)) changed = true;
  }
  if (!pickupSeen && !listingSeen && latestRoom !== null) {
    const echoed = /^\s*>/m.test(text);
    const hasListing = nearby.nearbyItemsLastAlsoHereLine.has(latestRoom) || (echoed && extractAlsoHereLine(latestPlain()) !== "");
    if (hasListing) {
      const before = nearby.nearbyItemsVisibleByRoom.get(latestRoom) ?? [];
      const items = parseAlsoHereItemsFromLatestBlock(latest);
      const key = nearby.nearbyItemsLastAlsoHereLine.get(latestRoom) ?? "";
      const after = nearby.storeListing(latestRoom, items, key);
      if (after.length !== before.length || after.some((item, i) => item !== before[i])) changed = true;
    }
  }
  if (mounts.awaitingSaddlebagPayload) {
    const items = parseStorageListing(buffer);
    const empty = /your saddlebags? (?:is|are) empty|there is nothing in caravan/i.test(text);
    if (items.length > 0 || /^\s*>/m.test(text) || empty) mounts.saddlebagItems = items;
    if (empty) mounts.awaitingSaddlebagPayload = false;
  }
  return changed;
}
