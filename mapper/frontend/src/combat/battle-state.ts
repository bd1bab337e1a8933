// The fight as the game's text implies it: the offered actions, whether a fight is on, and which prompt is showing.
import type { BattleState } from "../app-state.ts";
import { latestRoomOutputBlock } from "../map/route.ts";
import { stripTerminalCodes } from "../terminal-text.ts";

export const meleeMoves = ["backstab", "jab", "slice", "chop", "thrust", "feint", "parry", "dodge"] as const;
const meleeMoveSet = new Set<string>(meleeMoves);
const questionWords = /draw a weapon|advance|retreat|cast spell|snipe|shoot/;
const youCanWords = /backstab|jab|slice|chop|thrust|feint|parry|dodge|cast spell|retreat/;

interface Found {
  index: number;
  middle: string;
}

function lastMatch(text: string, pattern: RegExp, keep: (middle: string) => boolean = () => true): Found | null {
  let found: Found | null = null;
  for (const match of text.matchAll(pattern)) if (keep(match[1])) found = { index: match.index, middle: match[1] };
  return found;
}

function normaliseAction(part: string): string {
  const plain = part
    .replace(/[.!?;:]+$/, "")
    .replace(/\s+/g, " ")
    .trim();
  if (plain === "use potion") return "potion";
  if (plain === "you can retreat") return "retreat";
  return plain;
}

export function extractBattleActions(raw: string): string[] {
  const text = stripTerminalCodes(raw).toLowerCase();
  const question = lastMatch(text, /do you want to([^?]*)\?/g, (middle) => questionWords.test(middle));
  const basic = lastMatch(text, /for a basic attack enter([^.]*)\./g);
  const youCan = lastMatch(text, /you can([^.]*)\./g, (middle) => youCanWords.test(middle));
  const actions = new Set<string>();
  if (question || basic || youCan) {
    const later = basic && youCan ? (basic.index > youCan.index ? basic : youCan) : (basic ?? youCan);
    const chosen = later && (!question || later.index > question.index) ? later : (question ?? later);
    const middle = chosen?.middle ?? "";
    for (const part of middle.replace(/or you can/g, "or").split(/,| or /)) {
      const action = normaliseAction(part);
      if (action !== "") actions.add(action);
    }
    if (/retreat/.test(middle)) actions.add("retreat");
    if (/cast spell/.test(middle)) actions.add("cast spell");
  }
  if (text.includes("use potion")) actions.add("potion");
  if (text.includes("get my medipack") || text.includes("use medipack")) actions.add("medipack");
  if ([...actions].some((action) => meleeMoveSet.has(action))) actions.delete("advance");
  return [...actions];
}

export function combatActionsForDisplay(list: readonly string[]): string[] {
  return list.some((action) => meleeMoveSet.has(action)) ? list.filter((action) => action !== "advance") : [...list];
}

const combatPromptForms = [
  /do you want to draw a weapon, advance, cast spell or retreat/g,
  /do you want to draw a weapon, shoot, advance, cast spell or retreat/g,
  /do you want to[^?]*?(?:advance|retreat|snipe|shoot)[^?]*\?/g,
  /for a basic attack enter/g,
  /you can\s+(?:jab|punch|kick|hand chop|front kick|feint|parry|dodge|cast spell)/g,
  /if you have a potion you can use potion/g,
  /if you have a medipack you can also/g,
];
// A death ends every fight: the death screen's own line, then the Void, which offers only its two ways
// out. The respawn room that follows lists nobody, so nothing later would end the fight.
const deathMarkers = [/^[ \t]*you died\.[ \t]*$/gm, /<exits: respawn, end>/g, /you can only respawn or end\./g];
const endMarkers = [/you are out of combat/g, /successfully disengaged/g, /battle has ended/g, /victory!/g, /you feel ready to continue/g, ...deathMarkers];
const visibleEndMarkers = [/you are out of combat/g, /battle has ended/g, /victory!/g, /you feel ready to continue/g, ...deathMarkers];
const otherPrompts = [
  /are you sure you want to sell this item\? \(yes\/no\)/g,
  /for how long\?/g,
  /please enter account number/g,
  /load save game\s*[1-5]/g,
  /try the command use (?:oven|mortar|cauldron)/g,
];

function lastIndexOfAny(text: string, patterns: readonly RegExp[]): number {
  let last = -1;
  for (const pattern of patterns) for (const match of text.matchAll(pattern)) last = Math.max(last, match.index);
  return last;
}

const lastCombatPrompt = (text: string) => lastIndexOfAny(text, combatPromptForms);
export const holdsCombatPromptForm = (lower: string) => lastCombatPrompt(lower) >= 0;
export const holdsEndMarker = (lower: string) => lastIndexOfAny(lower, endMarkers) >= 0;
export const lastEndMarkerAt = (lower: string) => lastIndexOfAny(lower, endMarkers);

function promptAfterEnd(text: string): boolean {
  const lower = text.toLowerCase();
  const prompt = lastCombatPrompt(lower);
  return prompt >= 0 && prompt > Math.max(lastIndexOfAny(lower, visibleEndMarkers), lastIndexOfAny(lower, otherPrompts));
}

// The latest room block may be given when the caller has it already.
export function combatPromptVisible(terminalOutputBuffer: string, block = latestRoomOutputBlock(terminalOutputBuffer)): boolean {
  if (promptAfterEnd(block)) return true;
  return promptAfterEnd(stripTerminalCodes(terminalOutputBuffer.slice(-8_000)));
}

const sellQuestion = "are you sure you want to sell this item? (yes/no)";

