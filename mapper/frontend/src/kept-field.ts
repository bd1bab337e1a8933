// The field the player is typing in: told apart from other elements, and kept through a redraw of its panel.

const untypedInputs = new Set(["button", "checkbox", "color", "file", "hidden", "image", "radio", "range", "reset", "submit"]);

// Text areas, text inputs, selectors and editable elements: where keys go to the page and not to the game.
export function takesTyping(element: Element | null): element is HTMLElement {
  if (element instanceof HTMLTextAreaElement || element instanceof HTMLSelectElement) return true;
  if (element instanceof HTMLInputElement) return !untypedInputs.has(element.type);
  return element instanceof HTMLElement && element.isContentEditable;
}

// A field's name says which field it is across redraws: the same name in the new drawing is the same field.
export function nameField<T extends HTMLElement>(field: T, name: string): T {
  field.dataset.field = name;
  return field;
}

// The field whose panel is being drawn again: its losing the keyboard meanwhile is no leaving by the player.
const redrawing = new WeakSet<Element>();

// Whether a field that lost the keyboard was left by the player, not taken out by a redraw.
export const leftByPlayer = (field: Element): boolean => !redrawing.has(field);

interface TypedField {
  name: string;
  selection: { start: number; end: number; direction: "forward" | "backward" | "none" } | null;
  scroll: { top: number; left: number };
}

function selectionOf(field: HTMLElement): TypedField["selection"] {
  if (!(field instanceof HTMLTextAreaElement || field instanceof HTMLInputElement)) return null;
  try {
    if (field.selectionStart === null || field.selectionEnd === null) return null;
    return { start: field.selectionStart, end: field.selectionEnd, direction: field.selectionDirection ?? "none" };
  } catch {
    return null;
  }
}

function typedFieldIn(container: Element): { element: HTMLElement; field: TypedField } | null {
  const element = document.activeElement;
  if (!takesTyping(element) || !container.contains(element)) return null;
  const name = element.dataset.field;
  if (name === undefined) return null;
  return { element, field: { name, selection: selectionOf(element), scroll: { top: element.scrollTop, left: element.scrollLeft } } };
}

// The new field already holds the text: every field's owner keeps what is typed as it is typed.
function restore(again: HTMLElement, field: TypedField): void {
  again.focus({ preventScroll: true });
  const { selection } = field;
  if (selection && (again instanceof HTMLTextAreaElement || again instanceof HTMLInputElement)) {
    try {
      again.setSelectionRange(selection.start, selection.end, selection.direction);
    } catch {
      // A field kind without a caret has nothing to put back.
    }
  }
  again.scrollTop = field.scroll.top;
  again.scrollLeft = field.scroll.left;
}

// Runs a redraw of what the container holds. A named field that had the keyboard and is drawn again gets
// its caret, scroll place and the keyboard back before any further key arrives; a field the redraw leaves
// out is gone, as the redraw decided.
export function redrawKeepingField(container: Element, redraw: () => void): void {
  const typed = typedFieldIn(container);
  if (typed) redrawing.add(typed.element);
  try {
    redraw();
  } finally {
    if (typed) redrawing.delete(typed.element);
  }
  if (!typed || document.activeElement === typed.element) return;
  const again = [...container.querySelectorAll<HTMLElement>("[data-field]")].find((element) => element.dataset.field === typed.field.name);
  if (again && takesTyping(again)) restore(again, typed.field);
}
