// The encounter card the left column shows, decided after every chunk of output from the text alone.
import type { CreatureCatalogueEntry } from "../output/creature-catalogue.ts";
import { currentRoomOutputFromRaw, extractAlsoHereLine, extractColouredText } from "../output/coloured-text.ts";
import type { OutputTails } from "../game-output.ts";
import { stripTerminalCodes, stripTerminalCodesMapped } from "../terminal-text.ts";
import { holdsCombatPromptForm, holdsEndMarker } from "./battle-state.ts";
import {
  detectFocusedEncounter,
  detectSceneMatch,
  encounterCreaturesFromAlsoHereLine,
  extractCombatNoticeEventsWithOffset,
  latestStealthTransition,
  resolveCreature,
  type SceneMatch,
  stealthScene,
} from "./encounter-text.ts";

export interface EncounterTile {
  label: string;
  slug: string;
  imagePath: string;
  fallbackPaths: string[];
}

export interface EncounterCard {
  label: string;
  slug: string | null;
  imagePath: string | null;
  fallbackPaths: string[];
  galleryItems: EncounterTile[];
  mode: "idle" | "creature" | "scene";
}

// Room name to lower-cased creature name to count.
export type RoomCounts = Map<string, Map<string, number>>;

export interface EncounterState {
  encounterCard: EncounterCard;
  battleState: { inBattle: boolean; actionStateChanged: boolean };
  output: OutputTails;
  terminalOutputTotal: number;
  pendingHostileAttackCountsByRoom: RoomCounts;
  engagedHostileAttackCountsByRoom: RoomCounts;
}

export interface EncounterDeps {
  currentRoom(): string | null;
  inSpaceStation(): boolean;
  // Finds and accepts the chunk's kills (the kill tracker records them); answers the accepted names.
  acceptKills(raw: string): string[];
  nowMs(): number;
}

export const idleCard = (): EncounterCard => ({ label: "Encounter Art", slug: null, imagePath: null, fallbackPaths: [], galleryItems: [], mode: "idle" });
const combatSceneImage = "/encounters/combat-scene.webp";
const spaceSlugs: Record<string, string> = { rat: "space-rat", ork: "space-ork", troll: "space-troll", "btc-troll": "space-btc-troll" };
const spaceFallbacks: Record<string, string> = { "space-goblin": "forest-goblin", "space-rat": "rat", "space-ork": "ork", "space-troll": "troll", "space-btc-troll": "btc-troll" };
const image = (slug: string) => `/encounters/${slug}.webp`;

export function tileArt(entry: CreatureCatalogueEntry, inSpace: boolean): { slug: string; imagePath: string; fallbackPaths: string[] } {
  const slug = inSpace ? (spaceSlugs[entry.slug] ?? entry.slug) : entry.slug;
  const fallback = spaceFallbacks[slug] ?? (entry.fallbackSlug !== slug ? entry.fallbackSlug : null);
  return { slug, imagePath: image(slug), fallbackPaths: [...(fallback ? [image(fallback)] : []), combatSceneImage] };
}

// One tile per creature occurrence, numbered per slug, carrying on from tiles already shown.
export function buildTiles(entries: readonly CreatureCatalogueEntry[], inSpace: boolean, after: readonly EncounterTile[] = []): EncounterTile[] {
  const counts = new Map<string, number>();
  for (const tile of after) {
    const base = tile.slug.replace(/-\d+$/, "");
    counts.set(base, (counts.get(base) ?? 0) + 1);
  }
  return entries.map((entry) => {
    const art = tileArt(entry, inSpace);
    const next = (counts.get(art.slug) ?? 0) + 1;
    counts.set(art.slug, next);
    return { label: entry.name, slug: `${art.slug}-${next}`, imagePath: art.imagePath, fallbackPaths: art.fallbackPaths };
  });
}

export function creatureCard(tiles: EncounterTile[]): EncounterCard {
  if (tiles.length === 0) return idleCard();
  const first = tiles[0];
  return {
    label: tiles.length === 1 ? first.label : `${tiles.length} Encounters`,
    slug: first.slug,
    imagePath: first.imagePath,
    fallbackPaths: [...first.fallbackPaths],
    galleryItems: tiles,
    mode: "creature",
  };
}

function sceneCard(scene: SceneMatch): EncounterCard {
  return { label: scene.label, slug: scene.slug, imagePath: image(scene.slug), fallbackPaths: ["/encounters/forest-scene.webp"], galleryItems: [], mode: "scene" };
}

