// A made-up world and a seeded walk through it, written the way the game appends its room file.

export interface WorldRoom {
  zone: string;
  key: string;
  // Exit name to the index of the room it leads to; -1 for an exit that goes nowhere.
  ways: Map<string, number>;
  // Another exit list the game sometimes registers for the room (a door shut, a light out).
  otherExits?: string[];
}

export interface WalkOptions {
  seed: number;
  moves: number;
  // Quirks the map's repairs exist for: one-way ways, aliases, caravans, respawns, dark rooms, odd commands.
  messy: boolean;
  zones?: number;
}

export interface Walk {
  world: WorldRoom[];
  text: string;
  // The rooms written, in order, and the way taken into each (null for the first).
  visits: Array<{ room: number; way: string | null }>;
}

export function seededRandom(seed: number): () => number {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4_294_967_296;
  };
}

const opposite: Record<string, string> = {
  north: "south", south: "north", east: "west", west: "east", northeast: "southwest", southwest: "northeast",
  northwest: "southeast", southeast: "northwest", up: "down", down: "up", door: "outside", outside: "door",
};
const steps: Array<[string, number, number]> = [
  ["north", 0, -1], ["south", 0, 1], ["east", 1, 0], ["west", -1, 0],
  ["northeast", 1, -1], ["southwest", -1, 1], ["northwest", -1, -1], ["southeast", 1, 1],
];
const zoneWords = ["thornwick", "esora", "alysi", "dengin", "orlan", "yarom", "erstu", "tenate", "kelmar", "voss", "ardent", "mirewold"];
const zoneKinds = ["woods", "hills", "village", "coast", "fields", "marsh"];
const placeWords = ["path", "clearing", "crossing", "ridge", "hollow", "glade", "lane", "square", "well", "shore", "meadow", "ford"];
const indoorWords = ["store", "workroom", "cellar", "landing", "pantry", "bedroom"];
// Names the map folds into one room; several fold into a name that itself folds again.
const messyKeys = [
  "caravan route - esu west gate", "caravan route - esu north gate", "players house - main room", "bridge approach",
  "the bridge approach east", "old bridge approach", "ruined tower", "ruintower", "outside alchemists thornwick", "blacksmith",
];
const oddCommands = ["look", "search", "go tavern", "climb rope", "enter mill", "respawn"];

class WorldBuilder {
  readonly rooms: WorldRoom[] = [];
  constructor(private readonly random: () => number) {}

  pick<T>(list: readonly T[]): T {
    return list[Math.floor(this.random() * list.length)];
  }

  add(zone: string, key: string): number {
    this.rooms.push({ zone, key, ways: new Map() });
    return this.rooms.length - 1;
  }

  join(a: number, exit: string, b: number, back: string | null = opposite[exit] ?? null): void {
    if (this.rooms[a].ways.has(exit) || (back !== null && this.rooms[b].ways.has(back))) return;
    this.rooms[a].ways.set(exit, b);
    if (back !== null) this.rooms[b].ways.set(back, a);
  }

  // A grid of open ground; a spanning path keeps every cell reachable, extra edges make loops.
  zone(name: string, width: number, height: number): number[] {
    const cells = Array.from({ length: width * height }, (_, i) => this.add(name, `${name.split(" ")[0]} ${this.pick(placeWords)} ${Math.floor(i / width) + 1}-${(i % width) + 1}`));
    const at = (x: number, y: number) => (x >= 0 && y >= 0 && x < width && y < height ? cells[y * width + x] : -1);
    for (let y = 0; y < height; y++) {
      for (let x = 0; x < width; x++) {
        for (const [exit, dx, dy] of steps) {
          const other = at(x + dx, y + dy);
          const straight = dx === 0 || dy === 0;
          const onSpine = (exit === "east" && y === 0) || (exit === "south" && x === 0) || (exit === "east" && this.random() < 0.5);
          if (other >= 0 && (onSpine || this.random() < (straight ? 0.45 : 0.08))) this.join(at(x, y), exit, other);
        }
      }
    }
    return cells;
  }

  // Zones meet by a stair from a cell of one to a cell of the next.
  stairs(from: readonly number[], to: readonly number[]): void {
    const low = from.find((cell) => !this.rooms[cell].ways.has("up"));
    const high = to.find((cell) => !this.rooms[cell].ways.has("down"));
    if (low !== undefined && high !== undefined) this.join(low, "up", high);
  }

  // A building: a door from the street, rooms inside joined by compass ways or, when messy, by each other's names.
  building(zone: string, street: number, index: number, messy: boolean): void {
    const name = `${zone.split(" ")[0]} ${this.pick(indoorWords)} ${index}`;
    const hall = this.add(zone, `${name} hall`);
    this.join(street, "door", hall);
    let last = hall;
    const more = Math.floor(this.random() * 3);
    for (let i = 0; i < more; i++) {
      const room = this.add(zone, `${name} room ${i + 1}`);
      if (!messy || this.random() < 0.5) this.join(last, this.pick(["north", "east", "up"]), room);
      else this.join(last, this.rooms[room].key, room, this.rooms[last].key);
      last = room;
    }
  }

