// The horse and caravan in the current room: riding, their labels and commands, and the saddlebag or caravan listing.
import { extractAlsoHereLine, extractCurrentRoomOutput, extractCurrentRoomRawOutput, extractYellowTextFromMatchingLines } from "../output/coloured-text.ts";
import { cleanupItemName, containerCommandItemName } from "../output/item-names.ts";
import { isLikelyPickupItem, isPlausibleItemPhrase } from "../output/nearby-items.ts";
import { stripTerminalCodes } from "../terminal-text.ts";

export type MountMode = "horse-mount" | "horse-dismount" | "caravan-mount" | "caravan-dismount";

export interface MountActions {
  actionLabel: string;
  actionCommand: string;
  storageLabel: string;
  openLabel: string;
  itemLabel: string;
  lookCommand: string;
  putCommand(item: string): string;
  getCommand(item: string): string;
}

const horse = { storageLabel: "Saddlebag", openLabel: "Saddlebag", itemLabel: "To Bag", lookCommand: "rum saddlebag", putCommand: (item: string) => `put ${item} in saddlebag`, getCommand: (item: string) => `get ${item} from saddlebag` };
const caravan = { storageLabel: "Caravan", openLabel: "Look in Caravan", itemLabel: "To Caravan", lookCommand: "look in caravan", putCommand: (item: string) => `put ${item} in caravan`, getCommand: (item: string) => `get ${item} from caravan` };

export const mountedTransportActions: Record<MountMode, MountActions> = {
  "horse-mount": { actionLabel: "Mount", actionCommand: "mount horse", ...horse },
  "horse-dismount": { actionLabel: "Dismount", actionCommand: "dismount horse", ...horse },
  "caravan-mount": { actionLabel: "Mount", actionCommand: "mount caravan", ...caravan },
  "caravan-dismount": { actionLabel: "Dismount", actionCommand: "dismount", ...caravan },
};

export type Riding = "unknown" | "yes" | "no";

export interface MountState {
  horseRidingState: Riding;
  saddlebagPanelOpen: boolean;
  saddlebagItems: string[];
  awaitingSaddlebagPayload: boolean;
}

export const newMountState = (): MountState => ({ horseRidingState: "unknown", saddlebagPanelOpen: false, saddlebagItems: [], awaitingSaddlebagPayload: false });

export function currentListing(terminalOutputBuffer: string): string {
  return extractAlsoHereLine(extractCurrentRoomOutput(stripTerminalCodes(extractCurrentRoomRawOutput(terminalOutputBuffer)))).toLowerCase();
}

export function currentMountedTransportModeFromLatestBlock(terminalOutputBuffer: string, riding: Riding): MountMode | null {
  const listing = currentListing(terminalOutputBuffer);
  const start = listing.indexOf("also here is,");
  if (start < 0) return null;
  const rest = listing.slice(start);
  const pick = (kind: "horse" | "caravan", using: string): MountMode | null => {
    if (!new RegExp(`\\ba ${kind}\\b`).test(rest)) return null;
    const usingIt = riding === "yes" || (riding === "unknown" && rest.includes(`a ${kind} which you are ${using}`));
    return `${kind}-${usingIt ? "dismount" : "mount"}`;
  };
  return pick("caravan", "driving") ?? pick("horse", "riding");
}

// The riding lines of the watcher; answers whether the line was one of them.
export function applyRidingLine(state: MountState, line: string): boolean {
  const lower = line.toLowerCase();
  if (lower === "you mount your horse." || /^you (?:start driving|drive|mount) your caravan\./.test(lower) || lower === "you climb onto the driver's seat and take the reins. the mules flick their ears.") {
    state.horseRidingState = "yes";
    return true;
  }
  if (lower === "you dismount your horse." || /^you (?:dismount|climb down from) (?:your )?caravan\./.test(lower) || lower.includes("you are no longer driving")) {
    state.horseRidingState = "no";
    state.saddlebagPanelOpen = false;
    return true;
  }
  return false;
}

export function applyListingLine(state: MountState, line: string): void {
  const lower = line.toLowerCase();
  if (lower.includes("a horse which you are riding") || lower.includes("a caravan which you are driving")) state.horseRidingState = "yes";
  else if (/\ba (?:horse|caravan)\b/.test(lower)) state.horseRidingState = "no";
  else state.saddlebagPanelOpen = false;
}

export const saddlebagLookLine = /you look in (?:the|your|my) saddlebag and see|you look in your horses saddlebag and see/i;
const caravanCommand = /^\s*>\s*look in caravan\s*$/im;
export const echoesCaravanLook = (chunk: string) => caravanCommand.test(chunk);

const payloadEnd = /^(?:\s*>|\s*\[[^\]\n]*\]|\s*<exits:)/im;

function payloadAfter(text: string, start: RegExp): string | null {
  const found = [...text.matchAll(start)].at(-1);
  if (!found) return null;
  const rest = text.slice(found.index + found[0].length);
  const end = payloadEnd.exec(rest);
  return end ? rest.slice(0, end.index) : rest;
}

const bagStart = /you look in your (?:horses )?saddlebag and see[;:]?[ \t]*/gi;
const caravanStart = /^\s*>\s*look in caravan[ \t]*\n?/gim;
const skippedLine = /^(?:you (?:mount|dismount|get|put|drop|pick up|look|stow|can|cannot|can't|successfully|fail)\b|(?:to|get|put|and then)\b)/i;

export function storageListingItems(listing: string): string[] {
  const lines = listing
    .split("\n")
    .map((line) => line.trim())
    .filter((line) => line !== "" && !skippedLine.test(line));
  return lines
    .join(" ")
    .split(".")
    .map((piece) => cleanupItemName(piece).replace(/^(?:a|an|the|some) /i, ""))
    .filter((item) => item !== "" && !item.startsWith(">") && item.toLowerCase() !== "rum saddlebag" && isPlausibleItemPhrase(item) && isLikelyPickupItem(item));
}

export function parseStorageListing(terminalOutputBuffer: string): string[] {
  const raw = terminalOutputBuffer.slice(-16_000);
  const stripped = stripTerminalCodes(raw);
  const plain = payloadAfter(stripped, caravanStart) ?? payloadAfter(stripped, bagStart);
  if (plain === null) return [];
  const rawPayload = payloadAfter(raw.replace(/\r\n?/g, "\n"), caravanStart) ?? payloadAfter(raw.replace(/\r\n?/g, "\n"), bagStart) ?? "";
  const yellow = extractYellowTextFromMatchingLines(rawPayload);
  return storageListingItems(yellow.trim() !== "" ? yellow : plain);
}

export function removeFetchedItem(state: MountState, line: string): boolean {
  const found = /^you get (?:your |the )?(.+?) from the (?:saddlebag|caravan)\.$/i.exec(line);
  if (!found) return false;
  const wanted = containerCommandItemName(found[1]).toLowerCase();
  const at = state.saddlebagItems.findIndex((item) => containerCommandItemName(item).toLowerCase() === wanted);
  if (at >= 0) state.saddlebagItems.splice(at, 1);
  return true;
}
