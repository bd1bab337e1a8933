// The sky and scene layers of the map stage, and the wait watchers that run the sky through the waited hours.
import type { MapperAppState } from "../app-state.ts";
import { el } from "../dom.ts";
import { parseProfile, type ProfileSummary } from "../panels/profile-text.ts";
import type { SessionHooks } from "../session.ts";
import {
  caravanRelocationArt,
  dungeonRelocationArt,
  findLocationArtForCurrentState,
  type LocationArt,
  sceneBlocksSky,
  shouldShowInteriorScene,
} from "./location-art.ts";
import {
  bandLabel,
  bandRepresentativeHour,
  detectPendingWaitHoursFromOutput,
  mapSkyStateFromProfile,
  type SkyState,
  WaitSky,
  waitEndLine,
  waitStartLine,
} from "./sky.ts";

const toneClasses = ["sky-night", "sky-dawn", "sky-day", "sky-dusk"];
const weatherClasses = ["weather-sunny", "weather-rainy", "weather-partly-cloudy", "weather-foggy", "weather-stormy", "weather-overcast", "weather-arid"];
const motionClasses = ["sky-storm-flashing"];
const weatherParts = ["backClouds", "frontClouds", "fog", "rain", "heatHaze"] as const;

export interface SkyDeps {
  root: HTMLElement;
  state: MapperAppState;
  relocation(): { active: boolean; caravan: boolean };
  clearGameplayOutput(): void;
  gameplayOutput(): string;
  now(): number;
}

export class SkyController {
  readonly wait = new WaitSky();
  private frameRequest = 0;

  constructor(private readonly deps: SkyDeps) {}

  private profile(): ProfileSummary {
    return parseProfile(this.deps.state.characterFiles.profile);
  }

  private inSpaceStation(): boolean {
    const { map } = this.deps.state;
    const room = map.currentLocation === null ? undefined : map.locations.get(map.currentLocation);
    return !!room && `${room.region} ${room.name}`.toLowerCase().includes("space station");
  }

  private sceneBlocks(): boolean {
    const { map, highlightedMapRoomName } = this.deps.state;
    if (highlightedMapRoomName !== null && highlightedMapRoomName !== map.currentLocation && map.locations.has(highlightedMapRoomName)) return false;
    return sceneBlocksSky(map, map.currentLocation);
  }

  computeCurrentSkyState(profile: ProfileSummary): SkyState | null {
    const { state } = this.deps;
    const { wait } = this;
    const hour = bandRepresentativeHour(profile.skyTime);
    if (wait.heldBand !== null && hour !== null && bandLabel(hour) === wait.heldBand) {
      wait.heldBand = null;
      wait.heldState = null;
    }
    const hidden = this.inSpaceStation() || this.sceneBlocks();
    if (wait.heldState && !wait.animation && !hidden) {
      state.lastVisibleSkyState = wait.heldState;
      return wait.heldState;
    }
    const fromProfile = mapSkyStateFromProfile(profile);
    if (fromProfile) state.lastVisibleSkyState = fromProfile;
    if (hidden) return null;
    return wait.frame(this.deps.now()) ?? fromProfile ?? (state.lastVisibleSkyState as SkyState | null);
  }

  // The scene behind the plane: a relocation's picture, else the player's room's own when no other room is shown.
  sceneLayer(): HTMLElement | null {
    const { state } = this.deps;
    const { map } = state;
    const relocation = this.deps.relocation();
    let found: LocationArt | null = null;
    if (relocation.active) found = relocation.caravan ? caravanRelocationArt : dungeonRelocationArt;
    else {
      const highlighted = state.highlightedMapRoomName;
      const otherShown = highlighted !== null && highlighted !== map.currentLocation && map.locations.has(highlighted);
      const room = map.currentLocation;
      if (!otherShown && room !== null && shouldShowInteriorScene(map, room)) found = findLocationArtForCurrentState(map, room);
    }
    if (!found) return null;
    const slug = found.label.toLowerCase().replace(/[^a-z0-9]+/g, "-");
    return el("div", { className: `scene-layer scene-${slug}`, attrs: { role: "img", "aria-label": found.alt } }, [el("span", { className: "scene-label", text: found.label })]);
  }

