// The window around everything: title bar, resize handles, splitters, side-panel tabs, rebuilt by `render`.
import { appWindow, type ResizeDirection } from "./bridge.ts";
import { fixedTabs, type MapperAppState, railTabs, type TabId } from "./app-state.ts";
import { button, el } from "./dom.ts";
import { redrawKeepingField } from "./kept-field.ts";
import { sidebarWidthBounds, storageKeys, terminalHeightBounds, type TextStore, clamp, writeNumber } from "./storage.ts";
import { characterPanelText, isCharacterTab, railStep, tabLabel } from "./tabs.ts";
import type { TerminalPanel } from "./terminal-panel.ts";

const resizeDirections: ResizeDirection[] = ["North", "South", "East", "West", "NorthEast", "NorthWest", "SouthEast", "SouthWest"];
const interactiveSelector = "textarea, input, select, button, a, [contenteditable]:not([contenteditable='false'])";
const railMargin = 18;

type Splitter = { kind: "terminal"; start: number; size: number } | { kind: "sidebar"; start: number; size: number };

export interface FrameHooks {
  // Draws a tab's panel into the container; a tab it leaves undrawn shows its file's text as it is.
  renderTab?(tab: TabId, container: HTMLElement): boolean;
  resetMap?(): void;
  fitMap?(): void;
  // The map stage is rebuilt empty with the window; the map draws itself into it.
  mountMap?(): void;
  // So are the columns beside the terminal.
  mountColumns?(): void;
}

export class WindowFrame {
  private root: HTMLElement;
  private splitter: Splitter | null = null;
  private restoreScrollOf: TabId | null = null;
  private railScrollLeft = 0;
  // The side panel's content box render() has just built: it is unscrolled, so nothing needs measuring.
  private unscrolledContent: HTMLElement | null = null;
  private windowListeners = false;

  constructor(
    root: HTMLElement,
    private readonly state: MapperAppState,
    private readonly store: TextStore | null,
    private readonly terminal: TerminalPanel,
    readonly hooks: FrameHooks = {},
  ) {
    this.root = root;
  }

  render(): void {
    redrawKeepingField(this.root, () => this.rebuildWindow());
  }

  private rebuildWindow(): void {
    const hadFocus = this.terminal.hasFocus();
    this.saveTabScroll();
    const rail = this.root.querySelector<HTMLElement>(".tab-rail-track");
    if (rail) this.railScrollLeft = rail.scrollLeft;
    this.root.replaceChildren(...resizeDirections.map((direction) => this.resizeHandle(direction)), this.titleBar(), this.workspace());
    const newRail = this.root.querySelector<HTMLElement>(".tab-rail-track");
    // Reading or setting a scroll position lays the page out at once; a new rail already starts at 0.
    if (newRail && this.railScrollLeft !== 0) newRail.scrollLeft = this.railScrollLeft;
    this.unscrolledContent = this.root.querySelector<HTMLElement>(".tab-content");
    this.registerWindowListeners();
    this.hooks.mountMap?.();
    this.hooks.mountColumns?.();
    void this.readMaximized();
    this.restoreScrollOf = this.state.activeTab;
    this.renderRightPanel();
    this.terminal.mount(hadFocus);
  }

  renderRightPanel(keepScroll = false): void {
    const content = this.root.querySelector<HTMLElement>(".tab-content");
    if (!content) return;
    const tab = this.state.activeTab;
    const unscrolled = content === this.unscrolledContent;
    this.unscrolledContent = null;
    const current = unscrolled ? 0 : content.scrollTop;
    redrawKeepingField(content, () => {
      const panel = el("div", { className: `tab-panel tab-panel-${tab}` });
      const drawn = this.hooks.renderTab?.(tab, panel) ?? false;
      if (!drawn && isCharacterTab(tab)) panel.appendChild(el("pre", { className: "character-file", text: characterPanelText(this.state, tab) }));
      content.replaceChildren(panel);
      const wanted = this.restoreScrollOf === tab || keepScroll ? this.state.tabScrollTop[tab] : current;
      this.restoreScrollOf = null;
      if (unscrolled && wanted <= 0) return;
      content.scrollTop = Math.min(wanted, Math.max(0, content.scrollHeight - content.clientHeight));
    });
  }

  private saveTabScroll(): void {
    const content = this.root.querySelector<HTMLElement>(".tab-content");
    if (content) this.state.tabScrollTop[this.state.activeTab] = content.scrollTop;
  }

  async readMaximized(): Promise<void> {
    const maximized = await appWindow.isMaximized();
    this.root.classList.toggle("window-maximized", maximized);
  }

  private resizeHandle(direction: ResizeDirection): HTMLElement {
    const handle = el("div", { className: `resize-handle resize-${direction.toLowerCase()}`, attrs: { "data-direction": direction } });
    handle.addEventListener("pointerdown", (event) => {
      if (event.button !== 0) return;
      event.preventDefault();
      void appWindow.startResizeDragging(direction);
    });
    return handle;
  }

