// The terminal widget: xterm with its look, fitting to its container, font size, focus and the copy key.
import { FitAddon } from "@xterm/addon-fit";
import { type ITheme, Terminal } from "@xterm/xterm";
import { takesTyping } from "./kept-field.ts";
import { markPageResting } from "./page-visibility.ts";
import { clamp } from "./storage.ts";
import { terminalFontBounds } from "./app-state.ts";
import type { GameTerminal } from "./session.ts";
import { WordWrap } from "./terminal-wrap.ts";

export const terminalTheme: ITheme = {
  background: "rgba(11, 9, 7, 0.8)",
  foreground: "#e2d2aa",
  cursor: "#f7d898",
  cursorAccent: "#120d08",
  selectionBackground: "rgba(247, 216, 152, 0.34)",
  black: "#0b0907",
  red: "#d14b54",
  green: "#8fd77b",
  yellow: "#f0cf75",
  blue: "#8ebdea",
  magenta: "#bb78cf",
  cyan: "#84dbe1",
  white: "#e7d7b1",
  brightBlack: "#9a8976",
  brightRed: "#ff6c72",
  brightGreen: "#a7de88",
  brightYellow: "#f8dda0",
  brightBlue: "#a7c8ea",
  brightMagenta: "#d39ae8",
  brightCyan: "#98dee3",
  brightWhite: "#ebddb9",
};

export const terminalContainerId = "game-terminal";
// The game lays its text out for 90 columns; the terminal body asks for that much width when the window allows.
export const gameTextColumns = 90;
// What the Travel column beside the terminal needs for its compass; the encounter column is folded away outside fights.
export const travelColumnMinimumWidth = 160;
// The encounter card's own column, left of the terminal; where that would take the 90 columns, the card sits
// atop the Travel column instead, so that a creature coming into sight never narrows the terminal.
export const encounterColumnMinimumWidth = 140;
// The fit add-on keeps room for the scroll bar, and the container has its padding.
const scrollbarAllowance = 14;
const containerPadding = 14;
// As in the desktop's own text fields, the cursor stops blinking once nothing has happened for this long.
export const cursorBlinkRestMs = 10_000;
const fontFamily = 'Consolas, "Lucida Console", "DejaVu Sans Mono", "Courier New", monospace';

export class TerminalPanel implements GameTerminal {
  readonly terminal: Terminal;
  private readonly fit = new FitAddon();
  private opened = false;
  private resizeFrame = 0;
  private resizeTellsGame = false;
  // The font size the widget last drew with; its cell width is trusted only for that size.
  private measuredFontSize = 0;
  private appliedFloor = -1;
  private blinkTimer: ReturnType<typeof setTimeout> | undefined;
  private readonly wrap = new WordWrap(() => this.terminal.cols);
  refocusRequested = false;
  // The size the player chose, and the size drawn: smaller where the window cannot hold 90 columns of the chosen one.
  chosenFontSize = terminalFontBounds.start;
  fontSize = terminalFontBounds.start;
  fontSizeShown: (size: number) => void = () => undefined;

  constructor(
    private readonly sendSize: (cols: number, rows: number) => void,
    private readonly bufferedOutput: () => string,
  ) {
    this.terminal = new Terminal({
      cursorBlink: true,
      allowTransparency: true,
      convertEol: false,
      // DejaVu Sans Mono stands in for the Windows console fonts on Linux desktops.
      fontFamily,
      fontSize: this.fontSize,
      fontWeight: 400,
      fontWeightBold: 600,
      letterSpacing: 0.1,
      lineHeight: 1.26,
      minimumContrastRatio: 1.1,
      scrollback: 4_000,
      theme: terminalTheme,
    });
    this.terminal.loadAddon(this.fit);
    this.terminal.onData(() => this.keepBlinking());
    this.keepBlinking();
  }

  private keepBlinking(): void {
    if (!this.terminal.options.cursorBlink) this.terminal.options.cursorBlink = true;
    const input = this.terminal.textarea;
    if (input) input.readOnly = false;
    markPageResting(false);
    clearTimeout(this.blinkTimer);
    this.blinkTimer = setTimeout(() => this.rest(), cursorBlinkRestMs);
  }

  // WebKit blinks the caret of a focused text field for ever, and each blink redraws the page; the
  // widget's hidden input field rests with the cursor, read-only, so that no caret blinks in it.
  private rest(): void {
    this.terminal.options.cursorBlink = false;
    markPageResting(true);
    const input = this.terminal.textarea;
    if (!input || input.readOnly) return;
    input.readOnly = true;
    if (document.activeElement !== input) return;
    // The caret stops only when the field takes the focus anew.
    input.blur();
    input.focus({ preventScroll: true });
  }

  get cols(): number {
    return this.terminal.cols;
  }

  get rows(): number {
    return this.terminal.rows;
  }

  write(text: string): void {
    this.terminal.write(this.wrap.feed(text));
    this.keepBlinking();
  }

  reset(): void {
    this.terminal.reset();
    this.wrap.reset();
  }

  scrollToBottom(): void {
    this.terminal.scrollToBottom();
  }

  hasFocus(): boolean {
    const element = this.terminal.element;
    return !!element && element.contains(document.activeElement);
  }

  focus(): void {
    this.terminal.focus();
  }

  // A field of the page that the player clicked or typed into: keys typed there are not for the game.
  private fieldHoldsKeyboard(): boolean {
    const active = document.activeElement;
    return takesTyping(active) && !this.terminal.element?.contains(active);
  }

