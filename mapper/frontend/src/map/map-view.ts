// The map stage and its top bar: rooms, lines and stubs drawn from the layout, zoom, panning, fitting and centring.
import type { MapperAppState, Point } from "../app-state.ts";
import { button, el } from "../dom.ts";
import { clamp } from "../storage.ts";
import { formatName } from "../text-format.ts";
import { type GridPoint, type Layout, layoutRoomGrid, planeCentre, planeSize, renderExitMarkers, visibleRoomScope } from "./layout.ts";
import { isPinned, type RoomPins } from "./room-pins.ts";

export const zoomBounds = { min: 0.35, max: 2.2 };
export const zoomStep = { button: 0.12, wheel: 0.08 };
const fitBounds = { min: 0.45, max: 1.25 };
const fitMargin = { x: 210, y: 135 };
const wheelCalmMs = 90;
export const roomBox = { width: 236, height: 90 };

export interface MapViewHooks {
  startAutoTravel(room: string): void;
  openRoomPinEditor(room: string): void;
  // The room-pin editor, drawn over the stage while a room is selected.
  pinEditor(): HTMLElement | null;
  relocation(): { active: boolean; caravan: boolean };
  // The scene behind the plane, and the sky drawn over it once the stage is built.
  sceneLayer(): HTMLElement | null;
  afterDraw(): void;
  afterRefresh(): void;
  renderWindow(): void;
}

export interface MapDrawing {
  focus: string | null;
  layout: Layout;
}

// The focus is the highlighted room when the map has it, else the player's room.
export function focusRoom(state: MapperAppState): string | null {
  const highlighted = state.highlightedMapRoomName;
  if (highlighted !== null && state.map.locations.has(highlighted)) return highlighted;
  return state.map.currentLocation;
}

export function drawingLayout(state: MapperAppState, relocating: boolean): MapDrawing {
  const { map } = state;
  const focus = focusRoom(state);
  if (focus === null || !map.locations.has(focus)) return { focus, layout: new Map() };
  let layout = layoutRoomGrid(map, relocating ? null : visibleRoomScope(map, focus), focus);
  if (layout.size === 0) layout = layoutRoomGrid(map, null, focus);
  if (layout.size === 0) layout = new Map([[focus, { ...planeCentre }]]);
  return { focus, layout };
}

// The pan that keeps the map point under the anchor in place when the zoom changes.
export function panForZoom(pan: Point, oldZoom: number, newZoom: number, anchor: Point): Point {
  const mx = (anchor.x - pan.x) / oldZoom;
  const my = (anchor.y - pan.y) / oldZoom;
  return { x: anchor.x - mx * newZoom, y: anchor.y - my * newZoom };
}

export function fitView(points: readonly GridPoint[], stage: { width: number; height: number }): { zoom: number; pan: Point } {
  const xs = points.map((p) => p.x);
  const ys = points.map((p) => p.y);
  const left = Math.min(...xs) - fitMargin.x;
  const right = Math.max(...xs) + fitMargin.x;
  const top = Math.min(...ys) - fitMargin.y;
  const bottom = Math.max(...ys) + fitMargin.y;
  const width = Math.max(1, right - left);
  const height = Math.max(1, bottom - top);
  const zoom = clamp(0.92 * Math.min(stage.width / width, stage.height / height), fitBounds.min, fitBounds.max);
  return { zoom, pan: { x: stage.width / 2 - ((left + right) / 2) * zoom, y: stage.height / 2 - ((top + bottom) / 2) * zoom } };
}

const svgNamespace = "http://www.w3.org/2000/svg";

export class MapView {
  private drawing: MapDrawing = { focus: null, layout: new Map() };
  private wheelTimer = 0;

  constructor(
    private readonly root: HTMLElement,
    private readonly state: MapperAppState,
    private readonly pins: RoomPins,
    private readonly hooks: MapViewHooks,
  ) {}

  private get stage(): HTMLElement | null {
    return this.root.querySelector<HTMLElement>(".map-stage");
  }

  private get plane(): HTMLElement | null {
    return this.root.querySelector<HTMLElement>(".map-plane");
  }

