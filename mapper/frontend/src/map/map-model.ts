// The map model as the room poll and start-up use it: copies updated off to the side, repairs, and saving.
import type { RoomMapModel } from "../polling.ts";
import type { TextStore } from "../storage.ts";
import { cloneMapState, type MapState, saveMapState } from "./map-state.ts";
import {
  mergeAliasedRooms,
  pruneNonRoomLocations,
  repairInteriorExteriorLinks,
  repairInvalidExitLinks,
  repairMissingReverseLinks,
} from "./repairs.ts";
import { parseLatestRoomBlock, type RoomBlock } from "./room-blocks.ts";
import { applyRoomUpdate, buildMapFromRoomText } from "./room-update.ts";

export function roomMapModel(store: TextStore | null): RoomMapModel<MapState, RoomBlock> {
  return {
    isEmpty: (map) => map.locations.size === 0,
    currentRoom: (map) => map.currentLocation,
    parseLatestRoomBlock,
    applyRoomUpdate(map, block) {
      const copy = cloneMapState(map);
      return applyRoomUpdate(copy, block) ? copy : null;
    },
    buildMapFromRoomText,
    repairAfterUpdate(map) {
      repairInvalidExitLinks(map);
      repairMissingReverseLinks(map);
      repairInteriorExteriorLinks(map);
      pruneNonRoomLocations(map);
    },
    removeNonRoomLocations: (map) => void pruneNonRoomLocations(map),
    saveMap: (map) => saveMapState(store, map),
  };
}

// Start-up: the first repair that changes anything is saved; the alias merge waits for the next save.
export function repairStoredMap(map: MapState, store: TextStore | null): void {
  const changed = repairInvalidExitLinks(map) || repairInteriorExteriorLinks(map) || repairMissingReverseLinks(map);
  if (changed) saveMapState(store, map);
  mergeAliasedRooms(map);
}
