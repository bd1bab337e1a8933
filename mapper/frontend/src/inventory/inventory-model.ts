// What the inventory tab reads from the game's files: the slots, the holders' weapons, the hands and the buttons each item offers.
import { cleanupItemName, containerCommandItemName } from "../output/item-names.ts";
import { parseKeyValues } from "../panels/profile-text.ts";

export interface EquipmentSlot {
  id: string;
  label: string;
  keys: readonly string[];
}

export const equipmentSlots: readonly EquipmentSlot[] = [
  { id: "head", label: "Head", keys: ["head", "head 1"] },
  { id: "ears", label: "Ears", keys: ["ears", "ears 1"] },
  { id: "neck", label: "Neck", keys: ["neck", "neck 1"] },
  { id: "ring 1", label: "Ring", keys: ["ring 1", "ring1", "finger 1", "finger1", "first finger", "left finger"] },
  { id: "ring 2", label: "Ring", keys: ["ring 2", "ring2", "finger 2", "finger2", "second finger", "middle finger"] },
  { id: "ring 3", label: "Ring", keys: ["ring 3", "ring3", "finger 3", "finger3", "third finger", "right finger"] },
  { id: "shoulder 1", label: "Shoulder", keys: ["shoulder 1", "shoulder1", "left shoulder"] },
  { id: "shoulder 2", label: "Shoulder", keys: ["shoulder 2", "shoulder2", "right shoulder"] },
  { id: "back", label: "Back", keys: ["back", "back 1"] },
  { id: "cloak", label: "Cloak", keys: ["cloak", "back cloak", "back cloak 1"] },
  { id: "top", label: "Top", keys: ["top", "top 1"] },
  { id: "body", label: "Body", keys: ["body", "body 1", "body 2"] },
  { id: "hands", label: "Hands", keys: ["hands", "hands 1"] },
  { id: "waist", label: "Waist", keys: ["waist", "waist 1", "waist 2", "waist 3"] },
  { id: "legs", label: "Legs", keys: ["legs", "legs 1"] },
  { id: "thighs", label: "Thighs", keys: ["thighs", "thighs 1"] },
  { id: "feet", label: "Feet", keys: ["feet", "feet 1"] },
  { id: "main hand", label: "Main Hand", keys: ["main hand", "main hand 1", "weapon equipped"] },
  { id: "off hand", label: "Off Hand", keys: ["off hand", "offhand", "off hand 1"] },
];

export const leftColumnSlots = ["head", "ears", "neck", "shoulder 1", "back", "ring 1", "ring 2", "ring 3", "legs", "thighs"] as const;
export const rightColumnSlots = ["cloak", "top", "body", "shoulder 2", "hands", "waist", "feet"] as const;

const emptyValues = new Set(["empty", "none", "nothing", "0"]);

const proseNames: Record<string, readonly string[]> = {
  "ring 1": ["ring 1", "ring1", "first finger", "left finger"],
  "ring 2": ["ring 2", "ring2", "second finger", "middle finger"],
  "ring 3": ["ring 3", "ring3", "third finger", "right finger"],
  "shoulder 1": ["left shoulder", "shoulder 1"],
  "shoulder 2": ["right shoulder", "shoulder 2"],
};
const wearingWords: Record<string, RegExp> = {
  head: /\b(?:helm|helmet|hat|hood|cap)\b/,
  body: /\b(?:armour|armor|robe|robes|breastplate|mail|shirt)\b/,
  hands: /\b(?:gloves|gauntlets)\b/,
  waist: /\b(?:pouch|sheath|belt)\b/,
};

const escape = (text: string) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");