  // Called by the window frame after each rebuild: the stage's own listeners, then a first drawing.
  mount(): void {
    const stage = this.stage;
    if (!stage) return;
    stage.addEventListener("wheel", (event) => this.onWheel(event, stage), { passive: false });
    stage.addEventListener("pointerdown", (event) => this.beginDrag(event, stage));
    // As on the side panel, pressing the map leaves the keyboard with the terminal; the pin editor takes it.
    stage.addEventListener("mousedown", (event) => {
      if (!(event.target as Element).closest(".pin-editor")) event.preventDefault();
    });
    stage.addEventListener("pointermove", (event) => this.moveDrag(event));
    for (const end of ["pointerup", "pointercancel", "lostpointercapture"]) stage.addEventListener(end, () => this.endDrag(stage));
    this.draw();
    this.centreSoon();
  }

  refreshMapView(): void {
    if (!this.stage || !this.root.querySelector(".map-top-bar")) {
      this.hooks.renderWindow();
      return;
    }
    this.draw();
    this.hooks.afterRefresh();
    if (!this.state.skipNextMapAutoCenter) this.centreSoon();
    this.state.skipNextMapAutoCenter = false;
  }

  private draw(): void {
    const stage = this.stage;
    const bar = this.root.querySelector<HTMLElement>(".map-top-bar");
    if (!stage || !bar) return;
    const relocation = this.hooks.relocation();
    this.drawing = drawingLayout(this.state, relocation.active);
    bar.replaceChildren(...this.topBar());
    const room = this.state.map.currentLocation === null ? undefined : this.state.map.locations.get(this.state.map.currentLocation);
    const station = !!room && `${room.region} ${room.name}`.toLowerCase().includes("space station");
    stage.classList.toggle("station-stage", station);
    const layers: HTMLElement[] = [];
    const scene = this.hooks.sceneLayer();
    if (scene) layers.push(scene);
    layers.push(this.planeElement(relocation.active));
    if (relocation.active) layers.push(this.relocationCover(relocation.caravan));
    if (this.drawing.layout.size === 0 || this.drawing.focus === null) layers.push(this.emptyNotice());
    const editor = this.hooks.pinEditor();
    if (editor) layers.push(editor);
    stage.replaceChildren(...layers);
    stage.classList.toggle("scene-mode", !!scene);
    this.applyPlaneTransform();
    this.hooks.afterDraw();
  }

  private topBar(): HTMLElement[] {
    const { map } = this.state;
    const room = map.currentLocation === null ? undefined : map.locations.get(map.currentLocation);
    const title = room
      ? el("div", { className: "map-title" }, [el("h2", { text: formatName(room.name) }), el("p", { text: room.region })])
      : el("div", { className: "map-title" }, [el("h2", { text: "No Map Drawn Yet" }), el("p", { text: "Waiting for the room file beside the game." })]);
    const smaller = button("Zoom out", "-", "zoom-button");
    const bigger = button("Zoom in", "+", "zoom-button");
    for (const [control, step] of [[smaller, -zoomStep.button], [bigger, zoomStep.button]] as const) {
      control.addEventListener("mousedown", (event) => event.preventDefault());
      control.addEventListener("click", () => this.setZoom(this.state.zoom + step, true));
    }
    const label = el("span", { className: "zoom-label", text: `${Math.round(this.state.zoom * 100)}%` });
    return [title, el("div", { className: "zoom-controls" }, [smaller, label, bigger])];
  }

  private emptyNotice(): HTMLElement {
    return el("div", { className: "map-empty" }, [el("h3", { text: "No map drawn yet" }), el("p", { text: "Paste the current room from the game to begin." })]);
  }

  private relocationCover(caravan: boolean): HTMLElement {
    const [title, line] = caravan ? ["Travelling...", "You are riding in a caravan."] : ["Relocating...", "Guards escort you to the dungeon."];
    return el("div", { className: "relocation-cover" }, [el("h3", { text: title }), el("p", { text: line })]);
  }