  private titleBar(): HTMLElement {
    const minimise = button("Minimise", "\u2013", "window-button");
    const maximise = button("Maximise", "\u25a1", "window-button");
    const close = button("Close", "\u00d7", "window-button window-close");
    minimise.addEventListener("click", () => void appWindow.minimize());
    maximise.addEventListener("click", () => void appWindow.toggleMaximize().then(() => this.readMaximized()));
    close.addEventListener("click", () => void appWindow.close());
    const bar = el("header", { className: "title-bar" }, [
      el("div", { className: "brand", text: "The Brisvane" }),
      el("div", { className: "window-buttons" }, [minimise, maximise, close]),
    ]);
    bar.addEventListener("pointerdown", (event) => {
      if (event.button !== 0 || (event.target as Element).closest(".window-buttons")) return;
      if (event.detail > 1) return;
      void appWindow.startDragging();
    });
    bar.addEventListener("dblclick", (event) => {
      if ((event.target as Element).closest(".window-buttons")) return;
      void appWindow.toggleMaximize().then(() => this.readMaximized());
    });
    return bar;
  }

  private workspace(): HTMLElement {
    const workspace = el("main", { className: "workspace" });
    this.applySidebarWidth(workspace);
    const sideSplitter = el("div", { className: "side-splitter", attrs: { role: "separator", "aria-orientation": "vertical" } });
    sideSplitter.addEventListener("pointerdown", (event) => this.beginSplit(event, sideSplitter, { kind: "sidebar", start: event.clientX, size: this.state.sidebarWidth }));
    workspace.append(this.mapColumn(), sideSplitter, this.sidePanel());
    return workspace;
  }

  private applySidebarWidth(workspace: HTMLElement): void {
    // The map column widens past 620 pixels to hold the terminal's columns, taking the side panel down towards 420.
    const mapMinimum = "max(620px, min(var(--map-column-min, 620px), 100vw - 436px))";
    workspace.style.gridTemplateColumns = `minmax(${mapMinimum}, 1fr) 12px minmax(420px, ${this.state.sidebarWidth}px)`;
  }

  private mapColumn(): HTMLElement {
    const splitter = el("div", { className: "terminal-splitter", attrs: { role: "separator", "aria-orientation": "horizontal" } });
    splitter.addEventListener("pointerdown", (event) => this.beginSplit(event, splitter, { kind: "terminal", start: event.clientY, size: this.state.terminalHeight }));
    return el("section", { className: "map-column" }, [
      el("div", { className: "map-shell" }, [el("div", { className: "map-top-bar" }), el("div", { className: "map-stage" })]),
      splitter,
      this.terminalShell(),
    ]);
  }

  private terminalShell(): HTMLElement {
    const smaller = button("Make console text smaller", "-", "font-button");
    const bigger = button("Make console text bigger", "+", "font-button");
    const size = el("span", { className: "font-size", text: `${this.terminal.fontSize}px` });
    const setSize = (next: number) => {
      this.state.terminalFontSize = this.terminal.setFontSize(next);
      size.textContent = `${this.state.terminalFontSize}px`;
    };
    this.terminal.fontSizeShown = (shown) => {
      size.textContent = `${shown}px`;
    };
    smaller.addEventListener("click", () => setSize(this.terminal.fontSize - 1));
    bigger.addEventListener("click", () => setSize(this.terminal.fontSize + 1));
    const shell = el("section", { className: "terminal-shell", style: { height: `${this.state.terminalHeight}px` } }, [
      el("aside", { className: "encounter-panel" }),
      el("div", { className: "terminal-body" }, [
        el("div", { className: "terminal-toolbar" }, [smaller, size, bigger]),
        el("div", { id: "game-terminal", className: "game-terminal" }),
      ]),
      el("aside", { className: "terminal-side-panel" }),
    ]);
    shell.addEventListener("pointerdown", () => {
      this.terminal.refocusRequested = true;
      this.terminal.focus();
      this.terminal.focusSoon(true);
    });
    return shell;
  }

  private sidePanel(): HTMLElement {
    const panel = el("aside", { className: "side-panel" }, [this.tabBar(), el("div", { className: "tab-content" }), this.sideFooter()]);
    // The mouse press, not the pointer press, is what moves the focus and starts a text selection.
    panel.addEventListener("mousedown", (event) => {
      if (!(event.target as Element).closest(interactiveSelector)) event.preventDefault();
    });
    panel.querySelector(".tab-content")?.addEventListener("scroll", (event) => {
      this.state.tabScrollTop[this.state.activeTab] = (event.target as HTMLElement).scrollTop;
    });
    return panel;
  }

  private tabButton(tab: TabId): HTMLButtonElement {
    const tabButton = el("button", {
      className: `tab-button${tab === this.state.activeTab ? " active" : ""}`,
      text: tabLabel(tab),
      attrs: { type: "button", "data-tab": tab },
    });
    tabButton.addEventListener("mousedown", (event) => event.preventDefault());
    tabButton.addEventListener("click", () => this.selectTab(tab));
    return tabButton;
  }