export function sameCard(a: EncounterCard, b: EncounterCard): boolean {
  const same = (x: readonly string[], y: readonly string[]) => x.length === y.length && x.every((item, i) => item === y[i]);
  return (
    a.mode === b.mode &&
    a.slug === b.slug &&
    a.label === b.label &&
    a.imagePath === b.imagePath &&
    same(a.fallbackPaths, b.fallbackPaths) &&
    a.galleryItems.length === b.galleryItems.length &&
    a.galleryItems.every((tile, i) => tile.slug === b.galleryItems[i].slug && tile.label === b.galleryItems[i].label && tile.imagePath === b.galleryItems[i].imagePath)
  );
}

const bareLabel = (label: string) => label.toLowerCase().replace(/^(?:the|a|an) /, "");
const tileMatches = (tile: EncounterTile, name: string) => {
  const label = bareLabel(tile.label);
  const wanted = name.toLowerCase();
  return label === wanted || label.includes(wanted) || wanted.includes(label);
};

export function changeCount(counts: RoomCounts, room: string, name: string, delta: number): void {
  const byName = counts.get(room) ?? new Map<string, number>();
  const next = (byName.get(name) ?? 0) + delta;
  if (next > 0) byName.set(name, next);
  else byName.delete(name);
  if (byName.size > 0) counts.set(room, byName);
  else counts.delete(room);
}

export const countKey = (name: string) => name.toLowerCase().replace(/\s+/g, " ").trim();

const actionWords =
  /focused on you|moving closer|moves closer into melee range|is a fair distance and moving closer|has found you and moves closer|\battacks? you\b|begins a battle|\bcharges? with\b|\blunges?\b|\bcasts? at you\b/;
const roomInText = (lower: string) => /^\s*\[[^\]\n]* - [^\]\n]*\]/m.test(lower) || lower.includes("<exits:") || lower.includes("also here is");

const noticeMargin = 4_000;

function noticeFingerprint(text: string): string {
  return text.toLowerCase().replace(/\s+/g, " ").trim();
}

export class EncounterWatcher {
  private stealthSceneActive = false;
  // A running position since the session began, so the buffer's cap cannot make a notice count twice or never.
  private lastProcessedNoticeOffset = 0;
  private awaitingRoomRefresh = false;
  private readonly noticeAppliedAt = new Map<string, number>();

  constructor(
    private readonly state: EncounterState,
    private readonly deps: EncounterDeps,
  ) {}

  reset(): void {
    this.stealthSceneActive = false;
    this.lastProcessedNoticeOffset = 0;
    this.awaitingRoomRefresh = false;
    this.noticeAppliedAt.clear();
    this.state.encounterCard = idleCard();
    this.state.pendingHostileAttackCountsByRoom.clear();
    this.state.engagedHostileAttackCountsByRoom.clear();
  }

  clearNoticeTimes(): void {
    this.noticeAppliedAt.clear();
  }

  // Only the newest notice and the highest offset count, and both lie in the chunk: a tail that holds it and a
  // notice begun just before it gives them as the whole buffer would.
  private bufferNotices(chunk: string): Array<{ name: string; offset: number }> {
    const raw = this.state.output.tail(chunk.length + noticeMargin);
    if (!/notice/i.test(raw)) return [];
    const mapped = stripTerminalCodesMapped(raw);
    const start = this.state.terminalOutputTotal - raw.length;
    return extractCombatNoticeEventsWithOffset(mapped.text).map((event) => ({ name: event.name, offset: start + mapped.rawAt(event.offset) }));
  }

