// Writes the mapper's own music and horse loops as small WAV files: run with node when the loops should change.
import { writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const rate = 11_025;

function wav(samples) {
  const data = Buffer.alloc(samples.length * 2);
  samples.forEach((value, i) => data.writeInt16LE(Math.round(Math.max(-1, Math.min(1, value)) * 32_000), i * 2));
  const head = Buffer.alloc(44);
  head.write("RIFF", 0);
  head.writeUInt32LE(36 + data.length, 4);
  head.write("WAVEfmt ", 8);
  head.writeUInt32LE(16, 16);
  head.writeUInt16LE(1, 20);
  head.writeUInt16LE(1, 22);
  head.writeUInt32LE(rate, 24);
  head.writeUInt32LE(rate * 2, 28);
  head.writeUInt16LE(2, 32);
  head.writeUInt16LE(16, 34);
  head.write("data", 36);
  head.writeUInt32LE(data.length, 40);
  return Buffer.concat([head, data]);
}

const hz = (semitones) => 220 * 2 ** (semitones / 12);
// A plucked note: a few harmonics under a soft attack and a long decay.
const pluck = (t, f, length) => (t < 0 || t > length ? 0 : Math.min(1, t * 40) * Math.exp(-3 * t) * (Math.sin(2 * Math.PI * f * t) + 0.3 * Math.sin(4 * Math.PI * f * t) + 0.1 * Math.sin(6 * Math.PI * f * t)));

// The world: a drone on A with a slow lute-like tune over it, eight bars of a dorian walk.
function world() {
  const seconds = 12;
  const tune = [0, 3, 7, 5, 3, 2, 0, -2, 0, 3, 5, 7, 10, 7, 5, 3];
  const step = seconds / tune.length;
  return Array.from({ length: seconds * rate }, (_, i) => {
    const t = i / rate;
    const drone = 0.12 * (Math.sin(2 * Math.PI * hz(-12) * t) + 0.5 * Math.sin(2 * Math.PI * hz(-5) * t));
    let melody = 0;
    tune.forEach((note, n) => (melody += pluck(t - n * step, hz(note), step * 2)));
    return 0.35 * drone + 0.3 * melody;
  });
}

// The station: two detuned pads that swell and a high shimmer, like air moving through ducts.
function station() {
  const seconds = 12;
  const chords = [[0, 7, 12], [5, 12, 16], [3, 10, 15], [-2, 5, 10]];
  const length = seconds / chords.length;
  return Array.from({ length: seconds * rate }, (_, i) => {
    const t = i / rate;
    const chord = chords[Math.min(chords.length - 1, Math.floor(t / length))];
    const local = t % length;
    const swell = Math.sin((Math.PI * local) / length) ** 2;
    const pad = chord.reduce((sum, note) => sum + Math.sin(2 * Math.PI * hz(note - 12) * t) + Math.sin(2 * Math.PI * hz(note - 12) * 1.004 * t), 0) / 6;
    const shimmer = 0.15 * Math.sin(2 * Math.PI * hz(31) * t) * (0.5 + 0.5 * Math.sin(2 * Math.PI * 0.5 * t));
    return 0.4 * swell * pad + 0.1 * shimmer;
  });
}

// Hooves: four dull knocks a stride, a little uneven, over 1.2 seconds.
function horse() {
  const seconds = 1.2;
  const hits = [0, 0.14, 0.6, 0.74];
  let seed = 7;
  const noise = () => ((seed = (seed * 16_807) % 2_147_483_647) / 2_147_483_647) * 2 - 1;
  return Array.from({ length: Math.round(seconds * rate) }, (_, i) => {
    const t = i / rate;
    let value = 0;
    for (const at of hits) {
      const d = t - at;
      if (d >= 0 && d < 0.09) value += Math.exp(-40 * d) * (0.6 * Math.sin(2 * Math.PI * 90 * d) + 0.4 * noise());
    }
    return 0.8 * value;
  });
}

for (const [name, samples] of [["theme.wav", world()], ["space.wav", station()], ["horse.wav", horse()]]) writeFileSync(path.join(here, name), wav(samples));
