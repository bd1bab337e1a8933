// Polling the game's five status files by signature, and reading a file again only when it has changed.
import type { CharacterFileKey, MapperAppState, TabId } from "./app-state.ts";
import { characterFileKeys, characterFileNames } from "./app-state.ts";
import type { SafeInvoke } from "./app-data-store.ts";
import { isPlainObject } from "./records.ts";

export const roomFileNames = ["brv-map-room.txt"];
export const pollIntervalMs = 500;
// The page's own game writes its files only in a turn, and every turn ends in output (its prompt at least):
// once that game has printed nothing for a while, a pass now and then is enough until it prints again.
export const pollQuietAfterMs = 3_000;
export const pollRestIntervalMs = 5_000;
export const roomFileBootstrapDelaysMs = [0, 250, 900, 1_800];

export function parseRoomFileModified(signature: string): number {
  const field = signature.split(":")[1];
  if (field === undefined || !/^\s*[+-]?\d+\s*$/.test(field)) return 0;
  return Number.parseInt(field, 10);
}

// The back end takes bare names only and finds each beside the mapper or in its working folder.
export function mapperFileCandidates(names: readonly string[]): string[] {
  return [...new Set(names)];
}

export interface SignedCandidate {
  path: string;
  signature: string;
}

// The five files' signatures by name, in one call to the back end; a file absent or unreadable has none.
export type FileSignatures = ReadonlyMap<string, string>;

export async function readFileSignatures(safeInvoke: SafeInvoke): Promise<FileSignatures> {
  const answer = await safeInvoke<unknown>("status_file_signatures");
  const signatures = new Map<string, string>();
  if (!isPlainObject(answer)) return signatures;
  for (const [name, signature] of Object.entries(answer)) if (typeof signature === "string") signatures.set(name, signature);
  return signatures;
}

export function newestCandidate(signatures: FileSignatures, paths: readonly string[]): SignedCandidate | null {
  let best: SignedCandidate | null = null;
  let bestModified = -Infinity;
  for (const path of paths) {
    const signature = signatures.get(path);
    if (signature === undefined) continue;
    const modified = parseRoomFileModified(signature);
    if (modified > bestModified) {
      best = { path, signature };
      bestModified = modified;
    }
  }
  return best;
}

// The side-panel tabs that show what a character file holds.
export const tabsUsingCharacterFile: Record<CharacterFileKey, readonly TabId[]> = {
  profile: ["profile"],
  stats: ["stats", "profile", "inventory", "bestiary"],
  inventory: ["inventory", "profile"],
  skills: ["skills"],
};

export interface CharacterPollHooks {
  profileChanged(text: string): void;
  redrawTab(tab: TabId): void;
}

export async function pollCharacterFile(
  state: MapperAppState,
  safeInvoke: SafeInvoke,
  key: CharacterFileKey,
  hooks: CharacterPollHooks,
  signatures?: FileSignatures,
): Promise<void> {
  const chosen = newestCandidate(signatures ?? (await readFileSignatures(safeInvoke)), mapperFileCandidates([characterFileNames[key]]));
  if (!chosen || chosen.signature === state.characterSignatures[key]) return;
  const text = await safeInvoke<unknown>("read_text_file", { path: chosen.path });
  state.characterSignatures[key] = chosen.signature;
  state.characterFiles[key] = typeof text === "string" ? text : "";
  if (key === "profile") hooks.profileChanged(state.characterFiles.profile);
  if (tabsUsingCharacterFile[key].includes(state.activeTab)) hooks.redrawTab(state.activeTab);
}

export interface RoomBlockIdentity {
  region: string;
  location: string;
  exits: readonly string[];
  direction: string | null;
  breaksPath: boolean;
}

export function roomBlockIdentity(block: RoomBlockIdentity): string {
  return [block.region, block.location, block.exits.join(","), block.direction ?? "", block.breaksPath ? "1" : "0"].join("::");
}

// What the room poll needs of the map model; the model itself is separate from polling.
export interface RoomMapModel<Map, Block extends RoomBlockIdentity> {
  isEmpty(map: Map): boolean;
  currentRoom(map: Map): string | null;
  parseLatestRoomBlock(text: string): Block | null;
  // The blocks written since `previous` was read; null when the two texts do not join.
  roomBlocksAppended(previous: string, text: string): Block[] | null;
  applyRoomUpdate(map: Map, block: Block): Map | null;
  buildMapFromRoomText(text: string): { map: Map; latest: Block } | null;
  // The invalid-exit, missing-reverse and inside/outside repairs, then the removal of non-room locations.
  repairAfterUpdate(map: Map): void;
  removeNonRoomLocations(map: Map): void;
  saveMap(map: Map): void;
}

