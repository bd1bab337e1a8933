// Draws the encounter card into the left column: the creatures' pictures, a scene, or the note that no art is here yet.
import { el } from "../dom.ts";
import type { EncounterCard } from "./encounter-card.ts";

function picture(src: string, fallbacks: readonly string[], label: string, gone: (img: HTMLImageElement) => void): HTMLImageElement {
  const queue = [...fallbacks];
  const img = el("img", { className: "encounter-picture", attrs: { src, alt: label, draggable: "false" } });
  img.addEventListener("error", () => {
    const next = queue.shift();
    if (next !== undefined) img.src = next;
    else gone(img);
  });
  return img;
}

function noArt(card: EncounterCard): HTMLElement {
  const slug = card.slug ?? "forest-rat";
  return el("div", { className: "encounter-no-art" }, [
    el("p", { text: "No local art yet for this match" }),
    el("p", { className: "encounter-hint", text: `Add a picture named ${slug.replace(/-\d+$/, "")}.webp to the encounters folder to show it here.` }),
  ]);
}

export function renderEncounterPanel(panel: HTMLElement, card: EncounterCard): void {
  const previous = panel.querySelector<HTMLImageElement>(".encounter-stage > .encounter-picture");
  const single = card.mode === "scene" || card.galleryItems.length === 1;
  const key = JSON.stringify([card.mode, card.slug, card.label, card.imagePath, card.fallbackPaths]);
  if (single && previous && panel.dataset.cardKey === key) return;
  panel.dataset.cardKey = key;
  const stage = el("div", { className: `encounter-stage${card.galleryItems.length > 2 ? " encounter-grid" : ""}` });
  const onGone = (img: HTMLImageElement) => {
    (img.closest(".encounter-tile") ?? img).remove();
    if (!stage.querySelector(".encounter-picture")) stage.replaceChildren(noArt(card));
  };
  if (card.mode === "creature") {
    for (const tile of card.galleryItems) {
      const image = picture(tile.imagePath, tile.fallbackPaths, tile.label, onGone);
      stage.appendChild(card.galleryItems.length === 1 ? image : el("figure", { className: "encounter-tile" }, [image, el("figcaption", { text: tile.label })]));
    }
  } else if (card.mode === "scene" && card.imagePath) stage.appendChild(picture(card.imagePath, card.fallbackPaths, card.label, onGone));
  panel.replaceChildren(...(card.mode === "idle" ? [] : [el("h3", { className: "encounter-label", text: card.label })]), stage);
}