  private tabBar(): HTMLElement {
    const left = button("Scroll tabs left", "\u2039", "tab-arrow tab-arrow-left");
    const right = button("Scroll tabs right", "\u203a", "tab-arrow tab-arrow-right");
    for (const [arrow, step] of [[left, -1], [right, 1]] as const) {
      arrow.disabled = railTabs.length <= 1;
      arrow.addEventListener("mousedown", (event) => event.preventDefault());
      arrow.addEventListener("click", () => {
        const next = railStep(this.state.activeTab, step);
        if (next) this.selectTab(next);
      });
    }
    return el("nav", { className: "tab-bar" }, [
      el("div", { className: "tab-row" }, fixedTabs.map((tab) => this.tabButton(tab))),
      el("div", { className: "tab-rail" }, [left, el("div", { className: "tab-rail-track" }, railTabs.map((tab) => this.tabButton(tab))), right]),
    ]);
  }

  selectTab(tab: TabId): void {
    this.saveTabScroll();
    if (tab === "quests" && !this.state.questBoardVisited) {
      this.state.questBoardVisited = true;
      Object.assign(this.state.questBoard, { selectedQuestId: null, draftClue: "", draftRoomLink: "", draftJournalEntryId: null });
    }
    this.state.activeTab = tab;
    this.restoreScrollOf = tab;
    for (const tabButton of this.root.querySelectorAll<HTMLElement>(".tab-button")) tabButton.classList.toggle("active", tabButton.dataset.tab === tab);
    this.renderRightPanel();
    requestAnimationFrame(() => this.scrollTabIntoView(tab));
  }

  private scrollTabIntoView(tab: TabId): void {
    const track = this.root.querySelector<HTMLElement>(".tab-rail-track");
    const target = track?.querySelector<HTMLElement>(`[data-tab="${tab}"]`);
    if (!track || !target) return;
    const left = target.offsetLeft - track.offsetLeft;
    const right = left + target.offsetWidth;
    let scroll = track.scrollLeft;
    if (left - railMargin < scroll) scroll = left - railMargin;
    else if (right + railMargin > scroll + track.clientWidth) scroll = right + railMargin - track.clientWidth;
    track.scrollTo({ left: Math.max(0, scroll), behavior: "smooth" });
  }

  private sideFooter(): HTMLElement {
    const reset = button("Reset Map", "Reset Map", "footer-button");
    const fit = button("Fit Map", "Fit Map", "footer-button");
    reset.disabled = !this.hooks.resetMap;
    fit.disabled = !this.hooks.fitMap;
    for (const control of [reset, fit]) control.addEventListener("mousedown", (event) => event.preventDefault());
    reset.addEventListener("click", () => this.hooks.resetMap?.());
    fit.addEventListener("click", () => this.hooks.fitMap?.());
    return el("div", { className: "side-footer" }, [reset, fit, el("div", { className: "audio-settings" })]);
  }

  private beginSplit(event: PointerEvent, handle: HTMLElement, splitter: Splitter): void {
    if (event.button !== 0) return;
    event.preventDefault();
    this.splitter = splitter;
    handle.setPointerCapture(event.pointerId);
    document.documentElement.classList.add(splitter.kind === "terminal" ? "resizing-terminal" : "resizing-sidebar");
  }

  private moveSplit(event: PointerEvent): void {
    const split = this.splitter;
    if (!split) return;
    if (split.kind === "terminal") {
      this.state.terminalHeight = Math.round(clamp(split.size - (event.clientY - split.start), terminalHeightBounds.min, terminalHeightBounds.max));
      const shell = this.root.querySelector<HTMLElement>(".terminal-shell");
      if (shell) shell.style.height = `${this.state.terminalHeight}px`;
      this.terminal.scheduleResize(false);
    } else {
      this.state.sidebarWidth = Math.round(clamp(split.size - (event.clientX - split.start), sidebarWidthBounds.min, sidebarWidthBounds.max));
      const workspace = this.root.querySelector<HTMLElement>(".workspace");
      if (workspace) this.applySidebarWidth(workspace);
    }
  }

  private endSplit(): void {
    const split = this.splitter;
    if (!split) return;
    this.splitter = null;
    document.documentElement.classList.remove("resizing-terminal", "resizing-sidebar");
    if (split.kind === "terminal") {
      writeNumber(this.store, storageKeys.terminalHeight, this.state.terminalHeight, 0);
      this.terminal.scheduleResize(true);
    } else {
      writeNumber(this.store, storageKeys.sidebarWidth, this.state.sidebarWidth, 0);
    }
  }

  private registerWindowListeners(): void {
    if (this.windowListeners) return;
    this.windowListeners = true;
    window.addEventListener("pointermove", (event) => this.moveSplit(event));
    window.addEventListener("pointerup", () => this.endSplit());
    window.addEventListener("pointercancel", () => this.endSplit());
  }
}
