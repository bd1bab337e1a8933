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

const spellings = new WeakMap<MapState, { title: string; rooms: number; key: string }>();

// The map's key for the room a title names: the room file keys most rooms by the title in lower case, and a
// corridor titled "Western corridor - Docking Corridor" by its first part. A room not on the map yet gets the
// key it will most likely have. No title: the current room.
export function roomOfHeader(header: string | null, map: MapState): string | null {
  if (header === null) return map.currentLocation;
  const keyOf = (name: string) => canonicalRoomName(name) ?? name.trim().toLowerCase();
  const whole = keyOf(header);
  if (whole === "") return map.currentLocation;
  const first = header.includes(" - ") ? keyOf(header.slice(0, header.indexOf(" - "))) : whole;
  if (map.locations.has(whole)) return whole;
  if (map.locations.has(first)) return first;
  // Each chunk asks again while the map has not reached the room: the slow look is made once per title.
  let spelled = spellings.get(map);
  if (!spelled || spelled.title !== header || spelled.rooms !== map.locations.size) {
    const forms = new Set([simple(whole), simple(first)]);
    const key = [...map.locations.keys()].find((other) => forms.has(simple(other))) ?? whole;
    spelled = { title: header, rooms: map.locations.size, key };
    spellings.set(map, spelled);
  }
  return spelled.key;
}
