// Which scene stands behind the map for a room: the place's artwork, found from the room's name, region and building.
import { interiorNeighbours, isInsideInterior } from "./layout.ts";
import type { MapState } from "./map-state.ts";
import { wordsPattern } from "./room-blocks.ts";

export interface LocationArt {
  picture: string;
  label: string;
  alt: string;
}

const art = (picture: string, label: string): LocationArt => ({ picture, label, alt: `${label} location artwork` });
const words = (...list: string[]) => wordsPattern(list);
// "a ... b": the first phrase and, later, the second.
const then = (a: string, b: string) => new RegExp(`\\b${a}\\b.*\\b${b}\\b`, "i");
const either = (...patterns: RegExp[]) => ({ test: (text: string) => patterns.some((pattern) => pattern.test(text)) });

type Tester = { test(text: string): boolean };

const buildingTable: ReadonlyArray<[string, string, Tester]> = [
  ["Player House", "/location-art/players-house.webp", either(words("player's house", "players house", "house in thornwick"), /\bhouse of \w+/i)],
  ["Abandoned House", "/location-art/players-house.webp", words("abandoned house", "house abandoned")],
  ["Main Room", "/location-art/players-house.webp", words("main room")],
  ["Bedroom", "/location-art/players-house.webp", words("bedroom", "sleeping room", "bed chamber")],
  ["Rat Den", "/location-art/players-house.webp", either(words("rat den"), then("rats?", "den"), then("den", "rats?"))],
  ["Player Farmhouse", "/location-art/players-farmhouse.webp", words("player's farmhouse", "farmhouse")],
  ["Mill", "/location-art/mill-interior.webp", words("mill", "windmill", "gristmill")],
  ["Cellar", "/location-art/cellar.webp", words("cellar", "basement")],
  ["Dungeon Cell", "/location-art/cellar.webp", words("dungeon cell", "dungeon", "jail cell", "prison cell", "gaol cell", "holding cell", "cellblock", "prison", "jail")],
  ["Warehouse", "/location-art/warehouse.webp", words("warehouse", "storeroom", "storehouse")],
  ["Fighters Guild Captain's Office", "/location-art/fighters-guild-captains-office.webp", either(/\bfighters? guild captain'?s office\b/i, then("captain'?s office", "fighters guild"), then("fighters guild", "captain'?s office"))],
  ["Sewers", "/maps/sewers.webp", words("sewer", "sewers", "sewerage")],
  ["Mages Guild", "/location-art/mages-guild.webp", words("mages guild", "mage guild", "arcane guild")],
  ["Fighters Guild", "/location-art/fighters-guild.webp", words("fighters guild", "fighter guild", "warriors guild")],
  ["Traders Guild", "/location-art/traders-guild.webp", words("traders guild", "trader guild", "merchants guild")],
  ["Farmers Guild", "/location-art/farmers-guild.webp", words("farmers guild", "farmer guild")],
  ["Blacksmith", "/location-art/blacksmith.webp", words("blacksmith", "blacksmiths", "smithy", "forge", "smiths")],
  ["Chapel", "/location-art/chapel.webp", words("inside church", "church chapel", "chapel", "shrine", "temple", "altar")],
  ["Inside Catacomb", "/location-art/inside-catacomb.webp", words("catacomb", "catacombs")],
  ["Inside Mausoleum", "/location-art/inside-mausoleum.webp", words("mausoleum", "mausoleums")],
  ["Stables", "/location-art/stables.webp", words("farm stable", "stable", "stables", "horse", "livery")],
  ["Tavern", "/location-art/tavern.webp", words("tavern", "inn", "alehouse", "public house")],
  ["General Store", "/location-art/general-store.webp", words("general store")],
  ["Alchemist", "/location-art/alchemist.webp", words("alchemist", "alchemists", "chemist", "potion", "potions", "elixir", "alchemy", "laboratory", "lab", "apothecary", "workshop")],
  ["Healer", "/location-art/herb-shop.webp", words("healer", "apothecary", "herbalist", "physician", "clinic")],
  ["Elder's Cottage", "/location-art/elders-cottage.webp", words("elder's cottage", "elder's hut", "elder", "cottage", "hut")],
  ["Jewellers Shop", "/location-art/jewellers-shop.webp", words("jewellers shop", "jeweler's shop", "jeweller", "jeweler")],
  ["Clothes Shop", "/location-art/clothes-store.webp", words("clothes shop", "clothes store", "clothier", "tailor", "outfitter")],
  ["Castle", "/location-art/mayors-house.webp", words("castle", "keep", "throne room")],
  ["Weapons Shop", "/location-art/weapons-shop.webp", words("weapon shop", "weapons shop", "weapon store", "weapons store", "weaponsshop", "armory", "armoury")],
  ["Armour Shop", "/location-art/armour-store.webp", words("armour shop", "armor shop", "armour store", "armor store", "armourer", "armorer")],
  ["Herb Shop", "/location-art/herb-shop.webp", words("herb shop", "herbal shop", "herbalist shop")],
  ["Tattoo Parlor", "/location-art/tattoo-parlor.webp", words("tattooist", "tattoo parlor", "tattoo parlour", "tattoo shop")],
  ["Traders Post", "/location-art/traders-post.webp", words("traders post", "trader's post", "trading post")],
  ["Mining Consortium", "/location-art/mining-consortium.webp", words("mining consortium", "miners guild", "mining office")],
  ["Salon", "/location-art/salon.webp", words("hairdressers", "hairdresser", "hair", "hairsalon")],
  ["Mayor's House", "/location-art/mayors-house.webp", /\bmayor'?s (?:house|home)\b/i],
  ["Rare Items Shop", "/location-art/rare-items-shop.webp", words("rare items shop", "curio shop", "relic shop", "rare goods")],
  ["Pet Store", "/location-art/pet-store.webp", words("pet store", "pet shop", "animal shop")],
  ["Market", "/location-art/market.webp", words("market", "bazaar", "stall", "trader", "traders")],
  ["Bank Interior", "/location-art/bank-interior.webp", words("bank interior", "bank", "vault room", "vault")],
  ["Rogues Guild Guildmaster Room", "/location-art/rogues-guild-guildmaster-room.webp", /\bguildmaster'?s? room\b/i],
  ["Rogues Guild", "/location-art/rogues-guild.webp", words("rogue guild", "rogues guild")],
  ["Guild Hall", "/location-art/guild-hall.webp", words("guild", "guildhall", "guild hall", "hall")],
];

function buildingArt(text: string): LocationArt | null {
  const row = buildingTable.find(([, , tester]) => tester.test(text));
  return row ? art(row[1], row[0]) : null;
}

function roomText(map: MapState, name: string): string {
  const room = map.locations.get(name);
  return `${room?.name ?? name} ${room?.region ?? ""}`.toLowerCase();
}

function buildingWalk(map: MapState, start: string): string[] {
  const seen = [start];
  for (let head = 0; head < seen.length; head++) for (const next of interiorNeighbours(map, seen[head])) if (!seen.includes(next)) seen.push(next);
  return seen;
}

export function nameHash(text: string): number {
  let hash = 0;
  for (let i = 0; i < text.length; i++) hash = (Math.imul(hash, 31) + text.charCodeAt(i)) | 0;
  return Math.abs(hash);
}

const ownHouses = either(words("player's house", "players house", "house in thornwick", "abandoned house", "mayor's house", "mayors house", "elder's cottage", "elders cottage", "elder's hut", "elders hut", "farmhouse"), /\bhouse of \w+/i);
const commonHouses: readonly LocationArt[] = [art("/location-art/common_house.webp", "Common House"), art("/location-art/common_house1.webp", "Common House 1"), art("/location-art/common_house2.webp", "Common House 2")];

// Every room of one ordinary house shows the same of the three pictures.
function commonHouseArt(map: MapState, name: string): LocationArt | null {
  if (words("main room", "bedroom", "sleeping room", "bed chamber").test(roomText(map, name))) return null;
  const rooms = buildingWalk(map, name);
  const joined = rooms.map((room) => roomText(map, room)).join(" ");
  if (!/\bhouse\b/.test(joined) || ownHouses.test(joined)) return null;
  return commonHouses[nameHash([...rooms].sort().join("|")) % commonHouses.length];
}

const caravanInside = /\binside\b.*\bcaravan\b|passenger caravan/;

export function findLocationArtForCurrentState(map: MapState, name: string): LocationArt | null {
  const room = map.locations.get(name);
  const text = `${name} ${room?.name ?? ""} ${room?.region ?? ""}`.toLowerCase();
  const interior = isInsideInterior(map, name);
  if (words("market", "bazaar", "stall").test(text)) return art("/location-art/market.webp", "Market");
  if (text.includes("caravan route") && !caravanInside.test(text)) return art("/maps/main-map.webp", "Main Map");
  if (caravanInside.test(text)) return art("/location-art/inside-caravan.webp", "Inside Caravan");
  if (words("dungeon", "jail", "prison", "dungeon cell", "jail cell", "prison cell").test(text)) return art("/location-art/inside-dungeon.webp", "Inside Dungeon");
  if (either(then("dengin", "mines?"), then("mines?", "dengin")).test(text)) return art("/location-art/inside-dengin-mines.webp", "Inside Dengin Mines");
  if (/\bruintower\b/.test(text) && /\b(?:room1|cellar[1-4])\b/.test(text)) return art("/location-art/inside-ruintower.webp", "Inside Ruintower");
  if (words("alleyway").test(text)) return art("/location-art/alleyway.webp", "Alleyway");
  if (words("garden").test(text)) return art("/location-art/garden.webp", "Garden");
  if (words("roof", "rooftop").test(text)) return art("/location-art/roof.webp", "Roof");
  if (!interior && either(then("yekom", "swamp"), then("swamp", "yekom")).test(text)) return art("/maps/swamp.webp", "Yekom Swamp");
  if (!interior && /\btenate\b/.test(text)) return art("/maps/town-of-tenate.webp", "Town Of Tenate");
  if (!interior && /\borlan\b/.test(text)) return art("/maps/town-of-orlan.webp", "Town Of Orlan");
  if (interior) {
    const common = commonHouseArt(map, name);
    if (common) return common;
  }
  const building = buildingArt(roomText(map, name));
  if (building) return building;
  if (words("bank", "vault").test(text)) return art("/location-art/bank-interior.webp", "Bank Interior");
  if (words("guildmaster").test(text)) return art("/location-art/rogues-guild-guildmaster-room.webp", "Rogues Guild Guildmaster Room");
  if (words("rogue guild", "rogues guild").test(text)) return art("/location-art/rogues-guild.webp", "Rogues Guild");
  if (!interior) return null;
  for (const other of buildingWalk(map, name).slice(1)) {
    const found = buildingArt(roomText(map, other));
    if (found) return found;
  }
  return null;
}

const alwaysShown = new Set(["Town Of Tenate", "Town Of Orlan", "Yekom Swamp", "Alleyway", "Garden", "Roof", "Inside Dengin Mines", "Inside Ruintower", "Inside Caravan", "Inside Dungeon", "Market"]);
const insideWords = /\b(?:inside|bank|vault|guildmaster|dungeon|jail|prison|cell)\b/;

export function shouldShowInteriorScene(map: MapState, name: string): boolean {
  const found = findLocationArtForCurrentState(map, name);
  if (!found) return false;
  return isInsideInterior(map, name) || alwaysShown.has(found.label) || insideWords.test((map.locations.get(name)?.name ?? name).toLowerCase());
}

const skyKeepers = new Set(["Market", "Town Of Tenate", "Town Of Orlan", "Yekom Swamp"]);

export function sceneBlocksSky(map: MapState, name: string | null): boolean {
  if (name === null) return false;
  const found = findLocationArtForCurrentState(map, name);
  return !!found && shouldShowInteriorScene(map, name) && !skyKeepers.has(found.label);
}

export const caravanRelocationArt: LocationArt = { picture: "/location-art/inside-caravan.webp", label: "Inside Caravan", alt: "Caravan relocation artwork" };
export const dungeonRelocationArt: LocationArt = { picture: "/location-art/inside-dungeon.webp", label: "Inside Dungeon", alt: "Dungeon relocation artwork" };
