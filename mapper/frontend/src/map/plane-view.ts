// The map plane's contents: only the rooms and lines near the stage are in the page, each room's box kept while it is unchanged.
import { button, el } from "../dom.ts";
import { formatName } from "../text-format.ts";
import { cell, type GridPoint, type Layout, planeSize, renderExitMarkers } from "./layout.ts";
import type { MapState } from "./map-state.ts";
import { isPinned, type RoomPins } from "./room-pins.ts";

export const roomBox = { width: 236, height: 90 };
const svgNamespace = "http://www.w3.org/2000/svg";

// A part of the plane in plane pixels.
export interface Area {
  left: number;
  top: number;
  right: number;
  bottom: number;
}

export interface RoomMarks {
  current: string | null;
  highlighted: string | null;
  routeTarget: string | null;
  pins: RoomPins;
}

export interface PlaneHooks {
  openRoomPinEditor(room: string): void;
  startAutoTravel(room: string): void;
}

// Widened to whole cells plus one, so a drag redraws only when it brings a new column or row near.
function widened(area: Area): Area {
  return {
    left: (Math.floor(area.left / cell.width) - 1) * cell.width,
    top: (Math.floor(area.top / cell.height) - 1) * cell.height,
    right: (Math.ceil(area.right / cell.width) + 1) * cell.width,
    bottom: (Math.ceil(area.bottom / cell.height) + 1) * cell.height,
  };
}

export function unionArea(a: Area, b: Area): Area {
  return { left: Math.min(a.left, b.left), top: Math.min(a.top, b.top), right: Math.max(a.right, b.right), bottom: Math.max(a.bottom, b.bottom) };
}

const meets = (area: Area, left: number, top: number, right: number, bottom: number) => left <= area.right && right >= area.left && top <= area.bottom && bottom >= area.top;

export function roomMeets(area: Area, point: GridPoint): boolean {
  return meets(area, point.x - roomBox.width / 2, point.y - roomBox.height / 2, point.x + roomBox.width / 2, point.y + roomBox.height / 2);
}

interface ShownRoom {
  node: HTMLElement;
  key: string;
}

export class PlaneView {
  readonly element: HTMLElement;
  private readonly lineLayer: SVGSVGElement;
  private readonly rooms = new Map<string, ShownRoom>();
  private stubs: HTMLElement[] = [];
  private map: MapState | null = null;
  private layout: Layout = new Map();
  private marks: RoomMarks | null = null;
  private hidden = true;
  private area: Area | null = null;
  private linesFor: { layout: Layout; key: string } | null = null;

  constructor(hooks: PlaneHooks) {
    this.element = el("div", { className: "map-plane", style: { width: `${planeSize.width}px`, height: `${planeSize.height}px` } });
    this.lineLayer = document.createElementNS(svgNamespace, "svg");
    this.lineLayer.setAttribute("class", "map-lines");
    this.lineLayer.setAttribute("width", String(planeSize.width));
    this.lineLayer.setAttribute("height", String(planeSize.height));
    this.wireRoomButtons(hooks);
  }

  // A fresh drawing: the stubs of the focus room, then the rooms and lines near the given area.
  draw(map: MapState, focus: string | null, layout: Layout, hidden: boolean, marks: RoomMarks, area: Area | null): void {
    Object.assign(this, { map, layout, hidden, marks });
    for (const stub of this.stubs) stub.remove();
    this.stubs = [];
    const focusPoint = focus === null ? undefined : layout.get(focus);
    if (!hidden && focus !== null && focusPoint) {
      this.stubs = renderExitMarkers(map, focus, focusPoint, layout).map((stub) =>
        el("div", { className: `exit-stub${stub.known ? " known" : ""}`, text: stub.label, style: { left: `${stub.point.x}px`, top: `${stub.point.y}px` } }),
      );
    }
    this.area = area === null ? null : widened(area);
    this.sync();
  }

  // The stage moved: rooms come and go only when the widened area changes.
  reveal(area: Area | null, keepShown: boolean): void {
    if (area === null) return;
    let next = widened(area);
    if (keepShown && this.area) next = unionArea(next, this.area);
    const now = this.area;
    if (now && next.left === now.left && next.top === now.top && next.right === now.right && next.bottom === now.bottom) return;
    this.area = next;
    this.sync();
  }

  private near(point: GridPoint): boolean {
    return this.area === null || roomMeets(this.area, point);
  }

