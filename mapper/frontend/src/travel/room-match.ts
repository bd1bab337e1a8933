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

// Letters and digits only: "Mayor's Home" and "mayors home" are one name.
const compact = (text: string) => text.toLowerCase().replace(/[^a-z0-9]+/g, "");

// The map's key for the room a title names. The room file keys most rooms by the title in lower case, some
// by its last part ("Thornwick Caravan Route - Open Fields") or its first ("Western corridor - Docking
// Corridor"). A room not on the map yet gets the key it will most likely have. No title: the current room.
export function roomOfHeader(header: string | null, map: MapState): string | null {
  if (header === null) return map.currentLocation;
  const keyOf = (name: string) => canonicalRoomName(name) ?? name.trim().toLowerCase();
  const parts = header.split(" - ");
  const candidates = [...new Set([header, parts[0], parts[parts.length - 1]].map(keyOf))].filter((key) => key !== "");
  if (candidates.length === 0) return map.currentLocation;
  const known = candidates.find((key) => map.locations.has(key));
  if (known !== undefined) return known;
  // Each chunk asks again while the map has not reached the room: the slow look is made once per title.
  let spelled = spellings.get(map);
  if (!spelled || spelled.title !== header || spelled.rooms !== map.locations.size) {
    const forms = candidates.map(compact);
    const keys = [...map.locations.keys()];
    const key = forms.map((form) => keys.find((other) => compact(other) === form)).find((found) => found !== undefined) ?? candidates[0];
    spelled = { title: header, rooms: map.locations.size, key };
    spellings.set(map, spelled);
  }
  return spelled.key;
}
