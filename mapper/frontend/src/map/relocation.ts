// Jail and caravan transfers read from the game's output, and the game's own request to reset the map.
import type { MapState } from "./map-state.ts";

export interface RelocationState {
  relocationPending: boolean;
  relocationPendingUntil: number;
  relocationFromLocation: string | null;
  relocationMode: string | null;
}

export const forcedRelocationMs = 12_000;
export const caravanRelocationMs = 20 * 60_000;

const roomHeader = /\[[^\]\n]*-[^\]\n]*\]/;
const exitsTag = /<\s*exits\s*:[^>]*>/i;
const caravanInside = /\binside\s+(?:thornwick|tenate|orlan)\s+passenger\s+caravan\b/i;
const caravanDoorOnly = /<\s*exits\s*:\s*caravan\s+door\s*>/i;
const arrested = /\bguards?\s+notice\s+you\s+and\s+apprehend\s+you\b|\byou\s+are\s+thrown\s+into\s+jail\s+for\s+your\s+crimes\b/i;
const caravanRide = /\bthe\s+caravan\s+driver\s+takes\s+your\s+payment\s+of\b|\byour\s+caravan\s+ride\s+has\s+ended\./i;

export function endRelocation(state: RelocationState): void {
  state.relocationPending = false;
  state.relocationPendingUntil = 0;
  state.relocationFromLocation = null;
  state.relocationMode = null;
}

function startRelocation(state: RelocationState, mode: "forced" | "caravan", until: number, from: string | null): boolean {
  const wasPending = state.relocationPending;
  state.relocationPending = true;
  state.relocationPendingUntil = until;
  state.relocationFromLocation = from;
  state.relocationMode = mode;
  return !wasPending;
}

// Gives whether the relocation state changed; a caravan ride also keeps the next room change unlinked.
export function maybeUpdateRelocationPendingFromOutput(state: RelocationState, map: MapState, stripped: string, now: number): boolean {
  if (state.relocationPending && roomHeader.test(stripped) && exitsTag.test(stripped) && !caravanInside.test(stripped) && !caravanDoorOnly.test(stripped)) {
    endRelocation(state);
    return true;
  }
  if (arrested.test(stripped)) return startRelocation(state, "forced", now + forcedRelocationMs, map.currentLocation);
  if (caravanRide.test(stripped) || caravanInside.test(stripped)) {
    map.suppressNextLink = true;
    map.lastDirection = null;
    return startRelocation(state, "caravan", now + caravanRelocationMs, map.currentLocation);
  }
  return false;
}

export function isRelocationActive(state: RelocationState, now: number): boolean {
  if (!state.relocationPending) return false;
  if (now <= state.relocationPendingUntil) return true;
  endRelocation(state);
  return false;
}

const resetPhrases = [/\bwelcome\s+to\s+thornwick\s+village,\s*your\s+map\s+has\s+been\s+reset\b\.?/i, /\bplease\s+make\s+sure\s+to\s+click\s+reset\s+map\b/i];

export function asksForMapReset(stripped: string): boolean {
  return resetPhrases.some((phrase) => phrase.test(stripped));
}

// The automatic reset happens once per run; the button resets any number of times.
export class AutoMapReset {
  private done = false;
  constructor(private readonly performMapReset: () => void) {}

  maybeApplyAutoMapResetFromOutput(stripped: string): boolean {
    if (this.done || !asksForMapReset(stripped)) return false;
    this.done = true;
    this.performMapReset();
    return true;
  }
}