  // Answers whether the card changed (or a redraw was asked for), so the caller redraws both columns.
  update(raw: string): boolean {
    const { state, deps } = this;
    let card = state.encounterCard;
    const inBattle = state.battleState.inBattle;
    const chunk = stripTerminalCodes(raw);
    const lower = chunk.toLowerCase();
    const recentLines = state.output.strippedTailLines(160);
    const green = extractColouredText(raw, "green");
    const chunkLine = extractAlsoHereLine(currentRoomOutputFromRaw(raw));
    const bufferLine = extractAlsoHereLine(currentRoomOutputFromRaw(state.output.currentRoomRaw()));
    const lineUsed = chunkLine !== "" ? chunkLine : bufferLine;
    const chunkNotices = extractCombatNoticeEventsWithOffset(chunk);
    const newNotices = chunkNotices.length > 0 ? this.bufferNotices(raw).filter((event) => event.offset >= this.lastProcessedNoticeOffset) : [];
    const kills = deps.acceptKills(raw);
    const scene = detectSceneMatch(chunk, recentLines, green);
    const transition = latestStealthTransition(chunk);
    const focused = detectFocusedEncounter(chunk);
    const room = deps.currentRoom() ?? "";
    if (focused) {
      const key = countKey(focused.name);
      if (state.pendingHostileAttackCountsByRoom.get(room)?.has(key)) {
        changeCount(state.engagedHostileAttackCountsByRoom, room, key, 1);
        changeCount(state.pendingHostileAttackCountsByRoom, room, key, -1);
      }
    }
    const gone = [...chunk.matchAll(/there is no ([^\n]+?) here\./gi)].map((match) => match[1].trim().toLowerCase());
    const action = holdsCombatPromptForm(lower) || actionWords.test(lower);
    const roomShown = roomInText(lower);
    if (roomShown) {
      this.awaitingRoomRefresh = false;
      state.pendingHostileAttackCountsByRoom.delete(room);
    }
    if (holdsEndMarker(lower)) state.engagedHostileAttackCountsByRoom.delete(room);
    let tiles = [...card.galleryItems];
    for (const kill of kills) {
      const at = tiles.findIndex((tile) => tileMatches(tile, kill));
      if (at >= 0) tiles.splice(at, 1);
      state.battleState.actionStateChanged = true;
    }
    if (!inBattle) for (const name of gone) tiles = tiles.filter((tile) => !tileMatches(tile, name));
    // Kills and departures change the gallery itself, whichever card the rules below then choose.
    if (tiles.length !== card.galleryItems.length) card = card.mode === "creature" ? creatureCard(tiles) : { ...card, galleryItems: tiles };
    const outOfCombat = lower.includes("you are out of combat");
    if (!roomShown && (kills.length > 0 || gone.length > 0 || outOfCombat)) this.awaitingRoomRefresh = true;
    const listed = kills.length === 0 && gone.length === 0 && !outOfCombat && !/nothing/i.test(lineUsed);
    const roomCreatures = listed ? encounterCreaturesFromAlsoHereLine(chunkLine !== "" ? chunkLine : this.awaitingRoomRefresh ? "" : bufferLine) : [];
    const inSpace = deps.inSpaceStation();
    const isStealthCard = card.mode === "scene" && card.slug === stealthScene.slug;
    const hasGallery = card.galleryItems.length > 0;
    let next: EncounterCard = card;
    if (transition === "exit") {
      this.stealthSceneActive = false;
      next = isStealthCard ? idleCard() : card;
    } else if (scene?.slug === stealthScene.slug || transition === "enter") {
      this.stealthSceneActive = true;
      next = sceneCard(stealthScene);
    } else if (this.stealthSceneActive && isStealthCard) {
      next = card;
    } else if (card.slug === "lockpicking-scene" && !inBattle && !action && !focused && roomCreatures.length === 0 && !roomShown) {
      next = card;
    } else if (inBattle && chunkNotices.length > 0 && newNotices.length > 0) {
      next = this.applyNotice(newNotices, card, inSpace);
    } else if ((kills.length > 0 || gone.length > 0) && hasGallery) {
      next = creatureCard(tiles);
    } else if (roomCreatures.length > 0) {
      next = inBattle && hasGallery ? card : creatureCard(buildTiles(roomCreatures, inSpace));
    } else if ((inBattle || action) && !hasGallery && focused && !outOfCombat) {
      next = creatureCard(buildTiles([focused], inSpace));
    } else if (!inBattle && !action && /also here is\s+nothing/i.test(lineUsed) && hasGallery) {
      next = idleCard();
    } else if (inBattle && hasGallery) {
      next = card;
    } else if (scene && !hasGallery) {
      next = sceneCard(scene);
    } else if (!inBattle && !action && !focused && roomCreatures.length === 0 && roomShown) {
      next = idleCard();
    } else if (action && hasGallery) {
      next = card;
    } else {
      next = hasGallery ? card : idleCard();
    }
    if (sameCard(next, state.encounterCard) && !state.battleState.actionStateChanged) return false;
    state.encounterCard = next;
    state.battleState.actionStateChanged = false;
    return true;
  }

  private applyNotice(notices: ReadonlyArray<{ name: string; offset: number }>, card: EncounterCard, inSpace: boolean): EncounterCard {
    this.lastProcessedNoticeOffset = Math.max(...notices.map((notice) => notice.offset)) + 1;
    const last = notices[notices.length - 1];
    const withOffset = noticeFingerprint(`${last.name}::${last.offset}`);
    const alone = noticeFingerprint(last.name);
    const now = this.deps.nowMs();
    const recently = (key: string, windowMs: number) => {
      const at = this.noticeAppliedAt.get(key);
      return at !== undefined && now - at < windowMs;
    };
    if (recently(withOffset, 10_000) || recently(alone, 75)) return card;
    const entry = resolveCreature(last.name);
    if (!entry) return card;
    this.noticeAppliedAt.set(withOffset, now);
    this.noticeAppliedAt.set(alone, now);
    this.state.battleState.actionStateChanged = true;
    return creatureCard([...card.galleryItems, ...buildTiles([entry], inSpace, card.galleryItems)]);
  }
}
