// The storm's lightning over the map: two short flashes at the end of every seven seconds, set by timers,
// since an endless CSS animation of them was ticked every frame in between.
export const stormFlashCycleMs = 7_000;
// Each change within a cycle: when it happens and whether the flash then shows.
export const stormFlashSteps: ReadonlyArray<readonly [atMs: number, on: boolean]> = [
  [6_440, true],
  [6_650, false],
  [6_720, true],
  [7_000, false],
];

export interface StormFlashDeps {
  setTimer(callback: () => void, ms: number): number;
  clearTimer(id: number): void;
  // Whether the window can be seen: a hidden one flashes nothing.
  visible(): boolean;
  show(on: boolean): void;
}

export class StormFlash {
  private timer: number | null = null;
  private storm = false;

  constructor(private readonly deps: StormFlashDeps) {}

  get running(): boolean {
    return this.timer !== null;
  }

  // Whether a stormy sky is shown; the flashes run while it is and the window can be seen.
  setStorm(storm: boolean): void {
    this.storm = storm;
    this.sync();
  }

  sync(): void {
    const run = this.storm && this.deps.visible();
    if (run && this.timer === null) this.next(0, 0);
    else if (!run) this.stop();
  }

  private next(step: number, cycleAtMs: number): void {
    const [atMs] = stormFlashSteps[step]!;
    this.timer = this.deps.setTimer(() => {
      const [, on] = stormFlashSteps[step]!;
      this.deps.show(on);
      const following = (step + 1) % stormFlashSteps.length;
      this.next(following, following === 0 ? 0 : atMs);
    }, atMs - cycleAtMs);
  }

  private stop(): void {
    if (this.timer !== null) this.deps.clearTimer(this.timer);
    this.timer = null;
    this.deps.show(false);
  }
}