  updateRenderedMapSky(sky: SkyState | null = this.computeCurrentSkyState(this.profile())): void {
    const stage = this.deps.root.querySelector<HTMLElement>(".map-stage");
    if (!stage) return;
    const filtered = [stage.querySelector<HTMLElement>(".map-plane"), stage.querySelector<HTMLElement>(".scene-layer")];
    let layer = stage.querySelector<HTMLElement>(".sky-layer");
    if (!sky) {
      stage.classList.remove("sky-visible", "sky-live-animate", ...motionClasses, ...toneClasses, ...weatherClasses);
      for (const element of filtered) element?.style.removeProperty("filter");
      layer?.remove();
      return;
    }
    if (!layer) {
      layer = this.skyLayer();
      const plane = stage.querySelector(".map-plane");
      if (plane) plane.after(layer);
      else stage.append(layer);
    }
    stage.classList.remove(...toneClasses, ...weatherClasses);
    stage.classList.add("sky-visible", sky.toneClass, `weather-${sky.weatherKind ?? "sunny"}`);
    stage.classList.toggle("sky-live-animate", this.wait.animation !== null);
    stage.classList.toggle("sky-storm-flashing", sky.stormFlash > 0);
    const filter = `brightness(${sky.brightness.toFixed(3)}) saturate(${sky.saturation.toFixed(3)})`;
    for (const element of filtered) element?.style.setProperty("filter", filter);
    const part = (name: string) => layer!.querySelector<HTMLElement>(`.${name}`)!;
    part("sky-night-wash").style.opacity = String(sky.nightWash);
    const twilight = part("sky-twilight-wash");
    twilight.style.opacity = String(sky.twilightWash);
    twilight.classList.toggle("dawn", sky.twilightMode === "dawn");
    twilight.classList.toggle("dusk", sky.twilightMode === "dusk");
    part("sky-dimmer").style.background = sky.dimmerStyle;
    for (const name of weatherParts) part(`sky-${name}`).style.opacity = String(sky[name]);
    layer.style.setProperty("--storm-flash", String(sky.stormFlash));
    for (const body of ["sun", "moon"] as const) {
      const element = part(`sky-${body}`);
      const place = sky[body];
      element.style.left = `${place.left}%`;
      element.style.top = `${place.top}%`;
      element.style.opacity = String(place.opacity);
      element.style.transform = `translate(-50%, -50%) scale(${0.78 + 0.22 * place.opacity})`;
      element.classList.toggle("active", sky.bodyClass === body);
    }
    part("sky-moon").dataset.phase = sky.moonPhase;
  }

  private skyLayer(): HTMLElement {
    const names = ["sky-dimmer", "sky-night-wash", "sky-twilight-wash", ...weatherParts.map((name) => `sky-${name}`), "sky-storm", "sky-sun", "sky-moon"];
    return el("div", { className: "sky-layer", attrs: { "aria-hidden": "true" } }, names.map((name) => el("div", { className: name })));
  }

  profileChanged(text: string): void {
    const sky = this.computeCurrentSkyState(parseProfile(text));
    if (sky) this.deps.state.lastVisibleSkyState = sky;
    this.updateRenderedMapSky(sky);
  }

  startWaitSkyAnimation(hours: number): void {
    if (!this.wait.start(hours, this.profile(), this.deps.now())) return;
    this.deps.clearGameplayOutput();
    cancelAnimationFrame(this.frameRequest);
    this.updateRenderedMapSky();
    this.frameRequest = requestAnimationFrame(() => this.animate());
  }

  private animate(): void {
    const sky = this.wait.frame(this.deps.now());
    if (!sky) {
      this.frameRequest = 0;
      return;
    }
    this.updateRenderedMapSky(sky);
    this.frameRequest = requestAnimationFrame(() => this.animate());
  }

  stopWaitSkyAnimation(redraw = true): void {
    this.wait.stop();
    cancelAnimationFrame(this.frameRequest);
    this.frameRequest = 0;
    if (redraw) this.updateRenderedMapSky();
  }

  // "wait" typed, then its hours; and the game's own start and end lines of waiting.
  registerWatchers(hooks: SessionHooks): void {
    const { wait } = this;
    hooks.gameplayCommands.push((command) => {
      if (command === "wait") {
        wait.expectingHours = true;
        wait.pendingHours = null;
        this.deps.clearGameplayOutput();
        this.updateRenderedMapSky();
        return;
      }
      if (!wait.expectingHours) return;
      wait.expectingHours = false;
      if (/^[1-8]$/.test(command)) {
        wait.pendingHours = Number(command);
        this.startWaitSkyAnimation(wait.pendingHours);
      } else {
        wait.pendingHours = null;
      }
      this.updateRenderedMapSky();
    });
    hooks.afterGameplayBuffer.push(() => {
      const buffer = this.deps.gameplayOutput();
      const seen = wait.animation ? null : detectPendingWaitHoursFromOutput(buffer);
      if (seen !== null) {
        wait.pendingHours = seen;
        wait.expectingHours = false;
      }
      if (wait.pendingHours !== null && !wait.animation && waitStartLine.test(buffer)) this.startWaitSkyAnimation(wait.pendingHours);
      if (wait.animation && waitEndLine.test(this.deps.gameplayOutput())) this.stopWaitSkyAnimation();
    });
    hooks.sessionReset.push(() => this.stopWaitSkyAnimation(false));
  }
}
