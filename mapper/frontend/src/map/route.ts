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
export function latestRoomOutputBlock(terminalOutputBuffer: string): string {
  const rawLines = terminalOutputBuffer.slice(-roomOutputTail).split(/\r\n?|\n/);
  let index = rawLines.length - 1;
  while (index > 0 && !isRoomTitleLine(rawLines[index], headerLine)) index -= 1;
  return rawLines.slice(index).map(stripTerminalCodes).join("\n");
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