  quirks(zones: number[][]): void {
    const anyRoom = () => this.pick(this.pick(zones));
    for (let i = 0; i < zones.length * 2; i++) this.join(anyRoom(), this.pick(["path", "lift", "gate", "trapdoor"]), anyRoom(), this.pick(["path", "exit", "gate", null]));
    for (let i = 0; i < zones.length * 3; i++) this.rooms[anyRoom()].ways.set(this.pick(["rubble", "portcullis", "north", "west"]), -1);
    for (let i = 0; i < zones.length * 4; i++) {
      const room = this.rooms[anyRoom()];
      const extra = this.random() < 0.5 ? [this.pick(["door", "outside", "lift", "exit", "path"])] : [];
      room.otherExits = [...[...room.ways.keys()].filter(() => this.random() < 0.6), ...extra];
    }
    for (const key of messyKeys) {
      const from = anyRoom();
      const room = this.add(this.rooms[from].zone, key);
      this.join(from, this.pick(["trail", "door", "enter", "up"]), room, this.pick(["trail", "outside", "exit", "down"]));
      this.join(anyRoom(), this.pick(["north", "east", "path"]), room);
    }
    // A shop whose back way is a compass one onto the street it opens on.
    for (const room of this.rooms) {
      const street = room.ways.get("outside");
      if (street !== undefined && street >= 0 && this.random() < 0.3) room.ways.set(this.pick(["south", "west"]), street);
    }
    const caravan = this.add("caravan", "inside thornwick passenger caravan");
    this.rooms[caravan].ways.set("caravan door", anyRoom());
    this.rooms[anyRoom()].ways.set("caravan", caravan);
  }
}

export function buildWorld(random: () => number, zones: number, messy: boolean): WorldRoom[] {
  const builder = new WorldBuilder(random);
  const grids: number[][] = [];
  for (let z = 0; z < Math.min(zones, zoneWords.length); z++) {
    const name = `${zoneWords[z]} ${zoneKinds[z % zoneKinds.length]}`;
    const cells = builder.zone(name, 9, 9);
    if (grids.length > 0) builder.stairs(grids.at(-1)!, cells);
    for (let b = 0; b < 12; b++) builder.building(name, builder.pick(cells), b, messy);
    grids.push(cells);
  }
  if (messy) builder.quirks(grids);
  return builder.rooms;
}

function record(room: WorldRoom, way: string | null, exits: readonly string[], npc: string | null): string {
  const move = way === null ? "" : `>${way}\n`;
  return `${move}[${room.zone} - ${room.key}]\n(no description captured)\n${npc ? `<NPC: ${npc}>\n` : ""}<Exits: ${exits.join(", ")}>\n\n`;
}

// Mostly along ways not taken yet, so the map keeps growing the way an evening of play does.
function chooseWay(walker: Walker, room: WorldRoom): [string, number] | null {
  const open = [...room.ways].filter(([, to]) => to >= 0);
  if (open.length === 0) return null;
  const fresh = open.filter(([, to]) => !walker.seen.has(to));
  return walker.pick(fresh.length > 0 && walker.random() < 0.7 ? fresh : open);
}

class Walker {
  readonly seen = new Set<number>();
  readonly parts: string[] = [];
  readonly visits: Walk["visits"] = [];
  constructor(
    readonly world: WorldRoom[],
    readonly random: () => number,
    readonly messy: boolean,
  ) {}

  pick<T>(list: readonly T[]): T {
    return list[Math.floor(this.random() * list.length)];
  }

  write(room: number, way: string | null): void {
    const row = this.world[room];
    this.seen.add(room);
    this.visits.push({ room, way });
    const exits = this.messy && row.otherExits && this.random() < 0.3 ? row.otherExits : [...row.ways.keys()];
    const shown = this.messy && this.random() < 0.01 ? ["You can't see"] : exits;
    const npc = this.random() < 0.05 ? this.pick(["blacksmith", "mohrt", "general store assistant"]) : null;
    this.parts.push(record(row, way, shown, npc));
  }

  // One turn of the messy walk: an odd command, a line of noise, a respawn or a reload now and then.
  oddTurn(at: number): number | null {
    const roll = this.random();
    if (roll < 0.02) {
      this.write(at, this.pick(oddCommands));
      return at;
    }
    if (roll < 0.025) {
      const home = 0;
      this.write(home, "respawn");
      return home;
    }
    if (roll < 0.03) {
      this.parts.push(">\n[not a room line\n> \n");
      return at;
    }
    if (roll < 0.033) {
      this.write(at, null);
      return at;
    }
    return null;
  }
}

export function generateWalk(options: WalkOptions): Walk {
  const random = seededRandom(options.seed);
  const world = buildWorld(random, options.zones ?? 11, options.messy);
  const walker = new Walker(world, random, options.messy);
  let at = 0;
  walker.write(at, null);
  while (walker.visits.length < options.moves) {
    const odd = options.messy ? walker.oddTurn(at) : null;
    if (odd !== null) {
      at = odd;
      continue;
    }
    const way = chooseWay(walker, world[at]);
    if (way === null) {
      at = 0;
      walker.write(at, "respawn");
      continue;
    }
    walker.write(way[1], way[0]);
    at = way[1];
  }
  return { world, text: walker.parts.join(""), visits: walker.visits };
}
