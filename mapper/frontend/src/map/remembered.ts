// Remembering the answers of pure text functions that the room file asks thousands of times over.

// The room file names the same few hundred rooms and exits again and again; past the limit the memory starts over.
export function remembered<T>(compute: (text: string) => T, limit = 4_096): (text: string) => T {
  const answers = new Map<string, T>();
  return (text) => {
    let answer = answers.get(text);
    if (answer === undefined && !answers.has(text)) {
      if (answers.size >= limit) answers.clear();
      answer = compute(text);
      answers.set(text, answer);
    }
    return answer as T;
  };
}
