// The direction vocabulary of the room file: compass order, aliases, opposites and the two token normalisers.
import { remembered } from "./remembered.ts";

export const compassDirections = ["north", "northeast", "east", "southeast", "south", "southwest", "west", "northwest", "up", "down"] as const;
const compassSet: ReadonlySet<string> = new Set(compassDirections);

export function isCompass(name: string): boolean {
  return compassSet.has(name);
}

const aliases: ReadonlyMap<string, string> = new Map([
  ["n", "north"],
  ["ne", "northeast"],
  ["e", "east"],
  ["se", "southeast"],
  ["s", "south"],
  ["sw", "southwest"],
  ["w", "west"],
  ["nw", "northwest"],
  ["u", "up"],
  ["d", "down"],
  ["descend", "down"],
  ["go to main room", "main room"],
  ["enter main room", "main room"],
  ["go to bedroom", "bedroom"],
  ["enter bedroom", "bedroom"],
]);

const opposites: ReadonlyMap<string, string> = new Map([
  ["north", "south"],
  ["south", "north"],
  ["east", "west"],
  ["west", "east"],
  ["northeast", "southwest"],
  ["southwest", "northeast"],
  ["northwest", "southeast"],
  ["southeast", "northwest"],
  ["up", "down"],
  ["down", "up"],
  ["outside", "door"],
  ["door", "outside"],
  ["out", "in"],
  ["in", "out"],
  ["enter", "outside"],
  ["exit", "inside"],
  ["inside", "outside"],
  ["path", "path"],
]);

export function oppositeOf(direction: string): string | null {
  return opposites.get(direction) ?? null;
}

export function isPathBreaker(direction: string): boolean {
  const lower = direction.toLowerCase();
  return lower === "respawn" || lower === "end";
}

const bracketChars = /[<>()[\]{}]/g;
const trailingPunctuation = /[!?.,;:]+$/;

export const normalizeDirectionToken = remembered((text: string): string => {
  const token = text.trim().toLowerCase().replace(bracketChars, "").replace(trailingPunctuation, "");
  return aliases.get(token) ?? token;
});

// The exit as a command types it: no aliases, so "n" stays "n".
export function normalizeExitCommandToken(text: string): string {
  return text.trim().replace(/\s+/g, " ").replace(bracketChars, "").replace(trailingPunctuation, "").toLowerCase();
}

export function sortExits(exits: readonly string[]): string[] {
  const compass = compassDirections.filter((direction) => exits.includes(direction));
  const others = exits.filter((exit) => !isCompass(exit)).sort((a, b) => (a < b ? -1 : a > b ? 1 : 0));
  return [...compass, ...others];
}
