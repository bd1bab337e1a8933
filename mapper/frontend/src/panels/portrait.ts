// Our own portrait silhouettes, drawn as SVG: the image set of race, guild and gender is not shipped.
const svgNamespace = "http://www.w3.org/2000/svg";

const shapes: Record<"female" | "male" | "unknown", string> = {
  male: "M50 18a15 15 0 1 1 0 30a15 15 0 1 1 0-30zM22 96c2-22 12-36 28-36s26 14 28 36z",
  female: "M50 16a15 16 0 0 1 15 18c0 10 4 16 8 20c-6 3-14 4-23 4s-17-1-23-4c4-4 8-10 8-20a15 16 0 0 1 15-18zM20 96c3-20 14-32 30-32s27 12 30 32z",
  unknown: "M50 20a14 14 0 1 1 0 28a14 14 0 1 1 0-28zM24 96c2-20 12-34 26-34s24 14 26 34z",
};

export function portraitSilhouette(gender: "female" | "male" | "unknown", alt: string): SVGSVGElement {
  const svg = document.createElementNS(svgNamespace, "svg");
  svg.setAttribute("viewBox", "0 0 100 100");
  svg.setAttribute("class", `portrait portrait-${gender}`);
  svg.setAttribute("role", "img");
  svg.setAttribute("aria-label", alt);
  const ring = document.createElementNS(svgNamespace, "circle");
  for (const [name, value] of [["cx", "50"], ["cy", "50"], ["r", "48"], ["class", "portrait-ring"]]) ring.setAttribute(name, value);
  const figure = document.createElementNS(svgNamespace, "path");
  figure.setAttribute("d", shapes[gender]);
  figure.setAttribute("class", "portrait-figure");
  svg.append(ring, figure);
  return svg;
}