  private planeElement(hidden: boolean): HTMLElement {
    const plane = el("div", { className: "map-plane", style: { width: `${planeSize.width}px`, height: `${planeSize.height}px` } });
    this.wireRoomButtons(plane);
    const { focus, layout } = this.drawing;
    if (hidden || focus === null || layout.size === 0) return plane;
    plane.append(this.lines(layout));
    const focusPoint = layout.get(focus);
    if (focusPoint) {
      for (const stub of renderExitMarkers(this.state.map, focus, focusPoint, layout)) {
        plane.append(el("div", { className: `exit-stub${stub.known ? " known" : ""}`, text: stub.label, style: { left: `${stub.point.x}px`, top: `${stub.point.y}px` } }));
      }
    }
    const boxes = [...layout].map(([name, point]) => this.roomNode(name, point));
    plane.append(...boxes.filter((box) => !box.classList.contains("raised")), ...boxes.filter((box) => box.classList.contains("raised")));
    return plane;
  }

  private lines(layout: Layout): SVGSVGElement {
    const svg = document.createElementNS(svgNamespace, "svg");
    svg.setAttribute("class", "map-lines");
    svg.setAttribute("width", String(planeSize.width));
    svg.setAttribute("height", String(planeSize.height));
    const drawn = new Set<string>();
    for (const [name, from] of layout) {
      for (const target of this.state.map.locations.get(name)?.links.values() ?? []) {
        const to = layout.get(target);
        const pair = [name, target].sort().join("\n");
        if (!to || target === name || drawn.has(pair)) continue;
        drawn.add(pair);
        const line = document.createElementNS(svgNamespace, "line");
        for (const [attribute, value] of [["x1", from.x], ["y1", from.y], ["x2", to.x], ["y2", to.y]] as const) line.setAttribute(attribute, String(value));
        svg.append(line);
      }
    }
    return svg;
  }

  private roomNode(name: string, point: GridPoint): HTMLElement {
    const isCurrent = name === this.state.map.currentLocation;
    const pinned = isPinned(this.pins, name);
    const selected = this.pins.selectedRoom === name;
    const heading = this.state.autoTravelTarget === name;
    const classes = ["room-node", isCurrent && "current", pinned && "pinned", selected && "selected", heading && "route-target", name === this.state.highlightedMapRoomName && "highlighted"];
    if (isCurrent || pinned || selected) classes.push("raised");
    const node = el("div", {
      className: classes.filter(Boolean).join(" "),
      style: { left: `${point.x - roomBox.width / 2}px`, top: `${point.y - roomBox.height / 2}px`, width: `${roomBox.width}px`, height: `${roomBox.height}px` },
      attrs: { "data-room": name },
    });
    node.append(el("div", { className: "room-name", text: formatName(name) }));
    if (isCurrent) node.append(el("div", { className: "you-are-here", text: "Current location" }));
    node.append(button(`${pinned ? "Edit note for " : "Add note for "}${name}`, "", `room-pin${pinned ? " saved" : ""}${selected ? " active" : ""}`));
    if (!isCurrent) node.append(button(`Auto travel to ${name}`, "", `room-travel${heading ? " active" : ""}`));
    return node;
  }

  // One listener for every room's buttons; they keep the keyboard in the terminal and never start a drag.
  private wireRoomButtons(plane: HTMLElement): void {
    plane.addEventListener("mousedown", (event) => {
      if ((event.target as Element).closest(".room-node button")) event.preventDefault();
    });
    plane.addEventListener("click", (event) => {
      const control = (event.target as Element).closest<HTMLElement>(".room-node button");
      const room = control?.closest<HTMLElement>(".room-node")?.dataset.room;
      if (!control || room === undefined) return;
      event.stopPropagation();
      if (control.classList.contains("room-pin")) this.hooks.openRoomPinEditor(room);
      else this.hooks.startAutoTravel(room);
    });
  }

  applyPlaneTransform(): void {
    const plane = this.plane;
    if (!plane) return;
    plane.classList.toggle("smooth", this.state.mapMotionMode === "smooth");
    plane.style.transform = `translate(${this.state.pan.x}px, ${this.state.pan.y}px) scale(${this.state.zoom})`;
    const label = this.root.querySelector(".zoom-label");
    if (label) label.textContent = `${Math.round(this.state.zoom * 100)}%`;
  }

  private stageSize(): { width: number; height: number } {
    const box = this.stage?.getBoundingClientRect();
    return { width: box?.width ?? 0, height: box?.height ?? 0 };
  }