export function sellConfirmationPromptVisible(terminalOutputBuffer: string): boolean {
  const text = stripTerminalCodes(terminalOutputBuffer.slice(-4_000)).toLowerCase();
  const at = text.lastIndexOf(sellQuestion);
  if (at < 0) return false;
  return !/^\s*>\s*(?:yes|no)\b/m.test(text.slice(at + sellQuestion.length));
}

const engagementPhrases = [
  ...combatPromptForms,
  /moves closer into melee range/g,
  /has found you and moves closer/g,
  /is a fair distance and moving closer/g,
  /you are in combat/g,
  /engaged in combat/g,
  /in battle/g,
  /battle rages/g,
  /initiated combat/g,
];
const fightWords = /you are in combat|engaged in combat|in battle|battle rages|initiated combat/;
const approachPhrases = /moves closer into melee range|has found you and moves closer|is a fair distance and moving closer/;

export function isCombatActive(raw: string): boolean {
  const text = stripTerminalCodes(raw).slice(-2_200).toLowerCase();
  const out = lastIndexOfAny(text, [/you are out of combat/g, /successfully disengaged/g]);
  if (out >= 0 && out > lastIndexOfAny(text, engagementPhrases)) return false;
  return (
    fightWords.test(text) ||
    /do you want to[\s\S]{0,140}?(?:advance|retreat|draw a weapon|snipe|shoot)/.test(text) ||
    text.includes("for a basic attack enter") ||
    /you can\s+jab/.test(text) ||
    approachPhrases.test(text)
  );
}

const choiceForms = [
  /for a basic attack enter/,
  /you can\s+(?:backstab|jab|punch|kick|hand chop|front kick|slice|chop|thrust|feint|parry|dodge|cast spell)/,
  /if you have a potion you can use potion/,
  /do you want to draw a weapon/,
  /do you want to[^?]*?(?:advance|retreat|snipe|shoot)[^?]*\?/,
];
const roomShown = (lower: string) => /^\s*\[[^\]\n]* - [^\]\n]*\]/m.test(lower) || lower.includes("<exits:") || lower.includes("also here is");
const headerLines = /^\s*\[[^\]\n]* - [^\]\n]*\]/gm;

function promptNotEnded(lower: string): boolean {
  const prompt = lastCombatPrompt(lower);
  return prompt >= 0 && prompt > lastIndexOfAny(lower, endMarkers);
}

function roomAfterFight(lower: string): boolean {
  const prompt = lastCombatPrompt(lower);
  const header = lastIndexOfAny(lower, [headerLines]);
  if (header < 0 || header < prompt) return false;
  const after = lower.slice(header);
  return after.includes("<exits:") && after.includes("also here is") && lastCombatPrompt(after) < 0;
}

export interface BattleTexts {
  chunk: string;
  gameplayTail: string;
  terminalOutputBuffer: string;
}

const onlyItems = (actions: readonly string[]) => actions.every((action) => action === "potion" || action === "medipack");
const sameList = (a: readonly string[], b: readonly string[]) => a.length === b.length && a.every((item, i) => item === b[i]);
const fallbackActions = ["advance", "retreat", "cast spell", "potion"];

// Works out the next battle state from one chunk; answers whether it changed and whether a fight began.
export function nextBattleState(state: BattleState, texts: BattleTexts): { changed: boolean; entered: boolean } {
  const tail = texts.gameplayTail.slice(-4_000);
  const chunk = stripTerminalCodes(texts.chunk);
  const recent = stripTerminalCodes(texts.terminalOutputBuffer.slice(-8_000));
  const lowChunk = chunk.toLowerCase();
  const lowTail = tail.toLowerCase();
  const active = isCombatActive(recent) || isCombatActive(tail);
  const offersChoice = choiceForms.some((form) => form.test(lowChunk));
  const showsRoom = roomShown(lowChunk);
  const otherPrompt = lastIndexOfAny(lowChunk, otherPrompts) >= 0;
  const chunkOut = lastIndexOfAny(lowChunk, [/you are out of combat/g, /successfully disengaged/g]);
  const endedInChunk = chunkOut >= 0 && chunkOut > lastCombatPrompt(lowChunk);
  const tailEnd = lastIndexOfAny(lowTail, endMarkers);
  const endedInTail = tailEnd >= 0 && tailEnd > lastCombatPrompt(lowTail);
  const roomAfter = roomAfterFight(lowTail);
  const wasIn = state.inBattle;
  const candidate = wasIn
    ? offersChoice || isCombatActive(chunk) || active || promptNotEnded(lowTail)
    : offersChoice || (promptNotEnded(lowTail) && !roomAfter);
  const mentionsChoice = /do you want to|for a basic attack enter/.test(lowChunk) || /you can\s+(?:backstab|jab|punch|kick|slice|chop|thrust|feint|parry|dodge)/.test(lowChunk);
  const leftByRoom = wasIn && showsRoom && !offersChoice && !mentionsChoice;
  const inBattle = !(endedInChunk || endedInTail || otherPrompt || leftByRoom || roomAfter) && candidate;
  let actions = state.availableActions;
  if (inBattle) {
    const own = extractBattleActions(chunk);
    const joined = extractBattleActions(`${chunk}\n${tail}`);
    const fullPrompt = offersChoice || lowChunk.includes("if you have a medipack you can also");
    if (fullPrompt && own.length > 0) actions = onlyItems(own) && joined.length > own.length ? joined : own;
    else if (joined.length > 0) actions = joined;
    else {
      const ofTail = extractBattleActions(tail);
      actions = ofTail.length > 0 ? ofTail : state.availableActions.length > 0 ? state.availableActions : fallbackActions;
    }
  }
  const changed = inBattle !== wasIn || !sameList(actions, state.availableActions);
  if (changed) {
    state.inBattle = inBattle;
    state.availableActions = [...actions];
  }
  return { changed, entered: inBattle && !wasIn };
}
