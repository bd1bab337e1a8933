// Moving the map into a room block's room and linking it with the room left.
import { isPathBreaker } from "./directions.ts";
import { dropDuplicateEntranceExit, linkRooms, resolveLinkDirection } from "./linking.ts";
import { emptyMapState, type MapState, newLocation, recentPathLength, roomChanged } from "./map-state.ts";
import { canonicalRoomName, mergeAliasedRooms, repairInteriorExteriorLinks, repairInvalidExitLinks, repairMissingReverseLinks } from "./repairs.ts";
import { remembered } from "./remembered.ts";
import { addLocation, sameList, setRoomExits, setRoomRegion, trackRepairs } from "./repair-scope.ts";
import { forEachRoomBlock, type RoomBlock } from "./room-blocks.ts";

// The inside of a passenger caravan is no room of the map: the ride ends somewhere else.
const caravanInteriorName = remembered((name: string): boolean => {
  const location = name.toLowerCase();
  if (/\binside\s+(?:thornwick|tenate|orlan)\s+passenger\s+caravan\b/.test(location)) return true;
  return /\binside\b/.test(location) && /\bcaravan\b/.test(location);
});

const caravanDoor = "caravan door";

export function isCaravanInterior(block: RoomBlock): boolean {
  const only = block.exits.length === 1 ? block.exits[0] : null;
  // The length first: lowering every one-exit room's exit made a string per record.
  if (only !== null && only.length === caravanDoor.length && only.toLowerCase() === caravanDoor) return true;
  return caravanInteriorName(block.location);
}

// A new list, as the path shown may still hold the old one; filled in one go, not copied and then cut.
function withRecent(path: readonly string[], name: string): string[] {
  const kept: string[] = [];
  for (let i = Math.max(0, path.length + 1 - recentPathLength); i < path.length; i++) kept.push(path[i]);
  kept.push(name);
  return kept;
}

export function applyRoomUpdate(map: MapState, block: RoomBlock): boolean {
  if (isCaravanInterior(block)) {
    map.lastDirection = null;
    return false;
  }
  // A record with no move line came by no move: a direction left from a move that stayed put is not its way in.
  map.lastDirection = block.direction;
  map.step += 1;
  const left = map.currentLocation;
  const suppressed = map.suppressNextLink;
  if (suppressed) {
    map.suppressNextLink = false;
    map.lastDirection = null;
  }
  const name = canonicalRoomName(block.location) ?? block.location;
  let room = map.locations.get(name);
  if (!room) {
    room = newLocation(name, block.region, map.step);
    addLocation(map, name, room);
  }
  setRoomRegion(map, room, block.region);
  if (block.exits.length > 0 && !sameList(room.exits, block.exits)) setRoomExits(map, room, [...block.exits]);
  repairInvalidExitLinks(map);
  room.visitCount += 1;
  room.lastVisitedStep = map.step;
  roomChanged(room);
  map.previousLocation = left;
  map.currentLocation = name;
  map.recentPath = withRecent(map.recentPath, name);
  if (!suppressed && left !== null && left !== name) {
    const direction = resolveLinkDirection(map, left, name, map.lastDirection);
    if (direction && !block.breaksPath && !isPathBreaker(direction)) linkAndRepair(map, left, name, direction);
    map.lastDirection = null;
  }
  return true;
}

function linkAndRepair(map: MapState, left: string, entered: string, direction: string): void {
  linkRooms(map, left, entered, direction);
  const leftRoom = map.locations.get(left);
  if (leftRoom) dropDuplicateEntranceExit(map, leftRoom);
  repairInvalidExitLinks(map);
  repairMissingReverseLinks(map);
  repairInteriorExteriorLinks(map);
  mergeAliasedRooms(map);
}

// The whole file at once: the repairs look only at the rooms each record touched, so the cost grows with the
// file, not with the file times the map. Each block is applied as it is read. The map stays tracked for the
// moves polled after.
export function buildMapFromRoomText(text: string): { map: MapState; latest: RoomBlock } | null {
  const map = emptyMapState();
  let latest: RoomBlock | null = null;
  let applied = false;
  trackRepairs(map);
  forEachRoomBlock(text, (block) => {
    if (applyRoomUpdate(map, block)) applied = true;
    latest = block;
  });
  return applied && latest !== null ? { map, latest } : null;
}