  setZoom(zoom: number, byUser: boolean, anchor?: Point): void {
    if (byUser) {
      this.state.userMovedMap = true;
      this.state.mapMotionMode = "instant";
    }
    const next = clamp(zoom, zoomBounds.min, zoomBounds.max);
    if (next !== this.state.zoom) {
      const size = this.stageSize();
      this.state.pan = panForZoom(this.state.pan, this.state.zoom, next, anchor ?? { x: size.width / 2, y: size.height / 2 });
      this.state.zoom = next;
    }
    this.applyPlaneTransform();
  }

  private onWheel(event: WheelEvent, stage: HTMLElement): void {
    event.preventDefault();
    const box = stage.getBoundingClientRect();
    this.setZoom(this.state.zoom + (event.deltaY < 0 ? zoomStep.wheel : -zoomStep.wheel), true, { x: event.clientX - box.left, y: event.clientY - box.top });
    stage.classList.add("dragging-map");
    clearTimeout(this.wheelTimer);
    this.wheelTimer = window.setTimeout(() => {
      if (!this.state.isDragging) stage.classList.remove("dragging-map");
    }, wheelCalmMs);
  }

  private beginDrag(event: PointerEvent, stage: HTMLElement): void {
    if (event.button !== 0 || (event.target as Element).closest(".room-node button, .pin-editor")) return;
    Object.assign(this.state, { isDragging: true, userMovedMap: true, mapMotionMode: "instant" });
    this.state.dragStart = { x: event.clientX, y: event.clientY };
    this.state.panStart = { ...this.state.pan };
    stage.classList.add("dragging-map");
    stage.setPointerCapture?.(event.pointerId);
  }

  private moveDrag(event: PointerEvent): void {
    if (!this.state.isDragging) return;
    this.state.pan = { x: this.state.panStart.x + event.clientX - this.state.dragStart.x, y: this.state.panStart.y + event.clientY - this.state.dragStart.y };
    this.applyPlaneTransform();
  }

  private endDrag(stage: HTMLElement): void {
    if (!this.state.isDragging) return;
    this.state.isDragging = false;
    stage.classList.remove("dragging-map");
  }

  private centreOn(point: GridPoint, smooth: boolean): void {
    const size = this.stageSize();
    this.state.pan = { x: size.width / 2 - point.x * this.state.zoom, y: size.height / 2 - point.y * this.state.zoom };
    this.state.mapMotionMode = smooth ? "smooth" : "instant";
    this.applyPlaneTransform();
  }

  // After a drawing: glide to the player's room when it is drawn, else fit unless the user moved the map.
  centreSoon(): void {
    requestAnimationFrame(() => {
      const current = this.state.map.currentLocation;
      const point = current === null || this.drawing.focus !== current ? undefined : this.drawing.layout.get(current);
      if (point) this.centreOn(point, true);
      else if (!this.state.userMovedMap) this.fitMapToView();
    });
  }

  fitMapToView(): void {
    const size = this.stageSize();
    const { map } = this.state;
    const layout = map.currentLocation === null ? new Map() : layoutRoomGrid(map, visibleRoomScope(map), map.currentLocation);
    if (size.width === 0 || layout.size === 0) {
      Object.assign(this.state, { zoom: 1, pan: { x: 0, y: 0 }, userMovedMap: false, mapMotionMode: "instant" });
    } else {
      Object.assign(this.state, fitView([...layout.values()], size), { userMovedMap: false, mapMotionMode: "smooth" });
    }
    this.applyPlaneTransform();
  }

  showRoomOnMap(room: string): void {
    this.state.highlightedMapRoomName = room;
    this.pins.selectedRoom = null;
    this.pins.draft = "";
    this.state.skipNextMapAutoCenter = true;
    this.refreshMapView();
    requestAnimationFrame(() => {
      const { map } = this.state;
      if (!map.locations.has(room)) return;
      const inScope = this.drawing.layout.get(room) ?? layoutRoomGrid(map, null, map.currentLocation).get(room);
      if (!inScope) return;
      this.state.userMovedMap = true;
      this.centreOn(inScope, true);
    });
  }
}
