// The creatures the front end knows by name, group by group, with their picture slugs and match priorities.

export interface CreatureCatalogueEntry {
  name: string;
  group: string;
  slug: string;
  fallbackSlug: string;
  priority: number;
}

const creatureGroups: ReadonlyArray<readonly [string, readonly string[]]> = [
  ["rats", ["Rat", "Space Rat", "Forest Rat", "Feral Rat", "Boss Rat"]],
  ["goblins", ["Space Goblin", "Forest Goblin", "Goblin Archer", "Undead Goblin"]],
  ["orks", ["Ork", "Space Ork", "Ork Thug", "Ork Scout", "Black Ork", "Ork Berserker", "Ork Raider", "Ork Shaman", "Ork Beastmaster", "Ork Assassin", "Ork Warlock"]],
  ["trolls", ["Troll", "Space Troll", "BTC Troll", "Cave Troll", "Swamp Troll", "Mountain Troll"]],
  ["undead", ["Zombie", "Shadow", "Ghoul", "Spectre", "Vampire Spawn", "Skeleton", "Skeleton Archer", "Skeleton Mage", "Mummy", "Death Knight"]],
  ["special", ["Corvin Slate"]],
  [
    "cultists",
    ["Cultist Initiate", "Cultist Follower", "Cultist Indoctrinated", "Cultist Fanatic", "Cultist Slaver", "Cultist Doomsayer", "Cultist Organ Collector", "Cultist Leader", "Cultist Dark Prophet", "Cultist Puppet Master"],
  ],
  ["demons", ["Imp", "Flame Sprite", "Hell Hound", "Fiend", "Infernal Warrior", "Hell Stalker", "Inferno Mage", "Demon Knight", "Abyss Sorcerer", "Demon Noble"]],
  ["humanoids", ["Bandit", "Brigand", "Dark Dwarf", "Dark Elf", "Ogre", "Ogre Brute", "Ogre Warrior", "Ogre Mage", "Ogre Warlord", "Ogre King"]],
  ["magicalBeasts", ["Slime", "Greater Slime", "Minotaur", "Harpy", "Medusa", "Gargoyle", "Werewolf", "Sentient Tree", "Hill Giant", "Mountain Giant"]],
  ["manimals", ["Angry Boar", "Raging Bear", "Drop Bear", "Wild Tiger", "Bloodeye Wolf", "Ael Crocodile", "Venom Serpent", "Giant Crab", "Giant Toad", "Huge Spider"]],
];

export function creatureSlug(name: string): string {
  return name.toLowerCase().replace(/[^a-z0-9]+/g, "-").replace(/^-|-$/g, "");
}

export const creatureCatalogue: readonly CreatureCatalogueEntry[] = creatureGroups.flatMap(([group, names]) =>
  names.map((name, position) => ({
    name,
    group,
    slug: creatureSlug(name),
    fallbackSlug: creatureSlug(names[0]),
    priority: 10 * name.split(" ").length + names.length - position,
  })),
);

// The entry of that exact name, else the first whose name holds the given one or is held by it.
export function creatureEntry(name: string): CreatureCatalogueEntry | null {
  const wanted = name.trim().toLowerCase();
  if (wanted === "") return null;
  const lower = (entry: CreatureCatalogueEntry) => entry.name.toLowerCase();
  return creatureCatalogue.find((entry) => lower(entry) === wanted) ?? creatureCatalogue.find((entry) => lower(entry).includes(wanted) || wanted.includes(lower(entry))) ?? null;
}

export function creatureArtPaths(name: string): { imagePath: string | null; profilePath: string | null } {
  const entry = creatureEntry(name);
  return entry ? { imagePath: `/encounters/${entry.slug}.webp`, profilePath: `/bestiary-profiles/${entry.slug}.webp` } : { imagePath: null, profilePath: null };
}
