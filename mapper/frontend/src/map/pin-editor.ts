// The room-pin editor over the map stage: the note of the selected room, saved, deleted or left.
import { button, el } from "../dom.ts";
import { nameField } from "../kept-field.ts";
import { formatName } from "../text-format.ts";
import type { MapState } from "./map-state.ts";
import { closePinEditor, isPinned, type RoomPins, savePinDraft } from "./room-pins.ts";

export interface PinEditorHooks {
  // After a save or delete: store the pins and redraw the map and, when shown, the atlas.
  pinsChanged(): void;
  closed(): void;
  clearHighlight(): void;
  collapseAtlasRow(room: string): void;
}

export function renderRoomPinEditor(map: MapState, pins: RoomPins, hooks: PinEditorHooks): HTMLElement | null {
  const room = pins.selectedRoom;
  if (room === null) return null;
  const pinned = isPinned(pins, room);
  const close = button("Close", "Close", "pin-editor-close");
  const draft = nameField(el("textarea", { className: "pin-editor-note", attrs: { placeholder: "Add a short reminder for this room...", rows: "3" } }), `pin-note:${room}`);
  draft.value = pins.draft;
  draft.addEventListener("input", () => (pins.draft = draft.value));
  const save = button(pinned ? "Save Note" : "Pin Room", pinned ? "Save Note" : "Pin Room", "pin-editor-save");
  const region = map.locations.get(room)?.region;
  const editor = el("div", { className: "pin-editor" }, [
    el("div", { className: "pin-editor-head" }, [el("h3", { text: formatName(room) }), close]),
    ...(region ? [el("p", { className: "pin-editor-region", text: region })] : []),
    draft,
    el("div", { className: "pin-editor-actions" }, [save]),
  ]);
  close.addEventListener("click", () => {
    closePinEditor(pins);
    hooks.closed();
  });
  save.addEventListener("click", () => {
    if (savePinDraft(pins, room, pins.draft) === "removed") hooks.collapseAtlasRow(room);
    closePinEditor(pins);
    hooks.clearHighlight();
    hooks.pinsChanged();
  });
  if (pinned) {
    const remove = button("Delete Note", "Delete Note", "pin-editor-delete");
    remove.addEventListener("click", () => {
      pins.notes.delete(room);
      hooks.collapseAtlasRow(room);
      closePinEditor(pins);
      hooks.pinsChanged();
    });
    editor.querySelector(".pin-editor-actions")!.append(remove);
  }
  for (const event of ["pointerdown", "wheel"]) editor.addEventListener(event, (e) => e.stopPropagation());
  return editor;
}
