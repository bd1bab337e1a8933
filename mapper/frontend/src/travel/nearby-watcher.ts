// The output watcher that keeps each room's nearby items and the saddlebag listing in step with the game's lines.
import { containerCommandItemName } from "../output/item-names.ts";
import { currentRoomOutputFromRaw, extractAlsoHereLine, extractCurrentRoomRawOutput } from "../output/coloured-text.ts";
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
  currentRoom(): string | null;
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

// Runs the watcher over one stripped chunk; answers whether the third column should be redrawn.
export function maybeSyncNearbyItemsFromOutput(deps: NearbyWatcherDeps, strippedChunk: string): boolean {
  const { nearby, mounts } = deps;
  const buffer = deps.terminalOutputBuffer();
  const text = rejoined(strippedChunk, stripTerminalCodes(buffer.slice(-(strippedChunk.length + 4_000))));
  if (text === "") return false;
  const room = deps.currentRoom();
  let changed = false;
  let pickupSeen = false;
  let listingSeen = false;
  const caravanEcho = echoesCaravanLook(text);
  for (const rawLine of text.split("\n")) {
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
      if (room !== null) {
        nearby.forgetAdjustments(room);
        const items = parseAlsoHereItemsFromLatestBlock(extractCurrentRoomRawOutput(buffer));
        const listing = extractAlsoHereLine(currentRoomOutputFromRaw(buffer)).replace(/\s+/g, " ").toLowerCase();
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
    const drop = /^you drop (?:your )?(.+)\.$/i.exec(line);
    if (drop && room !== null) {
      if (!nearby.unhideNearbyItemForCurrentRoom(room, drop[1])) nearby.addNearbyItemForCurrentRoom(room, drop[1]);
      changed = true;
      continue;
    }
    const pick = /^you pick up (?:the )?(.+)\.$/i.exec(line);
    if (pick && room !== null) {
      nearby.consumePendingNearbyStowForItem(pick[1]);
      nearby.notePickup(pick[1], deps.nowMs());
      nearby.hideNearbyItemForCurrentRoom(room, pick[1]);
      pickupSeen = changed = true;
      continue;
    }
    const put = /^you put (?:your )?(.+?) in your .+\.$/i.exec(line);
    if (put) {
      if (nearby.takeRecentPickup(put[1], deps.nowMs())) pickupSeen = true;
      changed = true;
      continue;
    }
    if (removeFetchedItem(mounts, line)) {
      changed = true;
      continue;
    }
    const gone = /^there is no (.+) here\.$/i.exec(line);
    if (gone && room !== null) {
      nearby.pendingNearbyStowPickups.delete(containerCommandItemName(gone[1]).toLowerCase());
      nearby.hideNearbyItemForCurrentRoom(room, gone[1]);
      pickupSeen = changed = true;
    }
  }
  if (!pickupSeen && !listingSeen && room !== null) {
    const echoed = /^\s*>/m.test(text);
    const hasListing = nearby.nearbyItemsLastAlsoHereLine.has(room) || (echoed && extractAlsoHereLine(currentRoomOutputFromRaw(buffer)) !== "");
    if (hasListing) {
      const before = nearby.nearbyItemsVisibleByRoom.get(room) ?? [];
      const items = parseAlsoHereItemsFromLatestBlock(extractCurrentRoomRawOutput(buffer));
      const key = nearby.nearbyItemsLastAlsoHereLine.get(room) ?? "";
      const after = nearby.storeListing(room, items, key);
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
