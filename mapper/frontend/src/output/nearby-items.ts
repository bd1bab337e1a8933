// The items lying in the room as the game lists them after "Also here is", told apart from people, mounts and creatures.
import { stripTerminalCodes } from "../terminal-text.ts";
import { alsoHereBlockLines, extractAlsoHereLine, extractBlueTextFromLatestAlsoHere, extractDarkTextFromLatestAlsoHere, extractYellowTextFromAlsoHereBlock } from "./coloured-text.ts";
import { creatureCatalogue } from "./creature-catalogue.ts";
import { cleanupItemName, containerCommandItemName } from "./item-names.ts";

const knownCyanRoamers = [
  "god ori", "god ele", "dragon aspect", "elderly male villager", "elderly female villager", "teenage boy", "teenage girl", "young man", "young woman",
  "nobleman", "noblewoman", "town guard", "castle guard", "night watchman", "spotty farmer", "tired farmer", "happy farmer", "farmer trader", "baker",
  "blacksmith apprentice", "excited merchant", "old merchant", "young merchant", "tall fisherman", "small fisherman", "bard", "old beggar",
  "one legged beggar", "one armed beggar", "elderly priest", "young priest", "spotty teenage boy", "long haired teenage boy", "handsome young man",
  "ugly young man", "beautiful young woman", "plain young woman", "old bearded servant", "young female servant", "middle aged male servant", "mohrt",
  "clerk trader", "esora mayor", "caravan", "caravan which you are driving", "passenger caravan", "passenger caravan driver", "blacksmith",
  "repair armour", "repair weapons", "repair cloth", "tavern keeper", "general store assistant", "clothes store assistant", "weapons shop assistant",
  "armour shop assistant", "alchemist assistant", "pet store assistant", "jewellery store assistant", "gnome mapper", "trader guildmaster",
  "fighter guildmaster", "rogue guildmaster", "mage guildmaster", "cleric guildmaster", "samual guildmaster", "erin guildmaster", "yort guildmaster",
  "zenna guildmaster", "lara guildmaster", "rythen guildmaster", "drogan guildmaster", "areia guildmaster", "leon guildmaster", "galak guildmaster",
  "tayla guildmaster", "ernie guildmaster", "mara guildmaster", "sandus guildmaster", "esmerelda guildmaster", "bank clerk", "follower", "small dog",
  "kitten", "rabbit", "squirrel", "owl", "chicken",
];
const knownEnemies = [...creatureCatalogue.map((entry) => entry.name.toLowerCase()), "initiate"];

const wordsOf = (name: string) => name.toLowerCase().replace(/[_-]/g, " ").replace(/[^a-z0-9 ]/g, " ").replace(/\s+/g, " ").trim();
const holdsWords = (words: string, names: readonly string[]) => names.some((name) => ` ${words} `.includes(` ${name} `));

export const isKnownCyanRoamer = (name: string) => holdsWords(wordsOf(name), knownCyanRoamers);
export const isKnownEnemy = (name: string) => holdsWords(wordsOf(name), knownEnemies);

export function isLikelyPickupItem(name: string): boolean {
  if (name.trim() === "") return false;
  if (/^horse(?: which you are riding)?$/.test(name.trim().toLowerCase().replace(/\s+/g, " "))) return false;
  return !isKnownCyanRoamer(name) && !isKnownEnemy(name);
}

export function isPlausibleItemPhrase(phrase: string): boolean {
  const text = phrase.trim().toLowerCase();
  if (text === "" || /^(?:you|with|in|and)\b/.test(text) || text.startsWith("also here is")) return false;
  return !/ (?:is|are|was|were|sit|sits|line|lines|smell|smells|burning|casting|folded|overlook|overlooks)\b/.test(text);
}

export function normalizeNearbyCommandItem(item: string): string {
  return cleanupItemName(item.replace(/\s+(?:from|in)\b.*$/is, "").trim());
}

export function nearbyItemKeyVariants(item: string): Set<string> {
  const normalised = normalizeNearbyCommandItem(item);
  const forms = [containerCommandItemName(normalised).toLowerCase(), cleanupItemName(normalised).toLowerCase().replace(/^(?:a|an|the|some) /, "")];
  const variants = new Set<string>();
  for (const form of forms) {
    variants.add(form);
    if (form.endsWith("s")) variants.add(form.slice(0, -1));
  }
  return variants;
}

export function nearbyItemsMatch(a: string, b: string): boolean {
  const first = nearbyItemKeyVariants(a);
  return [...nearbyItemKeyVariants(b)].some((variant) => first.has(variant));
}

const article = /^(?:a|an|the|some)\s+/i;

// A listing's text read into item names: article-led phrases when there are any, else the comma-separated pieces.
export function listedItems(listing: string): string[] {
  let text = listing.replace(/\s*\n\s*/g, " ").replace(/ +\.(?=[a-z])/g, " .").replace(/^\s*also here is,?\s*/i, "");
  const cut = /\.(?=\s)/.exec(text);
  if (cut) text = text.slice(0, cut.index + 1);
  text = cleanupItemName(text.replace(/\.$/, ""));
  if (text === "" || text.toLowerCase() === "nothing") return [];
  const articled = [...text.matchAll(/(?:^|(?<=, ))(?:a|an|the|some)\s.*?(?=, (?:a|an|the|some)\s|$)/gi)].map((match) => match[0]);
  const phrases = articled.length > 0 ? articled : text.split(",");
  return phrases.map((phrase) => cleanupItemName(cleanupItemName(phrase).replace(article, ""))).filter((phrase) => phrase !== "" && phrase.toLowerCase() !== "nothing");
}

// The items of the latest listing in the given raw text; people, mounts and creatures in colour keep plain words out.
export function parseAlsoHereItemsFromLatestBlock(raw: string): string[] {
  const plain = stripTerminalCodes(raw);
  const block = alsoHereBlockLines(plain, false);
  const listing = block.length > 0 ? block.join(" ") : extractAlsoHereLine(plain);
  const plainItems = listedItems(listing);
  const yellow = extractYellowTextFromAlsoHereBlock(raw);
  const yellowItems = listedItems(yellow);
  let chosen: string[];
  if (yellowItems.length > 0) {
    const lower = (item: string) => normalizeNearbyCommandItem(item).toLowerCase();
    const fuller = plainItems.length === yellowItems.length && plainItems.some((item, i) => lower(item).length > lower(yellowItems[i]).length && lower(item).startsWith(lower(yellowItems[i])));
    chosen = plainItems.length > yellowItems.length || fuller ? plainItems : yellowItems;
  } else {
    chosen = extractBlueTextFromLatestAlsoHere(raw) !== "" || extractDarkTextFromLatestAlsoHere(raw) !== "" ? [] : plainItems;
  }
  return chosen.filter(isLikelyPickupItem);
}
