// Reading creatures, focus, notices and scenes out of the game's text for the encounter card and the threat list.
import { type CreatureCatalogueEntry, creatureCatalogue } from "../output/creature-catalogue.ts";

const escapeRegExp = (text: string) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
const wholeWords = (name: string, flags = "gi") => new RegExp(`\\b${escapeRegExp(name)}\\b`, flags);
const byPriority = [...creatureCatalogue].sort((a, b) => b.priority - a.priority);
const byLength = [...creatureCatalogue].sort((a, b) => b.name.length - a.name.length);

// Creatures named in a listing line, highest priority first, each as often as it is named.
export function encounterCreaturesFromAlsoHereLine(line: string): CreatureCatalogueEntry[] {
  const found: Array<{ entry: CreatureCatalogueEntry; count: number }> = [];
  for (const entry of byPriority) {
    const count = [...line.matchAll(wholeWords(entry.name))].length;
    if (count === 0 || found.some((other) => other.entry.slug === entry.slug)) continue;
    const shadowed = found.some(
      (other) => other.entry.group === entry.group && other.entry.name.length > entry.name.length && wholeWords(entry.name, "i").test(other.entry.name),
    );
    if (!shadowed) found.push({ entry, count });
  }
  return found.flatMap(({ entry, count }) => Array.from({ length: Math.max(1, count) }, () => entry));
}

// The catalogue creature a name from the text means: exact, else the longest name that holds it or is held by it.
export function resolveCreature(name: string): CreatureCatalogueEntry | null {
  const wanted = name.trim().toLowerCase().replace(/\s+/g, " ");
  if (wanted === "") return null;
  return (
    creatureCatalogue.find((entry) => entry.name.toLowerCase() === wanted) ??
    byLength.find((entry) => entry.name.toLowerCase().includes(wanted) || wanted.includes(entry.name.toLowerCase())) ??
    null
  );
}

// A creature's name as the fight's sentences write it, lazily up to what follows.
export const creatureNamePattern = "([a-z][a-z' -]*?)";
const name = creatureNamePattern;
const focusSentences = [
  new RegExp(`\\bthe ${name} has focused on you`, "gi"),
  new RegExp(`\\bthe ${name} searches the area`, "gi"),
  new RegExp(`\\bthe ${name} is a fair distance and moving closer`, "gi"),
  new RegExp(`\\bthe ${name} is moving closer and almost in melee range`, "gi"),
  new RegExp(`\\bthe ${name} moves closer into melee range`, "gi"),
  new RegExp(`\\bthe ${name} has found you and moves closer`, "gi"),
  new RegExp(`\\bthe ${name} tries to retreat from you`, "gi"),
  new RegExp(`\\b(?:the )?${name}\\b[^.\\n]*? fails to retreat from you`, "gi"),
];

export function detectFocusedEncounter(text: string): CreatureCatalogueEntry | null {
  let best: { index: number; entry: CreatureCatalogueEntry } | null = null;
  for (const sentence of focusSentences) {
    for (const match of text.matchAll(sentence)) {
      const entry = resolveCreature(match[1]);
      if (entry && (!best || match.index > best.index)) best = { index: match.index, entry };
    }
  }
  if (best) return best.entry;
  const command = [...text.matchAll(/^\s*>\s*attack\s+([^\n]+)$/gim)].at(-1);
  const fromCommand = command ? resolveCreature(command[1]) : null;
  if (fromCommand) return fromCommand;
  const turn = [...text.matchAll(/you turn to attack (?:a|an|the) ([^.\n]+)\./gi)].at(-1);
  return turn ? resolveCreature(turn[1]) : null;
}

export interface NoticeEvent {
  name: string;
  offset: number;
}

export function extractCombatNoticeEventsWithOffset(text: string): NoticeEvent[] {
  return [...text.matchAll(/out of the corner of your eye you notice (?:a |the )?([^.\n]+)/gi)].map((match) => ({
    name: match[1].trim().toLowerCase(),
    offset: match.index,
  }));
}

const intoHiding = [/you successfully blend into the shadows/gi, /you are hidden/gi, /you hide in the shadows/gi, /you melt into the shadows/gi];
const outOfHiding = [
  /you are no longer hidden/gi,
  /you stop hiding/gi,
  /you come out of hiding/gi,
  /you come out of the shadows/gi,
  /you step out of hiding/gi,
  /you reveal yourself/gi,
  /you are revealed/gi,
  /you are seen/gi,
  /you stop sneaking/gi,
  /you are no longer sneaking/gi,
  /you stumble and are forced out of hiding/gi,
  /you are forced out of hiding/gi,
  /you were noticed trying to move closer/gi,
  /you step out of the shadows/gi,
  /you are out of combat/gi,
  /\bthe [a-z' -]+? has found you and (?:attacks|moves closer)/gi,
];

const lastAt = (text: string, patterns: readonly RegExp[]) => Math.max(-1, ...patterns.flatMap((pattern) => [...text.matchAll(pattern)].map((match) => match.index)));

export function latestStealthTransition(chunk: string): "enter" | "exit" | null {
  const into = lastAt(chunk, intoHiding);
  const out = lastAt(chunk, outOfHiding);
  if (into < 0 && out < 0) return null;
  return out > into ? "exit" : "enter";
}

export interface SceneMatch {
  label: string;
  slug: string;
}

export const stealthScene: SceneMatch = { label: "Stealth Attempt", slug: "stealth-scene" };
export const lockpickingScene: SceneMatch = { label: "Lockpicking", slug: "lockpicking-scene" };
export const combatScene: SceneMatch = { label: "Combat", slug: "combat-scene" };

const commandLines = (text: string) => {
  const lines = text.split("\n");
  return lines.slice(0, -1).filter((line) => line.trimStart().startsWith(">"));
};

export function detectSceneMatch(chunk: string, recentLines: readonly string[], greenText: string): SceneMatch | null {
  const recent = recentLines.join("\n");
  const wayOut = lastAt(recent, outOfHiding) >= 0 || /^\s*>\s*(?:unhide|stand|leave hide|stop sneak(?:ing)?)\b/im.test(recent);
  if (wayOut && lastAt(chunk, intoHiding) < 0) return null;
  const pickWords = /^\s*>\s*pick\s+\w+|\byou pick\b|\byou attempt to pick\b|\bpicked\b|\bfails? to pick\b|\bsuccessfully pick\b|\block clicks\b|\bunlocks?\b|\bremains? locked\b/im;
  if (pickWords.test(chunk) && /\b(?:lock|door|chest|gate|safe|box)\b/i.test(chunk)) return lockpickingScene;
  if (/\byou (?:hide|are hidden|slip into the shadows|melt into the shadows)|you successfully blend into the shadows|^\s*>\s*hide\b/im.test(chunk)) return stealthScene;
  const lastCommands = commandLines(recent).slice(-8);
  const fightCommand = lastCommands.some((line) => /^\s*>\s*(?:att|attack|kill|cast|cast spell|retreat|disengage|flee)\b/i.test(line));
  const fightText = /you are in combat|engaged in combat|in battle|battle rages|successfully disengaged from combat|\b(?:retreat|attack)\b\??/i.test(chunk);
  if ((fightCommand || fightText) && greenText.trim() !== "") return combatScene;
  return null;
}
