// The output watcher that counts kills into the kill tracker and saves it beside the game.
import type { MapperAppState } from "../app-state.ts";
import { saveAppDataStore, type SafeInvoke } from "../app-data-store.ts";
import { KillDetector, type KillEvent, recordKill } from "../output/kills.ts";
import type { SessionHooks } from "../session.ts";
import { storageKeys, type TextStore, writeJson } from "../storage.ts";

export interface KillWatcherDeps {
  state: MapperAppState;
  store: TextStore | null;
  safeInvoke: SafeInvoke;
  nowMs(): number;
}

export function saveKillTracker(deps: Omit<KillWatcherDeps, "nowMs">): void {
  writeJson(deps.store, storageKeys.killTracker, deps.state.killTracker);
  saveAppDataStore(deps.safeInvoke, deps.state);
}

export function onKillEventApplied(deps: KillWatcherDeps, event: KillEvent): void {
  const { state } = deps;
  const current = state.map.currentLocation;
  const room = current === null ? undefined : state.map.locations.get(current);
  state.killTracker = recordKill(state.killTracker, event.name, new Date(deps.nowMs()).toISOString(), { location: room?.name ?? current, region: room?.region ?? null });
  saveKillTracker(deps);
}

// The encounter card's watcher finds the kills of each chunk through this and records the accepted ones.
export function registerKillWatcher(hooks: SessionHooks, deps: KillWatcherDeps): (raw: string) => string[] {
  const detector = new KillDetector();
  hooks.sessionReset.push(() => detector.reset());
  return (raw) =>
    detector.accept(raw, deps.state.battleState.inBattle, deps.nowMs()).map((event) => {
      onKillEventApplied(deps, event);
      return event.name;
    });
}
