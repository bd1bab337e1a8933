// What each room is believed to hold between listings: items seen, picked up, dropped and stowed since the game last listed it; callers pass the current room.
import { containerCommandItemName } from "./item-names.ts";
import { nearbyItemKeyVariants, nearbyItemsMatch, normalizeNearbyCommandItem } from "./nearby-items.ts";

export const pickupStowWindowMs = 15_000;

export class NearbyRooms {
  readonly nearbyItemsVisibleByRoom = new Map<string, string[]>();
  readonly nearbyItemsHidden = new Map<string, string[]>();
  readonly nearbyItemsAdded = new Map<string, string[]>();
  readonly nearbyItemsLastAlsoHereLine = new Map<string, string>();
  readonly pendingNearbyStowPickups = new Map<string, number>();
  readonly nearbyRecentPickupAt = new Map<string, number>();

  private list(lists: Map<string, string[]>, room: string): string[] {
    let found = lists.get(room);
    if (!found) lists.set(room, (found = []));
    return found;
  }

  // A listing's items, less one for each hidden entry, then what was dropped here grouped by command name.
  storeListing(room: string, items: readonly string[], listingLine: string): string[] {
    const key = listingLine.replace(/\s+/g, " ").trim().toLowerCase();
    if (this.nearbyItemsLastAlsoHereLine.get(room) !== key) this.forgetAdjustments(room);
    const visible = [...items];
    for (const hidden of this.nearbyItemsHidden.get(room) ?? []) {
      const at = visible.findIndex((item) => nearbyItemsMatch(item, hidden));
      if (at >= 0) visible.splice(at, 1);
    }
    const groups = new Map<string, string[]>();
    for (const added of this.nearbyItemsAdded.get(room) ?? []) {
      const name = containerCommandItemName(added).toLowerCase();
      groups.set(name, [...(groups.get(name) ?? []), added]);
    }
    visible.push(...[...groups.values()].flat());
    this.nearbyItemsVisibleByRoom.set(room, visible);
    this.nearbyItemsLastAlsoHereLine.set(room, key);
    return visible;
  }

  forgetAdjustments(room: string): void {
    this.nearbyItemsHidden.delete(room);
    this.nearbyItemsAdded.delete(room);
  }

  hideNearbyItemForCurrentRoom(room: string, item: string): void {
    const normalised = normalizeNearbyCommandItem(item);
    const takeFrom = (lists: Map<string, string[]>) => {
      const list = lists.get(room) ?? [];
      const at = list.findIndex((other) => nearbyItemsMatch(other, normalised));
      if (at >= 0) list.splice(at, 1);
      return at >= 0;
    };
    const fromVisible = takeFrom(this.nearbyItemsVisibleByRoom);
    const fromAdded = takeFrom(this.nearbyItemsAdded);
    const hidden = this.list(this.nearbyItemsHidden, room);
    if (fromVisible || fromAdded || !hidden.some((other) => nearbyItemsMatch(other, normalised))) hidden.push(normalised);
  }

  addNearbyItemForCurrentRoom(room: string, item: string): void {
    if (containerCommandItemName(item) === "") return;
    const normalised = normalizeNearbyCommandItem(item);
    this.list(this.nearbyItemsAdded, room).push(normalised);
    this.list(this.nearbyItemsVisibleByRoom, room).push(normalised);
  }

  unhideNearbyItemForCurrentRoom(room: string, item: string): boolean {
    const hidden = this.nearbyItemsHidden.get(room) ?? [];
    const at = hidden.findIndex((other) => nearbyItemsMatch(other, item));
    if (at < 0) return false;
    hidden.splice(at, 1);
    this.list(this.nearbyItemsVisibleByRoom, room).push(normalizeNearbyCommandItem(item));
    return true;
  }

  noteStow(item: string): void {
    const name = containerCommandItemName(normalizeNearbyCommandItem(item)).toLowerCase();
    this.pendingNearbyStowPickups.set(name, (this.pendingNearbyStowPickups.get(name) ?? 0) + 1);
  }

  consumePendingNearbyStowForItem(item: string): boolean {
    const variants = nearbyItemKeyVariants(item);
    const key = [...variants].find((variant) => this.pendingNearbyStowPickups.has(variant)) ?? [...this.pendingNearbyStowPickups.keys()].find((pending) => nearbyItemsMatch(pending, item));
    if (key === undefined) return false;
    const left = (this.pendingNearbyStowPickups.get(key) ?? 1) - 1;
    if (left <= 0) this.pendingNearbyStowPickups.delete(key);
    else this.pendingNearbyStowPickups.set(key, left);
    return true;
  }

  notePickup(item: string, nowMs: number): void {
    for (const variant of nearbyItemKeyVariants(item)) this.nearbyRecentPickupAt.set(variant, nowMs);
  }

  // Whether the item was picked up within the stow window; its pick-up times are forgotten either way.
  takeRecentPickup(item: string, nowMs: number): boolean {
    const variants = [...nearbyItemKeyVariants(item)];
    const recent = variants.some((variant) => nowMs - (this.nearbyRecentPickupAt.get(variant) ?? -Infinity) <= pickupStowWindowMs);
    for (const variant of variants) this.nearbyRecentPickupAt.delete(variant);
    return recent;
  }
}