  private sync(): void {
    const { map, marks, layout } = this;
    const wanted = new Map<string, GridPoint>();
    if (!this.hidden && map && marks) for (const [name, point] of layout) if (this.near(point)) wanted.set(name, point);
    for (const [name, shown] of this.rooms) {
      if (wanted.has(name)) continue;
      shown.node.remove();
      this.rooms.delete(name);
    }
    const added: HTMLElement[] = [];
    for (const [name, point] of wanted) {
      const key = `${this.roomClasses(name)}|${point.x}|${point.y}`;
      const shown = this.rooms.get(name);
      if (shown?.key === key) continue;
      const node = this.roomNode(name, point);
      if (shown) shown.node.replaceWith(node);
      else added.push(node);
      this.rooms.set(name, { node, key });
    }
    this.syncLines();
    if (this.lineLayer.parentNode !== this.element) this.element.prepend(this.lineLayer);
    this.lineLayer.after(...this.stubs);
    this.element.append(...added);
  }

  // Lines are drawn again only for a new layout or area; a long one is kept while it crosses the area.
  private syncLines(): void {
    const area = this.hidden ? null : (this.area ?? { left: -Infinity, top: -Infinity, right: Infinity, bottom: Infinity });
    const key = area === null ? "" : `${area.left},${area.top},${area.right},${area.bottom}`;
    if (this.linesFor?.layout === this.layout && this.linesFor.key === key) return;
    this.linesFor = { layout: this.layout, key };
    const lines: SVGLineElement[] = [];
    const drawn = new Set<string>();
    for (const [name, from] of area === null ? [] : this.layout) {
      for (const target of this.map?.locations.get(name)?.links.values() ?? []) {
        const to = this.layout.get(target);
        if (!to || target === name || !meets(area!, Math.min(from.x, to.x), Math.min(from.y, to.y), Math.max(from.x, to.x), Math.max(from.y, to.y))) continue;
        const pair = name < target ? `${name}\n${target}` : `${target}\n${name}`;
        if (drawn.has(pair)) continue;
        drawn.add(pair);
        const line = document.createElementNS(svgNamespace, "line");
        for (const [attribute, value] of [["x1", from.x], ["y1", from.y], ["x2", to.x], ["y2", to.y]] as const) line.setAttribute(attribute, String(value));
        lines.push(line);
      }
    }
    this.lineLayer.replaceChildren(...lines);
  }

  private roomClasses(name: string): string {
    const marks = this.marks!;
    const isCurrent = name === marks.current;
    const pinned = isPinned(marks.pins, name);
    const selected = marks.pins.selectedRoom === name;
    const classes = ["room-node", isCurrent && "current", pinned && "pinned", selected && "selected", marks.routeTarget === name && "route-target", name === marks.highlighted && "highlighted"];
    if (isCurrent || pinned || selected) classes.push("raised");
    return classes.filter(Boolean).join(" ");
  }

  private roomNode(name: string, point: GridPoint): HTMLElement {
    const marks = this.marks!;
    const isCurrent = name === marks.current;
    const pinned = isPinned(marks.pins, name);
    const selected = marks.pins.selectedRoom === name;
    const node = el("div", {
      className: this.roomClasses(name),
      style: { left: `${point.x - roomBox.width / 2}px`, top: `${point.y - roomBox.height / 2}px`, width: `${roomBox.width}px`, height: `${roomBox.height}px` },
      attrs: { "data-room": name },
    });
    node.append(el("div", { className: "room-name", text: formatName(name) }));
    if (isCurrent) node.append(el("div", { className: "you-are-here", text: "Current location" }));
    node.append(button(`${pinned ? "Edit note for " : "Add note for "}${name}`, "", `room-pin${pinned ? " saved" : ""}${selected ? " active" : ""}`));
    if (!isCurrent) node.append(button(`Auto travel to ${name}`, "", `room-travel${marks.routeTarget === name ? " active" : ""}`));
    return node;
  }

  // One listener for every room's buttons; they keep the keyboard in the terminal and never start a drag.
  private wireRoomButtons(hooks: PlaneHooks): void {
    this.element.addEventListener("mousedown", (event) => {
      if ((event.target as Element).closest(".room-node button")) event.preventDefault();
    });
    this.element.addEventListener("click", (event) => {
      const control = (event.target as Element).closest<HTMLElement>(".room-node button");
      const room = control?.closest<HTMLElement>(".room-node")?.dataset.room;
      if (!control || room === undefined) return;
      event.stopPropagation();
      if (control.classList.contains("room-pin")) hooks.openRoomPinEditor(room);
      else hooks.startAutoTravel(room);
    });
  }
}
