// The map model as the room poll and start-up use it: the live map moved in place, repairs, and saving.
import type { RoomMapModel } from "../polling.ts";
import type { TextStore } from "../storage.ts";
import { type MapState, saveMapState } from "./map-state.ts";
import {
  mergeAliasedRooms,
  pruneNonRoomLocations,
  repairInteriorExteriorLinks,
  repairInvalidExitLinks,
  repairMissingReverseLinks,
} from "./repairs.ts";
import { parseLatestRoomBlock, type RoomBlock, roomBlocksAppended } from "./room-blocks.ts";
import { trackRepairs } from "./repair-scope.ts";
import { applyRoomUpdate, buildMapFromRoomText, isCaravanInterior } from "./room-update.ts";

export function roomMapModel(store: TextStore | null): RoomMapModel<MapState, RoomBlock> {
  return {
    isEmpty: (map) => map.locations.size === 0,
    currentRoom: (map) => map.currentLocation,
    parseLatestRoomBlock,
    roomBlocksAppended,
    // A caravan's inside leaves the map as it was; every other block moves it. Tracked from the first move,
    // a poll repairs only the rooms its move touched.
    applyRoomUpdate(map, block) {
      if (isCaravanInterior(block)) return null;
      trackRepairs(map);
      applyRoomUpdate(map, block);
      return map;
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