export interface RoomPollHooks {
  refreshMapView(): void;
  autoTravelActive(): boolean;
  continueAutoTravel(): void;
  stopAutoTravel(): void;
  relocationEnded(): void;
  currentRoomChanged(): void;
  closeRoomPinEditor(): void;
  redrawTab(tab: TabId): void;
}

export class RoomSourceTracking {
  activeRoomSourceFile: string | null = null;
  activeRoomSourceText: string | null = null;
  lastAppliedFileBlockSignature: string | null = null;
  // The file, its signature and whether the map had rooms when it was last read: a poll that finds
  // all three unchanged reads nothing, whatever that read led to.
  lastReadKey: string | null = null;
}

// The app state with the map model's own type, so the poller stays apart from the model.
export type PolledState<Map> = Omit<MapperAppState, "map"> & { map: Map };

export class RoomFilePoller<Map, Block extends RoomBlockIdentity> {
  readonly tracking = new RoomSourceTracking();

  constructor(
    private readonly state: PolledState<Map>,
    private readonly safeInvoke: SafeInvoke,
    private readonly model: RoomMapModel<Map, Block>,
    private readonly hooks: RoomPollHooks,
  ) {}

  private get map(): Map {
    return this.state.map;
  }

  // A pass of all five polls shares its signatures; a poll of its own reads them itself.
  async poll(signatures?: FileSignatures): Promise<void> {
    const previousRoom = this.model.currentRoom(this.map);
    const previousText = this.tracking.activeRoomSourceText;
    const autoTravelWasOn = this.hooks.autoTravelActive();
    await this.update(signatures ?? (await readFileSignatures(this.safeInvoke)));
    this.afterUpdate(previousRoom, previousText, autoTravelWasOn);
  }

  private async readText(path: string, tail: boolean): Promise<string | null> {
    const text = await this.safeInvoke<unknown>(tail ? "read_text_file_tail" : "read_text_file", { path });
    return typeof text === "string" ? text : null;
  }

  private readKey(chosen: SignedCandidate): string {
    return [chosen.path, chosen.signature, this.model.isEmpty(this.map) ? "empty" : "rooms"].join("\n");
  }

  private async update(signatures: FileSignatures): Promise<void> {
    const chosen = newestCandidate(signatures, mapperFileCandidates(roomFileNames));
    if (!chosen) return;
    const mapHasRooms = !this.model.isEmpty(this.map);
    const { tracking } = this;
    const readKey = this.readKey(chosen);
    if (readKey === tracking.lastReadKey) return;
    let text = mapHasRooms ? await this.readText(chosen.path, true) : null;
    if (text === null) text = await this.readText(chosen.path, false);
    if (text === null) return;
    tracking.lastReadKey = readKey;
    if (!text) return;
    if (mapHasRooms && chosen.signature === this.state.roomSignature && chosen.path === tracking.activeRoomSourceFile && text === tracking.activeRoomSourceText) return;
    if (mapHasRooms) {
      if (!(await this.applyNewBlocks(chosen.path, text))) return;
    } else {
      const built = this.model.buildMapFromRoomText(text);
      if (!built) return;
      this.model.removeNonRoomLocations(built.map);
      this.state.map = built.map;
      tracking.lastAppliedFileBlockSignature = roomBlockIdentity(built.latest);
      // The map now holds what the file holds: no tail of it is read until it changes.
      tracking.lastReadKey = this.readKey(chosen);
    }
    if (this.state.relocationPending && this.model.currentRoom(this.map) !== this.state.relocationFromLocation) this.hooks.relocationEnded();
    this.state.roomSignature = chosen.signature;
    tracking.activeRoomSourceFile = chosen.path;
    tracking.activeRoomSourceText = text;
    this.model.saveMap(this.map);
    this.hooks.refreshMapView();
  }

  // Every record since the text last applied, in order, as a rebuild from the file would: a respawn and a
  // quick move in one poll must not become one move from the room before. Without that text, or when it
  // no longer joins the new one, only the latest record is known to be true.
  private async applyNewBlocks(path: string, tailText: string): Promise<boolean> {
    const previous = this.tracking.activeRoomSourceText;
    const blocks = previous === null ? null : this.model.roomBlocksAppended(previous, tailText);
    if (blocks === null) return this.applyLatestBlock(path, tailText);
    let applied = false;
    for (const block of blocks) applied = this.applyBlock(block) || applied;
    return applied;
  }