function fromProse(text: string, slot: EquipmentSlot): string | null {
  const prose = text.replace(/\s+/g, " ").toLowerCase();
  const names = proseNames[slot.id] ?? [slot.id];
  const forms = names.flatMap((name) => [`on your ${escape(name)} you are wearing`, `in your ${escape(name)} you have`]);
  if (slot.id === "main hand") forms.push("main hand you have");
  if (slot.id === "off hand") forms.push("off hand you have");
  for (const form of forms) {
    const found = new RegExp(`${form}\\s*-\\s*([^.,\\n]+)`).exec(prose);
    if (found) return cleanupItemName(found[1]);
  }
  if (slot.id === "main hand") {
    const equipped = /weapon equipped\s*[=:]\s*([^.,\n]+)/.exec(prose);
    if (equipped) return cleanupItemName(equipped[1]);
  }
  const words = wearingWords[slot.id];
  if (words) {
    for (const sentence of prose.split(/[.!?]/)) {
      if (!sentence.includes("wearing")) continue;
      const first = sentence.slice(sentence.indexOf("wearing") + 7).split(/,| and /)[0] ?? "";
      if (words.test(first)) return cleanupItemName(first.replace(/^\s*(?:a|an|the|some)\s+/, ""));
    }
  }
  return null;
}

export function splitInventoryItems(value: string): string[] {
  return value
    .split(",")
    .map(cleanupItemName)
    .filter((item) => item !== "");
}

export function findInventoryItem(text: string, slot: EquipmentSlot): string | null {
  const values = parseKeyValues(text);
  const found: string[] = [];
  for (const key of slot.keys) {
    const value = values.get(key);
    if (value === undefined || emptyValues.has(value.trim().toLowerCase())) continue;
    const cleaned = cleanupItemName(value);
    if (cleaned !== "" && !found.includes(cleaned)) found.push(cleaned);
  }
  if (found.length > 0) return found.join(", ");
  return fromProse(text, slot);
}

// Holder key (lower case) to the weapons the lines name for it; several lines of one key add up.
export function holderContents(text: string): Map<string, string[]> {
  const holders = new Map<string, string[]>();
  for (const line of text.split(/\r?\n/)) {
    const found = /^\s*([^=\n]*?(?:sheath|harness|holster|quiver)[^=\n]*?)\s+=\s+(.+)$/i.exec(line);
    if (!found) continue;
    const key = found[1].trim().toLowerCase();
    const items = found[2]
      .split(/[,;]/)
      .map((item) => cleanupItemName(item))
      .filter((item) => item !== "" && !emptyValues.has(item.toLowerCase()));
    holders.set(key, [...(holders.get(key) ?? []), ...items]);
  }
  return holders;
}

const containerWords = /\b(?:pouch|backpack|bag|satchel|sack|pack|case|kit)\b/i;
export const isContainerItem = (name: string) => containerWords.test(name);
export const isForagingPouch = (name: string) => name.toLowerCase().includes("foraging pouch");

const sheathable = /\b(?:daggers?|longswords?|swords?|scimitars?|broadswords?|katanas?|axes?|greataxes?|maces?)\b/i;
export const isSheathableHandWeapon = (name: string) => !/\b(?:sheath|harness)\b/i.test(name) && sheathable.test(name);
export const isHolsterableHandWeapon = (name: string) => /\bblasters?\b/i.test(name);

const wearableList =
  "shortbow, longbow, light crossbow, heavy crossbow, light body suit, heavy body suit, light phase helm, heavy phase helm, leather armour, leather helm, leather gloves, studded leather armour, studded leather helm, studded leather gloves, chainmail armour, chainmail coif, chainmail gloves, scale mail armour, scale mail helm, scale mail gloves, plate mail armour, plate mail helm, plate mail gauntlets, full plate armour, full plate helm, full plate gauntlets, dwarven full plate armour, dwarven full plate helm, dwarven full plate gauntlets, elven leather armour, elven leather helm, elven leather gloves, mithril armour, mithril helm, mithril gloves, adamantine armour, adamantine helm, adamantine gauntlets, dragonplate armour, dragonplate helm, dragonplate gauntlets, wooden buckler, steel buckler, mithril buckler, dwarven buckler, oak kite shield, steel kite shield, adamantine kite shield, dragonscale kite shield, longsword sheath, dagger sheath, small axe harness, thornwick cloak, backpack, small pouch, large pouch, holster, foraging pouch, quiver, silver leaf earrings, golden leaf earrings, small silver hoop earrings, small golden hoop earrings, small silver stud earrings, small golden stud earrings, ivory tooth earrings, bone hoop earrings, gem stud earrings, silver leaf necklace, golden leaf necklace, thin silver necklace, thin golden necklace, ivory tooth necklace, gem pendant necklace, plain silver ring, plain golden ring, silver amethyst solitaire ring, silver sapphire solitaire ring, silver emerald solitaire ring, silver ruby solitaire ring, silver diamond solitaire ring, plain iron ring, simple wooden ring, silver topaz solitaire ring, gold amethyst solitaire ring, gold sapphire solitaire ring, gold emerald solitaire ring, gold ruby solitaire ring, gold diamond solitaire ring, gold topaz solitaire ring, brown leather vest, brown leather jacket, black leather vest, black leather jacket, white cotton shirt, blue cotton shirt, yellow cotton shirt, black cotton shirt, brown leather skirt, brown leather trousers, black leather skirt, black leather trousers, blue cotton skirt, blue cotton trousers, black cotton skirt, black cotton trousers, white cotton skirt, white cotton trousers, brown leather pouch, black leather pouch, brown leather boots, black leather boots, fur lined brown leather boots, fur lined black leather boots, sleek black leather boots, sleek brown leather boots, steel sollerets, blackened steel sollerets, tattered robes, tattered hooded robes, bloodied black robes, bloodied white robes, white robes, black robes, blue robes, red robes, brown robes, green robes, purple robes, grey robes, yellow robes, hooded black robes, hooded white robes, hooded blue robes, hooded red robes, hooded grey robes";
