// A room's items between listings: picked up, dropped, missing and stowed, until the game lists the room anew.
import assert from "node:assert/strict";
import { test } from "node:test";
import { NearbyRooms } from "../../src/output/nearby-rooms.ts";

test("a pick-up hides an item and a drop brings it back, until a different listing", () => {
  const rooms = new NearbyRooms();
  assert.deepEqual(rooms.storeListing("inn", ["lantern", "lantern", "rope"], "Also here is, a lantern, a lantern, a rope."), ["lantern", "lantern", "rope"]);
  rooms.hideNearbyItemForCurrentRoom("inn", "the lantern");
  assert.deepEqual(rooms.nearbyItemsVisibleByRoom.get("inn"), ["lantern", "rope"]);
  assert.deepEqual(rooms.storeListing("inn", ["lantern", "lantern", "rope"], "also here is, a lantern,  a lantern, a rope."), ["lantern", "rope"], "the same listing keeps the pick-up");
  assert.ok(rooms.unhideNearbyItemForCurrentRoom("inn", "lantern"));
  assert.deepEqual(rooms.nearbyItemsVisibleByRoom.get("inn"), ["lantern", "rope", "lantern"]);
  rooms.addNearbyItemForCurrentRoom("inn", "old boot");
  rooms.hideNearbyItemForCurrentRoom("inn", "rope");
  assert.deepEqual(rooms.storeListing("inn", ["lantern", "lantern", "rope"], "Also here is, a lantern, a lantern, a rope."), ["lantern", "lantern", "old boot"]);
  assert.deepEqual(rooms.storeListing("inn", ["rope"], "Also here is, a rope."), ["rope"], "a different listing forgets the changes");
});

test("a missing item is hidden once, and an empty name adds nothing", () => {
  const rooms = new NearbyRooms();
  rooms.hideNearbyItemForCurrentRoom("ford", "coin");
  rooms.hideNearbyItemForCurrentRoom("ford", "coins");
  assert.deepEqual(rooms.nearbyItemsHidden.get("ford"), ["coin"]);
  rooms.addNearbyItemForCurrentRoom("ford", " ; ");
  assert.equal(rooms.nearbyItemsAdded.get("ford"), undefined);
});

test("stows wait for their pick-ups, and a put within 15 seconds of a pick-up counts as one", () => {
  const rooms = new NearbyRooms();
  rooms.noteStow("lanterns");
  rooms.noteStow("a lantern");
  assert.ok(rooms.consumePendingNearbyStowForItem("lantern"));
  assert.ok(rooms.consumePendingNearbyStowForItem("the lanterns"));
  assert.equal(rooms.consumePendingNearbyStowForItem("lantern"), false);
  rooms.notePickup("rope", 1_000);
  assert.ok(rooms.takeRecentPickup("rope", 16_000));
  assert.equal(rooms.takeRecentPickup("rope", 16_000), false, "the pick-up times are forgotten");
  rooms.notePickup("rope", 1_000);
  assert.equal(rooms.takeRecentPickup("rope", 16_001), false);
});