  private applyBlock(block: Block): boolean {
    const updated = this.model.applyRoomUpdate(this.map, block);
    if (!updated) return false;
    this.model.repairAfterUpdate(updated);
    this.state.map = updated;
    this.tracking.lastAppliedFileBlockSignature = roomBlockIdentity(block);
    return true;
  }

  private async applyLatestBlock(path: string, tailText: string): Promise<boolean> {
    let block = this.model.parseLatestRoomBlock(tailText);
    if (!block) {
      const whole = await this.readText(path, false);
      if (whole === null) this.tracking.lastReadKey = null;
      if (!whole) return false;
      block = this.model.parseLatestRoomBlock(whole);
      if (!block) return false;
    }
    if (roomBlockIdentity(block) === this.tracking.lastAppliedFileBlockSignature) return false;
    return this.applyBlock(block);
  }

  private afterUpdate(previousRoom: string | null, previousText: string | null, autoTravelWasOn: boolean): void {
    const room = this.model.currentRoom(this.map);
    const moved = room !== previousRoom;
    const highlighted = this.state.highlightedMapRoomName;
    if (moved && highlighted !== null && highlighted !== room) {
      this.state.highlightedMapRoomName = null;
      this.hooks.closeRoomPinEditor();
      this.hooks.refreshMapView();
    }
    if (moved) this.hooks.currentRoomChanged();
    if (autoTravelWasOn && moved) this.hooks.continueAutoTravel();
    if (this.state.activeTab === "inventory" && this.tracking.activeRoomSourceText !== previousText) this.hooks.redrawTab("inventory");
  }

  reset(): void {
    this.hooks.stopAutoTravel();
    this.tracking.activeRoomSourceFile = null;
    this.tracking.activeRoomSourceText = null;
    this.tracking.lastAppliedFileBlockSignature = null;
    this.tracking.lastReadKey = null;
    this.state.relocationPending = false;
    this.state.relocationPendingUntil = 0;
    this.state.relocationFromLocation = null;
    this.state.relocationMode = null;
    this.state.roomSignature = null;
    this.model.repairAfterUpdate(this.map);
  }
}

export function scheduleRoomFileBootstrap(poll: () => Promise<void>, setTimer: (callback: () => void, ms: number) => void): void {
  for (const delay of roomFileBootstrapDelaysMs) setTimer(() => void poll(), delay);
}

export interface MapperFilePolls {
  pollRoomFiles: ((signatures: FileSignatures) => Promise<void>) | null;
  pollCharacterFile(key: CharacterFileKey, signatures: FileSignatures): Promise<void>;
}

// One call for the five signatures, then the five polls together, each reading only a file that changed.
export async function pollMapperFiles(safeInvoke: SafeInvoke, polls: MapperFilePolls): Promise<void> {
  const signatures = await readFileSignatures(safeInvoke);
  await Promise.all([
    polls.pollRoomFiles?.(signatures) ?? Promise.resolve(),
    ...characterFileKeys.map((key) => polls.pollCharacterFile(key, signatures)),
  ]);
}

export interface PollTimers {
  setInterval(callback: () => void, ms: number): number;
  clearInterval(id: number): void;
  now(): number;
}

// When passes start: every 500 milliseconds, whether or not the last one has finished, and at the rest pace
// while the page's own game is quiet. A game it cannot hear (none running) is polled at full pace.
export class PollSchedule {
  private timer: number | null = null;
  private pace = 0;
  private lastHeard = 0;

  constructor(
    private readonly pass: () => void,
    private readonly timers: PollTimers,
    private readonly gameHeard: () => boolean,
  ) {}

  get intervalMs(): number {
    return this.pace;
  }

  start(): void {
    this.lastHeard = this.timers.now();
    this.run(pollIntervalMs);
  }

  // The game printed or its session changed: back to the full pace.
  wake(): void {
    this.lastHeard = this.timers.now();
    if (this.timer !== null && this.pace !== pollIntervalMs) this.run(pollIntervalMs);
  }

  private tick(): void {
    this.pass();
    const quiet = this.timers.now() - this.lastHeard >= pollQuietAfterMs;
    if (this.pace === pollIntervalMs && quiet && this.gameHeard()) this.run(pollRestIntervalMs);
    else if (this.pace !== pollIntervalMs && !this.gameHeard()) this.run(pollIntervalMs);
  }

  private run(ms: number): void {
    if (this.timer !== null) this.timers.clearInterval(this.timer);
    this.pace = ms;
    this.timer = this.timers.setInterval(() => this.tick(), ms);
  }
}