export const wearableHandItems: ReadonlySet<string> = new Set(wearableList.split(", "));
export const isWearableHandItem = (name: string) => wearableHandItems.has(cleanupItemName(name).toLowerCase());

const shopkeepers = new Set(["blacksmith", "general store assistant", "clothes store assistant", "weapons shop assistant", "jewellery store assistant", "armour shop assistant", "mohrt"]);

export function latestRoomNpc(roomFileText: string): string | null {
  const headers = [...roomFileText.matchAll(/^\s*\[[^\]\n]*\]/gm)];
  const after = headers.length > 0 ? roomFileText.slice(headers[headers.length - 1].index) : roomFileText;
  const npc = [...after.matchAll(/<NPC:\s*([^>\n]*)/gi)].at(-1);
  return npc ? npc[1] : null;
}

export function isShopkeeperNpc(name: string | null): boolean {
  if (name === null) return false;
  const cleaned = name
    .toLowerCase()
    .replace(/[_-]/g, " ")
    .replace(/[^a-z0-9 ]/g, " ")
    .replace(/\s+/g, " ")
    .trim();
  return shopkeepers.has(cleaned);
}

export interface ItemButton {
  label: string;
  commands: string[];
  disabledHint?: string;
}

export const handsFullHint = "Both hands are full.";
export const noSellerHint = "You must be in a shop with a seller present.";

export function handItemButtons(item: string): ItemButton[] {
  const first: ItemButton | null = isSheathableHandWeapon(item)
    ? { label: "Sheath", commands: [`sheath ${item}`] }
    : isHolsterableHandWeapon(item)
      ? { label: "Holster", commands: [`holster ${item}`] }
      : isWearableHandItem(item)
        ? { label: "Wear", commands: [`wear ${item}`] }
        : isContainerItem(item)
          ? null
          : { label: "Stow", commands: [`store ${item}`] };
  return [...(first ? [first] : []), { label: "Drop", commands: [`drop ${item}`] }];
}

export function wornItemButtons(item: string, handsFull: boolean): ItemButton[] {
  const hint = handsFull ? handsFullHint : undefined;
  return [
    { label: "Remove", commands: [`remove ${item}`], disabledHint: hint },
    { label: "Drop", commands: [`remove ${item}`, `drop ${item}`], disabledHint: hint },
  ];
}

// The game lists "a lantern"; it is asked for by the bare name.
export function containerItemButtons(item: string, container: string, handsFull: boolean, sellerPresent: boolean): ItemButton[] {
  const name = containerCommandItemName(item);
  const get = `get ${name} from my ${container}`;
  return [
    { label: "Get", commands: [get], disabledHint: handsFull ? handsFullHint : undefined },
    { label: "Sell", commands: [get, `sell ${name}`], disabledHint: handsFull ? handsFullHint : sellerPresent ? undefined : noSellerHint },
  ];
}
