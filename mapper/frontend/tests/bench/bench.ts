// The room file's costs at a player's scale: a poll pass after a move, and the map built from the whole file;
// then the work for one output payload at a full output buffer.
// Run with `npm run bench`; `npm run bench -- 5000` walks fewer moves. Prints medians with min and max.
import { performance } from "node:perf_hooks";
import { createAppState } from "../../src/app-state.ts";
import { roomMapModel } from "../../src/map/map-model.ts";
import type { MapState } from "../../src/map/map-state.ts";
import { parseLatestRoomBlock, type RoomBlock } from "../../src/map/room-blocks.ts";
import { RoomFilePoller } from "../../src/polling.ts";
import { fakeBackEnd, MemoryStore } from "../unit/fakes.ts";
import { benchOutputPayload } from "./output-payload.ts";
import { generateWalk } from "./room-walk.ts";

const tailBytes = 256 * 1024;
const moves = Number(process.argv[2] ?? 20_000);
const extraMoves = 60;

interface Figures {
  median: number;
  min: number;
  max: number;
}

async function timeRuns(runs: number, run: (index: number) => unknown): Promise<Figures> {
  const times: number[] = [];
  for (let i = 0; i < runs; i++) {
    const start = performance.now();
    await run(i);
    times.push(performance.now() - start);
  }
  times.sort((a, b) => a - b);
  return { median: times[Math.floor(times.length / 2)], min: times[0], max: times[times.length - 1] };
}

const show = (name: string, runs: number, f: Figures) =>
  console.log(`${name.padEnd(46)} runs ${String(runs).padStart(3)}  median ${f.median.toFixed(2).padStart(9)} ms  min ${f.min.toFixed(2).padStart(9)} ms  max ${f.max.toFixed(2).padStart(9)} ms`);

// The file after each record of the walk, so each poll finds one more move than the last.
function recordEnds(text: string): number[] {
  const ends: number[] = [];
  for (let at = text.indexOf("\n\n"); at >= 0; at = text.indexOf("\n\n", at + 2)) ends.push(at + 2);
  return ends;
}

async function main(): Promise<void> {
  const walk = generateWalk({ seed: 20_240, moves: moves + extraMoves, messy: true });
  const ends = recordEnds(walk.text);
  const start = ends[moves - 1];
  const whole = walk.text.slice(0, start);
  const rooms = new Set(walk.visits.slice(0, moves).map((visit) => visit.room)).size;
  console.log(`room file: ${moves} moves, ${rooms} rooms, ${(whole.length / 1024 / 1024).toFixed(2)} MiB`);

  const tail = (text: string) => text.slice(Math.max(0, text.length - tailBytes));
  const parse = await timeRuns(50, () => parseLatestRoomBlock(tail(whole)));
  show("parse of the 256 KiB tail", 50, parse);

  const model = roomMapModel(null);
  const buildRuns = Number(process.env.BUILD_RUNS ?? 7);
  let built: { map: MapState; latest: RoomBlock } | null = null;
  const build = await timeRuns(buildRuns, () => (built = model.buildMapFromRoomText(whole)));
  show("map built from the whole file", buildRuns, build);
  if (!built) throw new Error("the generated file built no map");

  const state = createAppState(null);
  let shown = start;
  const backEnd = fakeBackEnd({
    status_file_signatures: () => ({ "brv-map-room.txt": `${shown}:${shown}` }),
    read_text_file_tail: () => tail(walk.text.slice(0, shown)),
    read_text_file: () => walk.text.slice(0, shown),
  });
  const store = new MemoryStore();
  const hooks = {
    refreshMapView() {},
    autoTravelActive: () => false,
    continueAutoTravel() {},
    stopAutoTravel() {},
    relocationEnded() {},
    currentRoomChanged() {},
    closeRoomPinEditor() {},
    redrawTab() {},
  };
  const poller = new RoomFilePoller(state, backEnd.safeInvoke, roomMapModel(store), hooks);
  state.map = (built as { map: MapState }).map;
  await poller.poll();
  const moved = await timeRuns(extraMoves - 1, async (i) => {
    shown = ends[moves + i];
    await poller.poll();
  });
  show("poll pass after a move (parse, update, save)", extraMoves - 1, moved);
  const idle = await timeRuns(50, () => poller.poll());
  show("poll pass with the file unchanged", 50, idle);
}

await main();
benchOutputPayload();