  // Every later taking of the keyboard, after output, a sent command or a rebuild, leaves it with such a field.
  private focusLater(ms: number, forced: boolean): void {
    setTimeout(() => {
      if (this.fieldHoldsKeyboard()) return;
      if (forced || !this.hasFocus()) this.focus();
    }, ms);
  }

  focusSoon(forced: boolean): void {
    this.focusLater(20, forced);
  }

  // Copy keys never reach the game; a non-blank selection goes to the clipboard.
  installCopyKey(): void {
    this.terminal.attachCustomKeyEventHandler((event) => {
      const copy = (event.ctrlKey || event.metaKey) && !event.altKey && event.key.toLowerCase() === "c";
      if (!copy) return true;
      if (event.type === "keydown") {
        const selection = this.terminal.getSelection().trim();
        if (selection !== "") navigator.clipboard?.writeText(selection).catch(() => undefined);
      }
      return false;
    });
  }

  // Called after every rebuild of the window: open once, later move the widget into its new container.
  mount(hadFocus: boolean): void {
    const container = document.getElementById(terminalContainerId);
    if (!container) return;
    if (!this.opened) {
      this.opened = true;
      this.terminal.open(container);
      // A key or a click wakes the input field before the widget or the page acts on it.
      for (const wake of ["keydown", "mousedown"]) this.terminal.element?.addEventListener(wake, () => this.keepBlinking(), true);
      // Fitted at once, so that the game starts at the width it is shown at and its first lines break for it.
      this.applyWidthFloor();
      this.resizeNow(false);
      this.focusLater(120, true);
      const buffered = this.bufferedOutput();
      if (buffered !== "") this.terminal.write(this.wrap.feed(buffered), () => this.terminal.scrollToBottom());
    } else if (this.terminal.element && this.terminal.element.parentElement !== container) {
      container.appendChild(this.terminal.element);
      if (hadFocus || this.refocusRequested) {
        this.refocusRequested = false;
        this.focusLater(0, true);
      }
    }
    this.applyWidthFloor();
    this.scheduleResize(true);
  }

  scheduleResize(tellGame = true): void {
    if (this.resizeFrame) {
      cancelAnimationFrame(this.resizeFrame);
      tellGame = tellGame || this.resizeTellsGame;
    }
    this.resizeTellsGame = tellGame;
    this.resizeFrame = requestAnimationFrame(() => {
      this.resizeFrame = 0;
      this.resizeNow(tellGame);
    });
  }

  private resizeNow(tellGame: boolean): void {
    const element = this.terminal.element;
    if (!element || !element.isConnected) return;
    this.fitFontToWidth(element);
    try {
      this.fit.fit();
    } catch {
      return;
    }
    if (this.measuredFontSize !== this.fontSize) {
      this.measuredFontSize = this.fontSize;
      this.applyWidthFloor();
      this.fit.fit();
    }
    if (tellGame) this.sendSize(Math.max(1, this.terminal.cols), Math.max(1, this.terminal.rows));
  }

  // The widget's own cell width once it has drawn at this size, else the font's measured advance.
  private cellWidth(size = this.fontSize): number {
    const core = (this.terminal as unknown as { _core?: { _renderService?: { dimensions?: { css: { cell: { width: number } } } } } })._core;
    const drawn = core?._renderService?.dimensions?.css.cell.width ?? 0;
    if (drawn > 0 && size === this.fontSize && this.measuredFontSize === this.fontSize) return drawn;
    const context = document.createElement("canvas").getContext("2d");
    if (!context) return size * 0.6;
    context.font = `400 ${size}px ${fontFamily}`;
    return context.measureText("W").width;
  }

  private bodyWidth(size = this.fontSize): number {
    return Math.ceil(gameTextColumns * this.cellWidth(size) + scrollbarAllowance + containerPadding + 2);
  }

  // The widths the window frame's grid reserves for the terminal body and, beside it, the map column.
  applyWidthFloor(body = this.bodyWidth()): void {
    // Every change to these restyles the whole page, so an unchanged width is not written again.
    if (body === this.appliedFloor) return;
    this.appliedFloor = body;
    const root = document.documentElement.style;
    root.setProperty("--terminal-body-min", `${body}px`);
    root.setProperty("--map-column-min", `${body + travelColumnMinimumWidth}px`);
  }

  // The largest size up to the chosen one whose 90 columns fit beside the Travel column, and where the card goes.
  private fitFontToWidth(element: HTMLElement): void {
    const shell = element.closest<HTMLElement>(".terminal-shell");
    if (!shell) return;
    // The grid first offers the width the chosen size asks for, so that a wider window gives the size back.
    this.applyWidthFloor(this.bodyWidth(this.chosenFontSize));
    const room = shell.clientWidth - travelColumnMinimumWidth;
    let size = this.chosenFontSize;
    while (size > terminalFontBounds.min && this.bodyWidth(size) > room) size -= 1;
    const changed = size !== this.fontSize;
    this.fontSize = size;
    this.terminal.options.fontSize = size;
    this.applyWidthFloor();
    const beside = shell.clientWidth >= encounterColumnMinimumWidth + this.bodyWidth(size) + travelColumnMinimumWidth;
    if (shell.classList.contains("encounter-stacked") === beside) shell.classList.toggle("encounter-stacked", !beside);
    if (changed) this.fontSizeShown(size);
  }

  setFontSize(size: number): number {
    this.chosenFontSize = clamp(size, terminalFontBounds.min, terminalFontBounds.max);
    this.fontSize = this.chosenFontSize;
    this.terminal.options.fontSize = this.fontSize;
    const element = this.terminal.element;
    if (element?.isConnected) this.fitFontToWidth(element);
    this.applyWidthFloor();
    this.scheduleResize(true);
    this.focusSoon(true);
    return this.fontSize;
  }
}
