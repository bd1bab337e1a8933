// Whether a block of room output belongs to the map's current room, comparing names in their several written forms.
import { canonicalRoomName } from "../map/repairs.ts";
import type { MapState } from "../map/map-state.ts";

function simple(text: string): string {
  return text
    .replace(/\u00e2\u0080\u0099|\u2019/g, "'")
    .toLowerCase()
    .replace(/[^a-z0-9']+|'/g, " ")
    .replace(/\s+/g, " ")
    .trim();
}

export function nameVariants(text: string): Set<string> {
  const variants = new Set<string>();
  const addForms = (part: string) => {
    const plain = simple(part);
    if (plain === "") return;
    variants.add(plain);
    const canonical = canonicalRoomName(part);
    if (canonical) variants.add(simple(canonical));
    variants.add(plain.replace(/^(?:outside|inside) /, ""));
  };
  addForms(text);
  for (const part of text.split(" - ")) addForms(part);
  variants.delete("");
  return variants;
}

const overlaps = (a: Set<string>, b: Set<string>) => [...a].some((x) => [...b].some((y) => x === y || x.includes(y) || y.includes(x)));

export function blockHeader(block: string): string | null {
  const found = /^\s*\[([^\]\n]*)\]/m.exec(block);
  return found ? found[1] : null;
}

// A block without a header counts as the current room's, as long as there is one.
export function blockBelongsToCurrentRoom(block: string, map: MapState): boolean {
  const key = map.currentLocation;
  if (key === null) return false;
  const header = blockHeader(block);
  if (header === null) return true;
  const room = map.locations.get(key);
  const roomVariants = new Set([...nameVariants(key), ...(room ? [...nameVariants(room.name), ...nameVariants(`${room.region} - ${room.name}`)] : [])]);
  return overlaps(nameVariants(header), roomVariants);
}
