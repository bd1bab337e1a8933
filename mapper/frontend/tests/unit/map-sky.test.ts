// The sky's keyframes and weather, the moon, the wait animation and its watchers, and the scenes of rooms.
import assert from "node:assert/strict";
import { test } from "node:test";
import { findLocationArtForCurrentState, nameHash, sceneBlocksSky, shouldShowInteriorScene } from "../../src/map/location-art.ts";
import { mapWithRooms, type RoomSpec } from "./fakes.ts";
import { parseProfile } from "../../src/panels/profile-text.ts";
import {
  bandLabel,
  detectPendingWaitHoursFromOutput,
  interpolatedSkyStateFromHour,
  mapSkyStateFromProfile,
  moonPhaseOfDay,
  WaitSky,
  waitEndLine,
  withWeather,
} from "../../src/map/sky.ts";

const near = (actual: number, expected: number) => assert.ok(Math.abs(actual - expected) < 1e-3, `${actual} is not ${expected}`);

test("the band 6 to 8 is hour 7: a third of the way to nine, still dawn and sunrise, the sun up", () => {
  const sky = mapSkyStateFromProfile(parseProfile("Time: 6 to 8"))!;
  near(sky.hour, 7);
  assert.deepEqual([sky.toneClass, sky.label, sky.bodyClass, sky.twilightMode], ["sky-dawn", "Sunrise", "sun", "dawn"]);
  near(sky.sun.opacity, 0.52);
  near(sky.moon.opacity, 0.22 * (2 / 3));
  assert.match(sky.dimmerStyle, /^radial-gradient\(circle at 28% 16%, rgba\(255, 211, 145, 0\.400\), transparent 36%\), linear-gradient\(/);
  const late = interpolatedSkyStateFromHour(22.5);
  assert.deepEqual([late.toneClass, late.twilightMode], ["sky-night", "none"]);
  assert.equal(interpolatedSkyStateFromHour(-2).hour, 22);
  assert.equal(mapSkyStateFromProfile(parseProfile("Time: Can't see sky.")), null);
  assert.equal(mapSkyStateFromProfile(parseProfile("")), null);
});

test("weather dims the body it keeps and lays its layers over the sky; the moon follows the day", () => {
  const noon = interpolatedSkyStateFromHour(11);
  const storm = withWeather(noon, "stormy");
  assert.deepEqual([storm.backClouds, storm.frontClouds, storm.rain, storm.stormFlash, storm.bodyClass], [0.3, 0.42, 0.24, 0.16, "sun"]);
  near(storm.sun.opacity, 0.12);
  near(storm.nightWash, 0.46);
  assert.equal(withWeather(noon, "arid").heatHaze, 0.14);
  assert.equal(withWeather(interpolatedSkyStateFromHour(0), "arid").heatHaze, 0);
  const cases: Array<[unknown, string]> = [[1, "new"], [15, "full"], [28, "waning-crescent"], ["x", "waxing-crescent"], [undefined, "waxing-crescent"]];
  for (const [day, phase] of cases) assert.equal(moonPhaseOfDay(day), phase, String(day));
  assert.deepEqual([2, 8, 9, 21, 23].map(bandLabel), ["0-2", "6-8", "9-10", "19-21", "22-23"]);
});

test("waiting three hours from 6 to 8 runs the sky from six to nine over 45 seconds, then holds nine", () => {
  const wait = new WaitSky();
  assert.equal(wait.start(3, parseProfile("Time: 6 to 8"), 1_000), true);
  assert.equal(wait.frame(1_000)!.hour, 6);
  near(wait.frame(1_000 + 22_500)!.hour, 7.5);
  assert.equal(wait.frame(1_000 + 45_000), null);
  assert.equal(wait.animation, null);
  assert.deepEqual([wait.heldBand, wait.heldState?.hour], ["9-10", 9]);
  assert.equal(new WaitSky().start(3, parseProfile("Time: Can't see sky."), 0), false);
  assert.equal(detectPendingWaitHoursFromOutput(">wait\nHow many hours?\n> 3\nYou make yourself comfortable"), 3);
  assert.equal(detectPendingWaitHoursFromOutput(">wait\n> 9"), null);
  assert.equal(detectPendingWaitHoursFromOutput("no wait here"), null);
  assert.ok(waitEndLine.test("After waiting for 1 hour, you feel ready to continue your adventure."));
});

const rooms = (...specs: RoomSpec[]) => mapWithRooms(null, ...specs);

test("scenes: a town outdoors shows its map, an interior its building, and one house one picture", () => {
  const map = rooms(
    ["south gate", "town of tenate", ["north"], []],
    ["inside the bakery", "town of tenate", ["outside"], []],
    ["old forge", "thornwick village", ["outside"], []],
    ["kitchen", "miller house", ["up", "outside"], [["up", "upstairs"]]],
    ["upstairs", "miller house", ["down"], [["down", "kitchen"]]],
    ["village square", "thornwick village", ["north"], []],
    ["market stall", "thornwick village", ["north"], []],
  );
  assert.equal(findLocationArtForCurrentState(map, "south gate")?.label, "Town Of Tenate");
  assert.notEqual(findLocationArtForCurrentState(map, "inside the bakery")?.label, "Town Of Tenate");
  assert.equal(findLocationArtForCurrentState(map, "old forge")?.label, "Blacksmith");
  const kitchen = findLocationArtForCurrentState(map, "kitchen")!;
  assert.match(kitchen.label, /^Common House/);
  assert.equal(findLocationArtForCurrentState(map, "upstairs")?.picture, kitchen.picture);
  assert.equal(findLocationArtForCurrentState(map, "village square"), null);
  assert.equal(shouldShowInteriorScene(map, "south gate"), true);
  assert.equal(sceneBlocksSky(map, "south gate"), false, "the town map keeps the sky");
  assert.equal(sceneBlocksSky(map, "old forge"), true);
  assert.equal(sceneBlocksSky(map, "market stall"), false);
  assert.equal(nameHash("kitchen|upstairs"), nameHash("kitchen|upstairs"));
  assert.ok(nameHash("a".repeat(40)) >= 0);
});
