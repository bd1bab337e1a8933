// Shortest routes over the map's links, and auto travel: one step typed at a time, each confirmed by the room file.
import { isRoomTitleLine } from "../room-title.ts";
import { stripTerminalCodes } from "../terminal-text.ts";
import { isCompass, normalizeExitCommandToken } from "./directions.ts";
import type { MapState } from "./map-state.ts";
import { parseLatestDisplayedExits } from "./room-blocks.ts";

export interface RouteStep {
  from: string;
  to: string;
  direction: string;
}

// Breadth-first, links in the order they were made: the fewest steps, and the first-made link among equals.
export function findRoute(map: MapState, from: string | null, to: string | null): RouteStep[] | null {
  if (!from || !to || !map.locations.has(from) || !map.locations.has(to)) return null;
  if (from === to) return [];
  const reachedBy = new Map<string, RouteStep>();
  const marked = new Set([from]);
  const queue = [from];
  for (let head = 0; head < queue.length; head++) {
    const room = queue[head];
    for (const [direction, target] of map.locations.get(room)!.links) {
      if (!target || marked.has(target) || !map.locations.has(target)) continue;
      marked.add(target);
      reachedBy.set(target, { from: room, to: target, direction });
      if (target === to) return rebuild(reachedBy, from, to);
      queue.push(target);
    }
  }
  return null;
}

function rebuild(reachedBy: ReadonlyMap<string, RouteStep>, from: string, to: string): RouteStep[] {
  const route: RouteStep[] = [];
  for (let room = to; room !== from; ) {
    const step = reachedBy.get(room)!;
    route.unshift(step);
    room = step.from;
  }
  return route;
}

const roomOutputTail = 20_000;
const headerLine = /^\[[^\]\n]*-[^\]\n]*\]$/;

// From the latest room title on, stripped.
// The lines from the last room title on (from the first line when there is none), each stripped, read back from
// the end line by line: the tail is read with every payload, and the title is mostly near its end.
export function latestRoomOutputBlock(terminalOutputBuffer: string): string {
  const text = terminalOutputBuffer.slice(-roomOutputTail);
  const lines: string[] = [];
  for (let end = text.length; ; ) {
    // Lines end in CR LF, a lone CR or a LF; the last of those before `end` ends the line before this one.
    const brk = end === 0 ? -1 : Math.max(text.lastIndexOf("\n", end - 1), text.lastIndexOf("\r", end - 1));
    const line = text.slice(brk + 1, end);
    lines.push(line);
    if (brk < 0 || isRoomTitleLine(line, headerLine)) break;
    end = text[brk] === "\n" && text[brk - 1] === "\r" ? brk - 1 : brk;
  }
  return lines.reverse().map(stripTerminalCodes).join("\n");
}

// The exit to type, checked against the exits the game shows; the map's name for it may differ.
export function stepCommand(map: MapState, step: RouteStep, terminalOutputBuffer: string): string {
  const current = map.currentLocation === null ? undefined : map.locations.get(map.currentLocation);
  if (!current) return step.direction;
  const direction = normalizeExitCommandToken(step.direction);
  let shown = [...new Set(parseLatestDisplayedExits(latestRoomOutputBlock(terminalOutputBuffer)))];
  if (shown.length === 0) shown = current.exits.map(normalizeExitCommandToken).filter((exit) => exit !== "");
  if (shown.length === 0 || shown.includes(direction)) return direction;
  const linkedTo = (exit: string) => [...current.links].find(([name]) => normalizeExitCommandToken(name) === exit)?.[1];
  const toTarget = shown.find((exit) => linkedTo(exit) === step.to);
  if (toTarget !== undefined) return toTarget;
  const unlinked = shown.filter((exit) => linkedTo(exit) === undefined);
  const unlinkedNamed = unlinked.filter((exit) => !isCompass(exit));
  if (unlinkedNamed.length === 1) return unlinkedNamed[0];
  if (unlinked.length === 1) return unlinked[0];
  return direction;
}

export interface AutoTravelState {
  map: MapState;
  gameRunning: boolean;
  terminalOutputBuffer: string;
  autoTravelTarget: string | null;
  autoTravelExpectedNextRoom: string | null;
  autoTravelLastIssuedFromRoom: string | null;
}

export interface AutoTravelDeps {
  refreshMapView(): void;
  sendCommand(command: string): void;
}

export class AutoTravel {
  constructor(
    private readonly state: AutoTravelState,
    private readonly deps: AutoTravelDeps,
  ) {}

  get active(): boolean {
    return this.state.autoTravelTarget !== null;
  }

  startAutoTravel(name: string): void {
    const target = name.trim();
    const { map } = this.state;
    const current = map.currentLocation;
    if (target === "" || current === null || target === current || !map.locations.has(target)) return;
    if (!findRoute(map, current, target)?.length) return;
    // A second press while a step to the same room is outstanding would send the step again and walk past it.
    if (target === this.state.autoTravelTarget && this.state.autoTravelExpectedNextRoom !== null) return;
    this.state.autoTravelTarget = target;
    this.state.autoTravelExpectedNextRoom = null;
    this.state.autoTravelLastIssuedFromRoom = null;
    this.deps.refreshMapView();
    this.continueAutoTravel();
  }

  stopAutoTravel(): void {
    this.state.autoTravelTarget = null;
    this.state.autoTravelExpectedNextRoom = null;
    this.state.autoTravelLastIssuedFromRoom = null;
  }

  private stopAndRedraw(): void {
    this.stopAutoTravel();
    this.deps.refreshMapView();
  }

  continueAutoTravel(): void {
    const { state } = this;
    const current = state.map.currentLocation;
    if (state.autoTravelTarget === null || current === null) return;
    if (current === state.autoTravelTarget) return this.stopAndRedraw();
    if (state.autoTravelExpectedNextRoom !== null) {
      if (current === state.autoTravelExpectedNextRoom) {
        state.autoTravelExpectedNextRoom = null;
        state.autoTravelLastIssuedFromRoom = null;
      } else if (state.autoTravelLastIssuedFromRoom !== null && current !== state.autoTravelLastIssuedFromRoom) {
        return this.stopAndRedraw();
      } else {
        return;
      }
    }
    if (!state.gameRunning) return this.stopAndRedraw();
    const step = findRoute(state.map, current, state.autoTravelTarget)?.[0];
    if (!step) return this.stopAndRedraw();
    state.autoTravelExpectedNextRoom = step.to;
    state.autoTravelLastIssuedFromRoom = current;
    this.deps.sendCommand(stepCommand(state.map, step, state.terminalOutputBuffer));
  }
}
