// The map stage and its top bar: the plane drawn from a kept layout, zoom, panning, fitting and centring.
import type { MapperAppState, Point } from "../app-state.ts";
import { button, el, placeChildren } from "../dom.ts";
import { redrawKeepingField } from "../kept-field.ts";
import { clamp } from "../storage.ts";
import { formatName } from "../text-format.ts";
import { type GridPoint, type Layout, layoutRoomGrid, planeCentre, visibleRoomScope } from "./layout.ts";
import type { MapState } from "./map-state.ts";
import { type Area, PlaneView } from "./plane-view.ts";
import type { RoomPins } from "./room-pins.ts";

export const zoomBounds = { min: 0.35, max: 2.2 };
export const zoomStep = { button: 0.12, wheel: 0.08 };
const fitBounds = { min: 0.45, max: 1.25 };
const fitMargin = { x: 210, y: 135 };
const wheelCalmMs = 90;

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

// The live map is replaced, never edited, when a room changes, so a layout is good while the map, focus and mode are.
interface LayoutMemo {
  map: MapState;
  step: number;
  rooms: number;
  focus: string | null;
  relocating: boolean;
  drawing: MapDrawing;
}

export class MapView {
  private drawing: MapDrawing = { focus: null, layout: new Map() };
  private memo: LayoutMemo | null = null;
  private stageBox: { stage: HTMLElement; width: number; height: number } | null = null;
  private stageObserver: ResizeObserver | null = null;
  private planeView: PlaneView;
  private wheelTimer = 0;

  constructor(
    private readonly root: HTMLElement,
    private readonly state: MapperAppState,
    private readonly pins: RoomPins,
    private readonly hooks: MapViewHooks,
  ) {
    this.planeView = this.newPlane();
  }

  private newPlane(): PlaneView {
    const plane = new PlaneView({ openRoomPinEditor: (room) => this.hooks.openRoomPinEditor(room), startAutoTravel: (room) => this.hooks.startAutoTravel(room) });
    // Once a glide ends only the rooms near the view it ended on stay.
    plane.element.addEventListener("transitionend", () => this.planeView.reveal(this.shownArea(), false));
    return plane;
  }

  private cachedDrawing(relocating: boolean): MapDrawing {
    const { map } = this.state;
    const focus = focusRoom(this.state);
    const memo = this.memo;
    if (memo && memo.map === map && memo.step === map.step && memo.rooms === map.locations.size && memo.focus === focus && memo.relocating === relocating) return memo.drawing;
    const drawing = drawingLayout(this.state, relocating);
    this.memo = { map, step: map.step, rooms: map.locations.size, focus, relocating, drawing };
    return drawing;
  }

  private get stage(): HTMLElement | null {
    return this.root.querySelector<HTMLElement>(".map-stage");
  }

  private get plane(): HTMLElement | null {
    return this.planeView.element.isConnected ? this.planeView.element : null;
  }

  // Called by the window frame after each rebuild: the stage's own listeners, then a first drawing.
  mount(): void {
    const stage = this.stage;
    if (!stage) return;
    this.planeView = this.newPlane();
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
    this.drawing = this.cachedDrawing(relocation.active);
    const size = this.stageSize();
    bar.replaceChildren(...this.topBar());
    const room = this.state.map.currentLocation === null ? undefined : this.state.map.locations.get(this.state.map.currentLocation);
    const station = !!room && `${room.region} ${room.name}`.toLowerCase().includes("space station");
    stage.classList.toggle("station-stage", station);
    const layers: HTMLElement[] = [];
    const scene = this.hooks.sceneLayer();
    if (scene) layers.push(scene);
    const { focus, layout } = this.drawing;
    const marks = { current: this.state.map.currentLocation, highlighted: this.state.highlightedMapRoomName, routeTarget: this.state.autoTravelTarget, pins: this.pins };
    this.planeView.draw(this.state.map, focus, layout, relocation.active || focus === null, marks, this.shownArea(size));
    layers.push(this.planeView.element);
    if (relocation.active) layers.push(this.relocationCover(relocation.caravan));
    if (layout.size === 0 || focus === null) layers.push(this.emptyNotice());
    const editor = this.hooks.pinEditor();
    if (editor) layers.push(editor);
    // The pin editor is drawn anew each time: a note being typed in it keeps its text and caret.
    redrawKeepingField(stage, () => placeChildren(stage, layers));
    stage.classList.toggle("scene-mode", !!scene);
    this.applyPlaneTransform();
    this.hooks.afterDraw();
  }

  // The part of the plane the stage shows at the current pan and zoom; none before the stage has a size.
  private shownArea(size = this.stageSize()): Area | null {
    if (size.width === 0 || size.height === 0) return null;
    const { pan, zoom } = this.state;
    return { left: -pan.x / zoom, top: -pan.y / zoom, right: (size.width - pan.x) / zoom, bottom: (size.height - pan.y) / zoom };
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

  applyPlaneTransform(): void {
    const plane = this.plane;
    if (!plane) return;
    plane.classList.toggle("smooth", this.state.mapMotionMode === "smooth");
    plane.style.transform = `translate(${this.state.pan.x}px, ${this.state.pan.y}px) scale(${this.state.zoom})`;
    // A glide passes between the old view and the new, so the rooms of both stay until the next drawing.
    this.planeView.reveal(this.shownArea(), this.state.mapMotionMode === "smooth");
    const label = this.root.querySelector(".zoom-label");
    if (label) label.textContent = `${Math.round(this.state.zoom * 100)}%`;
  }

  // Measured once per stage and then kept by a resize observer, so a redraw or a drag forces no layout to learn it.
  private stageSize(): { width: number; height: number } {
    const stage = this.stage;
    if (!stage) return { width: 0, height: 0 };
    if (this.stageBox?.stage !== stage) {
      this.stageObserver?.disconnect();
      const box = stage.getBoundingClientRect();
      const measured = { stage, width: box.width, height: box.height };
      this.stageBox = measured;
      this.stageObserver = new ResizeObserver(([entry]) => {
        const border = entry?.borderBoxSize?.[0];
        if (!border) return;
        measured.width = border.inlineSize;
        measured.height = border.blockSize;
        // A bigger stage shows more of the plane.
        if (this.stageBox === measured) this.planeView.reveal(this.shownArea(), false);
      });
      this.stageObserver.observe(stage);
    }
    return { width: this.stageBox.width, height: this.stageBox.height };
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
